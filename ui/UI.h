#pragma once
// UI: the root of the interface, on the scene object "UI" made from the template "Prefabs/UI". It holds every
// screen, window, counter, HUD button and effect, the UI camera, the input switch and the transition screen;
// states and mediators reach it through SharedData::UI (UI::From) and call the operations below. It holds no game
// data beyond the continuation of a running RV-ticket spend.
//
// Loading: Init subscribes to the map camera's drag events, hides the transition screen at once and raises
// OnLoaded on the frame after. InstallUIRoot puts the root's factory into GameServices in place of the stand-in.

#include "core/CustomBehaviour.h"
#include "core/Services.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/serial/FieldListFwd.h"
#include "ui/ads/RewardedAdButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class EventSystem;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class BlackScreen;
class ButtonRestartLevel;
class ButtonSkip;
class CoinParticles;
class CoinsDisplay;
class GameStartCountdown;
class InGameBanana;
class InGameNotificationLabel;
class InGameSpheres;
class InGameWarningLabel;
class LevelProgressDisplay;
class LevelProgressDisplayPortals;
class LevelProgressDisplayRaces;
class LevelsGroupDisplay;
class Overlay;
class RewardedAdTicketAni;
class StarsDisplay;
class TicketsDisplay;
class UIButton;
class UIButtonStart;
class VignetteNotification;
class ScreenHome;
class ScreenShop;
class ScreenSettings;
class ScreenWOF;
class ScreenStartRaces;
class ScreenNoTickets;
class ScreenRVTicketOffer;
class ScreenRaceLevelOffer;
class ScreenRateUs;
class ScreenEnvironmentTry;
class ScreenGarageHelp;
class ScreenWorlds;
class ScreenGarage;
class ScreenBallsCollection;
class ScreenTimedChest;
class ScreenPickGame;
class ScreenOEConsent;
class ScreenOEReward;
class ScreenNoInternet;
class ScreenNoInternetLock;
class ScreenFinish;
class ScreenFinishRace;
class ScreenFinishPortals;
class ScreenFinishBanana;
class ScreenFinishRaces;
class ScreenGifts;
class ScreenGiftProgress;
class ScreenPause;
class ScreenNoSpheres;
class ScreenRevive;
class ScreenChallengeLevel;
class ScreenRaceLevel;
class ScreenSBL;
class ScreenGameplayHelp;
class ScreenSkipForwardHelp;
class ScreenPVPHelp;
class ScreenPVPStart;
class ScreenPVPIngame;
class ScreenFinishPVP;

/// The interface root.
class UI : public CustomBehaviour, public IUIRoot {
public:
    /// Name of the scene object that carries the root.
    static constexpr const char* OBJECT_NAME = "UI";
    /// The template the loading step instantiates.
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI";
    /// Real time an RV-ticket spend blocks input before its completion, seconds.
    static constexpr float RV_TICKET_SPEND_TIME = 0.85f;

    // Cameras, input and overlays.
    engine::Camera* uiMainCamera = nullptr;
    engine::Camera* uiOnTopCamera = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    BlackScreen* blackScreen = nullptr;
    engine::GameObject* loadingText = nullptr;
    engine::GameObject* loadingDots = nullptr;
    engine::GameObject* lockScreenImage = nullptr;
    /// Input blocker of the RV-ticket spend and the finish flows.
    Overlay* overlay = nullptr;

    // Counters and HUD.
    StarsDisplay* displayKeys = nullptr;
    CoinsDisplay* displayCoins = nullptr;
    CoinsDisplay* displayRVTickets = nullptr;
    CoinsDisplay* levelCoinsDisplay = nullptr;
    TicketsDisplay* ingameTickets = nullptr;
    UIButton* buttonGamePause = nullptr;
    UIButton* buttonGameExit = nullptr;
    engine::Text* buttonGameExitLabel = nullptr;
    InGameSpheres* buttonGameSpheres = nullptr;
    std::vector<engine::RectTransform*> inGameSphereSlots;
    LevelProgressDisplay* levelProgressDisplay = nullptr;
    LevelProgressDisplayPortals* levelProgressDisplayPortals = nullptr;
    LevelProgressDisplayRaces* levelProgressDisplayRaces = nullptr;
    LevelsGroupDisplay* levelsGroupDisplay = nullptr;
    UIButton* buttonRewardedCoins = nullptr;
    engine::Text* buttonRewardedCoinsLabel = nullptr;
    InGameNotificationLabel* inGameNotificationLabel = nullptr;
    InGameWarningLabel* inGameWarningLabel = nullptr;
    InGameBanana* inGameBanana = nullptr;
    UIButtonStart* buttonStart = nullptr;
    GameStartCountdown* gameStartCountdown = nullptr;
    ButtonRestartLevel* buttonRestartLevel = nullptr;
    ButtonSkip* buttonSkip = nullptr;
    VignetteNotification* vignetteNotification = nullptr;
    CoinParticles* coinParticlesBig = nullptr;
    CoinParticles* coinParticlesSmall = nullptr;
    RewardedAdTicketAni* rewardedAdTicketAni = nullptr;
    UIButton* buttonDebug = nullptr;

    // Screens.
    ScreenHome* screenHome = nullptr;
    ScreenShop* screenShop = nullptr;
    ScreenSettings* screenSettings = nullptr;
    ScreenWOF* screenWOF = nullptr;
    ScreenStartRaces* screenStartRaces = nullptr;
    ScreenNoTickets* screenNoTickets = nullptr;
    ScreenRVTicketOffer* screenRVTicketOffer = nullptr;
    ScreenRaceLevelOffer* screenRaceLevelOffer = nullptr;
    ScreenRateUs* screenRateUs = nullptr;
    ScreenEnvironmentTry* screenEnvironmentTry = nullptr;
    ScreenGarageHelp* screenGarageHelp = nullptr;
    ScreenWorlds* screenWorlds = nullptr;
    ScreenGarage* screenGarage = nullptr;
    ScreenBallsCollection* screenBallsCollection = nullptr;
    ScreenBallsCollection* screenBallsProgression = nullptr;
    ScreenTimedChest* screenTimedChest = nullptr;
    ScreenPickGame* screenPickGame = nullptr;
    ScreenOEConsent* screenOEConsent = nullptr;
    ScreenOEReward* screenOEReward = nullptr;
    ScreenNoInternet* screenNoInternet = nullptr;
    ScreenNoInternetLock* screenNoInternetLock = nullptr;
    ScreenFinish* screenFinishNormal = nullptr;
    ScreenFinish* screenFinishBonus = nullptr;
    ScreenFinish* screenFinishSBL = nullptr;
    ScreenFinish* screenFinishChallengeLevel = nullptr;
    ScreenFinishRace* screenFinishRaceLevel = nullptr;
    ScreenFinishPortals* screenFinishPortalRunLevel = nullptr;
    ScreenFinishBanana* screenFinishBananaLevel = nullptr;
    ScreenFinishRaces* screenFinishRaces = nullptr;
    ScreenGifts* screenGifts = nullptr;
    ScreenGiftProgress* screenGiftProgress = nullptr;
    ScreenPause* screenPause = nullptr;
    ScreenNoSpheres* screenNoSpheres = nullptr;
    ScreenRevive* screenRevive = nullptr;
    ScreenChallengeLevel* screenChallengeLevel = nullptr;
    ScreenRaceLevel* screenRaceLevel = nullptr;
    ScreenSBL* screenSBL = nullptr;
    ScreenGameplayHelp* screenGameplayHelp = nullptr;
    ScreenSkipForwardHelp* screenSkipForwardHelp = nullptr;
    ScreenPVPHelp* screenPVPHelp = nullptr;
    ScreenPVPStart* screenPVPStart = nullptr;
    ScreenPVPIngame* screenPVPIngame = nullptr;
    ScreenFinishPVP* screenFinishPVP = nullptr;

    /// Whether RV tickets remain: another name of RewardedAdButton::rewardedAdTicketAvailable, the one flag every
    /// rewarded button reads (true while the player holds one).
    static inline bool& rewardedAdTicketAvailable = RewardedAdButton::rewardedAdTicketAvailable;

    /// Subscribes to the map's drag events, schedules OnLoaded for the next frame, clears the transition screen.
    void Init() override;
    /// Shows or hides the no-internet lock window without animation.
    void ShowNoInternetLock(bool show) override;

    /// Blocks UI input, shows the loading text when asked and fades to black; onComplete two frames after black.
    void ShowTransitionScreen(float fadeTime, std::function<void()> onComplete, bool showLoading);
    /// Fades back, then allows UI input and calls onComplete (may be empty), two frames after clear.
    void HideTransitionScreen(float fadeTime, std::function<void()> onComplete);
    /// Switches all UI input (the input dispatcher) and remembers the state.
    void SetInteractable(bool state);
    /// The last value given to SetInteractable.
    bool interactable() const { return isInteractable; }
    /// Switches only the input dispatcher.
    void EnableEventSystem(bool state);
    /// Shows or hides the loading dots and the full-screen lock together.
    void SetScreenLocked(bool state);
    /// Screen point (z = 0) of ball slot slotIndex (a valid index of inGameSphereSlots).
    engine::Vector3 GetScreenPointForSlot(int slotIndex) const;
    /// Screen point of the gifts screen's best-reward ball.
    engine::Vector3 GetScreenPointForGiftsBestReward() const;
    /// Screen point of the run's ticket icon.
    engine::Vector3 GetScreenPointForIngameTicket() const;
    /// Scales the keys, coins and RV-ticket displays (only for scale > 0).
    void SetScale(float scale);
    /// Shows the RV-ticket display (set to amount at once when amount >= 0) or hides it; always hidden while
    /// the RV-ticket switch is off.
    void SetActiveDisplayRVTickets(bool state, int amount, bool instant);
    /// The visible half of spending an RV ticket: input blocked, the display counts to newAmount, a ticket flies
    /// off it; after 0.85 s of real time input comes back, rewardedAdTicketAvailable = newAmount > 0 and OnComplete
    /// runs.
    void ConsumeRVTicket(int newAmount, std::function<void()> OnComplete);
    /// True while an RV-ticket spend runs.
    bool IsSpendingRVTicket() const { return consumeCall.IsActive(); }

    /// The game's number text for counters and prices: digits below 10000, else groups of three separated by a
    /// thin space (U+2009).
    static std::string FormatHighAmount(int value);
    /// The RV-ticket switch the root reads (the publisher glue's remote value unless replaced, e.g. by tests).
    static inline std::function<bool()> isRVTicketsEnabled;

    /// The root behind the shared context's interface pointer, or null.
    static UI* From(const std::shared_ptr<IUIRoot>& root);
    /// The scene's "UI" object's root, or a new one from "Prefabs/UI" named "UI"; null when neither exists.
    static UI* FindOrCreate();
    /// Installs the factory of the real root into GameServices (replacing the stand-in).
    static void InstallUIRoot();
    /// Registers every UI component type and the "Prefabs/UI" template builder (idempotent).
    static void RegisterTypes();

    void OnDestroy() override;

    static engine::FieldList<UI> Fields();

private:
    engine::Routine RaiseLoadedNextFrame();
    void MapDragStarted();
    void MapDragFinished();
    engine::Vector3 ScreenPointOf(const engine::RectTransform* rect) const;

    bool isInteractable = true;
    bool subscribed = false;
    engine::EventToken dragStartedToken;
    engine::EventToken dragFinishedToken;
    std::function<void()> ConsumeRVTicket_OnComplete;
    bool ConsumeRVTicket_IsTicketAvailable = false;
    engine::Tween consumeCall;
};

} // namespace Vexa
