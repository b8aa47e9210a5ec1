// The single balloon tooltip, attached to windows of the test's own.
#include "support.h"

#include "panels/tooltips.h"
#include "util/wide.h"

#include <commctrl.h>

using namespace orvelle;
using namespace wintest;

namespace {

// Fixture giving each test two hidden popup STATIC windows to own tooltips.
class Tooltips : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        for (HWND& w : owners_)
            w = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 10, 10, 100, 40, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    }
    void TearDown() override {
        // The tooltip goes first, while both owner windows still exist.
        DestroyToolTip();
        for (HWND w : owners_) DestroyWindow(w);
        WinTest::TearDown();
    }

    static void create(HWND owner, const std::string& text, const std::string& title, bool balloon = true,
                       int lineLength = 40) {
        // Icon, position (-1, -1), the false flag, 500 and 5000 stay fixed; tests vary only owner,
        // text, title, balloon and line length.
        CreateToolTip(owner, text, TTI_INFO, title, -1, -1, false, balloon, lineLength, 500, 5000);
    }

    // The text the tooltip control holds for its owner's tool.
    static std::wstring toolText(HWND owner) {
        wchar_t buf[1024] = {};
        TOOLINFOW ti = {};
        // The tool is looked up by the owner's handle as both hwnd and uId, so this finds only a
        // tool that was added with the owner handle as its id.
        ti.cbSize = TTTOOLINFOW_V1_SIZE;
        ti.hwnd = owner;
        ti.uId = UINT_PTR(owner);
        ti.lpszText = buf;
        // wParam gives the buffer length in characters (1024); the buffer starts zeroed, so an
        // unmatched tool comes back as an empty string.
        SendMessageW(currentToolTip(), TTM_GETTEXTW, WPARAM(std::size(buf)), LPARAM(&ti));
        return buf;
    }

    // Two owners, so a request that differs only by owner can be made.
    HWND owners_[2] = {};
};

TEST_F(Tooltips, SameRequestKeepsTheWindowAndAnyChangeReplacesIt) {
    HWND a = owners_[0], b = owners_[1];
    create(a, "Drag me", "Planet");
    const HWND first = currentToolTip();
    ASSERT_TRUE(IsWindow(first));
    // An identical owner, text and title must reuse the existing window handle.
    create(a, "Drag me", "Planet");
    EXPECT_EQ(currentToolTip(), first);

    const struct {
        const char* what;
        HWND owner;
        const char* text;
        const char* title;
    } changes[] = {
        {"another owner", b, "Drag me", "Planet"},
        {"another text", b, "Scroll me", "Planet"},
        {"another title", b, "Scroll me", "Moon"},
    };
    // previous holds the window that the next change is expected to destroy.
    HWND previous = first;
    // Each entry changes one thing from the one before: owner b with the same text and title, then
    // new text, then new title.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        create(c.owner, c.text, c.title);
        EXPECT_NE(currentToolTip(), nullptr);
        // A change destroys the old window rather than updating it; the new one holds exactly one
        // tool, carrying the new text.
        EXPECT_FALSE(IsWindow(previous));
        EXPECT_TRUE(IsWindow(currentToolTip()));
        EXPECT_EQ(SendMessageW(currentToolTip(), TTM_GETTOOLCOUNT, 0, 0), 1);
        EXPECT_EQ(toolText(c.owner), toWide(c.text));
        previous = currentToolTip();
    }

    // Afterwards no handle is current and the last window is gone.
    DestroyToolTip();
    EXPECT_EQ(currentToolTip(), nullptr);
    EXPECT_FALSE(IsWindow(previous));
}

TEST_F(Tooltips, BalloonStyleFollowsTheRequest) {
    // true, false, true checks the switch in both directions.
    for (bool balloon : {true, false, true}) {
        SCOPED_TRACE(balloon);
        // A changed text forces a new window, whose style is then the one asked for.
        create(owners_[0], balloon ? "balloon" : "plain", "Planet", balloon);
        const LONG style = GetWindowLongA(currentToolTip(), GWL_STYLE);
        EXPECT_EQ((style & TTS_BALLOON) != 0, balloon);
    }
}

TEST_F(Tooltips, LongTextIsWrappedAtWordsToTheLineLength) {
    const std::string text =
        "Use CTRL+mouse scrollwheel up/down to resize the planet, drag it anywhere with the left button, "
        "and right-click for the menu of everything else it can do.";
    create(owners_[0], text, "Planet", true, 40);
    const std::wstring held = toolText(owners_[0]);
    ASSERT_NE(held.find(L"\r\n"), std::wstring::npos) << "not wrapped";

    // Every line fits, and joining the lines with the spaces they replaced gives the text back.
    std::wstring joined;
    size_t start = 0;
    // Splits on CRLF; start skips the two-character break, and the piece after the last break is
    // taken when find returns npos.
    for (;;) {
        const size_t end = held.find(L"\r\n", start);
        const std::wstring line = held.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        EXPECT_LE(line.size(), 40u) << std::string(line.begin(), line.end());
        EXPECT_FALSE(line.empty());
        // Rejoining with single spaces gives the text back only if each break replaced exactly one
        // space, so no word was split and no space was dropped.
        joined += (joined.empty() ? L"" : L" ") + line;
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    EXPECT_EQ(joined, toWide(text));
}

TEST_F(Tooltips, ShortTextIsHeldAsGiven) {
    create(owners_[0], "Drag me anywhere", "Planet", true, 40);
    // Text within the line length comes back with no CRLF.
    EXPECT_EQ(toolText(owners_[0]), L"Drag me anywhere");
}

}  // namespace
