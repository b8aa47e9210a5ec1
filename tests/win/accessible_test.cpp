// The preferences window as a screen reader sees it: asked through oleacc, as Narrator and NVDA ask.
// Every input is named by what it sets, the tooltips come as descriptions, hidden pages say so, and the
// tab row is a page tab list that the keyboard reaches with Tab and moves with the arrows.
#include "support.h"

#include "prefs/planetPrefs.h"
#include "prefs/prefs_table.h"
#include "util/wide.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace orvelle;
using forms::Control;
using forms::Kind;

// A COM pointer released at the end of its scope.
template <class T>
struct Com {
    T* p = nullptr;
    Com() = default;
    explicit Com(T* q) : p(q) {}
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    Com(Com&& o) noexcept : p(o.p) { o.p = nullptr; }
    ~Com() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
};

std::string fromBstr(HRESULT hr, BSTR b) {
    std::string s = SUCCEEDED(hr) && b ? toUtf8(std::wstring(b, SysStringLen(b))) : "";
    SysFreeString(b);
    return s;
}

VARIANT childVariant(long child) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

// What one object (or one of its simple children) answers.
struct Seen {
    std::string name, value, description;
    long role = 0, state = 0;
};

Seen ask(IAccessible* acc, long child = CHILDID_SELF) {
    Seen s;
    const VARIANT id = childVariant(child);
    BSTR b = nullptr;
    HRESULT hr = acc->get_accName(id, &b);
    s.name = fromBstr(hr, b);
    b = nullptr;
    hr = acc->get_accValue(id, &b);
    s.value = fromBstr(hr, b);
    b = nullptr;
    hr = acc->get_accDescription(id, &b);
    s.description = fromBstr(hr, b);
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(acc->get_accRole(id, &v)) && v.vt == VT_I4) s.role = v.lVal;
    VariantClear(&v);
    if (SUCCEEDED(acc->get_accState(id, &v)) && v.vt == VT_I4) s.state = v.lVal;
    VariantClear(&v);
    return s;
}

Com<IAccessible> clientObject(HWND h) {
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(h, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&acc))))
        acc = nullptr;
    return Com<IAccessible>(acc);
}

Seen askWindow(HWND h) {
    const Com<IAccessible> acc = clientObject(h);
    return acc.p ? ask(acc.p) : Seen{};
}

std::string roleText(long role) {
    char text[80] = "";
    GetRoleTextA(DWORD(role), text, sizeof text);
    return text;
}

std::vector<std::pair<DWORD, long>>& events() {
    static std::vector<std::pair<DWORD, long>> seen;
    return seen;
}

void CALLBACK eventSeen(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT) events().push_back({event, child});
}

BOOL CALLBACK collect(HWND h, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(h);
    return TRUE;
}

bool isInput(Kind k) {
    return k == Kind::TextBox || k == Kind::ComboBox || k == Kind::Slider || k == Kind::CheckBox ||
           k == Kind::Button;
}

class Accessible : public wintest::WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }
    void TearDown() override {
        WinTest::TearDown();
        if (com_) CoUninitialize();
    }
    PlanetPrefs& openShown(const char* page) {
        startWidget({{"lastSelectedTab", page}, {"enableTooltips", "1"}});
        PlanetPrefs& p = loadedPrefs();
        p.show();
        SetForegroundWindow(p.hwnd());
        wintest::pumpMessages();
        return p;
    }
    // A key pressed and released on the focused window, through the message loop's keyboard handling.
    static void press(UINT key) {
        for (const UINT msg : {UINT(WM_KEYDOWN), UINT(WM_KEYUP)}) {
            MSG m = {GetFocus(), msg, key, msg == WM_KEYUP ? LPARAM(0xC0000001) : 1, 0, {0, 0}};
            if (!forms::preTranslateFormMessage(m)) DispatchMessageW(&m);
        }
        wintest::pumpMessages();
    }
    // The page tab lists among the windows inside `window`, each with its children. Found window by
    // window: Wine's window objects name no children, so the tree cannot be walked from the top.
    struct TabListSeen {
        Seen list;
        std::vector<Seen> tabs;
    };
    static std::vector<TabListSeen> tabLists(HWND window) {
        std::vector<HWND> windows;
        EnumChildWindows(window, &collect, LPARAM(&windows));
        std::vector<TabListSeen> found;
        for (const HWND h : windows) {
            const Com<IAccessible> acc = clientObject(h);
            if (!acc.p || ask(acc.p).role != ROLE_SYSTEM_PAGETABLIST) continue;
            TabListSeen list{ask(acc.p), {}};
            long count = 0;
            acc->get_accChildCount(&count);
            for (long i = 1; i <= count; ++i) list.tabs.push_back(ask(acc.p, i));
            found.push_back(list);
        }
        return found;
    }
    bool com_ = false;
};

// Every page shown in turn: each input a reader can reach has a name of its own, not its value, in
// plain words; its tooltip is its description; the controls of the hidden pages say they are hidden.
TEST_F(Accessible, EveryVisibleInputIsNamedByWhatItSetsAndDescribedByItsTooltip) {
    PlanetPrefs& p = openShown("general");
    for (const PrefsTab& tab : kPrefsTabs) {
        p.picButtonMouseUpEvent(tab);
        wintest::pumpMessages();
        std::printf("page %s:\n", tab.caption);
        int printed = 0;
        for (const auto& c : p.controls()) {
            if (!isInput(c->kind()) || !IsWindowVisible(c->hwnd())) continue;
            const Seen s = askWindow(c->hwnd());
            SCOPED_TRACE(tab.key + std::string(" ") + c->key() + " named \"" + s.name + "\"");
            if (printed++ < 3)
                std::printf("  %s: name \"%s\", role %s, description \"%s\"\n", c->key().c_str(), s.name.c_str(),
                            roleText(s.role).c_str(), s.description.c_str());
            EXPECT_FALSE(s.name.empty());
            EXPECT_EQ(s.name.find('&'), std::string::npos) << "the access key's ampersand";
            EXPECT_NE(s.name.back(), ':');
            if (!s.value.empty()) EXPECT_NE(s.name, s.value) << "named by its value";
            if (c->kind() == Kind::ComboBox && c->listIndex() >= 0) EXPECT_NE(s.name, c->listText(c->listIndex()));
            if (c->kind() == Kind::TextBox && !c->text().empty()) EXPECT_NE(s.name, c->text());
            if (c->caption() == "...") EXPECT_NE(s.name.find("rowse"), std::string::npos) << "says what it browses for";
            if (!c->toolTipText().empty()) EXPECT_EQ(s.description, c->toolTipText());
            EXPECT_FALSE(s.state & STATE_SYSTEM_INVISIBLE);
        }
        // The controls of every other page are hidden, though their own windows are not.
        for (const PrefsTab& other : kPrefsTabs) {
            if (&other == &tab) continue;
            for (const auto& c : p.controls()) {
                if (!isInput(c->kind()) || !c->visible() || !IsChild(p.ctl(other.page).hwnd(), c->hwnd())) continue;
                SCOPED_TRACE(std::string("hidden page ") + other.key + " " + c->key());
                EXPECT_TRUE(askWindow(c->hwnd()).state & STATE_SYSTEM_INVISIBLE);
                break;  // one a page is enough to show it
            }
        }
    }
}

// The toolkit's own windows: labels are static text with their captions, the pages groupings named by
// their captions, and the tab pictures, which the tab list stands for, are hidden from the tree.
TEST_F(Accessible, LabelsFramesAndPicturesAnswerAsWhatTheyAre) {
    PlanetPrefs& p = openShown("position");
    const Seen label = askWindow(p.at("lblPosition", 4).hwnd());
    EXPECT_EQ(label.role, ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(label.name, "Landscape Left X pos");
    const Seen page = askWindow(p.at("fraPosition").hwnd());
    EXPECT_EQ(page.role, ROLE_SYSTEM_GROUPING);
    EXPECT_EQ(page.name, "Position");
    EXPECT_FALSE(page.state & STATE_SYSTEM_INVISIBLE);
    const Seen inner = askWindow(p.at("fraPositionInner").hwnd());
    EXPECT_EQ(inner.role, ROLE_SYSTEM_GROUPING);
    EXPECT_FALSE(inner.name.empty());
    EXPECT_TRUE(askWindow(p.at("fraGeneral").hwnd()).state & STATE_SYSTEM_INVISIBLE);
    for (const PrefsTab& t : kPrefsTabs) {
        SCOPED_TRACE(t.key);
        const Seen picture = askWindow(p.ctl(t.image).hwnd());
        EXPECT_EQ(picture.role, ROLE_SYSTEM_GRAPHIC);
        EXPECT_TRUE(picture.state & STATE_SYSTEM_INVISIBLE) << "decorative";
    }
    // A check box is a check box that says whether it is ticked.
    Control& sounds = p.at("chkEnableSounds");
    sounds.setValue(1);
    p.picButtonMouseUpEvent(prefsTab(PrefsPage::Sounds));
    const Seen check = askWindow(sounds.hwnd());
    EXPECT_EQ(check.role, ROLE_SYSTEM_CHECKBUTTON);
    EXPECT_TRUE(check.state & STATE_SYSTEM_CHECKED);
}

// One page tab list of eight page tabs named by their captions, the shown one selected, following the
// page as it changes.
TEST_F(Accessible, TheTabRowIsAPageTabListWithTheShownPageSelected) {
    PlanetPrefs& p = openShown("fonts");
    for (const PrefsPage shown : {PrefsPage::Fonts, PrefsPage::Window}) {
        p.picButtonMouseUpEvent(prefsTab(shown));
        wintest::pumpMessages();
        const std::vector<TabListSeen> lists = tabLists(p.hwnd());
        ASSERT_EQ(lists.size(), 1u);
        ASSERT_EQ(lists[0].tabs.size(), std::size(kPrefsTabs));
        for (size_t i = 0; i < lists[0].tabs.size(); ++i) {
            const Seen& tab = lists[0].tabs[i];
            SCOPED_TRACE(kPrefsTabs[i].key);
            EXPECT_EQ(tab.name, kPrefsTabs[i].caption);
            EXPECT_TRUE(tab.state & STATE_SYSTEM_SELECTABLE);
            EXPECT_EQ(bool(tab.state & STATE_SYSTEM_SELECTED), &kPrefsTabs[i] == &prefsTab(shown));
        }
    }
}

// Tab from the page's first control reaches the tab row after the command buttons, and before the
// page again; there Right, Left, Home and End switch the page, as in a property sheet, and the focus,
// the selection and the focus rectangle follow.
TEST_F(Accessible, TabReachesTheTabRowWhereTheArrowsSwitchThePage) {
    PlanetPrefs& p = openShown("general");
    p.at("chkGenStartup").setFocus();
    std::vector<HWND> walked;
    for (int i = 0; i < 12; ++i) {
        press(VK_TAB);
        walked.push_back(GetFocus());
        if (askWindow(GetFocus()).role == ROLE_SYSTEM_PAGETABLIST) break;
    }
    ASSERT_EQ(askWindow(GetFocus()).role, ROLE_SYSTEM_PAGETABLIST) << "Tab never reached the tab row";
    // The command row comes before it, the page after it.
    EXPECT_NE(std::find(walked.begin(), walked.end(), p.at("btnCancel").hwnd()), walked.end());
    const HWND row = GetFocus();
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), p.at("chkGenStartup").hwnd());
    SetFocus(row);

    // Seen as a reader sees them: the focus and selection events of the row.
    events().clear();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, &eventSeen,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    for (int i = 0; i < 3; ++i) press(VK_RIGHT);
    const PrefsTab& fourth = kPrefsTabs[3];
    EXPECT_TRUE(p.ctl(fourth.page).visible());
    EXPECT_EQ(p.ctl(fourth.buttonFrame).borderStyle(), 1);
    EXPECT_EQ(g.settings.lastSelectedTab, fourth.key);
    EXPECT_EQ(GetFocus(), row) << "the keyboard stays on the tab row";
    for (const PrefsTab& t : kPrefsTabs) EXPECT_EQ(p.ctl(t.buttonFrame).focusMark(), &t == &fourth) << t.key;
    const std::vector<TabListSeen> lists = tabLists(p.hwnd());
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].tabs[3].state & STATE_SYSTEM_FOCUSED);
    EXPECT_TRUE(lists[0].tabs[3].state & STATE_SYSTEM_SELECTED);
    wintest::pumpMessages();
    UnhookWinEvent(hook);
    bool focusOnFourth = false, selectionOfFourth = false;
    for (const auto& e : events()) {
        focusOnFourth = focusOnFourth || (e.first == EVENT_OBJECT_FOCUS && e.second == 4);
        selectionOfFourth = selectionOfFourth || (e.first == EVENT_OBJECT_SELECTION && e.second == 4);
    }
    EXPECT_TRUE(focusOnFourth);
    EXPECT_TRUE(selectionOfFourth);

    press(VK_LEFT);
    EXPECT_TRUE(p.ctl(kPrefsTabs[2].page).visible());
    press(VK_END);
    EXPECT_TRUE(p.ctl(kPrefsTabs[std::size(kPrefsTabs) - 1].page).visible());
    press(VK_RIGHT);  // the ends do not wrap round, as in a property sheet
    EXPECT_TRUE(p.ctl(kPrefsTabs[std::size(kPrefsTabs) - 1].page).visible());
    press(VK_HOME);
    EXPECT_TRUE(p.ctl(kPrefsTabs[0].page).visible());
    EXPECT_EQ(GetFocus(), row);
    // Tab leaves the row for the page it shows.
    press(VK_TAB);
    EXPECT_TRUE(IsChild(p.ctl(kPrefsTabs[0].page).hwnd(), GetFocus()));
    EXPECT_FALSE(p.ctl(kPrefsTabs[0].buttonFrame).focusMark()) << "the rectangle goes with the focus";
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
