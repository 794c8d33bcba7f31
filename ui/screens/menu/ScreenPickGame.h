#pragma once
// The pick-a-game window: two cards, each one side game mode, with a play button under each (the super bonus
// level's is marked as rewarded), deal again and no thanks. The pick-a-game mediator opens it, sets its actions
// and deals; the screen only shows and forwards clicks. A deal hides every button, lets the cards arrive (the
// shuffle clip reports each arrival through CardsEvents), then offers deal again after 1.75 s
// and no thanks GameConfig::NOTHANKSDELAY later; a second after that the cards start their idle sway, until the next
// deal. The cards' motion is an animator on the card group (parameters "playIdle", "stopIdle", "shuffle") that
// runs on the real-time clock, as the deal does.

#include "core/GameMode.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// Relays the card animation's events to the window and to the interface sounds.
class CardsEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    std::function<void()> OnArrivedCard1, OnArrivedCard2;
    /// The shuffle begins.
    void StartShuffle();
    void ArrivedCard1();
    void ArrivedCard2();
    /// The clip events "StartShuffle", "ArrivedCard1" and "ArrivedCard2".
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    static engine::FieldList<CardsEvents> Fields();
};

/// The pick-a-game window.
class ScreenPickGame : public UIWindow {
public:
    /// Seconds after the deal starts at which the faces are set and each card reports its arrival.
    static constexpr float FACES_TIME = 0.5f;
    static constexpr float CARD1_ARRIVAL = 0.6f;
    static constexpr float CARD2_ARRIVAL = 0.85f;
    /// Seconds from the faces to the deal-again button.
    static constexpr float REFRESH_DELAY = 1.25f;
    /// Seconds from the no-thanks button to the idle sway.
    static constexpr float IDLE_DELAY = 1.0f;
    /// Where each card rests, UI units from the card group's centre.
    static constexpr float CARD_X = 190.0f;
    /// The idle sway: one loop in IDLE_PERIOD seconds, the cards tilting up to IDLE_TILT degrees and rising up to
    /// IDLE_LIFT units, card 2 half a loop behind card 1.
    static constexpr float IDLE_PERIOD = 2.0f;
    static constexpr float IDLE_TILT = 3.0f;
    static constexpr float IDLE_LIFT = 8.0f;

    std::function<void(GameMode)> OnSelect;
    std::function<void()> OnContinue, OnRefresh;
    engine::Text* textOption1 = nullptr;
    engine::Text* textOption2 = nullptr;
    UIButton* buttonSelectOption1 = nullptr;
    UIButton* buttonSelectOption2 = nullptr;
    UIButton* buttonSelectOption1Rewarded = nullptr;
    UIButton* buttonSelectOption2Rewarded = nullptr;
    engine::Text* buttonSelectOption1Label = nullptr;
    engine::Text* buttonSelectOption2Label = nullptr;
    engine::Text* buttonSelectOption1RewardedLabel = nullptr;
    engine::Text* buttonSelectOption2RewardedLabel = nullptr;
    UIButton* buttonContinue = nullptr;
    UIButton* buttonRefresh = nullptr;
    engine::Text* buttonContinueLabel = nullptr;
    engine::Text* buttonRefreshLabel = nullptr;
    /// The cards' group; active only while the window shows.
    engine::GameObject* cardsRender = nullptr;
    /// The cards' motion: "Rest", "Shuffle" (the deal, both cards from the centre to their places) and "Idle".
    engine::Animator* cardsAnimator = nullptr;
    CardsEvents* cardsEvents = nullptr;
    /// The card pictures: the back until the deal turns them, then their mode's face.
    engine::Image* card1 = nullptr;
    engine::Image* card2 = nullptr;
    std::pair<GameMode, GameMode> options{GameMode::none, GameMode::none};

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// The deal sequence and the cards' events call into the window: they end with it.
    void OnDestroy() override;
    void StopTweens() { tweenDealCards.Kill(); }
    void SetActions(std::function<void(GameMode)> onSelect, std::function<void()> onContinue,
                    std::function<void()> onRefresh);
    void SetOptions(std::pair<GameMode, GameMode> value);
    void DealCards(std::pair<GameMode, GameMode> value);
    /// The card title of a mode (localised when a localisation exists); empty for none.
    static std::string GetGameModeTitle(GameMode mode);
    /// Only the super bonus level is played for a rewarded ad or an RV ticket.
    static bool IsGameModeRewarded(GameMode mode) { return mode == GameMode::SuperBonus; }
    /// Sprite paths of the modes' card faces: mode m at index m - 1.
    static const std::array<const char*, 6> gameModesCardMaterials;
    /// Sprite path of a mode's card face (the card back for none).
    static const char* GetGameModeMaterial(GameMode mode);
    /// The card group's motion (card objects "Card1" and "Card2").
    static std::shared_ptr<engine::AnimatorController> CardsController();
    /// True while a deal's sequence runs.
    bool IsDealing() const { return tweenDealCards.IsActive(); }

    static engine::FieldList<ScreenPickGame> Fields();

protected:
    void ForgetLayout() override;

private:
    void BuildContent();
    void ShowCardDetails(int card);
    /// Shows the dealt modes' faces, or the backs.
    void SetFaces(bool dealt);
    engine::Sequence tweenDealCards;
};

} // namespace Vexa
