#include "util/on_demand.h"

namespace orvelle {

// The address of `name` in `dll`, the DLL loaded on the first call and kept for the life of the
// process. By name, not by full path: the common controls must come from the version the program's
// manifest asks for, which the loader finds.
template <class F>
static F resolve(const wchar_t* dll, const char* name) {
    HMODULE module = LoadLibraryW(dll);
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

BOOL chooseFontOnDemand(CHOOSEFONTW* dialog) {
    static const auto f = resolve<BOOL(WINAPI*)(CHOOSEFONTW*)>(L"comdlg32.dll", "ChooseFontW");
    return f ? f(dialog) : FALSE;
}

BOOL getOpenFileNameOnDemand(OPENFILENAMEW* dialog) {
    static const auto f = resolve<BOOL(WINAPI*)(OPENFILENAMEW*)>(L"comdlg32.dll", "GetOpenFileNameW");
    return f ? f(dialog) : FALSE;
}

BOOL playSoundOnDemand(const wchar_t* sound, DWORD flags) {
    static const auto f = resolve<BOOL(WINAPI*)(const wchar_t*, HMODULE, DWORD)>(L"winmm.dll", "PlaySoundW");
    return f ? f(sound, nullptr, flags) : FALSE;
}

BOOL initCommonControlsOnDemand(const INITCOMMONCONTROLSEX* classes) {
    static const auto f =
        resolve<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(L"comctl32.dll", "InitCommonControlsEx");
    return f ? f(classes) : FALSE;
}

UINT getDpiForWindowOnDemand(HWND window) {
    static const auto f = resolve<UINT(WINAPI*)(HWND)>(L"user32.dll", "GetDpiForWindow");
    return f ? f(window) : 0;
}

}  // namespace orvelle
