/*
 * Runs a window of nine chests that are opened for coins or a ball, together with the animation of
 * a single chest. A tap travels from the chest's button listener through its action to the
 * window's OnGift callback, and the owner answers with OpenGiftCoins or OpenGiftSphere. Those
 * start the chest's opening sequence first and fill in its reward straight after. SetKeys decides
 * whether closed chests are locked and whether the hint wave runs, so it has to follow ResetGifts,
 * which unlocks the chests and stops the wave. Update drives the wave, pulsing one closed,
 * unlocked chest at a time.
 */
#include "ui/screens/career/ScreenGifts.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/SphereSprites.h"
#include "ui/StarsDisplay.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/career/CareerWindowMotion.h"

namespace Vexa {

namespace Kit = UIKit;

namespace {

constexpr const char* SPRITE_CHEST_CLOSED = "UI/Sprites/menu-chest-closed";
constexpr const char* SPRITE_CHEST_OPEN = "UI/Sprites/menu-chest-open";
/// Where the reward starts inside the chest and where it rises to, UI units.
constexpr engine::Vector2 REWARD_START{0.0f, -12.0f};
constexpr engine::Vector2 REWARD_TOP{0.0f, 70.0f};

// Passes a null rect through as a null image; the colour setters below skip null images.
engine::Image* ImageOf(engine::RectTransform* rect) {
    return rect != nullptr ? rect->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void SetScale(engine::RectTransform* rect, float v) {
    if (rect != nullptr) {
        rect->GetTransform()->SetLocalScale({v, v, v});
    }
}

void Place(engine::RectTransform* rect, engine::Vector2 at) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition(at);
    }
}

} // namespace

// Caches the two chest images, so chestClosed and chestOpened have to be assigned before this
// runs. The listener looks up action and index at the moment of the click, which lets the window
// assign both after the chest has been initialised.
void Gift::Init() {
    UIButton::Init();
    AddListener([this] {
        if (action) {
            action(index);
        }
    });
    closedImage = ImageOf(chestClosed);
    openedImage = ImageOf(chestOpened);
}

void Gift::OnPointerDown(engine::PointerEventData& eventData) {
    UIButton::OnPointerDown(eventData);
    if (onPointerDown) {
        onPointerDown(index);
    }
    // The callback above fires for any chest, but only one that can still be opened shrinks under
    // the finger.
    if (!isOpened && !isLocked) {
        ScaleGift(0.9f);
    }
}

void Gift::OnPointerUp(engine::PointerEventData& eventData) {
    UIButton::OnPointerUp(eventData);
    if (onPointerUp) {
        onPointerUp(index);
    }
    // Restored without checking the state, since the chest may have been opened or locked between
    // press and release.
    ScaleGift(1.0f);
}

void Gift::OnDisable() {
    UIButton::OnDisable();
    // Completed, not dropped: a shake cut short would leave the chest off its place.
    tweenOpen.Kill(true);
    tweenIdle.Kill();
}

// Returns the chest to closed, unlocked and opaque, ready for another round. A running opening is
// completed first, so its end values are then overwritten here instead of its tweens going on over
// the fresh state. The reward's scale is left alone because PrepareOpening sets it again.
void Gift::Reset() {
    tweenOpen.Kill(true);
    isOpened = false;
    shownCoins = 0;
    shownSphere = VexaSphereModels::none;
    if (reward != nullptr) {
        reward->SetAnchoredPosition({0.0f, 0.0f});
        reward->GetGameObject()->SetActive(false);
    }
    ShowRewardSphere(false);
    if (chestClosed != nullptr) {
        chestClosed->GetGameObject()->SetActive(true);
    }
    if (chestOpened != nullptr) {
        chestOpened->GetGameObject()->SetActive(false);
    }
    ScaleGift(1.0f);
    // Must come after isOpened is cleared, because SetLocked works out from both flags whether the
    // chest can be pressed. The alpha is restored separately below, as SetLocked keeps whatever
    // alpha it finds.
    SetLocked(false);
    SetGiftAlpha(1.0f);
}

// Greys the chest by halving its red, green and blue while keeping the alpha, so that locking
// never brings back a chest that has faded out after opening.
void Gift::SetLocked(bool state) {
    isLocked = state;
    const float g = state ? 0.5f : 1.0f;
    for (engine::Image* image : {closedImage, openedImage}) {
        if (image != nullptr) {
            image->SetColor({g, g, g, image->GetColor().a});
        }
    }
    // An opened chest stays unpressable even when it is unlocked.
    SetInteractable(!isOpened && !isLocked);
}

// Changes only the alpha, leaving the grey or white tint from SetLocked in place. Both pictures
// are set, so it does not matter which of them is active.
void Gift::SetGiftAlpha(float v) {
    for (engine::Image* image : {closedImage, openedImage}) {
        if (image != nullptr) {
            engine::Color c = image->GetColor();
            c.a = v;
            image->SetColor(c);
        }
    }
}

void Gift::ScaleGift(float v) {
    SetScale(gift, v);
}

void Gift::ScaleReward(float v) {
    SetScale(reward, v);
}

void Gift::SetRewardBehind() {
    CareerWindowMotion::PlaceRewardBehind(reward, gift);
}

void Gift::SetRewardInFront() {
    CareerWindowMotion::PlaceRewardInFront(reward, gift);
}

// Common start of both openings; the caller creates the new sequence afterwards. The old sequence
// is dropped rather than completed, and the idle pulse is stopped so that it cannot go on scaling
// the chest.
void Gift::PrepareOpening() {
    tweenOpen.Kill();
    StopIdle();
    // Set at once, not when the lid opens: from here on the hint wave skips this chest and SetKeys
    // no longer locks it.
    isOpened = true;
    SetInteractable(false);
    // The reward starts at half size behind the chest, so it seems to come from inside it.
    SetRewardBehind();
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(true);
        reward->SetAnchoredPosition(REWARD_START);
    }
    ScaleReward(0.5f);
}

void Gift::ShowOpened() {
    if (chestClosed != nullptr) {
        chestClosed->GetGameObject()->SetActive(false);
    }
    if (chestOpened != nullptr) {
        chestOpened->GetGameObject()->SetActive(true);
    }
}

// Adds the reward's rise to tweenOpen, starting at the given second and lasting 0.6 s. The reward
// grows from 0.5 to 1.5 throughout; it climbs to REWARD_TOP in the first 0.3 s and drops back to
// the centre in the second, while the chest fades out. With at = 0.2 the climb ends at 0.5 s and
// everything is over at 0.8 s. The sequence must already exist.
void Gift::InsertRise(float at) {
    tweenOpen.Insert(
        at, engine::Tweens::Value(0.5f, 1.5f, 0.6f, [this](float v) { ScaleReward(v); }).SetEase(engine::Ease::InQuad));
    tweenOpen.Insert(at, engine::Tweens::Value(REWARD_START, REWARD_TOP, 0.3f, [this](engine::Vector2 v) {
                             Place(reward, v);
                         }).SetEase(engine::Ease::InQuad));
    // Halfway through the climb in time, but InQuad has covered only a quarter of the way: y = -12
    // + 82 * 0.25 = 8.5. The swap to the front therefore happens while the reward is still near
    // the middle of the chest.
    tweenOpen.InsertCallback(at + 0.15f, [this] { SetRewardInFront(); });
    tweenOpen.Insert(at + 0.3f, engine::Tweens::Value(1.0f, 0.0f, 0.3f, [this](float v) {
                                    SetGiftAlpha(v);
                                }).SetEase(engine::Ease::Linear));
    tweenOpen.Insert(at + 0.3f,
                     engine::Tweens::Value(REWARD_TOP, engine::Vector2{0.0f, 0.0f}, 0.3f, [this](engine::Vector2 v) {
                         Place(reward, v);
                     }).SetEase(engine::Ease::OutQuad));
}

void Gift::OpenNormal() {
    PrepareOpening();
    tweenOpen = engine::Tweens::CreateSequence();
    // The reward grows out of the chest, rises, comes in front, then settles back while the chest fades away.
    tweenOpen.InsertCallback(0.0f, [this] {
        UIPublicEvents::FireUIGiftOpenNormal();
        ShowOpened();
    });
    // The open chest is seen for 0.2 s before the reward starts to move.
    InsertRise(0.2f);
}

void Gift::OpenSpecial() {
    PrepareOpening();
    tweenOpen = engine::Tweens::CreateSequence();
    // The chest shakes for 0.8 s before it opens; then the same rise as a normal opening, 0.9 s later.
    tweenOpen.InsertCallback(0.0f, [] { UIPublicEvents::FireUIGiftOpenSpecial(); });
    // The shake moves the chest's own rect and not the whole cell, so the touch area and the
    // reward stay still.
    if (gift != nullptr) {
        tweenOpen.Insert(0.0f, engine::Tweens::Shake([this] { return gift->GetAnchoredPosition(); },
                                                     [this](engine::Vector2 v) { gift->SetAnchoredPosition(v); }, 0.8f,
                                                     {6.0f, 6.0f}, 10, 10.0f, false, false));
    }
    tweenOpen.InsertCallback(0.8f, [this] { ShowOpened(); });
    // The open picture appears at 0.8 s, as the shake ends, and is held for 0.3 s. The rise then
    // runs from 1.1 s to 1.7 s, with the reward coming in front at 1.25 s.
    InsertRise(1.1f);
}

// Plays a single pulse of 0.4 s: up to 1.4 in 0.1 s, back to 1 in 0.3 s. It does not repeat by
// itself; IdleStep calls it again when the wave comes round to this chest.
void Gift::StartIdle() {
    StopIdle();
    ScaleGift(1.0f);
    tweenIdle = engine::Tweens::CreateSequence();
    tweenIdle.Append(
        engine::Tweens::Value(1.0f, 1.4f, 0.1f, [this](float v) { ScaleGift(v); }).SetEase(engine::Ease::InQuad));
    tweenIdle.Append(
        engine::Tweens::Value(1.4f, 1.0f, 0.3f, [this](float v) { ScaleGift(v); }).SetEase(engine::Ease::OutQuad));
}

// The scale is reset only if a pulse was running, so calling this at other times leaves a chest
// pressed to 0.9 as it is.
void Gift::StopIdle() {
    if (tweenIdle.IsActive()) {
        tweenIdle.Kill();
        ScaleGift(1.0f);
    }
}

// The ball and the coin label share one place, so showing one hides the other.
void Gift::ShowRewardSphere(bool state) {
    if (rewardSphere != nullptr) {
        rewardSphere->GetGameObject()->SetActive(state);
    }
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->GetGameObject()->SetActive(!state);
    }
}

void Gift::SetRewardCoins(int amount, engine::Color labelColor) {
    shownCoins = amount;
    ShowRewardSphere(false);
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText(std::to_string(amount));
        rewardCoinsLabel->SetColor(labelColor);
    }
}

// Shows the ball's picture, or the text BALL! in the coin label when there is no sprite or no
// image to put it in. The model is remembered in shownSphere in both cases.
void Gift::SetRewardSphere(VexaSphereModels model) {
    shownSphere = model;
    shownCoins = 0;
    std::shared_ptr<engine::Sprite> sprite = SphereSprites::GetSprite(model);
    if (rewardSphereImage != nullptr && sprite != nullptr) {
        rewardSphereImage->SetSprite(std::move(sprite));
        ShowRewardSphere(true);
    } else if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText("BALL!"); // no picture to show
        ShowRewardSphere(false);
    }
}

void ScreenGifts::Init() {
    // Shown after some runs only: the nine chests, the keys and the buttons go while it is shut.
    BuildDefaultLayout(containerGifts == nullptr, true, [this] { BuildContent(); });
    UIWindow::Init();
    if (buttonReward != nullptr) {
        buttonReward->AddListener([this] {
            if (OnReward) {
                OnReward();
            }
        });
    }
    if (buttonContinue != nullptr) {
        buttonContinue->AddListener([this] {
            if (OnContinue) {
                OnContinue();
            }
        });
    }
    // The index is taken from the position in gifts, whatever it was before. OpenGiftCoins and
    // OpenGiftSphere use it to find the chest again, and IdleStep relies on it rising along the
    // list.
    for (size_t i = 0; i < gifts.size(); ++i) {
        gifts[i]->index = static_cast<int>(i);
        gifts[i]->action = [this](int index) {
            if (OnGift) {
                OnGift(index);
            }
        };
        // A finger on a chest holds the hint wave; it starts over after the release.
        gifts[i]->onPointerDown = [this](int) { isIdle = false; };
        gifts[i]->onPointerUp = [this](int) { StartIdleAnimation(); };
    }
}

// Builds the default layout in code and fills the same pointers that Fields registers. The title
// is looked up under the existing header instead of being created, so it may remain null.
void ScreenGifts::BuildContent() {
    engine::GameObject* root = GetGameObject();
    if (auto* header = root->GetTransform()->Find("Header")) {
        if (auto* t = header->Find("Title")) {
            title = t->GetGameObject()->GetComponent<engine::Text>();
        }
    }
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    // Top to bottom inside the window (1000 units tall, its header over the top 140): the best prize, the keys
    // hint, three rows of chests, the keys or GET KEYS X3 in their place, and NO THANKS, each clear of the next.
    if (rewardSphere == nullptr) {
        // Positions are measured from the window's centre, which puts its edges at +500 and -500
        // and the header's lower edge at 360. The prize spans 235 to 355, the hint 170 to 230, the
        // chests -200 to 160, GET KEYS X3 -340 to -220 and NO THANKS -455 to -365. Moving or
        // enlarging one of them means checking its neighbours.
        rewardSphere = engine::RectTransform::Of(Kit::Rect(root, "RewardSphere", {0.5f, 0.5f}, {0, 295}, {120, 120}));
    }
    rewardSphereImage = Kit::Image(Kit::Rect(rewardSphere->GetGameObject(), "Image", {0.5f, 0.5f}, {0, 0}, {120, 120}),
                                   UIStyle::ICON_BALL, engine::Color::White(), Kit::WHOLE);
    rewardSphere->GetGameObject()->SetActive(false);
    engine::GameObject* coins = Kit::Rect(root, "RewardCoins", {0.5f, 0.5f}, {0, 295}, {400, 100});
    rewardCoinsLabel = Kit::Label(coins, "Label", "0", 72, ink, {-40, 0}, {300, 100});
    Kit::Image(Kit::Rect(coins, "Icon", {0.5f, 0.5f}, {140, 0}, {90, 90}), UIStyle::ICON_COIN, engine::Color::White());
    rewardCoins = engine::RectTransform::Of(coins);
    description = Kit::Label(root, "Description", labelHaveKeys, 44, ink, {0, 200}, {700, 60});
    engine::GameObject* grid = Kit::Rect(root, "Gifts", {0.5f, 0.5f}, {0, -20}, {660, 360});
    containerGifts = engine::RectTransform::Of(grid);
    for (int i = 0; i < 9; ++i) {
        // Column is i % 3 and row is i / 3, counted from the top left. Chest 5 is column 2, row 1,
        // so it sits at x = 220, y = 0. Cells are 150 by 115 on a pitch of 220 by 120, which
        // leaves only 5 units between rows.
        const float x = -220.0f + 220.0f * static_cast<float>(i % 3);
        const float y = 120.0f - 120.0f * static_cast<float>(i / 3);
        engine::GameObject* cell = Kit::Rect(grid, "Gift" + std::to_string(i), {0.5f, 0.5f}, {x, y}, {150, 115});
        // The cell's own image is only the touch area; the chest pictures scale, shake and fade on their own.
        engine::Image* hit = Kit::Image(cell, nullptr, {1, 1, 1, 0});
        hit->SetRaycastTarget(true);
        auto* button = cell->AddComponent<engine::Button>();
        button->SetTargetGraphic(hit);
        // Chest and reward are siblings under Content. That lets the reward be placed behind or in
        // front of the chest by sibling order, and keeps the chest's scale, shake and fade from
        // touching the reward.
        engine::GameObject* content = Kit::Rect(cell, "Content", {0.5f, 0.5f}, {0, 0}, {150, 115});
        auto* gift = cell->AddComponent<Gift>();
        gift->moveTarget = engine::RectTransform::Of(content);
        engine::GameObject* chest = Kit::Rect(content, "Chest", {0.5f, 0.5f}, {0, 0}, {150, 115});
        gift->gift = engine::RectTransform::Of(chest);
        engine::GameObject* closed = Kit::Rect(chest, "ChestClosed", {0.5f, 0.5f}, {0, 0}, {150, 115});
        Kit::Image(closed, SPRITE_CHEST_CLOSED, engine::Color::White());
        gift->chestClosed = engine::RectTransform::Of(closed);
        engine::GameObject* opened = Kit::Rect(chest, "ChestOpened", {0.5f, 0.5f}, {0, 0}, {150, 115});
        Kit::Image(opened, SPRITE_CHEST_OPEN, engine::Color::White());
        gift->chestOpened = engine::RectTransform::Of(opened);
        opened->SetActive(false);
        engine::GameObject* reward = Kit::Rect(content, "Reward", {0.5f, 0.5f}, {0, 0}, {150, 80});
        gift->rewardCoinsLabel = Kit::Label(reward, "Label", "0", 48, engine::Color::White(), {0, 0}, {150, 80});
        engine::GameObject* ball = Kit::Rect(reward, "Sphere", {0.5f, 0.5f}, {0, 0}, {90, 90});
        gift->rewardSphereImage = Kit::Image(ball, UIStyle::ICON_BALL, engine::Color::White(), Kit::WHOLE);
        gift->rewardSphere = engine::RectTransform::Of(ball);
        ball->SetActive(false);
        gift->reward = engine::RectTransform::Of(reward);
        reward->SetActive(false);
        // Comes after the rects above are assigned, because Gift::Init reads the chest images from
        // them.
        gift->EnsureInit();
        gifts.push_back(gift);
    }
    engine::GameObject* keys = Kit::Rect(root, "Keys", {0.5f, 0.5f}, {0, -280}, {300, 90});
    auto* display = keys->AddComponent<StarsDisplay>();
    for (int i = 0; i < 3; ++i) {
        // Three keys, 90 units apart, at x = -90, 0 and 90, added to the display from left to
        // right.
        engine::GameObject* star =
            Kit::Rect(keys, "Key" + std::to_string(i), {0.5f, 0.5f}, {-90.0f + 90.0f * i, 0}, {80, 80});
        engine::Image* image = Kit::Image(star, UIStyle::ICON_KEY, engine::Color::White());
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        Star* s = star->AddComponent<Star>();
        s->image = image;
        display->starList.push_back(s);
    }
    keysDisplay = display;
    buttonReward = Kit::CaptionButton(root, "ButtonReward", {0, -280}, {520, 120}, UIStyle::GREEN, "GET KEYS X3",
                                      &buttonRewardLabel);
    buttonContinue = Kit::CaptionButton(root, "ButtonContinue", {0, -410}, {420, 90}, UIStyle::GREY, "NO THANKS",
                                        &buttonContinueLabel);
    refillOffer = CareerWindowMotion::BuildRefillBadge(buttonReward, &refillOfferSphere, &refillOfferLabel);
    buttonReward->GetGameObject()->SetActive(false);
    // The flag is set along with the inactive object so that the two agree before the first Show.
    buttonReward->isVisible = false;
    buttonContinue->GetGameObject()->SetActive(false);
    buttonContinue->isVisible = false;
}

// The listeners read these members when a click happens, so the callbacks can be set or replaced
// after Init; an empty one is simply not called.
void ScreenGifts::SetActions(std::function<void()> onReward, std::function<void()> onContinue,
                             std::function<void(int)> onGift) {
    OnReward = std::move(onReward);
    OnContinue = std::move(onContinue);
    OnGift = std::move(onGift);
}

// Falls back to fixed English text when there is no Localization instance, and does nothing when
// the header has no title.
void ScreenGifts::SetBestRewardCollected(bool state) {
    EnsureInit();
    if (title == nullptr) {
        return;
    }
    Localization* l = Localization::instance();
    if (state) {
        title->SetText(l != nullptr ? l->txtCollected + "!" : std::string("COLLECTED!"));
    } else {
        title->SetText(l != nullptr ? l->txtBestPrize : std::string("BEST PRIZE"));
    }
}

void ScreenGifts::SetBestRewardCoins(int amount) {
    EnsureInit();
    if (rewardSphere != nullptr) {
        rewardSphere->GetGameObject()->SetActive(false);
    }
    if (rewardCoins != nullptr) {
        rewardCoins->GetGameObject()->SetActive(true);
        rewardCoinsLabel->SetText(std::to_string(amount));
    }
}

// Without a sprite for the model the picture already in the image stays, at first the plain ball
// icon, and the group is still shown.
void ScreenGifts::SetBestRewardSphere(VexaSphereModels model) {
    EnsureInit();
    if (rewardCoins != nullptr) {
        rewardCoins->GetGameObject()->SetActive(false);
    }
    std::shared_ptr<engine::Sprite> sprite = SphereSprites::GetSprite(model);
    if (rewardSphereImage != nullptr && sprite != nullptr) {
        rewardSphereImage->SetSprite(std::move(sprite));
    }
    if (rewardSphere != nullptr) {
        rewardSphere->GetGameObject()->SetActive(true);
    }
}

void ScreenGifts::HideBestReward() {
    EnsureInit();
    for (engine::RectTransform* group : {rewardCoins, rewardSphere}) {
        if (group != nullptr) {
            group->GetGameObject()->SetActive(false);
        }
    }
}

// Closes and unlocks all the chests, whatever the number of keys. SetKeys has to be called
// afterwards to lock them again at zero keys or to restart the hint wave.
void ScreenGifts::ResetGifts() {
    EnsureInit();
    StopIdleAnimation();
    for (Gift* gift : gifts) {
        gift->EnsureInit();
        gift->Reset();
    }
}

void ScreenGifts::ShowKeys(bool state) {
    EnsureInit();
    if (keysDisplay != nullptr) {
        keysDisplay->Show(state, false);
    }
}

// Shows or hides GET KEYS X3 at once. NO THANKS is hidden immediately in either case and, when
// state is true, comes back only after NOTHANKSDELAY.
void ScreenGifts::ShowButtons(bool state) {
    EnsureInit();
    if (Localization* l = Localization::instance()) {
        if (buttonRewardLabel != nullptr) {
            buttonRewardLabel->SetText(l->txtGetKeysX3);
        }
        if (buttonContinueLabel != nullptr) {
            buttonContinueLabel->SetText(l->txtNoThanks);
        }
    }
    if (buttonReward != nullptr) {
        buttonReward->Show(state, false);
    }
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
    }
    // The earlier delay is dropped first, so repeated calls do not stack and a call with false
    // cannot be followed by a late NO THANKS.
    tweenShowContinue.Kill();
    if (state) {
        tweenShowContinue = engine::Tweens::DelayedCall(
            GameConfig::NOTHANKSDELAY,
            [this] {
                if (buttonContinue != nullptr) {
                    buttonContinue->Show(false);
                }
            },
            true);
    }
}

// Applies a key count to the whole window: the display, the locks, the hint text and the wave.
// Zero or less counts as no keys. The texts are fetched again on each call, and the previous ones
// are kept if there is no Localization instance.
void ScreenGifts::SetKeys(int keysCount) {
    EnsureInit();
    if (Localization* l = Localization::instance()) {
        labelHaveKeys = l->txtChooseAChest;
        labelNoKeys = l->txt0KeysLeft;
    }
    keysShown = keysCount;
    if (keysDisplay != nullptr) {
        keysDisplay->SetNumberOfStars(keysCount);
    }
    for (Gift* gift : gifts) {
        // With no keys left only the closed chests turn grey. For an opened chest this passes
        // false, so it keeps its full colour, and SetLocked still leaves it unpressable.
        gift->SetLocked(keysCount <= 0 && !gift->isOpened);
    }
    StopIdleAnimation();
    if (description != nullptr) {
        description->SetText(keysCount <= 0 ? labelNoKeys : labelHaveKeys);
    }
    if (keysCount > 0) {
        StartIdleAnimation();
    }
}

// Restarts the wave from the first chest. The time is set into the future, so Update lets the
// first pulse through only after IDLE_PAUSE + IDLE_STEP. Since releasing a chest also calls this,
// the wave may be on with no keys left; IdleStep then finds only locked or opened chests and just
// waits again.
void ScreenGifts::StartIdleAnimation() {
    isIdle = true;
    lastIdleShowIndex = -1;
    // The first step comes after the usual step plus the pause between waves.
    lastIdleShowTime = engine::Time::TimeSinceStart() + IDLE_PAUSE;
}

// Only holds back further steps; a pulse that has already started plays to its end.
void ScreenGifts::StopIdleAnimation() {
    isIdle = false;
}

void ScreenGifts::Update() {
    if (isIdle && engine::Time::TimeSinceStart() > lastIdleShowTime + IDLE_STEP) {
        IdleStep();
    }
}

// Pulses the next chest after lastIdleShowIndex that is neither opened nor locked, then returns,
// so one call moves the wave by one chest. If chests 0 and 2 are open, the wave goes 1, 3, 4 and
// on to 8. The call after that finds none and rewinds, so the gap before chest 1 pulses again is
// two steps plus the pause.
void ScreenGifts::IdleStep() {
    const float now = engine::Time::TimeSinceStart();
    for (Gift* gift : gifts) {
        if (gift->index > lastIdleShowIndex && !gift->isOpened && !gift->isLocked) {
            gift->StartIdle();
            lastIdleShowIndex = gift->index;
            lastIdleShowTime = now;
            return;
        }
    }
    // Every closed chest has pulsed: pause, then start over from the first.
    lastIdleShowIndex = -1;
    lastIdleShowTime = now + IDLE_PAUSE;
}

void ScreenGifts::LateUpdate() {
    CareerWindowMotion::TurnBadgeWithPress(refillOffer, buttonReward);
}

// An index outside the list is ignored. The opening only builds its sequence here, and the amount
// is filled in right after, well before the reward rises.
void ScreenGifts::OpenGiftCoins(int giftIndex, int coinsAmount, bool isSpecial) {
    if (giftIndex < 0 || giftIndex >= static_cast<int>(gifts.size())) {
        return;
    }
    Gift* gift = gifts[static_cast<size_t>(giftIndex)];
    if (isSpecial) {
        gift->OpenSpecial();
        // Yellow marks a special prize; ordinary coins are white.
        gift->SetRewardCoins(coinsAmount, {1.0f, 0.92156863f, 0.015686275f, 1.0f});
    } else {
        gift->OpenNormal();
        gift->SetRewardCoins(coinsAmount, engine::Color::White());
    }
}

// A ball always gets the special opening with the shake. An index outside the list is ignored here
// too.
void ScreenGifts::OpenGiftSphere(int giftIndex, VexaSphereModels sphereModel) {
    if (giftIndex < 0 || giftIndex >= static_cast<int>(gifts.size())) {
        return;
    }
    Gift* gift = gifts[static_cast<size_t>(giftIndex)];
    gift->OpenSpecial();
    gift->SetRewardSphere(sphereModel);
}

void ScreenGifts::SetRefillOfferDetails(int amount, VexaSphereModels sphereModel) {
    EnsureInit();
    CareerWindowMotion::SetRefillBadge(refillOffer, refillOfferSphere, refillOfferLabel, amount, sphereModel);
}

// Cancels the pending NO THANKS, which would otherwise show its button after the window has been
// told to hide.
void ScreenGifts::Hide(bool instant) {
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

// Drops the pointers into the layout, stopping first the delayed call and the wave that work on
// them. The null containerGifts is what makes Init ask for the default layout.
void ScreenGifts::ForgetLayout() {
    tweenShowContinue.Kill();
    StopIdleAnimation();
    description = nullptr;
    rewardCoins = nullptr;
    rewardCoinsLabel = nullptr;
    rewardSphereImage = nullptr;
    keysDisplay = nullptr;
    containerGifts = nullptr;
    buttonReward = buttonContinue = nullptr;
    buttonRewardLabel = buttonContinueLabel = nullptr;
    // Must be emptied, because BuildContent appends its nine chests to whatever the list holds.
    gifts.clear();
    refillOffer = nullptr;
    refillOfferSphere = nullptr;
    refillOfferLabel = nullptr;
}

// The delayed call captures this window, so it must not outlive it.
void ScreenGifts::OnDestroy() {
    tweenShowContinue.Kill();
    UIWindow::OnDestroy();
}

// The cached closedImage and openedImage are not listed, since Init derives them from chestClosed
// and chestOpened.
engine::FieldList<Gift> Gift::Fields() {
    return engine::FieldList<Gift>("Gift")
        .Base<UIButton>()
        .Add("index", &Gift::index)
        .Add("gift", &Gift::gift)
        .Add("chestClosed", &Gift::chestClosed)
        .Add("chestOpened", &Gift::chestOpened)
        .Add("reward", &Gift::reward)
        .Add("rewardCoinsLabel", &Gift::rewardCoinsLabel)
        .Add("rewardSphere", &Gift::rewardSphere)
        .Add("rewardSphereImage", &Gift::rewardSphereImage);
}

// containerGifts is among the fields, so a window that has it filled in before Init does not ask
// for the default layout. Callbacks and the state of the wave are not listed.
engine::FieldList<ScreenGifts> ScreenGifts::Fields() {
    return engine::FieldList<ScreenGifts>("ScreenGifts")
        .Base<UIWindow>()
        .Add("title", &ScreenGifts::title)
        .Add("description", &ScreenGifts::description)
        .Add("rewardCoins", &ScreenGifts::rewardCoins)
        .Add("rewardCoinsLabel", &ScreenGifts::rewardCoinsLabel)
        .Add("rewardSphere", &ScreenGifts::rewardSphere)
        .Add("rewardSphereImage", &ScreenGifts::rewardSphereImage)
        .Add("keysDisplay", &ScreenGifts::keysDisplay)
        .Add("containerGifts", &ScreenGifts::containerGifts)
        .Add("buttonReward", &ScreenGifts::buttonReward)
        .Add("buttonRewardLabel", &ScreenGifts::buttonRewardLabel)
        .Add("buttonContinue", &ScreenGifts::buttonContinue)
        .Add("buttonContinueLabel", &ScreenGifts::buttonContinueLabel)
        .Add("gifts", &ScreenGifts::gifts)
        .Add("refillOffer", &ScreenGifts::refillOffer)
        .Add("refillOfferSphere", &ScreenGifts::refillOfferSphere)
        .Add("refillOfferLabel", &ScreenGifts::refillOfferLabel);
}

} // namespace Vexa
