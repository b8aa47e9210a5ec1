// The planet's layered window: where it sits, what it shows on screen, and when it paints.
#include "support.h"

#include "widget/cwPlanet.h"

#include <cmath>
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
    // What the screen shows lit inside `r`, waiting a little for the display to catch up.
    static canvas::Rect litOnScreen(const RECT& r, const canvas::Rect& hoped) {
        canvas::Rect got;
        for (int i = 0; i < 40; ++i) {
            pumpMessages();
            const std::vector<uint32_t> shot = captureScreen(r);
            got = litBounds(shot.data(), r.right - r.left, r.bottom - r.top);
            if (got.x == hoped.x && got.y == hoped.y && got.w == hoped.w && got.h == hoped.h) break;
            Sleep(50);
        }
        return got;
    }
};

struct Size {
    const char* gaugeSize;
    double zoom;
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

    const int size = int(std::lround(570 * zoom));
    const RECT r = windowRect();
    EXPECT_EQ(r.left, 100 + std::lround(15 * zoom));
    EXPECT_EQ(r.top, 50 + std::lround(27 * zoom));
    EXPECT_EQ(r.right - r.left, size);
    EXPECT_EQ(r.bottom - r.top, size);

    // The screen shows the picture's coloured pixels where the picture has them: a shifted source
    // area or a wrong scale moves this box.
    const canvas::Pixmap* picture = canvas::images().scaled("planet", size, size);
    ASSERT_NE(picture, nullptr);
    const canvas::Rect expected = litBounds(picture->pixels.data(), picture->width, picture->height);
    ASSERT_FALSE(expected.empty());
    const canvas::Rect shown = litOnScreen(r, expected);
    EXPECT_EQ(shown.x, expected.x);
    EXPECT_EQ(shown.y, expected.y);
    EXPECT_EQ(shown.w, expected.w);
    EXPECT_EQ(shown.h, expected.h);

    planetWidget->setHidden(true);
    EXPECT_TRUE(litOnScreen(windowRect(), {}).empty());
}

INSTANTIATE_TEST_SUITE_P(Zoom, PlanetAtSize, testing::Values(Size{"25", 0.25}, Size{"100", 1.0}),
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
    EXPECT_EQ(windowRect().right - windowRect().left, std::lround(570 * 1.2));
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
    EXPECT_EQ(windowRect().right - windowRect().left, std::lround(570 * 0.39));
}

}  // namespace
