// The drawing context's text: a face that does not exist still draws, in a face that does. And the
// loop's later work.
#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <gdiplus.h>

#include <string>
#include <vector>

namespace {

int litPixels(const canvas::Pixmap& p) {
    int n = 0;
    for (uint32_t px : p.pixels) n += (px >> 24) != 0;
    return n;
}

int drawnWith(const std::string& face, double alpha) {
    canvas::Pixmap surface(200, 40);
    canvas::Context cc(canvas::viewOf(surface), canvas::images());
    canvas::Font f;
    f.face = face;
    f.size = 10;
    cc.setFont(f);
    cc.drawText(0, 0, 200, 40, "version 1.0.11", false, 0, 2, true, 0, alpha);
    return litPixels(surface);
}

TEST(CanvasText, MissingFaceFallsBackToOneThatExists) {
    const std::wstring chosen = canvas::resolveFontFace("No Such Face");
    ASSERT_FALSE(chosen.empty());
    Gdiplus::FontFamily family(chosen.c_str());
    EXPECT_TRUE(family.IsAvailable());
    EXPECT_GT(drawnWith("No Such Face", 1.0), 20);
}

TEST(CanvasText, AnInstalledFaceIsKeptAndAlphaZeroDrawsNothing) {
    Gdiplus::InstalledFontCollection installed;
    Gdiplus::FontFamily first;
    int found = 0;
    ASSERT_EQ(installed.GetFamilies(1, &first, &found), Gdiplus::Ok);
    ASSERT_EQ(found, 1);
    wchar_t name[LF_FACESIZE] = {};
    first.GetFamilyName(name);
    char ansi[LF_FACESIZE * 2] = {};
    WideCharToMultiByte(CP_ACP, 0, name, -1, ansi, sizeof ansi, nullptr, nullptr);
    EXPECT_EQ(canvas::resolveFontFace(ansi), std::wstring(name));
    EXPECT_EQ(drawnWith(ansi, 0.0), 0);
}

// Work the loop runs later: queued jobs first, in their order; a timed job once, not before its time,
// after the queued ones, and never again.
TEST(CanvasLoop, QueuedAndTimedJobsRunOnceInTheirOrder) {
    std::vector<std::string> ran;
    const DWORD start = GetTickCount();
    DWORD laterAt = 0;
    canvas::runAfter(60, [&] {
        ran.push_back("after 60");
        laterAt = GetTickCount();
        canvas::quitMessageLoop();
    });
    canvas::runAfter(0, [&] { ran.push_back("after 0"); });
    canvas::runSoon([&] { ran.push_back("soon 1"); });
    canvas::runSoon([&] { ran.push_back("soon 2"); });
    canvas::runMessageLoop();
    EXPECT_EQ(ran, (std::vector<std::string>{"soon 1", "soon 2", "after 0", "after 60"}));
    EXPECT_GE(laterAt - start, 50u) << "the timed job ran before its time";

    // Both timers are gone: nothing runs again.
    const DWORD until = GetTickCount() + 150;
    MSG msg;
    while (GetTickCount() < until) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(10);
    }
    EXPECT_EQ(ran.size(), 4u);
}

TEST(CanvasForm, FollowsItsWindowWhenSomeoneElseMovesIt) {
    canvas::Form form("follows", 300, 300);
    form.move(100, 80);
    form.show();
    form.renderNow();
    RECT r;
    ASSERT_TRUE(GetWindowRect(form.hwnd(), &r));
    // As a window manager pulling it back onto the screen would: the form must see where it now is.
    SetWindowPos(form.hwnd(), nullptr, r.left + 40, r.top - 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(form.left(), 140);
    EXPECT_EQ(form.top(), 50);
    // Its own moves stay its own.
    form.move(10, 20);
    EXPECT_EQ(form.left(), 10);
    EXPECT_EQ(form.top(), 20);
    form.hide();
}

}  // namespace


std::string imageFile(const char* name) {
    char path[MAX_PATH] = {};
    GetFullPathNameA((std::string("Z:") + ORVELLE_ROOT + "/resources/images/" + name).c_str(), MAX_PATH, path, nullptr);
    return path;
}

// A picture decoded in the background is, at the list's next use, the very picture decoded at once;
// one that cannot be read is absent, as it would be. A second waits for the first, and clearing the
// list while one decodes leaves nothing behind.
TEST(CanvasImages, APictureDecodedInTheBackgroundIsThereAtTheNextUse) {
    canvas::ImageList list;
    ASSERT_TRUE(list.add("now", imageFile("orvelle.png")));
    list.addInBackground("later", imageFile("orvelle.png"));
    list.addInBackground("about", imageFile("about.png"));
    ASSERT_NE(list.get("later"), nullptr);
    EXPECT_EQ(list.get("later")->pixels, list.get("now")->pixels);
    ASSERT_NE(list.get("about"), nullptr);
    EXPECT_EQ(list.get("about")->width, 350);
    EXPECT_EQ(list.scaled("later", 285, 285)->pixels, list.scaled("now", 285, 285)->pixels);

    list.addInBackground("missing", imageFile("absent.png"));
    EXPECT_EQ(list.get("missing"), nullptr);
    list.addInBackground("cleared", imageFile("orvelle.png"));
    list.clear();
    EXPECT_EQ(list.get("cleared"), nullptr);
}

// A picture drawn larger than itself is resampled from its larger copy, which has the detail; at its own
// size or smaller, from itself. A larger copy that cannot be read changes nothing.
TEST(CanvasImages, DrawingLargerUsesTheLargerCopy) {
    const auto file = imageFile;
    canvas::ImageList list;
    ASSERT_TRUE(list.add("about", file("about.png"), file("about-2x.png")));
    ASSERT_TRUE(list.add("1x", file("about.png")));
    ASSERT_TRUE(list.add("2x", file("about-2x.png")));
    ASSERT_EQ(list.get("2x")->width, 700);
    EXPECT_EQ(list.scaled("about", 700, 1340)->pixels, list.get("2x")->pixels);
    EXPECT_EQ(list.scaled("about", 525, 1005)->pixels, list.scaled("2x", 525, 1005)->pixels);
    EXPECT_EQ(list.scaled("about", 350, 670)->pixels, list.get("1x")->pixels);
    EXPECT_EQ(list.scaled("about", 175, 335)->pixels, list.scaled("1x", 175, 335)->pixels);
    ASSERT_TRUE(list.add("missing", file("about.png"), file("absent-2x.png")));
    EXPECT_EQ(list.scaled("missing", 700, 1340)->pixels, list.scaled("1x", 700, 1340)->pixels);
}
