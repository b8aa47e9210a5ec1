/*
 * Turns a setting's text into a control value: take the leading number, round halves to even, and
 * throw an overflow error when the result falls outside the target integer range. Values go back
 * to text as plain decimal.
 */
#include "prefs/control_rules.h"

#include "settings/numbers.h"
#include "util/error_text.h"

#include <cmath>

namespace orvelle {

double bankersRound(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    // Exact half: -2.5 has floor -3, and fmod(-3, 2) is -1, which is odd, so the result is -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

static double roundedIn(const std::string& text, double lowest, double highest) {
    const double r = bankersRound(leadingNumber(text));
    // The negated test also throws for a NaN, since every comparison with NaN is false.
    if (!(r >= lowest && r <= highest)) throw AppError(errOverflow, "Overflow");
    return r;
}

int16_t checkValueFromText(const std::string& text) { return int16_t(roundedIn(text, -32768.0, 32767.0)); }
int16_t listIndexFromText(const std::string& text) { return int16_t(roundedIn(text, -32768.0, 32767.0)); }
int32_t sliderValueFromText(const std::string& text) {
    return int32_t(roundedIn(text, -2147483648.0, 2147483647.0));
}

std::string controlValueText(long value) { return std::to_string(value); }

std::string positionText(float pixels) {
    // Only one leading blank is removed.
    std::string s = singleText(pixels);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

}  // namespace orvelle
