#pragma once
// The smaller windows the menu opens over the home screen: the shop, the settings, the races lobby and its
// no-tickets window, the rate-us, world-try, RV-ticket and race-level offers, the garage help, the two
// offline-earnings windows and the two no-internet windows. Each stores its owner's actions with a setter and
// invokes an action only when it is set; none changes game data.

#include "core/EconomySettings.h"
#include "core/VexaSphere.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace Vexa {

class TicketsDisplay;
class UIButton;
class UIButtonToggle;

/// The shop: one RV ticket for a rewarded ad, coins for an RV ticket (or an ad).
class ScreenShop : public UIWindow {
public:
    std::function<void()> OnExit, OnRewardedAdTicket, OnUseTicket;
    /// The scrolling body of the window and its content rectangle.
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* scrollRectContent = nullptr;
    UIButton* buttonExit = nullptr;
    UIButton* buttonRewardedAdTicket = nullptr;
    UIButton* buttonUseTicket = nullptr;
    engine::Text* buttonUseTicketLabel = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onExit, std::function<void()> onRewardedAdTicket,
                    std::function<void()> onUseTicket);
    /// "Use a SKIP'IT for " and the formatted amount.
    void SetUseTicketCoinsDetails(int amount);
    static engine::FieldList<ScreenShop> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonExit_OnClick() {
        if (OnExit)
            OnExit();
    }
    void ButtonRewardedAdTicket_OnClick() {
        if (OnRewardedAdTicket)
            OnRewardedAdTicket();
    }
    void ButtonUseTicket_OnClick() {
        if (OnUseTicket)
            OnUseTicket();
    }
};

/// The settings: music, sound and haptics toggles, the player name, consent buttons, privacy policy, continue.
class ScreenSettings : public UIWindow {
public:
    std::function<void(const std::string&)> OnNameChanged;
    std::function<void()> OnMusic, OnSound, OnHaptic, OnDataSettings, OnPrivacySettings, OnPrivacyPolicy, OnContinue;
    UIButtonToggle* buttonMusic = nullptr;
    UIButtonToggle* buttonSound = nullptr;
    UIButtonToggle* buttonHaptic = nullptr;
    UIButton* buttonPrivacyPolicy = nullptr;
    UIButton* buttonPrivacySettings = nullptr;
    UIButton* buttonDataSettings = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelPlayerName = nullptr;
    engine::Text* labelMusic = nullptr;
    engine::Text* labelSound = nullptr;
    engine::Text* labelHaptic = nullptr;
    engine::Text* labelPrivacyPolicy = nullptr;
    engine::Text* labelPrivacySettings = nullptr;
    engine::Text* labelDataSettings = nullptr;
    engine::Text* labelContinue = nullptr;
    std::string playerName;
    engine::Text* playerNameLabel = nullptr;
    engine::InputField* playerNameInput = nullptr;
    UIButton* playerNameButton = nullptr;
    /// The name rule applied to an edited name; the menu installs the game's rule.
    static inline std::function<std::string(const std::string&)> checkPlayerName;
    /// Longest name the player may type, characters; the owner sets the game's limit (0: no limit).
    static inline int playerNameLimit = 0;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void(const std::string&)> onNameChanged, std::function<void()> onMusic,
                    std::function<void()> onSound, std::function<void()> onHaptic, std::function<void()> onDataSettings,
                    std::function<void()> onPrivacySettings, std::function<void()> onPrivacyPolicy,
                    std::function<void()> onContinue);
    void SetPlayerName(const std::string& name);
    /// Starts editing the name (the input field takes the name and the focus).
    void PlayerNameButton_OnClick();
    /// Ends an edit: the text is cleaned by the name rule, stored, shown and reported.
    void OnPlayerNameInputEndEdit(const std::string& value);
    /// True while the editor is open.
    bool IsEditing() const { return editing; }
    static engine::FieldList<ScreenSettings> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    /// Captions from the localisation, when it exists.
    void ApplyCaptions();
    void LeaveEditing();
    void ButtonMusic_OnClick() {
        if (OnMusic)
            OnMusic();
    }
    void ButtonSound_OnClick() {
        if (OnSound)
            OnSound();
    }
    void ButtonHaptic_OnClick() {
        if (OnHaptic)
            OnHaptic();
    }
    void ButtonDataSettings_OnClick() {
        if (OnDataSettings)
            OnDataSettings();
    }
    void ButtonPrivacySettings_OnClick() {
        if (OnPrivacySettings)
            OnPrivacySettings();
    }
    void ButtonPrivacyPolicy_OnClick() {
        if (OnPrivacyPolicy)
            OnPrivacyPolicy();
    }
    void ButtonContinue_OnClick();
    bool editing = false;
};

/// The races lobby: searches for one to three seconds, slides in eight opponents, offers race and back.
class ScreenStartRaces : public UIWindow {
public:
    std::function<void()> OnBack, OnRace;
    engine::GameObject* containerLoading = nullptr;
    engine::GameObject* containerContent = nullptr;
    TicketsDisplay* ticketsDisplayTitle = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::RectTransform* opponentsList = nullptr;
    UIButton* buttonRace = nullptr;
    UIButton* buttonBack = nullptr;
    engine::Text* buttonRaceLabel = nullptr;
    engine::Text* buttonBackLabel = nullptr;
    TicketsDisplay* buttonRaceTickets = nullptr;
    float oppsNamesX = 0.0f;
    float oppsBallsX = 0.0f;
    std::vector<engine::RectTransform*> oppsNames;
    std::vector<engine::Image*> oppsBalls;
    std::vector<engine::Text*> oppsNamesLabels;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void StopShowSequence() { showSequence.Kill(); }
    void SetActions(std::function<void()> onRace, std::function<void()> onBack);
    void SetDetails(const std::vector<std::string>& names, const std::vector<VexaSphereModels>& spheres);
    void SetTickets(bool active, int current, int max, int cost);
    /// The running show sequence.
    engine::Sequence ShowSequence() const { return showSequence; }
    static engine::FieldList<ScreenStartRaces> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonRace_OnClick() {
        if (OnRace)
            OnRace();
    }
    void ButtonBack_OnClick() {
        if (OnBack)
            OnBack();
    }
    engine::Sequence showSequence;
};

/// Offered over the lobby when the race tickets fall short.
class ScreenNoTickets : public UIWindow {
public:
    std::function<void()> OnRace, OnBack;
    engine::Text* noTicketsLabel = nullptr;
    TicketsDisplay* ticketsDisplay = nullptr;
    UIButton* buttonRace = nullptr;
    UIButton* buttonBack = nullptr;
    engine::Text* buttonRaceLabel = nullptr;
    engine::Text* buttonBackLabel = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onRace, std::function<void()> onBack);
    void ShowButtonBack();
    static engine::FieldList<ScreenNoTickets> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonRace_OnClick() {
        if (OnRace)
            OnRace();
    }
    void ButtonBack_OnClick() {
        if (OnBack)
            OnBack();
    }
    engine::Tween tweenShowBack;
};

/// Rate us: a row of star toggles, submit and close report the stars.
class ScreenRateUs : public UIWindow {
public:
    std::function<void(int)> OnSubmit;
    UIButton* buttonClose = nullptr;
    UIButton* buttonSubmit = nullptr;
    std::vector<UIButtonToggle*> buttonStars;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelDescription = nullptr;
    engine::Text* labelThankYou = nullptr;
    engine::Text* labelContinue = nullptr;
    int ratedStars = 0;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void(int)> onSubmit) { OnSubmit = std::move(onSubmit); }
    void SetRatedStars(int count);
    /// A star toggle was tapped (star counted from 1).
    void OnButtonStar(int star);
    static engine::FieldList<ScreenRateUs> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void Submit();
};

/// The offer to try a world for a rewarded ad.
class ScreenEnvironmentTry : public UIWindow {
public:
    std::function<void()> OnTry, OnExit;
    engine::Text* title = nullptr;
    engine::Text* buttonTryLabel = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    UIButton* buttonTry = nullptr;
    UIButton* buttonExit = nullptr;
    /// The offered world, numbered from 1.
    int environment = 0;
    engine::Image* preview = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetEnvironment(int environment);
    void SetActions(std::function<void()> onExit, std::function<void()> onTry);
    static engine::FieldList<ScreenEnvironmentTry> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonTry_OnClick() {
        if (OnTry)
            OnTry();
    }
    void ButtonExit_OnClick() {
        if (OnExit)
            OnExit();
    }
};

/// The offer of one RV ticket for a rewarded ad.
class ScreenRVTicketOffer : public UIWindow {
public:
    std::function<void()> OnClaim, OnExit;
    engine::Text* title = nullptr;
    engine::Text* buttonClaimLabel = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonExit = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onExit, std::function<void()> onClaim);
    static engine::FieldList<ScreenRVTicketOffer> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonClaim_OnClick() {
        if (OnClaim)
            OnClaim();
    }
    void ButtonExit_OnClick() {
        if (OnExit)
            OnExit();
    }
};

/// The help bubble that invites the player to change the ball; one page shows at a time.
class ScreenGarageHelp : public UIWindow {
public:
    std::vector<engine::GameObject*> helpScreens;
    engine::Text* labelLetsChangeTheBall = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    /// Activates page index and deactivates the others (all for an index outside).
    void ShowScreen(int index);
    static engine::FieldList<ScreenGarageHelp> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
};

/// The race-level offer; complete, but nothing in the game opens it.
class ScreenRaceLevelOffer : public UIWindow {
public:
    std::function<void()> OnClaim, OnContinue;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonContinue = nullptr;
    bool showContinueDelayed = true;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    static engine::FieldList<ScreenRaceLevelOffer> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonClaim_OnClick() {
        if (OnClaim)
            OnClaim();
    }
    void ButtonContinue_OnClick() {
        if (OnContinue)
            OnContinue();
    }
    engine::Tween tweenShowContinue;
};

/// Asks once whether the player wants to earn coins while not playing.
class ScreenOEConsent : public UIWindow {
public:
    std::function<void()> OnContinue;
    UIButton* buttonContinue = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelContinue = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void()> onContinue) { OnContinue = std::move(onContinue); }
    static engine::FieldList<ScreenOEConsent> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonContinue_OnClick() {
        if (OnContinue)
            OnContinue();
    }
};

/// Greets a returning player with the coins earned offline: claim double or take them ("NO THANKS" after 0.3 s).
class ScreenOEReward : public UIWindow {
public:
    std::function<void()> OnClaim, OnContinue;
    engine::Text* rewardLabel = nullptr;
    engine::Image* rewardCoin = nullptr;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelClaim = nullptr;
    engine::Text* labelContinue = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// "+" and the amount.
    void SetDetails(int coinsAmount);
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    void ShowButtonContinue();
    static engine::FieldList<ScreenOEReward> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonClaim_OnClick() {
        if (OnClaim)
            OnClaim();
    }
    void ButtonContinue_OnClick() {
        if (OnContinue)
            OnContinue();
    }
    engine::Tween tweenShowContinue;
};

/// A message that the arena needs a connection; continue closes it.
class ScreenNoInternet : public UIWindow {
public:
    std::function<void()> OnContinue;
    UIButton* buttonContinue = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onContinue) { OnContinue = std::move(onContinue); }
    static engine::FieldList<ScreenNoInternet> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonContinue_OnClick();
};

/// A window without controls that blocks the screen while a connection is missing.
class ScreenNoInternetLock : public UIWindow {
public:
    void Init() override;
    static engine::FieldList<ScreenNoInternetLock> Fields();

private:
    /// The default layout, built when the template gives the window nothing but its panel.
    void BuildContent();
};

} // namespace Vexa
