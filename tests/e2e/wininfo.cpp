// Prints what another process's window holds, for the journeys: "wininfo TITLE" ->
//   window LEFT TOP RIGHT BOTTOM CLIENTWIDTH CLIENTHEIGHT   (its outer rectangle and client size, pixels)
//   child VISIBLE LEFT TOP WIDTH HEIGHT|TEXT               (every child window in creation order, on screen)
// The text is the first line of the control's text, as the control itself answers it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? size_t(n) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(out.find('\0'));
    return out;
}

BOOL CALLBACK child(HWND h, LPARAM) {
    static wchar_t text[4096];
    text[0] = 0;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(h, WM_GETTEXT, 4096, LPARAM(text), SMTO_ABORTIFHUNG, 2000, &ignored);
    std::string line = utf8(text);
    line = line.substr(0, line.find_first_of("\r\n"));
    RECT r = {};
    GetWindowRect(h, &r);
    std::printf("child %d %ld %ld %ld %ld|%s\n", IsWindowVisible(h) ? 1 : 0, r.left, r.top, r.right - r.left,
                r.bottom - r.top, line.c_str());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    wchar_t title[512] = {};
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title, 512);
    HWND w = FindWindowW(nullptr, title);
    if (!w) return 1;
    RECT r = {}, c = {};
    GetWindowRect(w, &r);
    GetClientRect(w, &c);
    std::printf("window %ld %ld %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom, c.right, c.bottom);
    EnumChildWindows(w, child, 0);
    return 0;
}
