/*
 * Wraps functions of rarely needed system DLLs so that each is looked up only at its first call,
 * and the result is kept in a function-local static. When the DLL or the function cannot be found,
 * the wrapper returns the failure value that the function itself uses. That null result is kept
 * too, so the load is not tried again.
 */
#include "util/on_demand.h"

namespace orvelle {

// The address of `name` in `dll`, the DLL loaded on the first call and kept for the life of the
// process. By name, not by full path: the common controls must come from the version the program's
// manifest asks for, which the loader finds.
template <class F>
static F resolve(const wchar_t* dll, const char* name) {
    // The module is never freed, so the returned address stays valid for the life of the process.
    HMODULE module = LoadLibraryW(dll);
    // GetProcAddress gives a generic FARPROC, and casting it through void* converts it to the
    // typed pointer F.
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

BOOL chooseFontOnDemand(CHOOSEFONTW* dialog) {
    // A static local is initialised only once, even when several threads call, so comdlg32 is
    // loaded at the first font dialog.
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
    // A system that lacks GetDpiForWindow also gives 0 here.
    return f ? f(window) : 0;
}

LRESULT lresultFromObjectOnDemand(REFIID riid, WPARAM wp, IUnknown* object) {
    static const auto f = resolve<LRESULT(WINAPI*)(REFIID, WPARAM, IUnknown*)>(L"oleacc.dll", "LresultFromObject");
    return f ? f(riid, wp, object) : 0;
}

HRESULT createStdAccessibleObjectOnDemand(HWND hwnd, LONG objectId, REFIID riid, void** object) {
    static const auto f =
        resolve<HRESULT(WINAPI*)(HWND, LONG, REFIID, void**)>(L"oleacc.dll", "CreateStdAccessibleObject");
    *object = nullptr;
    // The out pointer was set to null above, so a caller sees no object when oleacc is missing.
    return f ? f(hwnd, objectId, riid, object) : E_NOTIMPL;
}

BSTR sysAllocStringOnDemand(const wchar_t* text) {
    static const auto f = resolve<BSTR(WINAPI*)(const wchar_t*)>(L"oleaut32.dll", "SysAllocString");
    return f ? f(text) : nullptr;
}

BOOL isThemeActiveOnDemand() {
    static const auto f = resolve<BOOL(WINAPI*)()>(L"uxtheme.dll", "IsThemeActive");
    return f ? f() : FALSE;
}

DWORD getFileVersionInfoSizeOnDemand(const wchar_t* file, DWORD* handle) {
    static const auto f = resolve<DWORD(WINAPI*)(const wchar_t*, DWORD*)>(L"version.dll", "GetFileVersionInfoSizeW");
    return f ? f(file, handle) : 0;
}

BOOL getFileVersionInfoOnDemand(const wchar_t* file, DWORD handle, DWORD size, void* data) {
    static const auto f =
        resolve<BOOL(WINAPI*)(const wchar_t*, DWORD, DWORD, void*)>(L"version.dll", "GetFileVersionInfoW");
    return f ? f(file, handle, size, data) : FALSE;
}

BOOL verQueryValueOnDemand(const void* block, const wchar_t* subBlock, void** buffer, UINT* length) {
    static const auto f =
        resolve<BOOL(WINAPI*)(const void*, const wchar_t*, void**, UINT*)>(L"version.dll", "VerQueryValueW");
    return f ? f(block, subBlock, buffer, length) : FALSE;
}

}  // namespace orvelle
