#include "prefs/about_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace orvelle;

namespace {
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(AboutText, FileAndBuiltInTextAreTheSame) {
    const std::string file = fileText(std::string(ORVELLE_ROOT) + "/resources/txt/about.txt");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file, kBuiltInAboutText);
}

TEST(AboutText, NamesThisReleaseAndEndsEveryLineForATextBox) {
    const std::string text = kBuiltInAboutText;
    EXPECT_NE(text.find(std::string("Orvelle ") + ORVELLE_VERSION + "\r\n"), std::string::npos);
    for (const char* part : {"Windows XP", " 11", "Credits", "Licence", "Ctrl", "Right-click"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(text.find(part), std::string::npos);
    }
    // A multi-line text box breaks lines only at CR LF.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}
