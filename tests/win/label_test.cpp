// The label control of our own class answers as the system's static text control does: font, dialog
// code, click notifications, colours asked of its parent, grey text when disabled.
#include "support.h"

#include "forms/controls.h"
#include "window/handles.h"

using namespace wintest;

namespace {

// Pixel counts for exact matches of the label's fore colour, its back colour and the system's grey
// text colour.
struct Colours {
    int fore = 0, back = 0, grey = 0;
};

// Prints the label into a white bitmap and counts the pixels of each colour.
Colours printed(HWND label, COLORREF fore, COLORREF back) {
    RECT r;
    // A client rect starts at (0, 0), so right and bottom are the width and height used for the
    // bitmap and the loops.
    GetClientRect(label, &r);
    win::WindowDC screen(nullptr);
    win::MemoryDC dc(screen.get());
    win::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), r.right, r.bottom));
    win::Selection selected(dc.get(), bitmap.get());
    // Pixels the label leaves unpainted stay white, so they count towards none of the three
    // colours.
    PatBlt(dc.get(), 0, 0, r.right, r.bottom, WHITENESS);
    SendMessageW(label, WM_PRINTCLIENT, WPARAM(dc.get()), PRF_CLIENT);
    Colours c;
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x) {
            const COLORREF p = GetPixel(dc.get(), x, y);
            // The comparisons add 1 or 0; a pixel matching two of the colours counts in both.
            c.fore += p == fore;
            c.back += p == back;
            c.grey += p == grey;
        }
    return c;
}

TEST(Label, AnswersAsAStaticTextControlDoes) {
    forms::ControlForm form("label", WS_OVERLAPPEDWINDOW, 0);
    forms::Control& label = form.add(forms::Kind::Label, "lblTest", -1, nullptr, 100, 100, 3000, 600, "&Wide text WWW");
    int clicks = 0, doubles = 0;
    label.onClick = [&] { ++clicks; };
    label.onDblClick = [&] { ++doubles; };
    form.setSize(4000, 2000);
    form.show();
    pumpMessages();
    const HWND h = label.hwnd();

    EXPECT_EQ(SendMessageW(h, WM_GETDLGCODE, 0, 0), LRESULT(DLGC_STATIC)) << "Tab passes over it";
    const auto height = [h] {
        LOGFONTW lf = {};
        // lfHeight may be negative, so its absolute value is compared.
        GetObjectW(HFONT(SendMessageW(h, WM_GETFONT, 0, 0)), sizeof lf, &lf);
        return std::abs(lf.lfHeight);
    };
    const LONG designHeight = height();
    EXPECT_GT(designHeight, 0) << "it keeps the font it was told";
    forms::FontSpec bigger = label.font();
    bigger.size = 20;
    label.setFont(bigger);
    EXPECT_GT(height(), designHeight);

    // Down then up makes one click; the double-click message then adds one double click and no
    // second click.
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    SendMessageW(h, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);

    const COLORREF fore = RGB(200, 0, 0), back = RGB(0, 0, 160);
    label.setForeColor(int32_t(fore));
    label.setBackColor(int32_t(back));
    struct Case {
        bool enabled;
        bool foreText, greyText;
    } cases[] = {{true, true, false}, {false, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.enabled ? "enabled" : "disabled");
        label.setEnabled(k.enabled);
        const Colours c = printed(h, fore, back);
        RECT r;
        GetClientRect(h, &r);
        // The back colour must cover more than half the client area, e.g. more than 4000 pixels of
        // a 200 by 40 label.
        EXPECT_GT(c.back, r.right * r.bottom / 2) << "the parent's brush fills it";
        // Text counts as drawn in a colour only when over 20 pixels have it.
        EXPECT_EQ(c.fore > 20, k.foreText);
        EXPECT_EQ(c.grey > 20, k.greyText);
    }

    // Clearing the pending update region first means any update region found afterwards comes from
    // the caption change.
    UpdateWindow(h);
    label.setCaption("Other");
    EXPECT_TRUE(GetUpdateRect(h, nullptr, FALSE)) << "a new caption is drawn again";
}

}  // namespace
