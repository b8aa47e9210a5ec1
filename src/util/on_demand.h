#pragma once
// Functions of the DLLs that only some commands need (the common dialogs, sound, the common controls,
// the theme's state, the program's version resource),
// loaded at their first call: a launch does not wait for them before the widget's first frame. Each
// answers as the function itself does when its DLL or the function cannot be found (nothing chosen,
// no sound, no classes). The same goes for the functions of the display scale per monitor, which
// Windows has only from 10 (1607) on: found at their first call, so the program still starts on XP.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <oaidl.h>

namespace orvelle {

BOOL chooseFontOnDemand(CHOOSEFONTW* dialog);
BOOL getOpenFileNameOnDemand(OPENFILENAMEW* dialog);
BOOL playSoundOnDemand(const wchar_t* sound, DWORD flags);
BOOL initCommonControlsOnDemand(const INITCOMMONCONTROLSEX* classes);
// 0 where the system has no DPI of its own for each window.
UINT getDpiForWindowOnDemand(HWND window);
// The accessibility library, first asked for when a screen reader asks a window: no answer (0, or
// E_NOTIMPL and no object) without it.
LRESULT lresultFromObjectOnDemand(REFIID riid, WPARAM wp, IUnknown* object);
HRESULT createStdAccessibleObjectOnDemand(HWND hwnd, LONG objectId, REFIID riid, void** object);
BSTR sysAllocStringOnDemand(const wchar_t* text);
// Asked only by the automatic theme and the About page: FALSE and 0 without their DLLs.
BOOL isThemeActiveOnDemand();
DWORD getFileVersionInfoSizeOnDemand(const wchar_t* file, DWORD* handle);
BOOL getFileVersionInfoOnDemand(const wchar_t* file, DWORD handle, DWORD size, void* data);
BOOL verQueryValueOnDemand(const void* block, const wchar_t* subBlock, void** buffer, UINT* length);

}  // namespace orvelle
