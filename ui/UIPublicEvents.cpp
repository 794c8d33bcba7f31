/*
 * Holds the window type names and the routine that empties the sound hub. The events are static,
 * so subscriptions last until they are removed.
 */
#include "ui/UIPublicEvents.h"

namespace Vexa {

const char* WindowTypeName(WindowType type) {
    switch (type) {
    case WindowType::Unknown:
        return "Unknown";
    case WindowType::Dialog:
        return "Dialog";
    case WindowType::Info:
        return "Info";
    case WindowType::Bubble:
        return "Bubble";
    case WindowType::Screen:
        return "Screen";
    }
    // Reached by a value cast from a number outside the enum, such as 9.
    return "Unknown";
}

// A new event needs its own line here, or its handlers survive the teardown.
void UIPublicEvents::ClearAll() {
    OnUIButtonClicked.Clear();
    OnUIWindowOpen.Clear();
    OnUIWindowClose.Clear();
    OnUIWOFSpinClick.Clear();
    OnUIStarAppeared.Clear();
    OnUIUpgradeSphere.Clear();
    OnUICoinsAdded.Clear();
    OnUITicketsAdded.Clear();
    OnUISphereUnlocked.Clear();
    OnUIStarCountNo.Clear();
    OnUIStarCountGo.Clear();
    OnUIButtonHighlight.Clear();
    OnUIGiftOpenNormal.Clear();
    OnUIGiftOpenSpecial.Clear();
    OnUICardsShuffle.Clear();
    OnUICardDeal.Clear();
}

} // namespace Vexa
