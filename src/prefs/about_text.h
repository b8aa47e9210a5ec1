#pragma once
// The About page's own text, shown when the about text file is missing beside the program. Pure.

namespace orvelle {

// Lines end in CR LF, as a multi-line text box needs them.
extern const char kBuiltInAboutText[];

}  // namespace orvelle
