// The Windows version as the program names it, against what this Wine prefix reports.
#include "support.h"

#include "util/version.h"

using namespace orvelle;

namespace {

TEST(WindowsVersion, SevenIsNamedAndStillOffersTheClassicLook) {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    if (info.dwMajorVersion != 6 || info.dwMinorVersion != 1)
        GTEST_SKIP() << "this prefix reports " << info.dwMajorVersion << "." << info.dwMinorVersion;
    EXPECT_EQ(GetWindowsVersion(), "Windows 7");
    EXPECT_TRUE(fTestClassicThemeCapable());
}

}  // namespace
