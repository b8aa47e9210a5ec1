#pragma once
// Report-and-carry-on: every procedure traps its own errors and shows them in one message box.
#include "util/error_text.h"

namespace orvelle {

void reportError(const Where& where, int number, const std::string& description);

// Runs f; anything it throws is reported for `where` and swallowed, so the caller carries on.
template <class F>
bool guarded(const Where& where, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        int number = 0;
        std::string description;
        describeCurrentException(number, description);
        reportError(where, number, description);
        return false;
    }
}

}  // namespace orvelle
