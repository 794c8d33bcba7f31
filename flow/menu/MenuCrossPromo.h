#pragma once
// When the publisher SDK's cross-promotion display may come up over the menu: only while the home screen is idle.
// Every button that opens a window forbids it, every window's close allows it again, and it appears a moment
// after it was allowed. The display itself is a platform facility on phones; the desktop has no counterpart, so
// `crossPromoActive` only records that it would be up.

#include <cfloat>

namespace Vexa {

class UI;

/// The cross promotion's permission and timer.
class MenuCrossPromo {
public:
    /// Unscaled seconds between the permission and the display.
    static constexpr float DELAY = 0.2f;

    /// The display may be activated.
    bool canShowCrossPromo = false;
    /// Unscaled time of the permission, seconds; the largest float while not allowed.
    float canShowCrossPromoTime = FLT_MAX;
    /// True while the display is up.
    bool crossPromoActive = false;

    /// Allows the display now (unscaled time) unless one of the menu's windows is visible.
    void CanShowCrossPromo(const UI* ui);
    /// Allows the display at the unscaled time now unless a window is open.
    void Allow(bool windowOpen, float now);
    /// Forbids the display and takes it down.
    void DontShowCrossPromo();
    /// The per-frame step: activates the display once it has been allowed for longer than DELAY.
    void Update(float now);
    /// True while any window that keeps the display away is visible (none without a UI root).
    static bool AnyWindowOpen(const UI* ui);
};

} // namespace Vexa
