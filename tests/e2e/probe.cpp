// Prints a process's GDI and USER object counts, handle count and private memory, for the reload
// journey: "probe NAME.exe" -> "gdi user handles privateKB" of the first process of that name.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    DWORD pid = 0;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 e = {};
    e.dwSize = sizeof e;
    for (BOOL more = Process32First(snap, &e); more && !pid; more = Process32Next(snap, &e))
        if (lstrcmpiA(e.szExeFile, argv[1]) == 0) pid = e.th32ProcessID;
    CloseHandle(snap);
    HANDLE p = pid ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid) : nullptr;
    if (!p) return 1;
    PROCESS_MEMORY_COUNTERS_EX mem = {};
    mem.cb = sizeof mem;
    GetProcessMemoryInfo(p, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&mem), sizeof mem);
    DWORD handles = 0;
    GetProcessHandleCount(p, &handles);
    std::printf("%lu %lu %lu %lu\n", GetGuiResources(p, GR_GDIOBJECTS), GetGuiResources(p, GR_USEROBJECTS), handles,
                static_cast<unsigned long>(mem.PrivateUsage / 1024));
    CloseHandle(p);
    return 0;
}
