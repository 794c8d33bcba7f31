/*
 * Derives touch scaling and a movement limit from screen density and height, with a fallback for
 * each when the density is unusable.
 */
#include "ball/UtilsOld.h"

#include "engine/input/Input.h"

namespace Vexa {

bool UtilsOld::isDPIAvailable() {
    const float dpi = engine::Input::ScreenDpi();
    return dpi > 100.0f && dpi < 1500.0f;
}

float UtilsOld::GetScreenTouchMultiplier() {
    if (isDPIAvailable()) {
        return iPhone6DPI / engine::Input::ScreenDpi();
    }
    return iPhone6ScreenHeight / static_cast<float>(engine::Input::ScreenHeight());
}

float UtilsOld::GetScreenTouchLimit(bool recalculate, float fps) {
    if (recalculate) {
        if (!isDPIAvailable()) {
            screenTouchLimit = 1000.0f;
        } else {
            const float inches = static_cast<float>(engine::Input::ScreenHeight()) / engine::Input::ScreenDpi();
            // At the reference height, 60 fps gives 150 and 30 fps gives 300. Twice that height at
            // 60 fps divides by 1.66, giving about 90.
            screenTouchLimit =
                (iPhone6FPS / fps) * iPhone6ScreenTouchLimit / ((inches / iPhone6ScreenSize - 1.0f) * 0.66f + 1.0f);
        }
    }
    return screenTouchLimit < 75.0f ? 75.0f : screenTouchLimit;
}

} // namespace Vexa
