// The number text of counters and prices (UI::FormatHighAmount), kept apart from the root so that code needing
// only the format links nothing else.
#include "ui/UI.h"

#include <cstdio>

namespace Vexa {

std::string UI::FormatHighAmount(int value) {
    if (value < 10000) {
        return std::to_string(value);
    }
    static constexpr const char* THIN_SPACE = "\u2009";
    const long long v = value;
    const long long millions = v / 1000000;
    const long long thousands = (v / 1000) % 1000;
    const long long units = v % 1000;
    char buffer[64];
    if (millions > 0) {
        std::snprintf(buffer, sizeof(buffer), "%lld%s%03lld%s%03lld", millions, THIN_SPACE, thousands, THIN_SPACE,
                      units);
    } else {
        std::snprintf(buffer, sizeof(buffer), "%lld%s%03lld", thousands, THIN_SPACE, units);
    }
    return buffer;
}

} // namespace Vexa
