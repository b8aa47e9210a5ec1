/*
 * Cuts a path at its last backslash to name its folder.
 */
#include "util/path_rules.h"

namespace orvelle {

std::string fGetDirectory(const std::string& path) {
    const size_t p = path.rfind('\\');
    return p == std::string::npos ? std::string() : path.substr(0, p);
}

}  // namespace orvelle
