/*
 * Wraps each CRLF-separated line of the tooltip text on its own: it breaks at the last space
 * within the width, or cuts a word too long to fit, and joins the lines with CRLF.
 */
#include "panels/tooltip_text.h"

#include <vector>

namespace orvelle {

static std::string wrapLine(std::string line, size_t width) {
    std::string prefix;
    while (line.size() > width) {
        // The last space no further than one past the line length: a line may end just before it.
        const size_t space = line.rfind(' ', width);
        if (space != std::string::npos) {
            prefix += line.substr(0, space) + "\r\n";
            // The space at the break is dropped, so the next line does not start with it.
            line.erase(0, space + 1);
        } else {
            prefix += line.substr(0, width) + "\r\n";
            line.erase(0, width);
        }
    }
    return prefix + line;
}

void FormatTooltipText(std::string& text, int& width) {
    if (width == 0) return;
    if (width < 40) width = 40;
    // Text no longer than the width is left untouched, even when it holds line breaks.
    if (text.size() <= size_t(width)) return;
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        out += wrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), width);
        if (end == std::string::npos) break;
        out += "\r\n";
        start = end + 2;
    }
    text = out;
}

}  // namespace orvelle
