// Asks the running program, from inside Wine, how far it is:
//   probe --answers   "yes" once the widget window answers a message: everything the program was
//                     doing when asked (a reload's drawing and freeing) is done
//   probe --started   "yes" once the program's start-up is over, "no" before. The preferences window
//                     is built just after the widget's first frame, and the widget answers only when
//                     that work is done: the window existing after an answer means nothing of
//                     start-up still runs.
//   probe --focus     what a screen reader hears of the preferences window's focused control, asked
//                     from outside as a reader asks: "ROLE: NAME", and for a list with a focused item
//                     (the tab row) " > ROLE: NAME" of the item
//   probe --windows   "MAJOR.MINOR.BUILD" as GetVersionEx answers a program of this prefix without a
//                     manifest of supported systems (as the program's own): which Windows Wine plays
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

static bool widgetAnswers() {
    HWND widget = FindWindowW(nullptr, L"planet Widget");
    DWORD_PTR ignored = 0;
    return widget && SendMessageTimeoutW(widget, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored) != 0;
}

static std::string utf8(const wchar_t* w) {
    char out[512] = "";
    if (w) WideCharToMultiByte(CP_UTF8, 0, w, -1, out, sizeof out, nullptr, nullptr);
    return out;
}

// "ROLE: NAME" of one object or one of its simple children.
static std::string heard(IAccessible* acc, long child) {
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = child;
    VARIANT role;
    VariantInit(&role);
    char roleText[80] = "?";
    if (SUCCEEDED(acc->get_accRole(id, &role)) && role.vt == VT_I4) GetRoleTextA(DWORD(role.lVal), roleText, 80);
    BSTR name = nullptr;
    acc->get_accName(id, &name);
    const std::string said = std::string(roleText) + ": " + utf8(name);
    SysFreeString(name);
    return said;
}

static int printFocus() {
    HWND prefs = FindWindowW(nullptr, L"Orvelle Preferences");
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!prefs || !GetGUIThreadInfo(GetWindowThreadProcessId(prefs, nullptr), &info) || !info.hwndFocus) return 1;
    CoInitialize(nullptr);
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(info.hwndFocus, DWORD(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&acc)))) {
        CoUninitialize();
        return 1;
    }
    std::string said = heard(acc, CHILDID_SELF);
    VARIANT focus;
    VariantInit(&focus);
    if (SUCCEEDED(acc->get_accFocus(&focus)) && focus.vt == VT_I4 && focus.lVal != CHILDID_SELF)
        said += " > " + heard(acc, focus.lVal);
    acc->Release();
    CoUninitialize();
    std::printf("%s\n", said.c_str());
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (lstrcmpA(argv[1], "--focus") == 0) return printFocus();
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
