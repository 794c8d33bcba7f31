/*
 * Runs the root of the game's interface: it finds or instantiates the root object, switches input
 * on and off around map drags and screen transitions, converts interface elements to screen
 * points, and plays the spending of a rewarded-ad ticket. InstallUIRoot registers a factory with
 * GameServices, and FindOrCreate does the work when that factory is called. Init then hooks the
 * map drag events and clears the transition screen, and OnDestroy undoes the hooks. Most methods
 * tolerate unset element pointers by skipping that part.
 */
#include "ui/UI.h"

#include "core/Localization.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "services/HadrelController.h"
#include "ui/BlackScreen.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/Overlay.h"
#include "ui/ads/RewardedAdTicketAni.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/ScrollCamera.h"
#include "ui/StarsDisplay.h"
#include "ui/UIButtonStart.h"
#include "ui/UITemplate.h"
#include "ui/UITweenLink.h"
#include "ui/VignetteNotification.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGateOffers.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/ScreenCollections.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenNoInternetLock.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"
#include "ui/screens/races/ScreenFinishRaces.h"

namespace Vexa {

using engine::Vector3;

void UI::Init() {
    // A repeated Init must not add the drag handlers twice. The steps after this block do run
    // again on each call, including another OnLoaded.
    if (!subscribed) {
        subscribed = true;
        // These events belong to ScrollCamera as a class and not to this object, and the handlers
        // capture this. The tokens are kept so that OnDestroy can remove exactly these two.
        dragStartedToken = ScrollCamera::OnDragStarted.Add([this] { MapDragStarted(); });
        dragFinishedToken = ScrollCamera::OnDragFinished.Add([this] { MapDragFinished(); });
    }
    // OnLoaded waits a frame, so listeners added right after Init returns are still reached.
    StartRoutine(RaiseLoadedNextFrame());
    // Starts from a known state: loading text off, black screen fading out over zero seconds,
    // input back on once that completes.
    HideTransitionScreen(0.0f, nullptr);
    if (Localization* loc = Localization::instance(); loc != nullptr && buttonGameExitLabel != nullptr) {
        buttonGameExitLabel->SetText(loc->txtExit);
    }
}

void UI::OnDestroy() {
    if (subscribed) {
        ScrollCamera::OnDragStarted.Remove(dragStartedToken);
        ScrollCamera::OnDragFinished.Remove(dragFinishedToken);
        subscribed = false;
    }
    // The pending call captures this. Killing it means a ticket callback still waiting is not run.
    consumeCall.Kill();
}

engine::Routine UI::RaiseLoadedNextFrame() {
    co_await engine::NextFrame();
    OnLoaded.Invoke();
}

void UI::MapDragStarted() {
    // Input is off for the length of a map drag, so the drag can't press anything on the way.
    SetInteractable(false);
}

void UI::MapDragFinished() {
    // Switches input on whatever its state was before the drag. SetInteractable keeps a plain flag
    // and not a count, so the last call wins.
    SetInteractable(true);
}

void UI::ShowNoInternetLock(bool show) {
    if (screenNoInternetLock != nullptr) {
        screenNoInternetLock->Show(show, false);
    }
}

void UI::ShowTransitionScreen(float fadeTime, std::function<void()> onComplete, bool showLoading) {
    // Input goes off before the fade begins and stays off after it. A later HideTransitionScreen,
    // or another SetInteractable(true), has to bring it back.
    SetInteractable(false);
    if (loadingText != nullptr) {
        loadingText->SetActive(showLoading);
    }
    // Without a black screen the callback runs inside this call, so the caller's next step still
    // happens, only sooner.
    if (blackScreen != nullptr) {
        blackScreen->FadeIn(fadeTime, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void UI::HideTransitionScreen(float fadeTime, std::function<void()> onComplete) {
    if (loadingText != nullptr) {
        loadingText->SetActive(false);
    }
    // Shared by both branches below, so input returns with or without a black screen. It is
    // switched on before onComplete runs; a callback that starts another transition can therefore
    // switch it off again and have that last.
    auto then = [this, onComplete = std::move(onComplete)] {
        SetInteractable(true);
        if (onComplete) {
            onComplete();
        }
    };
    if (blackScreen != nullptr) {
        blackScreen->FadeOut(fadeTime, then);
    } else {
        then();
    }
}

void UI::SetInteractable(bool state) {
    // Records the wish even when there is no event system to switch, so the flag alone does not
    // prove that input is handled.
    isInteractable = state;
    EnableEventSystem(state);
}

void UI::EnableEventSystem(bool state) {
    if (eventSystem != nullptr) {
        eventSystem->SetEnabled(state);
    }
}

// Shows or hides the loading dots and the lock image together. It leaves isInteractable and the
// event system alone, so it is independent of SetInteractable.
void UI::SetScreenLocked(bool state) {
    if (loadingDots != nullptr) {
        loadingDots->SetActive(state);
    }
    if (lockScreenImage != nullptr) {
        lockScreenImage->SetActive(state);
    }
}

// Projects the element's world position through uiMainCamera and sets z to 0. A null element gives
// the zero vector, which callers can't tell from a real point at the screen's origin.
Vector3 UI::ScreenPointOf(const engine::RectTransform* rect) const {
    if (rect == nullptr) {
        return Vector3::Zero();
    }
    const Vector3 world = rect->GetTransform()->GetPosition();
    engine::Vector2 p = engine::RectTransform::WorldToScreenPoint(uiMainCamera, world);
    return {p.x, p.y, 0.0f};
}

Vector3 UI::GetScreenPointForSlot(int slotIndex) const {
    // Slots count from 0: with three slots, 0 to 2 are looked up, while -1 and 3 give zero. An
    // unset slot inside the range gives zero too, through ScreenPointOf.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(inGameSphereSlots.size())) {
        return Vector3::Zero();
    }
    return ScreenPointOf(inGameSphereSlots[static_cast<size_t>(slotIndex)]);
}

Vector3 UI::GetScreenPointForGiftsBestReward() const {
    // A missing gifts screen becomes a null element, which ScreenPointOf turns into the zero
    // vector.
    return ScreenPointOf(screenGifts != nullptr ? screenGifts->rewardSphere : nullptr);
}

Vector3 UI::GetScreenPointForIngameTicket() const {
    if (ingameTickets == nullptr || ingameTickets->icon == nullptr) {
        return Vector3::Zero();
    }
    return ScreenPointOf(ingameTickets->icon->GetRectTransform());
}

void UI::SetScale(float scale) {
    // A scale of zero would collapse the displays and a negative one would mirror them, so such
    // values leave the current scale in place.
    if (scale <= 0.0f) {
        return;
    }
    const Vector3 s(scale, scale, scale);
    if (displayKeys != nullptr) {
        displayKeys->GetTransform()->SetLocalScale(s);
    }
    if (displayCoins != nullptr) {
        displayCoins->GetTransform()->SetLocalScale(s);
    }
    if (displayRVTickets != nullptr) {
        displayRVTickets->GetTransform()->SetLocalScale(s);
    }
}

void UI::SetActiveDisplayRVTickets(bool state, int amount, bool instant) {
    if (displayRVTickets == nullptr) {
        return;
    }
    // The callable isRVTicketsEnabled, when set, replaces the HadrelController answer; it is not
    // combined with it.
    const bool enabled = isRVTicketsEnabled ? isRVTicketsEnabled() : HadrelController::IsRVTickets();
    if (!enabled) {
        // The disabled feature outranks the request: even state = true hides the display, and at
        // once, whatever instant says.
        displayRVTickets->Hide(true);
        return;
    }
    if (state) {
        displayRVTickets->Show(instant);
        // A negative amount means "leave the number as it is", while 0 is a real amount and is
        // written. The amount is ignored when hiding.
        if (amount >= 0) {
            displayRVTickets->SetValue(amount);
        }
    } else {
        displayRVTickets->Hide(instant);
    }
}

void UI::ConsumeRVTicket(int newAmount, std::function<void()> OnComplete) {
    // One spend is tracked at a time. A call made while another is waiting replaces its callback
    // and flag, and the Kill further down stops its timer, so the earlier callback does not run.
    ConsumeRVTicket_OnComplete = std::move(OnComplete);
    // Held back until the delay ends: going down to 2 tickets stores true, going down to 0 stores
    // false, and rewardedAdTicketAvailable takes the value only then.
    ConsumeRVTicket_IsTicketAvailable = newAmount > 0;
    if (overlay != nullptr) {
        // Alpha 0 keeps the overlay from darkening the screen while it is up.
        overlay->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        overlay->Show(nullptr);
    }
    if (displayRVTickets != nullptr) {
        displayRVTickets->SetValueAnimated(newAmount, 0.0f);
        // The animation starts at the display's first child, so the child count is tested before
        // GetChild(0). Reordering the children of that display moves the starting point.
        if (rewardedAdTicketAni != nullptr && displayRVTickets->GetTransform()->ChildCount() > 0) {
            engine::Transform* first = displayRVTickets->GetTransform()->GetChild(0);
            rewardedAdTicketAni->SetFromScreenPosition(
                ScreenPointOf(engine::RectTransform::Of(first->GetGameObject())));
            rewardedAdTicketAni->Show();
        }
    }
    consumeCall.Kill();
    // The rest of the spend happens RV_TICKET_SPEND_TIME later and does not depend on the
    // animation, so the callback also comes when the display or the animation is missing.
    consumeCall = engine::Tweens::DelayedCall(
        RV_TICKET_SPEND_TIME,
        [this] {
            if (overlay != nullptr) {
                overlay->Hide();
            }
            // Set before the callback runs, so the callback can already read whether a ticket is
            // left.
            rewardedAdTicketAvailable = ConsumeRVTicket_IsTicketAvailable;
            // The callback is moved out and the member cleared before it is called. It may itself
            // call ConsumeRVTicket, which stores a new callback; clearing afterwards would wipe
            // that one.
            auto done = std::move(ConsumeRVTicket_OnComplete);
            ConsumeRVTicket_OnComplete = nullptr;
            if (done) {
                done();
            }
        },
        true);
    LinkTween(consumeCall, this);
}

UI* UI::From(const std::shared_ptr<IUIRoot>& root) {
    // Gives null both for an empty root and for a root that is some other kind of IUIRoot, so
    // callers must test the result.
    return dynamic_cast<UI*>(root.get());
}

UI* UI::FindOrCreate() {
    RegisterTypes();
    // Reuses an interface already in the scene. An object of that name without a UI component does
    // not count, and the code goes on to make a new one.
    if (engine::GameObject* existing = engine::GameObject::Find(OBJECT_NAME)) {
        if (UI* ui = existing->GetComponent<UI>()) {
            return ui;
        }
    }
    auto prefab = engine::Resources::Load<engine::Template>(TEMPLATE_PATH);
    engine::GameObject* copy = engine::Instantiate(prefab);
    if (copy == nullptr) {
        engine::Log::Error("[UI] The interface template ", TEMPLATE_PATH, " could not be made");
        return nullptr;
    }
    // The lookup above goes by this name. Without the rename a second call could miss this copy
    // and make another interface.
    copy->SetName(OBJECT_NAME);
    // Null when the template's root object carries no UI component, so a made copy does not
    // guarantee a result.
    return copy->GetComponent<UI>();
}

void UI::InstallUIRoot() {
    RegisterTypes();
    // Only stores the factory; nothing is created until createUI is called. The pointer it returns
    // shares ownership with an empty shared_ptr, so it has a use count of 0 and dropping it
    // deletes nothing. It still tests as non-null, and it does not notice when the scene destroys
    // the object.
    GameServices::Get().createUI = []() -> std::shared_ptr<IUIRoot> {
        UI* ui = FindOrCreate();
        if (ui == nullptr) {
            return nullptr;
        }
        // The scene owns the root; the shared context only points at it (it lives until the program ends).
        return std::shared_ptr<IUIRoot>(std::shared_ptr<void>(), static_cast<IUIRoot*>(ui));
    };
}

engine::FieldList<UI> UI::Fields() {
    // Lists the cameras, displays, buttons and screens that the methods above use but do not
    // create. The drag tokens, the subscribed flag and the ticket-spending state are left out,
    // being set at run time by Init and ConsumeRVTicket.
    return engine::FieldList<UI>("UI")
        .Add("uiMainCamera", &UI::uiMainCamera)
        .Add("uiOnTopCamera", &UI::uiOnTopCamera)
        .Add("eventSystem", &UI::eventSystem)
        .Add("blackScreen", &UI::blackScreen)
        .Add("loadingText", &UI::loadingText)
        .Add("loadingDots", &UI::loadingDots)
        .Add("lockScreenImage", &UI::lockScreenImage)
        .Add("overlay", &UI::overlay)
        .Add("displayKeys", &UI::displayKeys)
        .Add("displayCoins", &UI::displayCoins)
        .Add("displayRVTickets", &UI::displayRVTickets)
        .Add("levelCoinsDisplay", &UI::levelCoinsDisplay)
        .Add("ingameTickets", &UI::ingameTickets)
        .Add("buttonGamePause", &UI::buttonGamePause)
        .Add("buttonGameExit", &UI::buttonGameExit)
        .Add("buttonGameExitLabel", &UI::buttonGameExitLabel)
        .Add("buttonGameSpheres", &UI::buttonGameSpheres)
        .Add("inGameSphereSlots", &UI::inGameSphereSlots)
        .Add("levelProgressDisplay", &UI::levelProgressDisplay)
        .Add("levelProgressDisplayPortals", &UI::levelProgressDisplayPortals)
        .Add("levelProgressDisplayRaces", &UI::levelProgressDisplayRaces)
        .Add("levelsGroupDisplay", &UI::levelsGroupDisplay)
        .Add("buttonRewardedCoins", &UI::buttonRewardedCoins)
        .Add("buttonRewardedCoinsLabel", &UI::buttonRewardedCoinsLabel)
        .Add("inGameNotificationLabel", &UI::inGameNotificationLabel)
        .Add("inGameWarningLabel", &UI::inGameWarningLabel)
        .Add("inGameBanana", &UI::inGameBanana)
        .Add("buttonStart", &UI::buttonStart)
        .Add("gameStartCountdown", &UI::gameStartCountdown)
        .Add("buttonRestartLevel", &UI::buttonRestartLevel)
        .Add("buttonSkip", &UI::buttonSkip)
        .Add("vignetteNotification", &UI::vignetteNotification)
        .Add("coinParticlesBig", &UI::coinParticlesBig)
        .Add("coinParticlesSmall", &UI::coinParticlesSmall)
        .Add("rewardedAdTicketAni", &UI::rewardedAdTicketAni)
        .Add("buttonDebug", &UI::buttonDebug)
        .Add("screenHome", &UI::screenHome)
        .Add("screenShop", &UI::screenShop)
        .Add("screenSettings", &UI::screenSettings)
        .Add("screenWOF", &UI::screenWOF)
        .Add("screenStartRaces", &UI::screenStartRaces)
        .Add("screenNoTickets", &UI::screenNoTickets)
        .Add("screenRVTicketOffer", &UI::screenRVTicketOffer)
        .Add("screenRaceLevelOffer", &UI::screenRaceLevelOffer)
        .Add("screenRateUs", &UI::screenRateUs)
        .Add("screenEnvironmentTry", &UI::screenEnvironmentTry)
        .Add("screenGarageHelp", &UI::screenGarageHelp)
        .Add("screenWorlds", &UI::screenWorlds)
        .Add("screenGarage", &UI::screenGarage)
        .Add("screenBallsCollection", &UI::screenBallsCollection)
        .Add("screenBallsProgression", &UI::screenBallsProgression)
        .Add("screenTimedChest", &UI::screenTimedChest)
        .Add("screenPickGame", &UI::screenPickGame)
        .Add("screenOEConsent", &UI::screenOEConsent)
        .Add("screenOEReward", &UI::screenOEReward)
        .Add("screenNoInternet", &UI::screenNoInternet)
        .Add("screenNoInternetLock", &UI::screenNoInternetLock)
        .Add("screenFinishNormal", &UI::screenFinishNormal)
        .Add("screenFinishBonus", &UI::screenFinishBonus)
        .Add("screenFinishSBL", &UI::screenFinishSBL)
        .Add("screenFinishChallengeLevel", &UI::screenFinishChallengeLevel)
        .Add("screenFinishRaceLevel", &UI::screenFinishRaceLevel)
        .Add("screenFinishPortalRunLevel", &UI::screenFinishPortalRunLevel)
        .Add("screenFinishBananaLevel", &UI::screenFinishBananaLevel)
        .Add("screenFinishRaces", &UI::screenFinishRaces)
        .Add("screenGifts", &UI::screenGifts)
        .Add("screenGiftProgress", &UI::screenGiftProgress)
        .Add("screenPause", &UI::screenPause)
        .Add("screenNoSpheres", &UI::screenNoSpheres)
        .Add("screenRevive", &UI::screenRevive)
        .Add("screenChallengeLevel", &UI::screenChallengeLevel)
        .Add("screenRaceLevel", &UI::screenRaceLevel)
        .Add("screenSBL", &UI::screenSBL)
        .Add("screenGameplayHelp", &UI::screenGameplayHelp)
        .Add("screenSkipForwardHelp", &UI::screenSkipForwardHelp)
        .Add("screenPVPHelp", &UI::screenPVPHelp)
        .Add("screenPVPStart", &UI::screenPVPStart)
        .Add("screenPVPIngame", &UI::screenPVPIngame)
        .Add("screenFinishPVP", &UI::screenFinishPVP);
}

} // namespace Vexa
