/*
 * Reads numbers out of stored text in two ways and writes them back in two forms. leadingNumber
 * scans a sign, digits, one point and an optional exponent, then hands only that span to strtod.
 * wholeNumber instead demands that the whole trimmed text converts. singleText and doubleText
 * format through %G with seven and fifteen significant digits.
 */
#include "settings/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvelle {

double leadingNumber(const std::string& text) {
    size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    // A sign or point with no digit, as in "-." or "abc", gives 0.
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it; "12e" is 12.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    // strtod sees only the scanned span, so "1,5" gives 1. An overflow such as "1e999" is infinite
    // and becomes 0.
    double v = std::strtod(text.substr(start, i - start).c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

std::optional<double> wholeNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    const std::string core = text.substr(first, last - first + 1);
    char* end = nullptr;
    const double v = std::strtod(core.c_str(), &end);
    // strtod also takes hex, "inf" and "nan", which are no numbers here.
    if (end != core.c_str() + core.size() || core.find_first_of("xXnN") != std::string::npos ||
        !std::isfinite(v))
        return std::nullopt;
    return v;
}

static std::string trimmedG(double v, int digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return buf;
}

std::string singleText(float value) {
    // Handled first so that negative zero also comes out as " 0" rather than "-0".
    if (value == 0) return " 0";
    std::string s = trimmedG(value, 7);
    // Classic runtime style: no zero before the decimal point.
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    else if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
    return value < 0 ? s : " " + s;
}

std::string doubleText(double value) {
    if (value == 0) return "0";
    return trimmedG(value, 15);
}

}  // namespace orvelle
