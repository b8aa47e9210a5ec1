#pragma once
// Shared fixture of the Wine tests: a private settings file per test, recorded message boxes, shell
// calls, sound cues and ends of the process, the widget's windows built as start-up builds them, and
// torn down again. Also runs a copy of this test program as a child, for what one process cannot show.
#include "canvas/canvas.h"
#include "forms/controls.h"
#include "menu/menuForm.h"
#include "prefs/planetPrefs.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "startup/apply.h"
#include "startup/lifecycle.h"
#include "startup/startup.h"
#include "util/dialogs.h"
#include "util/files.h"
#include "util/shell.h"
#include "widget/cfMain.h"
#include "window/handles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <commctrl.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace wintest {

// A Linux path as the program sees it under Wine (drive Z: is the Linux root).
inline std::string zPath(std::string linux) {
    for (char& c : linux)
        if (c == '/') c = '\\';
    return "Z:" + linux;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// The lines of a file, without their line ends.
inline std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline bool hasLine(const std::string& path, const std::string& line) {
    for (const std::string& l : fileLines(path))
        if (l == line) return true;
    return false;
}

// The preferences closed as a user sees them: unloaded (gone, or kept hidden for the next opening) and
// off screen.
inline bool prefsClosed() {
    const orvelle::PlanetPrefs* p = orvelle::planetPrefs();
    return !p || (!p->loaded() && !p->visible());
}

// Whether the key is present in the program's section, told apart from a present but empty value.
inline bool keyPresent(const std::string& key) {
    char buf[64];
    GetPrivateProfileStringA(orvelle::g.section.c_str(), key.c_str(), "<absent>", buf, sizeof buf,
                             orvelle::g.settingsFile.c_str());
    return std::string(buf) != "<absent>";
}

// The key's value as the profile API reads it, asked directly rather than through the program's reader.
inline std::string fileValue(const std::string& key) {
    char buf[1024];
    GetPrivateProfileStringA(orvelle::g.section.c_str(), key.c_str(), "", buf, sizeof buf,
                             orvelle::g.settingsFile.c_str());
    return buf;
}

inline void removeTree(const std::string& dir) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = dir + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(path);
            else DeleteFileA(path.c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
}

// Handles every message waiting for this thread: the forms paint on a posted message.
inline void pumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Handles messages for `ms` milliseconds, timers' among them: for what the program does a moment
// later (the work behind the widget's first frame comes by a timer).
inline void pumpMessagesFor(DWORD ms) {
    const DWORD until = GetTickCount() + ms;
    do {
        pumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (int(until - GetTickCount()) > 0);
    pumpMessages();
}

// A user's own change of a control's value: the native control changes and tells its parent, as it
// does for a hand on the mouse or the keys (a value the program sets raises no event). A check box is
// clicked where it does not show the value yet; a list and a slider report only a different value.
inline void userSets(forms::Control& c, int value) {
    const HWND h = c.hwnd();
    const auto tellParent = [h](UINT msg, WPARAM wp) { SendMessageW(GetParent(h), msg, wp, LPARAM(h)); };
    switch (c.holds()) {
    case forms::Holds::check:
        if (c.value() != value) SendMessageW(h, BM_CLICK, 0, 0);
        break;
    case forms::Holds::list:
        if (c.listIndex() == value) break;
        SendMessageW(h, CB_SETCURSEL, WPARAM(value), 0);
        tellParent(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), CBN_SELCHANGE));
        break;
    case forms::Holds::position:
        SendMessageW(h, TBM_SETPOS, TRUE, value);
        tellParent(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, value));
        tellParent(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0));
        break;
    default:
        ADD_FAILURE() << c.key() << " holds no value a user sets";
    }
}

// A user's typing that replaces a text box's text.
inline void userTypes(forms::Control& box, const std::string& text) {
    SendMessageW(box.hwnd(), EM_SETSEL, 0, -1);
    SendMessageA(box.hwnd(), EM_REPLACESEL, TRUE, LPARAM(text.c_str()));
}

// Bytes in use in every heap of the process: the system's own allocations (windows, tooltips, menus)
// as well as ours. Under Wine a repeated round trip that frees everything leaves it where it was.
inline long long heapBytesInUse() {
    HANDLE heaps[64];
    const DWORD n = GetProcessHeaps(64, heaps);
    long long total = 0;
    for (DWORD i = 0; i < n && i < 64; ++i) {
        PROCESS_HEAP_ENTRY e = {};
        HeapLock(heaps[i]);
        while (HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

// The common controls the program itself gets, for as long as this lives: its manifest (at the given
// path) asks for version 6, which this test program lacks, and the two versions' controls keep their
// state differently. Windows made meanwhile are of version 6's classes.
class ProgramControls {
public:
    explicit ProgramControls(const std::string& manifest) {
        const std::wstring path(manifest.begin(), manifest.end());
        ACTCTXW ctx = {};
        ctx.cbSize = sizeof ctx;
        ctx.lpSource = path.c_str();
        context_ = CreateActCtxW(&ctx);
        if (context_ != INVALID_HANDLE_VALUE && !ActivateActCtx(context_, &cookie_)) cookie_ = 0;
    }
    ~ProgramControls() {
        if (cookie_) DeactivateActCtx(0, cookie_);
        if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
    }
    ProgramControls(const ProgramControls&) = delete;
    ProgramControls& operator=(const ProgramControls&) = delete;
    bool active() const { return cookie_ != 0; }

private:
    HANDLE context_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
};

// ---- a copy of this test program, run as a child ------------------------------------------------------
// Some behaviour belongs to a process as a whole (the Windows version it was started under, the folder
// it was started from): a test then runs itself again, in a copy, with a role in ORVELLE_TEST_ROLE.

inline std::string testRole() {
    char buf[256] = {};
    const DWORD n = GetEnvironmentVariableA("ORVELLE_TEST_ROLE", buf, sizeof buf);
    return n && n < sizeof buf ? std::string(buf, n) : std::string();
}

inline std::string thisProgram() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, n);
}

// The name of the running test as --gtest_filter takes it.
inline std::string currentTestFilter() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

struct ChildRun {
    DWORD exitCode = DWORD(-1);
    std::string output;
    bool passed() const { return exitCode == 0 && output.find("[  PASSED  ] 1 test.") != std::string::npos; }
};

// Runs `exe` on the current test alone, in the given role, and collects what it prints.
inline ChildRun runChild(const std::string& exe, const std::string& role) {
    ChildRun run;
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return run;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string command = "\"" + exe + "\" --gtest_filter=" + currentTestFilter();
    SetEnvironmentVariableA("ORVELLE_TEST_ROLE", role.c_str());
    PROCESS_INFORMATION pi = {};
    const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA("ORVELLE_TEST_ROLE", nullptr);
    CloseHandle(writeEnd);
    if (started) {
        char buf[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, buf, sizeof buf, &got, nullptr) && got) run.output.append(buf, got);
        WaitForSingleObject(pi.hProcess, 60000);
        GetExitCodeProcess(pi.hProcess, &run.exitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    CloseHandle(readEnd);
    return run;
}

using Keys = std::vector<std::pair<std::string, std::string>>;

// One entry of a real menu, read back through the menu API.
struct MenuEntry {
    std::string text;
    bool separator = false, checked = false;
    HMENU submenu = nullptr;
    UINT id = 0;
};

inline std::vector<MenuEntry> readMenu(HMENU menu) {
    std::vector<MenuEntry> entries;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        char text[256] = {};
        GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        MenuEntry e;
        e.text = text;
        e.separator = (info.fType & MFT_SEPARATOR) != 0;
        e.checked = (info.fState & MFS_CHECKED) != 0;
        e.submenu = info.hSubMenu;
        e.id = info.wID;
        entries.push_back(e);
    }
    return entries;
}

// The entry with this caption in the widget's menu or its submenus; empty text when there is none.
inline MenuEntry findEntry(const std::string& caption, HMENU menu = nullptr) {
    if (!menu) menu = orvelle::menuForm().popup();
    for (const MenuEntry& e : readMenu(menu)) {
        if (!e.separator && e.text == caption) return e;
        if (e.submenu) {
            MenuEntry inner = findEntry(caption, e.submenu);
            if (!inner.text.empty()) return inner;
        }
    }
    return {};
}

// What the screen shows in a rectangle, one 0x00RRGGBB value per pixel, rows top to bottom.
inline std::vector<uint32_t> captureScreen(const RECT& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<uint32_t> out;
    if (w <= 0 || h <= 0) return out;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    const win::WindowDC screen(nullptr);
    const win::MemoryDC mem(screen.get());
    void* bits = nullptr;
    const win::Bitmap dib(CreateDIBSection(mem.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win::Selection selected(mem.get(), dib.get());
    BitBlt(mem.get(), 0, 0, w, h, screen.get(), r.left, r.top, SRCCOPY);
    GdiFlush();
    const uint32_t* p = static_cast<const uint32_t*>(bits);
    out.assign(p, p + size_t(w) * h);
    for (uint32_t& v : out) v &= 0xFFFFFF;
    return out;
}

// Smallest rectangle around the pixels that are not black, as x, y, width, height.
inline canvas::Rect litBounds(const uint32_t* pixels, int width, int height) {
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y) * width + x] & 0xFFFFFF) {
                if (x < minX) minX = x;
                if (x > maxX) maxX = x;
                if (y < minY) minY = y;
                if (y > maxY) maxY = y;
            }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Runs `job` from inside the modal loop that the test is about to enter (a popup menu, a dialog). The
// job answers whether it found what it waited for; until then it is tried again every 50 ms.
struct ModalJob {
    static std::function<bool()>& job() {
        static std::function<bool()> j;
        return j;
    }
    static void CALLBACK fire(HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        auto j = job();
        if (!j) return;
        if (j()) job() = nullptr;
        else SetTimer(nullptr, 0, 50, &ModalJob::fire);
    }
    static void after(unsigned ms, std::function<bool()> j) {
        job() = std::move(j);
        SetTimer(nullptr, 0, ms, &ModalJob::fire);
    }
    // Lets a job that found nothing run out: for the cases where no modal loop came.
    static void drain() {
        for (int i = 0; i < 20 && job(); ++i) {
            Sleep(20);
            pumpMessages();
        }
        job() = nullptr;
    }
};

// The visible window of a class that this thread owns (a dialog, an open menu), or null.
inline HWND threadWindowOfClass(const wchar_t* cls) {
    struct Search {
        const wchar_t* cls;
        HWND found;
        static BOOL CALLBACK each(HWND h, LPARAM lp) {
            auto* s = reinterpret_cast<Search*>(lp);
            wchar_t name[64] = {};
            GetClassNameW(h, name, 64);
            if (lstrcmpiW(name, s->cls) == 0 && IsWindowVisible(h)) {
                s->found = h;
                return FALSE;
            }
            return TRUE;
        }
    } s{cls, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &Search::each, LPARAM(&s));
    if (!s.found) {
        // Menus may belong to the system rather than to the thread that opened them.
        HWND m = FindWindowW(cls, nullptr);
        if (m && IsWindowVisible(m)) s.found = m;
    }
    return s.found;
}

// Files and folders put beside the test program for one test, as the installed program has them (its
// pictures, its texts); removed again when this goes, the last made first.
class BesideProgram {
public:
    BesideProgram() = default;
    BesideProgram(const BesideProgram&) = delete;
    BesideProgram& operator=(const BesideProgram&) = delete;
    ~BesideProgram() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
            if (it->second) RemoveDirectoryA(it->first.c_str());
            else DeleteFileA(it->first.c_str());
        }
    }
    // A folder that was there already stays.
    void folder(const std::string& path) {
        if (CreateDirectoryA(path.c_str(), nullptr)) made_.push_back({path, true});
    }
    void file(const std::string& path, const std::string& content) {
        ASSERT_FALSE(orvelle::fFExists(path)) << "a file beside the test program spoils this test: " << path;
        writeFile(path, content);
        made_.push_back({path, false});
    }
    // Pictures of the source tree's images folder (a Linux path), copied into the program's beside it.
    void pictures(const std::string& from, const std::vector<std::string>& names) {
        folder(orvelle::programFolder() + "\\resources");
        folder(orvelle::programFolder() + "\\resources\\images");
        for (const std::string& n : names) {
            const std::string to = orvelle::programFolder() + "\\resources\\images\\" + n;
            ASSERT_FALSE(orvelle::fFExists(to)) << to;
            ASSERT_TRUE(CopyFileA(zPath(from + n).c_str(), to.c_str(), TRUE)) << n;
            made_.push_back({to, false});
        }
    }

private:
    std::vector<std::pair<std::string, bool>> made_;  // path, is a folder
};

// The hint a tooltip control of this thread holds for a window, and that control; empty and null when
// none holds one.
struct Hint {
    std::wstring text;
    HWND tip = nullptr;
    // The font the control shows it in.
    LOGFONTW font() const {
        LOGFONTW lf = {};
        if (tip) GetObjectW(HFONT(SendMessageW(tip, WM_GETFONT, 0, 0)), sizeof lf, &lf);
        return lf;
    }
};
inline Hint hintFor(HWND window) {
    struct Search {
        HWND window;
        Hint hint;
        static BOOL CALLBACK each(HWND w, LPARAM lp) {
            auto* s = reinterpret_cast<Search*>(lp);
            wchar_t cls[64] = {};
            GetClassNameW(w, cls, 64);
            if (lstrcmpiW(cls, TOOLTIPS_CLASSW) != 0) return TRUE;
            wchar_t buf[256] = {};
            TOOLINFOW ti = {};
            ti.cbSize = TTTOOLINFOW_V1_SIZE;
            ti.hwnd = s->window;
            ti.uId = UINT_PTR(s->window);
            ti.lpszText = buf;
            SendMessageW(w, TTM_GETTEXTW, WPARAM(std::size(buf)), LPARAM(&ti));
            if (buf[0]) s->hint = {buf, w};
            return TRUE;
        }
    } search{window, {}};
    EnumThreadWindows(GetCurrentThreadId(), &Search::each, LPARAM(&search));
    return search.hint;
}

struct Box {
    std::string text;
    unsigned style;
    std::string title;
};

class WinTest : public testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::string(temp) + "orvelle-" + info->name() + "-" + std::to_string(GetCurrentProcessId());
        for (char& c : dir_)
            if (c == '/') c = '_';  // parameterised test names carry a slash
        removeTree(dir_);
        ASSERT_TRUE(CreateDirectoryA(dir_.c_str(), nullptr)) << dir_;

        orvelle::connectParts();
        orvelle::initialiseGlobalVars();
        orvelle::g.settingsFolder = dir_;
        orvelle::g.settingsFile = dir_ + "\\settings.ini";

        orvelle::setMsgBoxHook([this](const std::string& text, unsigned style, const std::string& title) {
            boxes.push_back({text, style, title});
            return boxAnswer;
        });
        orvelle::setShellHook([this](const orvelle::ShellCall& call) {
            shells.push_back(call);
            return shellResult;
        });
        orvelle::setSoundHook([this](const std::string& path) { sounds.push_back(path); });
        orvelle::setProcessEndHook([this](unsigned code) { processEnds.push_back(code); });
    }

    void TearDown() override {
        orvelle::unloadAllForms(false);
        canvas::images().clear();
        orvelle::setMsgBoxHook(nullptr);
        orvelle::setShellHook(nullptr);
        orvelle::setSoundHook(nullptr);
        orvelle::setProcessEndHook(nullptr);
        EXPECT_EQ(processEnds.size(), expectedProcessEnds) << "times the code under test ended the process";
        // Any trapped error anywhere in the test shows up as a report box.
        for (const Box& b : boxes) EXPECT_NE(b.text.rfind("Error ", 0), 0u) << b.text;
        removeTree(dir_);
    }

    const std::string& folder() const { return dir_; }

    // Writes keys into the settings file through the profile API, as a user's file would hold them.
    void writeKeys(const Keys& keys) {
        for (const auto& k : keys)
            WritePrivateProfileStringA(orvelle::g.section.c_str(), k.first.c_str(), k.second.c_str(),
                                       orvelle::g.settingsFile.c_str());
    }

    // What start-up does with a settings file: read it, build the windows, show the widget, apply,
    // and what comes just after the first frame (the widget's tooltip).
    void startWidget(const Keys& keys = {}) {
        writeKeys(keys);
        orvelle::readSettingsFile(orvelle::g.section, orvelle::g.settingsFile);
        orvelle::fMain().InitAndShowAsFreeForm(0, 0, 1000, 1000, "planet Widget");
        orvelle::widgetWindow().show();
        orvelle::adjustMainControls();
        // The first frame, and the work that waits for it.
        pumpMessagesFor(canvas::kFrameOnScreenMs + 30);
    }

    std::vector<Box> boxes;
    std::vector<orvelle::ShellCall> shells;
    std::vector<std::string> sounds;
    std::vector<unsigned> processEnds;  // exit codes the code under test asked to end the process with
    size_t expectedProcessEnds = 0;
    int boxAnswer = IDOK;
    long long shellResult = 42;

private:
    std::string dir_;
};

}  // namespace wintest
