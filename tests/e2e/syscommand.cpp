// Delivers the two close gestures the end-to-end journeys need to another program's windows, the way
// Windows itself delivers them:
//   syscommand close TITLE   posts the system Close command (the taskbar's "Close window") to the
//                            first visible top-level window with that title;
//   syscommand altf4         posts Alt+F4 to the window that has the keyboard focus in the
//                            foreground thread, as a key press there would arrive; prints its title.
// Exit code 1 when there is no such window.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

struct Search {
    const char* title;
    HWND found;
};

BOOL CALLBACK visit(HWND hwnd, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    char text[256] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    if (IsWindowVisible(hwnd) && std::strcmp(text, s->title) == 0) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "close") == 0) {
        Search s = {argv[2], nullptr};
        EnumWindows(visit, LPARAM(&s));
        if (!s.found) return 1;
        return PostMessageA(s.found, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    }
    if (argc >= 2 && std::strcmp(argv[1], "altf4") == 0) {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(0, &info) || !info.hwndFocus) return 1;
        char text[256] = {};
        GetWindowTextA(info.hwndFocus, text, sizeof text);
        std::printf("%s\n", text);
        // Alt held (context bit 29), F4 pressed, then released.
        const LPARAM down = 1 | (LPARAM(MapVirtualKeyA(VK_F4, 0)) << 16) | (LPARAM(1) << 29);
        PostMessageA(info.hwndFocus, WM_SYSKEYDOWN, VK_F4, down);
        PostMessageA(info.hwndFocus, WM_SYSKEYUP, VK_F4, down | (LPARAM(1) << 30) | (LPARAM(1) << 31));
        return 0;
    }
    return 2;
}
