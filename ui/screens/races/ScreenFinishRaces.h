#pragma once
// The races' finish window: a leaderboard of the nine racers in finish order with the player's row marked by a
// highlight and two swinging arrows, the reward of each place band (1-3, 4-6, 7-9), the coins and race tickets
// this place earned, a claim button (the coins doubled) and a continue button that appears after a short delay.
// The window only shows: its owner (the races finish flow) fills it and decides what the buttons do.
//
// The leaderboard's rows are the children of leaderboardList in order: a band row before every three player rows
// (children 0, 4 and 8). Inside a band row's first child: child 0 the band title, 2 the coins, 5 the tickets and 6
// the ticket icon. Inside a player row's first child: child 0 the name, and the first child of child 1 the place
// number; the player row's own child 1 is the ball picture. A template may lay them out as it likes; without one
// the window builds its default layout.

#include "core/VexaSphere.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// The races finish window.
class ScreenFinishRaces : public UIWindow {
public:
    /// Rest and swung positions of the marker's arrows on x, units; seconds of one swing.
    static constexpr float ARROW_REST_X = 250.0f;
    static constexpr float ARROW_SWUNG_X = 240.0f;
    static constexpr float ARROW_SWING_SECONDS = 0.4f;

    std::function<void()> OnClaim, OnContinue;

    engine::Text* rewardCoins = nullptr;
    engine::Image* rewardCoinsIcon = nullptr;
    engine::Text* rewardTickets = nullptr;
    engine::Image* rewardTicketsIcon = nullptr;
    engine::RectTransform* leaderboardList = nullptr;
    engine::RectTransform* playerMarker = nullptr;
    engine::Image* playerMarkerArrowL = nullptr;
    engine::Image* playerMarkerArrowR = nullptr;
    UIButton* buttonClaim = nullptr;
    engine::Text* buttonClaimLabel = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* buttonContinueLabel = nullptr;

    std::vector<engine::Text*> listLabelsNames;
    std::vector<engine::Text*> listLabelsNumbers;
    std::vector<engine::Image*> listImagesBalls;
    std::vector<engine::Text*> listLabelsRewards;
    std::vector<engine::Text*> listLabelsRewardsCoins;
    std::vector<engine::Text*> listLabelsRewardsTickets;
    std::vector<engine::Image*> listLabelsRewardsTicketsIcons;

    void Init() override;
    using UIWindow::Show;
    /// The window's show; claim shown at once, continue after GameConfig::NOTHANKSDELAY of real time.
    void Show(bool instant) override;
    /// Cancels the delayed continue and the marker's swing, then the window's hide.
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    /// Cancels the delayed continue and hides both buttons.
    void HideButtons();
    /// Fills the leaderboard (players in finish order, the player's row at playerIndex), the bands' rewards and the
    /// earned coins and tickets; the claim shows earnedCoins x earnedMultiplier.
    void SetDetails(const std::vector<std::string>& playersNames, const std::vector<VexaSphereModels>& playersSpheres,
                    int playerIndex, int earnedCoins, int earnedTickets, int earnedMultiplier,
                    const std::vector<int>& racesRewardsCoins, const std::vector<int>& racesRewardsTickets);
    /// The row index the marker stands in, -1 before the first SetDetails.
    int MarkedRow() const { return markedRow; }
    /// The running arrow swing.
    engine::Sequence MarkerSwing() const { return tweenPlayerMarker; }
    void OnDestroy() override;
    static engine::FieldList<ScreenFinishRaces> Fields();

private:
    void BuildContent();
    void CollectRows();
    void StartMarkerSwing();
    void StopMarkerSwing();
    engine::Tween tweenShowContinue;
    engine::Sequence tweenPlayerMarker;
    int markedRow = -1;
};

} // namespace Vexa
