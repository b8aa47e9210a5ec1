// The drawing context's text: a face that does not exist still draws, in a face that does.
#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <gdiplus.h>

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

}  // namespace
