/*
 * Holds the font arithmetic and the fixed-buffer text copies used by the preferences font choice,
 * and parses or formats the four stored font settings. fMulDiv carries the rounding for font
 * heights and point sizes.
 */
#include "prefs/font_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <type_traits>

#include "settings/numbers.h"

namespace orvelle {

std::int32_t fMulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t d = c;
    // Example: 135 / 10 gives q = 13 and r = 5. Since 2r equals 10 and 13 is odd, q becomes 14,
    // while 125 stays at 12.
    std::int64_t q = p / d;  // toward zero
    const std::int64_t r = p - q * d;
    if (r != 0) {
        // |r| against |d| / 2 decides; an exact half goes to the even neighbour.
        const std::int64_t twiceR = r < 0 ? -2 * r : 2 * r;
        const std::int64_t absD = d < 0 ? -d : d;
        // The sign of the true quotient decides which direction rounds away from zero. For -7 / 2,
        // q = -3 is odd, so the result becomes -4.
        const std::int64_t away = (p < 0) != (d < 0) ? -1 : 1;
        if (twiceR > absD || (twiceR == absD && (q & 1) != 0)) q += away;
    }
    // Checked after rounding, since rounding can push a value just past the limit.
    if (q > std::numeric_limits<std::int32_t>::max() || q < std::numeric_limits<std::int32_t>::min()) return -1;
    return static_cast<std::int32_t>(q);
}

std::int32_t logFontHeight(std::int32_t points, std::int32_t pixelsPerInch) {
    // For 12 points at 96 pixels per inch: 1152 / 72 = 16, giving -16.
    return -fMulDiv(points, pixelsPerInch, 72);
}

int pointSizeFromTenths(int tenths) { return fMulDiv(tenths, 1, 10); }

namespace {
template <class Ch>
bool continuesCharacter(Ch unit) {
    // Going through the unsigned type first keeps a signed char's top bit from spreading. A byte
    // 0x80 stays 0x80.
    const auto u = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Ch>>(unit));
    if (sizeof(Ch) == 1) return (u & 0xC0) == 0x80;               // UTF-8 continuation byte
    if (sizeof(Ch) == 2) return u >= 0xDC00 && u <= 0xDFFF;      // second half of a surrogate pair
    // A four-byte wchar_t holds whole characters, so no unit continues one.
    return false;
}
}  // namespace

template <class Ch>
void StringToByte(const std::basic_string<Ch>& text, Ch* buffer, size_t count) {
    if (count == 0) return;
    // count - 1 leaves room for the terminating zero.
    size_t n = std::min(text.size(), count - 1);
    // Cutting inside a character would leave a broken one at the end of the name.
    while (n > 0 && n < text.size() && continuesCharacter(text[n])) --n;
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), buffer);
    // Clears the whole tail, not just one terminator.
    std::fill(buffer + n, buffer + count, Ch(0));
}

template <class Ch>
std::basic_string<Ch> fByteToString(const Ch* buffer, size_t count) {
    const Ch* end = std::find(buffer, buffer + count, Ch(0));
    return std::basic_string<Ch>(buffer, end);
}

// Only these three character types are instantiated; any other type fails to link.
template void StringToByte<char>(const std::string&, char*, size_t);
template void StringToByte<wchar_t>(const std::wstring&, wchar_t*, size_t);
template void StringToByte<char16_t>(const std::u16string&, char16_t*, size_t);
template std::string fByteToString<char>(const char*, size_t);
template std::wstring fByteToString<wchar_t>(const wchar_t*, size_t);
template std::u16string fByteToString<char16_t>(const char16_t*, size_t);

namespace {
// Halves to even, as the classic runtime converts to whole numbers; 6 when out of [lo, hi].
int toWhole(double v, double lo, double hi, std::int64_t& out) {
    // nearbyint rounds halves to even under the default rounding mode.
    const double r = std::nearbyint(v);
    if (!(r >= lo && r <= hi)) return 6;
    out = static_cast<std::int64_t>(r);
    return 0;
}

// Trims only spaces and tabs.
std::string trimmedLower(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t");
    std::string s = text.substr(first, last - first + 1);
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}
}  // namespace

int readStoredFont(const std::string& name, const std::string& sizeText, const std::string& italicText,
                   const std::string& colourText, StoredFont& out) {
    StoredFont f;
    f.name = name;
    std::int64_t whole = 0;
    if (int err = toWhole(leadingNumber(sizeText), -32768, 32767, whole)) return err;
    f.size = static_cast<int>(whole);

    const std::string flag = trimmedLower(italicText);
    // "true" and "false" match in any case and with blanks around them. Any other text must be a
    // whole number, and a non-zero number means italic.
    if (flag == "true") {
        f.italic = true;
    } else if (flag == "false") {
        f.italic = false;
    } else {
        const auto n = wholeNumber(italicText);
        if (!n) return 13;
        f.italic = *n != 0;
    }

    const auto colour = wholeNumber(colourText);
    if (!colour) return 13;
    if (int err = toWhole(*colour, -2147483648.0, 2147483647.0, whole)) return err;
    f.colour = static_cast<std::int32_t>(whole);

    // out is written only when every field parsed, so on any error it keeps its earlier value.
    out = f;
    return 0;
}

const char* booleanText(bool value) { return value ? "True" : "False"; }

std::vector<SettingWrite> storedFontWrites(const StoredFont& font) {
    // The keys come in the order name, size, italic, colour. Size and colour are written as plain
    // decimal, and italic as "True" or "False".
    return {
        {&Settings::prefsFont, font.name},
        {&Settings::prefsFontSize, std::to_string(font.size)},
        {&Settings::prefsFontItalics, booleanText(font.italic)},
        {&Settings::prefsFontColour, std::to_string(font.colour)},
    };
}

int readStoredFont(const Settings& settings, StoredFont& out) {
    return readStoredFont(settings.prefsFont, settings.prefsFontSize, settings.prefsFontItalics,
                          settings.prefsFontColour, out);
}

}  // namespace orvelle
