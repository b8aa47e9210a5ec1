#pragma once
// A caption as a screen reader should say it. Pure.
#include <string>

namespace forms {

// The words of a caption without what only the eye needs: the access key's ampersand (a doubled one
// shows one ampersand) and the colon, with its blanks, that ends a label standing before its box.
inline std::string accessibleName(const std::string& caption) {
    std::string name;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') name += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&') name += caption[++i];
    }
    auto trimEnd = [&name] {
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    };
    trimEnd();
    if (!name.empty() && name.back() == ':') name.pop_back();
    trimEnd();
    return name;
}

}  // namespace forms
