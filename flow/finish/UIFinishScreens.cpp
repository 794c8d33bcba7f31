/*
 * Carries the finish flow's requests to the windows, counters and effects of the UI root. Pieces
 * are looked up when a call needs them, and a missing window makes its Show call return false so
 * the caller can take another path. The finish window is the exception: ShowFinishWindow picks it
 * by kind and stores it in screenFinish, and the later finish-window calls act on that pointer.
 * The chests screen may also borrow a ball from the sphere pool, which ShowChestsBestPrize takes
 * and HideChests gives back.
 */
#include "flow/finish/UIFinishScreens.h"

#include "ball/Gameplay.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/Overlay.h"
#include "ui/SphereSprites.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/UIRewardMultiplier.h"

namespace Vexa {

std::shared_ptr<FinishScreens> FinishScreens::ForUI(SharedData& shared) {
    // The cast yields null when the shared manager is absent or of another type. The screens still
    // work then; only the ball over the chests is left out.
    return std::make_shared<UIFinishScreens>(UI::From(shared.UI),
                                             dynamic_cast<SphereManager*>(shared.sphereManager.get()));
}

UIFinishScreens::UIFinishScreens(UI* root, SphereManager* pool) : ui(root), spheres(pool) {}

ScreenGifts* UIFinishScreens::Gifts() const {
    return ui != nullptr ? ui->screenGifts : nullptr;
}

ScreenGiftProgress* UIFinishScreens::GiftProgress() const {
    return ui != nullptr ? ui->screenGiftProgress : nullptr;
}

void UIFinishScreens::ShowBlocker() {
    if (ui != nullptr && ui->overlay != nullptr) {
        // All components are zero, alpha included, so the overlay covers the screen without
        // darkening it. Setting the colour before Show keeps a colour from an earlier use from
        // appearing.
        ui->overlay->SetColor({0, 0, 0, 0});
        ui->overlay->Show(nullptr);
    }
}

void UIFinishScreens::HideBlocker() {
    if (ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->Hide();
    }
}

void UIFinishScreens::HideLevelCoins() {
    if (ui != nullptr && ui->levelCoinsDisplay != nullptr) {
        ui->levelCoinsDisplay->Hide(false);
    }
}

void UIFinishScreens::ShowCoinCounters(int rvTickets) {
    // Only a missing root ends the call early: the ticket counter is switched on even when the
    // root has no coin counter.
    if (ui == nullptr) {
        return;
    }
    if (ui->displayCoins != nullptr) {
        ui->displayCoins->Show(false);
    }
    ui->SetActiveDisplayRVTickets(true, rvTickets, false);
}

void UIFinishScreens::ShowKeys(int keys) {
    if (ui != nullptr && ui->displayKeys != nullptr) {
        ui->displayKeys->Show(false);
        ui->displayKeys->SetNumberOfStars(keys);
    }
}

void UIFinishScreens::CountCoinsTo(int coins, float delaySeconds) {
    if (ui != nullptr && ui->displayCoins != nullptr) {
        ui->displayCoins->SetValueAnimated(coins, delaySeconds);
    }
}

void UIFinishScreens::FlyCoins(bool big) {
    // A missing root and a missing effect both end as null here, so the single check below covers
    // both cases.
    CoinParticles* particles = ui == nullptr ? nullptr : big ? ui->coinParticlesBig : ui->coinParticlesSmall;
    if (particles != nullptr) {
        particles->Show(1.0f, false);
    }
}

// With a root, the callback is handed over to ConsumeRVTicket, which decides when it runs. Without
// one it runs at once, so a flow waiting for the ticket to be spent is not left hanging.
void UIFinishScreens::SpendRVTicket(int ticketsLeft, std::function<void()> onComplete) {
    if (ui != nullptr) {
        ui->ConsumeRVTicket(ticketsLeft, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// Brings the chests screen to its starting state. The best prize is hidden and marked uncollected
// here, so ShowChestsBestPrize has to come after this call; in the reverse order the prize would
// be hidden again. On false the actions are dropped and none of them will run.
bool UIFinishScreens::ShowChests(ChestsActions actions, int keys, int refillLives, VexaSphereModels selectedSphere) {
    ScreenGifts* screen = Gifts();
    if (screen == nullptr) {
        return false;
    }
    screen->Show(false);
    screen->SetBestRewardCollected(false);
    screen->HideBestReward();
    screen->SetActions(std::move(actions.onReward), std::move(actions.onContinue), std::move(actions.onGift));
    screen->ResetGifts();
    screen->ShowKeys(true);
    // The buttons start hidden and wait for ShowChestsButtons(true).
    screen->ShowButtons(false);
    screen->SetKeys(keys);
    screen->SetRefillOfferDetails(refillLives, selectedSphere);
    return true;
}

// The sphere argument decides the kind of prize. With none and 500, the screen gets 500 coins and
// the pool is not touched; with a real sphere, the coins value is ignored.
void UIFinishScreens::ShowChestsBestPrize(VexaSphereModels sphere, int coins) {
    ScreenGifts* screen = Gifts();
    if (screen == nullptr) {
        return;
    }
    if (sphere == VexaSphereModels::none) {
        screen->SetBestRewardCoins(coins);
        return;
    }
    screen->SetBestRewardSphere(sphere);
    Gameplay* gameplay = Gameplay::Instance();
    // The screen already knows its sphere prize at this point, so lacking a pool or a gameplay
    // camera costs only the rendered ball.
    if (spheres == nullptr || gameplay == nullptr) {
        return;
    }
    if (VisualSphereView* view = spheres->GetSphereView(sphere)) {
        view->GetGameObject()->SetActive(true);
        // No null check on ui is needed: Gifts() gives a screen only when the root exists. Of the
        // returned point only x and y are used.
        const engine::Vector3 p = ui->GetScreenPointForGiftsBestReward();
        // The controller is kept because HideChests reaches the borrowed view through it.
        giftSphereController =
            SphereManager::PrepareForUI(view, {p.x, p.y}, gameplay->cameraVexasphereUIFinal.Get(), 0.3f);
    }
}

void UIFinishScreens::OpenChestSphere(int index, VexaSphereModels sphere) {
    if (ScreenGifts* screen = Gifts()) {
        screen->OpenGiftSphere(index, sphere);
    }
}

void UIFinishScreens::OpenChestCoins(int index, int coins, bool special) {
    if (ScreenGifts* screen = Gifts()) {
        screen->OpenGiftCoins(index, coins, special);
    }
}

void UIFinishScreens::SetChestsBestPrizeCollected() {
    if (ScreenGifts* screen = Gifts()) {
        screen->SetBestRewardCollected(true);
    }
}

void UIFinishScreens::SetChestsKeys(int keys) {
    if (ScreenGifts* screen = Gifts()) {
        screen->SetKeys(keys);
    }
}

void UIFinishScreens::ShowChestsButtons(bool show) {
    if (ScreenGifts* screen = Gifts()) {
        screen->ShowButtons(show);
    }
}

void UIFinishScreens::SetChestsRefillOffer(int refillLives, VexaSphereModels selectedSphere) {
    if (ScreenGifts* screen = Gifts()) {
        screen->SetRefillOfferDetails(refillLives, selectedSphere);
    }
}

// Returns the borrowed ball before hiding the screen, and does so even if the screen is absent.
// The pointer is cleared whether or not there was a view to release, so a second call cannot
// release the same view twice.
void UIFinishScreens::HideChests() {
    if (giftSphereController != nullptr) {
        if (VisualSphereView* view = giftSphereController->view.Get(); view != nullptr && spheres != nullptr) {
            spheres->ReleaseSphereView(view);
        }
        giftSphereController = nullptr;
    }
    if (ScreenGifts* screen = Gifts()) {
        screen->Hide(false);
    }
}

// The bonus flag matters only for Career. A SingleLevel with isBonusLevel set still gets
// screenFinishNormal, the same window as an ordinary career level. The result is also null when
// the root lacks the chosen window.
ScreenFinish* UIFinishScreens::WindowFor(const FinishWindowDetails& details) const {
    if (ui == nullptr) {
        return nullptr;
    }
    switch (details.kind) {
    case FinishKind::Career:
        return details.isBonusLevel ? ui->screenFinishBonus : ui->screenFinishNormal;
    case FinishKind::Challenge:
        return ui->screenFinishChallengeLevel;
    case FinishKind::SuperBonus:
        return ui->screenFinishSBL;
    case FinishKind::SingleLevel:
        return ui->screenFinishNormal;
    case FinishKind::RaceLevel:
        return ui->screenFinishRaceLevel;
    case FinishKind::Banana:
        return ui->screenFinishBananaLevel;
    case FinishKind::PortalRun:
        return ui->screenFinishPortalRunLevel;
    }
    return nullptr;
}

void UIFinishScreens::SetTitle(ScreenFinish& window, const FinishWindowDetails& details) {
    Localization* l = Localization::instance();
    if (l == nullptr || window.titleLabel == nullptr) {
        return;
    }
    // The plain title is the default, kept by ordinary career levels and by any kind not named
    // below.
    const std::string* title = &l->txtLevelCompleted;
    if (details.kind == FinishKind::Career && details.isBonusLevel) {
        title = &l->txtBonusLevelCompleted;
    } else if (details.kind == FinishKind::Challenge) {
        title = &l->txtChallengeLevelCompleted;
    } else if (details.kind == FinishKind::SuperBonus) {
        title = &l->txtSuperBonusLevelCompleted;
    }
    window.titleLabel->SetText(*title);
}

// Selects, titles, shows and fills the window for the kind. The choice is stored even when it is
// null, so after a false return the other finish-window calls do nothing instead of acting on the
// window of an earlier level.
bool UIFinishScreens::ShowFinishWindow(const FinishWindowDetails& details, FinishWindowActions actions) {
    screenFinish = WindowFor(details);
    if (screenFinish == nullptr) {
        return false;
    }
    if (FinishRewards::UsesKeys(details.kind)) {
        SetTitle(*screenFinish, details);
    }
    screenFinish->Show(false);
    screenFinish->SetActions(std::move(actions.onClaim), std::move(actions.onContinue));
    const int coins = details.rewardCoins;
    const int multiplier = details.rewardMultiplier;
    // The three result windows take details.count as a fourth argument, so they are addressed
    // through their own fields on the root. For these kinds that field is the very window
    // WindowFor returned, which also proves that ui is not null.
    switch (details.kind) {
    case FinishKind::RaceLevel:
        ui->screenFinishRaceLevel->SetDetails(details.levelID, coins, multiplier, details.count);
        break;
    case FinishKind::Banana:
        ui->screenFinishBananaLevel->SetDetails(details.levelID, coins, multiplier, details.count);
        break;
    case FinishKind::PortalRun:
        ui->screenFinishPortalRunLevel->SetDetails(details.levelID, coins, multiplier, details.count);
        break;
    default:
        screenFinish->SetDetails(details.levelID, coins, multiplier);
        break;
    }
    screenFinish->SetRefillOfferDetails(details.refillLives, details.selectedSphere);
    return true;
}

void UIFinishScreens::HideFinishButtons() {
    if (screenFinish != nullptr) {
        screenFinish->HideButtons();
    }
}

// An empty result means that the window has no multiplier control, which a caller can tell apart
// from any number. The value is read from the control on each call and not stored here.
std::optional<int> UIFinishScreens::FinishWindowMultiplier() const {
    if (screenFinish == nullptr || screenFinish->rewardMultiplier == nullptr) {
        return std::nullopt;
    }
    return screenFinish->rewardMultiplier->multiplier();
}

void UIFinishScreens::HideFinishMultiplier() {
    if (screenFinish != nullptr && screenFinish->rewardMultiplier != nullptr) {
        screenFinish->rewardMultiplier->Hide(false);
    }
}

void UIFinishScreens::ShowRewardIncrease(int coins, float seconds) {
    if (screenFinish != nullptr) {
        screenFinish->ShowRewardIncrease(coins, seconds);
    }
}

// The pointer survives hiding: until the next ShowFinishWindow, the calls above still address this
// window.
void UIFinishScreens::HideFinishWindow() {
    if (screenFinish != nullptr) {
        screenFinish->Hide(false);
    }
}

bool UIFinishScreens::ShowGiftProgress(GiftProgressActions actions, int percentCurr, int percentPrev,
                                       int percentClaim) {
    ScreenGiftProgress* screen = GiftProgress();
    if (screen == nullptr) {
        return false;
    }
    screen->Show(false);
    // The last argument is true for a fresh showing. SetGiftProgress sends the same three
    // percentages with false to update a window that is already up.
    screen->SetDetails(percentCurr, percentPrev, percentClaim, true);
    screen->SetActions(std::move(actions.onClaimProgress), std::move(actions.onClaimGift),
                       std::move(actions.onContinue));
    return true;
}

void UIFinishScreens::SetGiftProgress(int percentCurr, int percentPrev, int percentClaim) {
    if (ScreenGiftProgress* screen = GiftProgress()) {
        screen->SetDetails(percentCurr, percentPrev, percentClaim, false);
    }
}

void UIFinishScreens::SetGiftRewardCoins(int coins) {
    if (ScreenGiftProgress* screen = GiftProgress()) {
        screen->SetRewardCoins(coins);
    }
}

void UIFinishScreens::SetGiftRewardSphere(VexaSphereModels sphere) {
    if (ScreenGiftProgress* screen = GiftProgress()) {
        // This reward is a flat sprite, unlike the live ball over the chests, so HideGiftProgress
        // has no pool view to give back.
        screen->SetRewardSphere(SphereSprites::GetSprite(sphere));
    }
}

void UIFinishScreens::OpenGift() {
    if (ScreenGiftProgress* screen = GiftProgress()) {
        screen->StartOpen();
    }
}

void UIFinishScreens::HideGiftProgress() {
    if (ScreenGiftProgress* screen = GiftProgress()) {
        screen->Hide(false);
    }
}

} // namespace Vexa
