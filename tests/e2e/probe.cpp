// Prints a process's GDI and USER object counts, handle count and private memory, for the reload
// journey: "probe NAME.exe" -> "gdi user handles privateKB" of the first process of that name.
// "probe --started" tells whether the program's start-up is over (below).
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>

// "probe --started": "yes" once the program's start-up is over, "no" before. The preferences window
// is built just after the widget's first frame, and the widget answers only when that work is done:
// the window existing after an answer means nothing of start-up still runs.
int started() {
    HWND widget = FindWindowW(nullptr, L"planet Widget");
    DWORD_PTR ignored = 0;
    const bool answered =
        widget && SendMessageTimeoutW(widget, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored) != 0;
    std::printf("%s\n", answered && FindWindowW(nullptr, L"Orvelle Preferences") ? "yes" : "no");
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (lstrcmpA(argv[1], "--started") == 0) return started();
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
