/*
 * Tests FormatTooltipText, which rewraps a string in place to a width passed by reference and can
 * raise that width for the caller. The helper lines splits a result at each "\r\n", and wrapped
 * runs the formatter on a copy of the text. The cases cover a zero width, text no longer than the
 * width, breaking at the last space that fits, hard cuts inside long words, narrow widths raised
 * to 40, and lines already broken by CRLF being wrapped one by one.
 */
#include "panels/tooltip_text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvelle;

namespace {
// A last piece is always pushed, so text with no break gives one element and text ending in "\r\n"
// gives a final empty string; for example "a\r\n\r\nb" gives {"a", "", "b"}.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // The next search starts just past the two-character separator.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

// The text is taken by value and the width is a local copy, so neither the caller's string nor any
// raise to 40 reaches the caller.
std::string wrapped(std::string text, int width) {
    FormatTooltipText(text, width);
    return text;
}

const std::string kSentence =
    "Drag the planet anywhere on the desktop, hold Ctrl and turn the wheel to resize it, or press F5 to "
    "reload the widget ok.";
}  // namespace

// A width of zero is not raised to 40: both the text and the width come back unchanged.
TEST(FormatTooltipText, WidthZeroOrShortTextLeavesTheTextAlone) {
    int width = 0;
    std::string text = kSentence;
    FormatTooltipText(text, width);
    EXPECT_EQ(text, kSentence);
    EXPECT_EQ(width, 0);

    const std::string exactly50(50, 'x');
    // Text exactly as long as the width is not wrapped.
    EXPECT_EQ(wrapped(exactly50, 50), exactly50);
    EXPECT_EQ(wrapped("a b\r\nc", 50), "a b\r\nc");
}

TEST(FormatTooltipText, BreaksLongLinesAtTheLastSpaceThatFits) {
    ASSERT_EQ(kSentence.size(), 120u);
    const auto got = lines(wrapped(kSentence, 50));
    // Each line drops the space it was broken at, so 50 + 47 + 21 characters plus two dropped
    // spaces make up the 120.
    const std::vector<std::string> want = {
        "Drag the planet anywhere on the desktop, hold Ctrl",  // the space at index 50 still counts
        "and turn the wheel to resize it, or press F5 to",
        "reload the widget ok.",
    };
    EXPECT_EQ(got, want);
}

TEST(FormatTooltipText, CutsWordsLongerThanALine) {
    // With no spaces at all, the word is cut every 50 characters: 120 becomes 50, 50 and 20.
    const std::string word = std::string(50, 'a') + std::string(50, 'b') + std::string(20, 'c');
    EXPECT_EQ(lines(wrapped(word, 50)),
              (std::vector<std::string>{std::string(50, 'a'), std::string(50, 'b'), std::string(20, 'c')}));

    // A space just past the limit cannot be used: the line is cut, and the rest wraps on.
    const std::string late = std::string(51, 'a') + " " + std::string(20, 'b');
    EXPECT_EQ(lines(wrapped(late, 50)),
              (std::vector<std::string>{std::string(50, 'a'), "a " + std::string(20, 'b')}));
}

// Any width below 40 is raised to 40, and the raised value is written back through the reference.
TEST(FormatTooltipText, NarrowWidthsAreRaisedToFortyForTheCallerToo) {
    int width = 30;
    std::string text = kSentence;
    FormatTooltipText(text, width);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(lines(text), (std::vector<std::string>{"Drag the planet anywhere on the desktop,",
                                                     "hold Ctrl and turn the wheel to resize",
                                                     "it, or press F5 to reload the widget ok."}));

    // A 41-character text is longer than the raised width, so it wraps even though it was "short".
    width = 10;
    // 41 characters: 20, a space at index 20, then 20 more.
    std::string fortyOne = std::string(20, 'a') + " " + std::string(20, 'b');
    FormatTooltipText(fortyOne, width);
    EXPECT_EQ(fortyOne, std::string(20, 'a') + "\r\n" + std::string(20, 'b'));
}

TEST(FormatTooltipText, WrapsEachExistingLineOnItsOwn) {
    // The sentence sits between a title line and an empty line, so each stretch between CRLFs is
    // wrapped separately.
    const std::string text = "Planet widget\r\n" + kSentence + "\r\n\r\nRight-click for the menu.";
    const auto got = lines(wrapped(text, 40));
    // At least six lines: the title, three or more for the sentence at width 40, the empty line
    // and the last line.
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got.front(), "Planet widget");
    EXPECT_EQ(got[got.size() - 2], "");
    EXPECT_EQ(got.back(), "Right-click for the menu.");
    std::string rejoined;
    // Only the sentence's lines are checked: the first line is the title, and the last two are the
    // empty line and the menu hint.
    for (size_t i = 1; i + 2 < got.size(); ++i) {
        SCOPED_TRACE(got[i]);
        EXPECT_LE(got[i].size(), 40u);
        rejoined += (i > 1 ? " " : "") + got[i];
    }
    EXPECT_EQ(rejoined, kSentence);  // only the break spaces were dropped
}
