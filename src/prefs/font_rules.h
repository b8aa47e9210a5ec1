#pragma once
// Font arithmetic and text of the preferences window's font choice: point sizes to font heights, the
// face name in a fixed buffer, and the four stored font settings read and written. Pure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_keys.h"

namespace orvelle {

// a * b / c rounded to the nearest whole number, halves to even; -1 when c is 0 or the result does not
// fit in 32 bits. The product itself never overflows: it is formed in 64 bits.
std::int32_t fMulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// The font height (negative: character height) for a point size at a screen's pixels per inch.
std::int32_t logFontHeight(std::int32_t points, std::int32_t pixelsPerInch);

// The font dialog reports tenths of a point; whole points, halves to even (125 gives 12, 135 gives 14).
int pointSizeFromTenths(int tenths);

// The sizes the preferences window is shown in: the font dialog offers no others, and a stored size
// beyond them is shown at the nearer end.
constexpr int kSmallestPrefsFontSize = 6;
constexpr int kLargestPrefsFontSize = 24;
constexpr int shownFontSize(int points) {
    return points < kSmallestPrefsFontSize ? kSmallestPrefsFontSize
           : points > kLargestPrefsFontSize ? kLargestPrefsFontSize
                                            : points;
}

// The face the dialog always opens on, the face stored when a confirmed dialog returns none, and the
// face shown when none is stored.
constexpr const char* kFontDialogFace = "Centurion Light SF";
constexpr const char* kFaceWhenDialogGivesNone = "times new roman";
constexpr const char* kFaceShownWhenNoneStored = "arial";

inline std::string confirmedFace(const std::string& face) { return face.empty() ? kFaceWhenDialogGivesNone : face; }
inline std::string displayedFace(const std::string& face) { return face.empty() ? kFaceShownWhenNoneStored : face; }

// Copies text into a fixed buffer of `count` units: at most count - 1 of them, never half a character,
// and zeros after it, so the buffer always ends in 0 and holds nothing of an earlier, longer text.
template <class Ch>
void StringToByte(const std::basic_string<Ch>& text, Ch* buffer, size_t count);
template <class Ch, size_t N>
void StringToByte(const std::basic_string<Ch>& text, Ch (&buffer)[N]) {
    StringToByte(text, buffer, N);
}

// The text in a fixed buffer: up to the first 0, or the whole buffer when it has none.
template <class Ch>
std::basic_string<Ch> fByteToString(const Ch* buffer, size_t count);
template <class Ch, size_t N>
std::basic_string<Ch> fByteToString(const Ch (&buffer)[N]) {
    return fByteToString(buffer, N);
}

// The stored font as the font button works with it.
struct StoredFont {
    std::string name;
    int size = 0;  // whole points, 16-bit
    bool italic = false;
    std::int32_t colour = 0;
};

// Reads the four font settings. Returns 0, or the runtime error that stops the font button: 13 (type
// mismatch) for an italic flag or colour that is no boolean or number, 6 (overflow) for a size or
// colour out of range. The size is the leading number of its text, rounded halves to even.
int readStoredFont(const std::string& name, const std::string& sizeText, const std::string& italicText,
                   const std::string& colourText, StoredFont& out);
// The same, from the settings' four font keys.
int readStoredFont(const Settings& settings, StoredFont& out);

// "True" or "False", the way the italic flag is stored.
const char* booleanText(bool value);

// The four keys and texts written after the font dialog, in one commit.
std::vector<SettingWrite> storedFontWrites(const StoredFont& font);

}  // namespace orvelle
