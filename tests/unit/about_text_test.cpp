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
    // Paragraphs carry no line break of their own, so a wider box does not wrap each line twice: a line
    // that stops without ending its sentence is a heading.
    size_t from = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos; from = end + 2, end = text.find("\r\n", from)) {
        const std::string line = text.substr(from, end - from);
        if (line.size() > 40) EXPECT_NE(std::string(".):").find(line.back()), std::string::npos) << line;
    }
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}
