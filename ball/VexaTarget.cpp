#include "ball/VexaTarget.h"

#include <cmath>

namespace Vexa {

int VexaTarget::CompareStartToFinishProgress(const VexaTarget* x, const VexaTarget* y) {
    const bool xMissing = x == nullptr || x->IsDestroyed();
    const bool yMissing = y == nullptr || y->IsDestroyed();
    if (xMissing) {
        return yMissing ? 0 : -1;
    }
    if (yMissing) {
        return 1;
    }
    const float a = x->levelStartToFinishProgress;
    const float b = y->levelStartToFinishProgress;
    // Total order of floats as the race sort expects it: NaN before every number, NaN equal to NaN.
    if (std::isnan(a)) {
        return std::isnan(b) ? 0 : -1;
    }
    if (std::isnan(b)) {
        return 1;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace Vexa
