// The reliability journeys' hands inside Wine:
//   reltool kinds                      number of kinds of damaged settings file
//   reltool make KIND SEED FILE        writes that kind at FILE (a folder, or read-only, when the kind says);
//                                      prints "kind=..." and "shape=file|readOnly|folder"
//   reltool check KIND SEED FILE       prints the user's lines missing from FILE (a read-only file must
//                                      also be unchanged); exit 1 when any
//   reltool boxes                      prints the text of every message box of the program, one a line
//   reltool ok                         presses OK in every such box; prints how many
//   reltool alive                      "responding" when the widget window answers within 5 s, "hung"
//                                      when it does not, "none" when there is no widget window
#include "hostile.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kBoxTitle[] = "orvelle";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const char* shapeName(hostile::Shape s) {
    return s == hostile::Shape::folder ? "folder" : s == hostile::Shape::readOnly ? "readOnly" : "file";
}

// Message boxes are dialogs (class #32770) with the program's title; their text is a static control.
BOOL CALLBACK collectBox(HWND w, LPARAM p) {
    char cls[32] = {}, title[64] = {};
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, title, sizeof title);
    if (IsWindowVisible(w) && std::string(cls) == "#32770" && std::string(title) == kBoxTitle)
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
    return TRUE;
}

std::vector<HWND> boxes() {
    std::vector<HWND> found;
    EnumWindows(collectBox, LPARAM(&found));
    return found;
}

std::string boxText(HWND box) {
    std::string text;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = {};
        GetClassNameA(c, cls, sizeof cls);
        if (lstrcmpiA(cls, "Static") != 0) continue;
        char buf[2048] = {};
        GetWindowTextA(c, buf, sizeof buf);
        if (!*buf) continue;
        if (!text.empty()) text += " ";
        text += buf;
    }
    for (char& ch : text)
        if (ch == '\r' || ch == '\n') ch = ' ';
    return text;
}

struct TextSearch {
    const char* text;
    HWND found;
};

BOOL CALLBACK matchText(HWND c, LPARAM lp) {
    auto* s = reinterpret_cast<TextSearch*>(lp);
    char buf[64] = {};
    GetWindowTextA(c, buf, sizeof buf);
    if (lstrcmpA(buf, s->text) != 0) return TRUE;
    s->found = c;
    return FALSE;
}

HWND findChildByText(HWND parent, const char* text) {
    TextSearch search{text, nullptr};
    EnumChildWindows(parent, matchText, LPARAM(&search));
    return search.found;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "kinds") {
        std::printf("%u\n", unsigned(hostile::kinds().size()));
        return 0;
    }
    if ((cmd == "make" || cmd == "check") && argc == 5) {
        const size_t kind = size_t(std::strtoul(argv[2], nullptr, 10));
        const uint32_t seed = uint32_t(std::strtoul(argv[3], nullptr, 10));
        const std::string path = argv[4];
        const hostile::File f = hostile::make(kind, seed);
        if (cmd == "make") {
            if (f.shape == hostile::Shape::folder) {
                CreateDirectoryA(path.c_str(), nullptr);
            } else {
                std::ofstream(path, std::ios::binary) << f.bytes;
                if (f.shape == hostile::Shape::readOnly) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
            }
            std::printf("kind=%s\nshape=%s\nkept=%u\n", f.kind.c_str(), shapeName(f.shape), unsigned(f.keep.size()));
            return 0;
        }
        if (f.shape == hostile::Shape::folder) {
            const DWORD a = GetFileAttributesA(path.c_str());
            if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) {
                std::printf("the folder is gone\n");
                return 1;
            }
            return 0;
        }
        const std::string now = readAll(path);
        int bad = 0;
        for (const std::string& gone : hostile::missing(f, now)) std::printf("lost: %s\n", gone.c_str()), ++bad;
        if (f.shape == hostile::Shape::readOnly && now != f.bytes) std::printf("the read-only file changed\n"), ++bad;
        return bad ? 1 : 0;
    }
    if (cmd == "boxes") {
        for (HWND b : boxes()) std::printf("%s\n", boxText(b).c_str());
        return 0;
    }
    if (cmd == "ok") {
        int n = 0;
        for (HWND b : boxes()) {
            HWND button = GetDlgItem(b, IDOK);
            if (!button) button = GetDlgItem(b, IDCANCEL);
            if (button) PostMessageA(button, BM_CLICK, 0, 0);
            else PostMessageA(b, WM_COMMAND, IDOK, 0);
            ++n;
        }
        std::printf("%d\n", n);
        return 0;
    }
    if (cmd == "alive") {
        HWND w = FindWindowA(nullptr, "planet Widget");
        if (!w) {
            std::printf("none\n");
            return 0;
        }
        DWORD_PTR result = 0;
        const bool answered = SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
        std::printf("%s\n", answered ? "responding" : "hung");
        return 0;
    }
    if (cmd == "save") {
        // Presses Save in every copy's open preferences window, as a click would.
        int n = 0;
        for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, "Orvelle Preferences"); w;
             w = FindWindowExA(nullptr, w, nullptr, "Orvelle Preferences")) {
            if (!IsWindowVisible(w)) continue;
            if (HWND save = findChildByText(w, "&Save")) {
                EnableWindow(save, TRUE);
                PostMessageA(save, BM_CLICK, 0, 0);
                ++n;
            }
        }
        std::printf("%d\n", n);
        return 0;
    }
    if (cmd == "reloadable" || cmd == "reload") {
        // reloadable: the process ids of the copies whose widget is shown and that show no preferences
        // window. reload PID: F5 to that copy's widget, as the key would reach it.
        std::vector<DWORD> saving;
        for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, "Orvelle Preferences"); w;
             w = FindWindowExA(nullptr, w, nullptr, "Orvelle Preferences")) {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (IsWindowVisible(w)) saving.push_back(pid);
        }
        const DWORD target = argc > 2 ? DWORD(std::strtoul(argv[2], nullptr, 10)) : 0;
        int n = 0;
        for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, "planet Widget"); w;
             w = FindWindowExA(nullptr, w, nullptr, "planet Widget")) {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (!IsWindowVisible(w) || std::find(saving.begin(), saving.end(), pid) != saving.end()) continue;
            if (cmd == "reloadable") {
                std::printf("%lu\n", (unsigned long)pid);
            } else if (pid == target) {
                PostMessageA(w, WM_KEYDOWN, VK_F5, 0);
                ++n;
            }
        }
        if (cmd == "reload") std::printf("%d\n", n);
        return 0;
    }
    std::fprintf(stderr, "usage: reltool kinds | make|check KIND SEED FILE | boxes | ok | alive | save | reloadable | reload PID\n");
    return 2;
}
