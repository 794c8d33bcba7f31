/*
 * Builds a rewarded-ads playground over the demo world and then runs it. BuildAdsTestScene
 * prepares the interface root, the session and ad services and the mediation SDK, puts an
 * AdsTestScene driver on the root's object and wires the panel's buttons to it. From then on the
 * driver holds the coin and ticket counts, and its handlers pass changes on to the displays. A
 * rewarded click reaches Grant by one of two routes, a spent ticket or a watched video, and Update
 * can trigger that same click when autoplay is on.
 */
#include "devtools/scenes/AdsTestScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DemoScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/AdControllerUI.h"
#include "services/SessionManager.h"
#include "ui/CoinsDisplay.h"
#include "ui/ColorUtils.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStart.h"
#include "ui/UIStyle.h"
#include "ui/ads/RewardedAdButton.h"
#include "ui/ads/RewardedAdTicket.h"

namespace Vexa {

using engine::Anchor;
using engine::GameObject;
namespace UiBuilder = engine::UiBuilder;

namespace {

UIButton* MakeButton(GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& text,
                     const char* color) {
    engine::ButtonStyle style;
    style.background = ColorUtils::FromHex(color);
    style.fontSize = 40;
    engine::Button* button = UiBuilder::CreateButton(parent, name, Anchor::Center, at, {420, 130}, text, style);
    // The game's UIButton goes on the same object as the engine button; callers use it to add
    // listeners and to reach that object.
    return button->GetGameObject()->AddComponent<UIButton>();
}

} // namespace

bool BuildAdsTestScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    // The name is checked before anything is built, so an unknown one leaves the scene untouched.
    if (name != "ads-test" && name != "ads-test-overlay" && name != "ads-test-ticket") {
        engine::Log::Error("[AdsTestScene] No ads test scene named '", name, "'");
        return false;
    }
    engine::BuildDemoScene(scene);
    UI* root = UI::FindOrCreate();
    if (root == nullptr) {
        return false;
    }
    root->Init();
    UI::isRVTicketsEnabled = [] { return true; }; // the scene shows tickets whatever the remote switch says
    Dromel::SessionManager::Create();
    Dromel::AdController* ads = Dromel::AdController::Instance();
    ads->Init();
    sdk::AdMediation::Init(sdk::SdkSettings::Get().adMediation.appKey);

    auto* driver = root->GetGameObject()->AddComponent<AdsTestScene>();
    driver->root = root;
    if (autoplay) {
        // Without autoplay the field keeps its -1, which Update takes as never. For plain
        // "ads-test" both flags below stay false, which selects the video.
        driver->autoplayAt = 2.0f;
        driver->autoplayOverlay = name == "ads-test-overlay";
        driver->autoplayTicket = name == "ads-test-ticket";
    }
    // The result of Find is used unchecked, so the root needs a child called "Screens" by this
    // point.
    GameObject* screens = root->GetGameObject()->GetTransform()->Find("Screens")->GetGameObject();
    GameObject* panel = UiBuilder::CreateRect(screens, "AdsTest", Anchor::Center, {0, -120}, {900, 760});
    UiBuilder::CreateImage(panel, "Panel", Anchor::Stretch, {0, 0}, {0, 0}, ColorUtils::FromHex(UIStyle::PANEL),
                           UiBuilder::RoundedSprite(40));
    UiBuilder::CreateText(panel, "Title", Anchor::Top, {0, -40}, {800, 90}, "REWARDED ADS", 60,
                          ColorUtils::FromHex(UIStyle::INK));
    driver->status = UiBuilder::CreateText(panel, "Status", Anchor::Top, {0, -130}, {820, 70}, "", 36,
                                           ColorUtils::FromHex(UIStyle::BLUE));

    UIButton* rewarded = MakeButton(panel, "ButtonRewarded", {0, 120}, "+100 COINS", UIStyle::GREEN);
    GameObject* badge =
        UiBuilder::CreateRect(rewarded->GetGameObject(), "Ticket", Anchor::TopRight, {20, 30}, {110, 110});
    // A missing ticket icon gives an image with a null sprite; the badge and its component are
    // still created.
    engine::Image* badgeImage =
        UiBuilder::CreateImage(badge, "Image", Anchor::Center, {0, 0}, {110, 110}, engine::Color::White(),
                               engine::Resources::Exists(UIStyle::ICON_RVTICKET)
                                   ? engine::Resources::Load<engine::Sprite>(UIStyle::ICON_RVTICKET)
                                   : nullptr,
                               engine::Image::Type::Simple);
    // The badge lies over the button's corner and would otherwise be a target for clicks meant for
    // the button.
    badgeImage->SetRaycastTarget(false);
    auto* ticket = badge->AddComponent<RewardedAdTicket>();
    ticket->ticketImage = badgeImage;
    auto* rewardedAd = rewarded->GetGameObject()->AddComponent<RewardedAdButton>();
    // Keep this the same placement that OnRewarded passes to the request.
    rewardedAd->adPlacement = Dromel::AdPlacement::Level_Complete;
    rewarded->AddListener(driver, &AdsTestScene::OnRewarded);
    driver->rewardedButton = rewardedAd;

    MakeButton(panel, "ButtonTicket", {-220, -80}, "+1 TICKET", UIStyle::ORANGE)
        ->AddListener(driver, &AdsTestScene::OnAddTicket);
    UIButton* fail = MakeButton(panel, "ButtonFail", {220, -80}, "ADS FAIL: OFF", UIStyle::BLUE);
    fail->AddListener(driver, &AdsTestScene::OnToggleFail);
    driver->failLabel =
        fail->GetGameObject()->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();

    // The displays start from the driver's own defaults, 1250 coins and 1 ticket, so the first
    // click on the rewarded button spends a ticket.
    root->buttonStart->GetGameObject()->SetActive(false);
    root->displayCoins->SetValue(driver->coins);
    root->SetActiveDisplayRVTickets(true, driver->tickets, true);
    RewardedAdButton::SetRewardedAdTicketAvailable(driver->tickets > 0);
    return true;
}

void AdsTestScene::OnRewarded() {
    // The count drops before the ticket animation is started, so a second click during it already
    // sees the new value: with 1 ticket held, the first click pays with it and the second plays a
    // video.
    if (tickets > 0) {
        --tickets;
        root->ConsumeRVTicket(tickets, [this] { Grant("paid with a ticket"); });
        return;
    }
    status->SetText("Playing a rewarded video...");
    request.Show(
        Dromel::AdPlacement::Level_Complete, [this] { Grant("rewarded video watched"); },
        [this](Dromel::AdResult result) {
            // Grant writes the success text, so this callback reports only results without a
            // reward, and only once the request has stopped waiting.
            if (result != Dromel::AdResult::RewardedFinished_GiveReward && !request.IsWaiting()) {
                status->SetText(std::string("No reward: ") + Dromel::ToString(result));
            }
        });
}

void AdsTestScene::Grant(const char* how) {
    // From the starting 1250 this gives 1350. The "+100" in the status text and on the button is
    // typed out, so a new REWARD_COINS means changing those strings too.
    coins += REWARD_COINS;
    root->displayCoins->SetValueAnimated(coins, 0.0f);
    status->SetText(std::string("+100 coins, ") + how);
}

void AdsTestScene::OnAddTicket() {
    ++tickets;
    root->SetActiveDisplayRVTickets(true, tickets, true);
    // No test is needed here: the count never falls below zero, so it is at least 1 after the
    // increment.
    RewardedAdButton::SetRewardedAdTicketAvailable(true);
}

void AdsTestScene::OnToggleFail() {
    adsFail = !adsFail;
    // Works on a copy and stores it back whole, so the other settings keep their values.
    sdk::SdkSettings settings = sdk::SdkSettings::Get();
    settings.adMediation.outcome = adsFail ? "showFail" : "complete";
    sdk::SdkSettings::Set(settings);
    failLabel->SetText(adsFail ? "ADS FAIL: ON" : "ADS FAIL: OFF");
}

void AdsTestScene::Update() {
    // The time is measured from application start, not from the building of the scene, so a slow
    // start can make autoplay fire on the first Update.
    if (autoplayAt < 0.0f || autoplayed || engine::Time::RealtimeSinceStartup() < autoplayAt) {
        return;
    }
    // Set before acting, so autoplay fires once whatever the ad calls do.
    autoplayed = true;
    if (autoplayOverlay) {
        Dromel::AdController::Instance()->ShowUnderAdTest();
        return;
    }
    if (!autoplayTicket) {
        // With no ticket left, OnRewarded below takes its video branch.
        tickets = 0; // show the video, not the ticket
        RewardedAdButton::SetRewardedAdTicketAvailable(false);
    }
    OnRewarded();
}

} // namespace Vexa
