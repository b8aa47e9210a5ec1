// The planet's layered window: where it sits, what it shows on screen, and when it paints.
#include "support.h"

#include "widget/cwPlanet.h"
#include "widget/planet_rules.h"
#include "window/dpi.h"

#include <gdiplus.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>

using namespace orvelle;
using namespace wintest;

namespace {

class PlanetWindow : public WinTest {
protected:
    static bool loadPlanet(const char* file = "orvelle.png") {
        return canvas::images().add("planet", zPath(std::string(ORVELLE_ROOT) + "/resources/images/" + file));
    }
    static RECT windowRect() {
        RECT r = {};
        GetWindowRect(widgetWindow().hwnd(), &r);
        return r;
    }
    // What the screen shows lit inside `r`, waiting a little for the display to catch up: until the box
    // is within the caller's tolerance of the hoped one (place, size), the same tolerance it asserts.
    static canvas::Rect litOnScreen(const RECT& r, const canvas::Rect& hoped, int placeSlack = 0, int sizeSlack = 0) {
        const auto within = [](int a, int b, int slack) { return std::abs(a - b) <= slack; };
        canvas::Rect got;
        for (int i = 0; i < 100; ++i) {  // up to 5 s: a loaded machine presents late
            pumpMessages();
            const std::vector<uint32_t> shot = captureScreen(r);
            got = litBounds(shot.data(), r.right - r.left, r.bottom - r.top);
            if (within(got.x, hoped.x, placeSlack) && within(got.y, hoped.y, placeSlack) &&
                within(got.w, hoped.w, sizeSlack) && within(got.h, hoped.h, sizeSlack))
                break;
            Sleep(50);
        }
        return got;
    }
};

// Where the picture file has colour (premultiplied, so fully transparent pixels count as black),
// decoded by GDI+ directly rather than by the program's image list.
canvas::Rect litInPictureFile(const std::string& path, int& fileWidth) {
    std::wstring wpath(path.begin(), path.end());
    std::unique_ptr<Gdiplus::Bitmap> bmp(Gdiplus::Bitmap::FromFile(wpath.c_str()));
    if (!bmp || bmp->GetLastStatus() != Gdiplus::Ok) return {};
    const int w = int(bmp->GetWidth()), h = int(bmp->GetHeight());
    fileWidth = w;
    std::vector<uint32_t> px(size_t(w) * h);
    Gdiplus::BitmapData data{};
    data.Width = w;
    data.Height = h;
    data.Stride = w * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = px.data();
    Gdiplus::Rect all(0, 0, w, h);
    if (bmp->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppPARGB,
                      &data) != Gdiplus::Ok)
        return {};
    bmp->UnlockBits(&data);
    return litBounds(px.data(), w, h);
}

struct Size {
    const char* gaugeSize;
    double zoom;
    double left, top, size;  // the window on screen once moved to (100, 50), at 100 percent
};
void PrintTo(const Size& s, std::ostream* os) { *os << "gaugeSize " << s.gaugeSize; }

class PlanetAtSize : public PlanetWindow, public testing::WithParamInterface<Size> {};

TEST_P(PlanetAtSize, WindowCoversExactlyTheDrawnPlanet) {
    ASSERT_TRUE(loadPlanet());
    startWidget({{"gaugeSize", GetParam().gaugeSize}});
    const double zoom = GetParam().zoom;
    ASSERT_DOUBLE_EQ(planetWidget->Zoom(), zoom);
    widgetWindow().move(100, 50);
    pumpMessages();

    // The widget keeps its physical size: zoom x DPI / 96 screen pixels to each of the picture's.
    const double scale = win::logicalDpi() / 96.0;
    const int size = int(std::lround(GetParam().size * scale));
    const RECT r = windowRect();
    EXPECT_NEAR(r.left, 100 + (GetParam().left - 100) * scale, 1);
    EXPECT_NEAR(r.top, 50 + (GetParam().top - 50) * scale, 1);
    EXPECT_NEAR(r.right - r.left, size, 1);
    EXPECT_NEAR(r.bottom - r.top, size, 1);

    // The screen shows the picture's coloured pixels where the picture file has them, scaled: a
    // shifted source area or a wrong scale moves this box. Resampling may blur it by a pixel or two.
    int fileWidth = 0;
    const canvas::Rect inFile =
        litInPictureFile(zPath(std::string(ORVELLE_ROOT) + "/resources/images/orvelle.png"), fileWidth);
    ASSERT_FALSE(inFile.empty());
    const double k = double(size) / fileWidth;
    const canvas::Rect expected = {int(std::lround(inFile.x * k)), int(std::lround(inFile.y * k)),
                                   int(std::lround(inFile.w * k)), int(std::lround(inFile.h * k))};
    const int placeSlack = 2, sizeSlack = 3;
    const canvas::Rect shown = litOnScreen(r, expected, placeSlack, sizeSlack);
    EXPECT_NEAR(shown.x, expected.x, placeSlack);
    EXPECT_NEAR(shown.y, expected.y, placeSlack);
    EXPECT_NEAR(shown.w, expected.w, sizeSlack);
    EXPECT_NEAR(shown.h, expected.h, sizeSlack);

    planetWidget->setHidden(true);
    EXPECT_TRUE(litOnScreen(windowRect(), {}).empty());
}

// The picture sits at (15, 27) in its 570-pixel square, scaled with the zoom.
INSTANTIATE_TEST_SUITE_P(Zoom, PlanetAtSize,
                         testing::Values(Size{"25", 0.25, 103.75, 56.75, 142.5}, Size{"100", 1.0, 115, 77, 570}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::string("gaugeSize") + info.param.gaugeSize;
                         });

TEST_F(PlanetWindow, MissingPictureDrawsNothingWithoutFailing) {
    EXPECT_FALSE(loadPlanet("absent.png"));
    startWidget({{"gaugeSize", "100"}});
    widgetWindow().move(100, 50);
    pumpMessages();
    EXPECT_GE(widgetWindow().framesPresented(), 1);
    const RECT r = windowRect();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right - r.left, 1);
    EXPECT_EQ(r.bottom - r.top, 1);
    EXPECT_TRUE(litOnScreen({100, 50, 700, 650}, {}).empty());
}

TEST_F(PlanetWindow, ZoomSetterRepaintsOnlyForAChangedValue) {
    ASSERT_TRUE(loadPlanet());
    startWidget({{"gaugeSize", "50"}});
    canvas::Form& form = widgetWindow();
    const int before = form.framesPresented();

    planetWidget->setZoom(planetWidget->Zoom());
    pumpMessages();
    EXPECT_EQ(form.framesPresented(), before);

    planetWidget->setZoom(2.0);
    pumpMessages();
    EXPECT_EQ(form.framesPresented(), before + 1);
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 1.2);

    // The request is compared before it is clamped, so asking again repaints again.
    planetWidget->setZoom(2.0);
    pumpMessages();
    EXPECT_EQ(form.framesPresented(), before + 2);
    EXPECT_EQ(windowRect().right - windowRect().left, 684);  // 570 at 120 percent
}

// The 1000-pixel widget takes the wheel over its whole area at the display's scale, and not past it.
TEST_F(PlanetWindow, TheWheelReachesTheWidgetOverItsScaledArea) {
    ASSERT_TRUE(loadPlanet());
    startWidget({{"gaugeSize", "50"}});
    widgetWindow().move(0, 0);
    pumpMessages();
    const int edge = int(std::lround(1000 * win::logicalDpi() / 96.0));
    const auto wheelResizesAt = [](int x, int y) {
        const double before = planetWidget->Zoom();
        SendMessageW(widgetWindow().hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), MAKELPARAM(x, y));
        return planetWidget->Zoom() != before;
    };
    EXPECT_TRUE(wheelResizesAt(edge - 3, 10));
    EXPECT_TRUE(wheelResizesAt(10, edge - 3));
    EXPECT_FALSE(wheelResizesAt(edge + 3, 10));
    EXPECT_FALSE(wheelResizesAt(10, edge + 3));
}

TEST_F(PlanetWindow, BurstOfRepaintRequestsMakesOneFrame) {
    ASSERT_TRUE(loadPlanet());
    startWidget({{"gaugeSize", "50"}});
    canvas::Form& form = widgetWindow();
    const int before = form.framesPresented();
    for (int i = 0; i < 10; ++i) {
        planetWidget->Widget()->refresh();
        planetWidget->setZoom(0.3 + i * 0.01);
    }
    planetWidget->setZoomDirection("up");
    pumpMessages();
    EXPECT_EQ(form.framesPresented(), before + 1);
    // The one frame shows the last request.
    EXPECT_EQ(windowRect().right - windowRect().left, 222);  // 570 at 39 percent
}

// While the wheel turns the planet is scaled quickly; once the wheel rests it is drawn with the filtered
// resample, pixel for pixel what a size reached in one step shows.
TEST_F(PlanetWindow, TheWheelDraftsAndTheRestingPictureIsTheFilteredOne) {
    ASSERT_TRUE(loadPlanet());
    startWidget({{"gaugeSize", "50"}});
    widgetWindow().move(0, 0);
    pumpMessages();
    canvas::ImageList& list = canvas::images();
    const canvas::Pixmap original = *list.get(kPlanetImage);
    // The picture as the widget's paint draws it now onto nothing, at the size it is drawn at.
    const auto drawn = [&list] {
        const int side = int(std::lround(570 * planetWidget->Zoom() * win::scaleFactor()));
        canvas::Pixmap out(side, side);
        canvas::Context cc(canvas::viewOf(out), list);
        cc.drawImage(kPlanetImage, 0, 0, side, side, 1.0);
        return out;
    };
    for (int step = 0; step < 3; ++step)
        SendMessageW(widgetWindow().hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), MAKELPARAM(20, 20));
    pumpMessages();
    const canvas::Pixmap moving = drawn();
    const canvas::Pixmap filtered = canvas::resample(original, moving.width, moving.height);
    EXPECT_NE(moving.pixels, filtered.pixels) << "the picture was not drafted while the wheel turned";
    const DWORD until = GetTickCount() + 2000;
    const int frames = widgetWindow().framesPresented();
    while (GetTickCount() < until && widgetWindow().framesPresented() == frames) {
        pumpMessages();
        Sleep(10);
    }
    EXPECT_GT(widgetWindow().framesPresented(), frames) << "no frame once the wheel rested";
    EXPECT_EQ(drawn().pixels, filtered.pixels);
}

}  // namespace
