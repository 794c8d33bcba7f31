#pragma once
// The ad test panel: a developer panel (closed behind an "Ads" button) that asks the ad wrapper for rewarded
// videos and its no-connection and under-ad overlays, and shows the results the wrapper reports with the
// session's play time at the video's opening and closing. While an ad plays its own sound the scene's music is
// silenced. Placed in a test scene by hand; nothing in the game creates it.

#include "devtools/scenes/DevGuiPanel.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "services/AdViewInfo.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace Vexa {

/// The ad test panel.
class AdTestingUI : public DevGuiBehaviour {
public:
    /// The test scene's music, silenced while ad audio plays; may be absent.
    engine::Ref<engine::AudioSource> musicSource;
    bool isOpen = false;
    /// Layout unit, pixels: the screen width / 100, taken when the panel starts.
    int uiUnit = 0;
    Dromel::AdResult lastRewardedResult = Dromel::AdResult::Unknown;
    /// The last result before the latest "Show rewarded".
    Dromel::AdResult prevRewardedResult = Dromel::AdResult::Unknown;
    /// The session's total play time when a rewarded video last opened, seconds.
    float timeOnAdShow = 0.0f;
    /// The session's total play time when a rewarded video last closed, seconds.
    float timeOnAdCallback = 0.0f;
    /// Game time of the last final rewarded result, seconds.
    float lastRewardedResultTimestamp = 0.0f;
    /// Text of the last final rewarded result.
    std::string lastRewardedResultAction;

    /// Listener of the wrapper's rewarded results.
    void RewardedAdCallback(const Dromel::AdViewInfo& adView);
    /// Listener of the wrapper's ad-audio event.
    void handleAdSound(bool adSoundPlaying);
    /// The open panel's elements.
    void DrawAdTestingMenu(DevGuiPanel& panel);

    void Start() override;
    void OnGUI(DevGuiPanel& panel) override;
    void OnDestroy() override;

private:
    engine::EventToken rewardedToken;
    engine::EventToken audioToken;
    bool subscribed = false;
};

} // namespace Vexa
