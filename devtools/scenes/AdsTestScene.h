#pragma once
// The ads test scene: the interface root over the demo world with a rewarded button that spends an RV ticket when
// the player holds one (the ticket flies off its counter) and otherwise plays the stand-in's rewarded video, a
// button that gives a ticket, and a switch that makes the next videos fail to show. Coins go up by the reward only
// when it is granted. `vexa-dev --scene ads-test` opens it; with autoplay (offscreen runs) it starts a video after
// two seconds; "ads-test-overlay" opens the overlay with its close button instead and "ads-test-ticket" spends
// the held ticket.

#include "engine/scene/Behaviour.h"
#include "services/RewardedRequest.h"

#include <string>

namespace engine {
class Scene;
class Text;
} // namespace engine

namespace Vexa {

class RewardedAdButton;
class UI;

/// Builds the ads test scene named ads-test, ads-test-overlay or ads-test-ticket.
bool BuildAdsTestScene(engine::Scene& scene, const std::string& name, bool autoplay);

/// The driver of the ads test scene.
class AdsTestScene : public engine::Behaviour {
public:
    /// Coins a granted reward adds.
    static constexpr int REWARD_COINS = 100;

    UI* root = nullptr;
    RewardedAdButton* rewardedButton = nullptr;
    engine::Text* status = nullptr;
    engine::Text* failLabel = nullptr;
    int coins = 1250;
    int tickets = 1;
    bool adsFail = false;
    /// Seconds of real time after the start at which autoplay presses the rewarded button (negative: never).
    float autoplayAt = -1.0f;
    bool autoplayOverlay = false;
    /// Autoplay spends the held ticket instead of playing the video.
    bool autoplayTicket = false;

    /// The rewarded button's click: a ticket if held, else the rewarded video.
    void OnRewarded();
    void OnAddTicket();
    void OnToggleFail();

    void Update() override;

private:
    void Grant(const char* how);
    Dromel::RewardedRequest request;
    bool autoplayed = false;
};

} // namespace Vexa
