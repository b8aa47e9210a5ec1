// Asks the running program, from inside Wine, how far it is:
//   probe --answers   "yes" once the widget window answers a message: everything the program was
//                     doing when asked (a reload's drawing and freeing) is done
//   probe --started   "yes" once the program's start-up is over, "no" before. The preferences window
//                     is built just after the widget's first frame, and the widget answers only when
//                     that work is done: the window existing after an answer means nothing of
//                     start-up still runs.
//   probe --windows   "MAJOR.MINOR.BUILD" as GetVersionEx answers a program of this prefix without a
//                     manifest of supported systems (as the program's own): which Windows Wine plays
#include <windows.h>

#include <cstdio>

static bool widgetAnswers() {
    HWND widget = FindWindowW(nullptr, L"planet Widget");
    DWORD_PTR ignored = 0;
    return widget && SendMessageTimeoutW(widget, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored) != 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (lstrcmpA(argv[1], "--windows") == 0) {
        OSVERSIONINFOW info = {};
        info.dwOSVersionInfoSize = sizeof info;
        if (!GetVersionExW(&info)) return 1;
        std::printf("%lu.%lu.%lu\n", info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber);
        return 0;
    }
    bool yes = false;
    if (lstrcmpA(argv[1], "--answers") == 0)
        yes = widgetAnswers();
    else if (lstrcmpA(argv[1], "--started") == 0)
        yes = widgetAnswers() && FindWindowW(nullptr, L"Orvelle Preferences");
    else
        return 2;
    std::printf("%s\n", yes ? "yes" : "no");
    return 0;
}
