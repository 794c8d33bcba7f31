#pragma once
// The offline-earnings test panel: shows the offline-earnings controller's authorisation flags and the coins due
// now, read anew in every GUI pass, and asks for the authorisation. Starts open; "X" closes it behind an "Ads"
// button. Placed in a test scene by hand; nothing in the game creates it.

#include "devtools/scenes/DevGuiPanel.h"
#include "engine/scene/Ref.h"

namespace Vexa {

class OfflineEarningsController;

/// The offline-earnings test panel.
class OfflineEarningsTestingUI : public DevGuiBehaviour {
public:
    /// The scene's controller; without one the panel shows no flags or earnings lines.
    engine::Ref<OfflineEarningsController> offlineEarningsController;
    bool isOpen = true;
    /// Layout unit, pixels: the screen width / 100, taken when the panel starts.
    int uiUnit = 0;

    /// The open panel's elements.
    void DrawMenu(DevGuiPanel& panel);

    void Start() override;
    void OnGUI(DevGuiPanel& panel) override;
};

} // namespace Vexa
