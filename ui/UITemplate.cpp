/*
 * Assembles the interface as one object tree under a single canvas. BuildUITemplate sets up the
 * root, creates four stretched layers and lets the template builders fill them; the local helpers
 * then add the reward effects and the blockers. Later siblings draw over earlier ones, so the
 * order of creation is the stacking order. The UI component on the root is shared by the builders,
 * and BuildRewardEffects reads the coin counter from it, so the counters have to be built first.
 */
#include "ui/UITemplate.h"

#include "core/GameConfig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BlackScreen.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/Overlay.h"
#include "ui/SphereSprites.h"
#include "ui/UI.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/UIWindowManager.h"
#include "ui/ads/RewardedAdTicketAni.h"
#include "ui/templates/ArenaTemplate.h"
#include "ui/templates/CareerTemplate.h"
#include "ui/templates/HudTemplate.h"
#include "ui/templates/MenuTemplate.h"

#include <string>

namespace Vexa {

namespace Kit = UIKit;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using UIKit::Hex;

namespace {

/// The coins that fly to the counter (a big and a small burst) and the RV ticket's badge, on the effects layer.
void BuildRewardEffects(UI* ui, GameObject* effects) {
    // --- coin fly-to effects and the ticket badge ---
    auto particles = [&](const std::string& name, int maxParticles, float rate) {
        GameObject* go = Kit::Rect(effects, name, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->maxParticles = maxParticles;
        // With 1.2 s of life, 40 a second keep about 48 coins alive and 15 a second about 18,
        // under the caps of 60 and 24.
        system->emissionRate = rate;
        system->startLifetime = 1.2f;
        system->startSpeed = 700.0f; // UI units per second: the canvas is in screen pixels
        system->startSize = 60.0f;
        system->shapeAngle = 60.0f;
        system->playOnAwake = false;
        system->looping = true;
        system->fadeOut = false;
        auto* effect = go->AddComponent<CoinParticles>();
        // The target is resolved once, at build time: displayCoins must be set by now, and its
        // first child must be the thing the coins fly to.
        effect->target = RectTransform::Of(ui->displayCoins->GetGameObject()->GetChild(0));
        go->SetActive(false);
        return effect;
    };
    ui->coinParticlesBig = particles("CoinParticlesBig", 60, 40.0f);
    ui->coinParticlesSmall = particles("CoinParticlesSmall", 24, 15.0f);
    ui->rewardedAdTicketAni = RewardedAdTicketAni::Build(effects);
}

/// The window manager's underlay (moved under the screens layer), the input blocker, the lock screen with its
/// loading dots, and the black transition screen over everything.
void BuildBlockers(UI* ui, GameObject& root, GameObject* screens) {
    // --- blockers and the transition screen (topmost) ---
    {
        GameObject* underlay = Kit::Stretch(&root, "Underlay");
        // Alpha 4D is 77 of 255, so the layer darkens what lies behind it by about 30%.
        engine::Image* layer = Kit::Image(underlay, nullptr, Hex("0000004D"), Kit::WHOLE);
        layer->SetRaycastTarget(true);
        auto* button = underlay->AddComponent<engine::Button>();
        button->SetTargetGraphic(layer);
        auto* u = underlay->AddComponent<Overlay>();
        underlay->SetActive(false);
        auto* manager = root.AddComponent<UIWindowManager>();
        manager->underlay = u;
        // As a sibling of the windows the underlay can be ordered between them, which a child of
        // the root could not. Passing false keeps its local rectangle, so it still stretches over
        // its new parent.
        underlay->GetTransform()->SetParent(screens->GetTransform(), false);

        GameObject* blocker = Kit::Stretch(&root, "Overlay");
        // Fully transparent, yet a raycast target: it catches touches without changing the
        // picture. Being a later child of the root than the four layers, it covers them all.
        engine::Image* blockLayer = Kit::Image(blocker, nullptr, Color::Clear(), Kit::WHOLE);
        blockLayer->SetRaycastTarget(true);
        auto* blockButton = blocker->AddComponent<engine::Button>();
        blockButton->SetTargetGraphic(blockLayer);
        ui->overlay = blocker->AddComponent<Overlay>();
        blocker->SetActive(false);

        GameObject* lock = Kit::Stretch(&root, "LockScreenImage");
        Kit::Image(lock, nullptr, Hex("00000080"), Kit::WHOLE)->SetRaycastTarget(true);
        lock->SetActive(false);
        ui->lockScreenImage = lock;
        // Not a child of the lock image, so either can be shown without the other.
        GameObject* dots = Kit::Rect(&root, "LoadingDots", {0.5f, 0.5f}, {0, 0}, {300, 60});
        for (int i = 0; i < 4; ++i) {
            // The centres lie at x = -105, -35, 35 and 105, a row symmetric about the middle.
            Kit::Image(Kit::Rect(dots, "Dot" + std::to_string(i), {0.5f, 0.5f}, {-105.0f + 70.0f * i, 0}, {30, 30}),
                       UIStyle::SPRITE_ROUND, Color::White(), Kit::WHOLE);
        }
        dots->SetActive(false);
        ui->loadingDots = dots;

        // Has to stay the last child of the root to cover everything before it. Unlike the
        // blockers it is left active here.
        GameObject* black = Kit::Stretch(&root, "BlackScreen");
        engine::Image* blackImage = Kit::Image(black, nullptr, Color::Black(), Kit::WHOLE);
        blackImage->SetRaycastTarget(true);
        ui->blackScreen = black->AddComponent<BlackScreen>();
        GameObject* loading = Kit::Rect(black, "LoadingText", {0.5f, 0.5f}, {0, 0}, {600, 100});
        Kit::AddLabel(loading, "LOADING...", 64, Color::White());
        loading->SetActive(false);
        ui->loadingText = loading;
    }
}

} // namespace

void BuildUITemplate(GameObject& root) {
    root.SetLayer(Layers::UI());
    root.AddComponent<RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(10);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    // The builders below are handed this component, so it has to exist before the first of them
    // runs.
    UI* ui = root.AddComponent<UI>();
    AddPictureTables(root); // the ball and world pictures of the collections, the races and the world offer

    GameObject* events = GameObject::Create("EventSystem", root.GetTransform());
    ui->eventSystem = events->AddComponent<engine::EventSystem>();

    // Layers, back to front: HUD, menu, screens and windows, effects, blockers, the transition screen.
    GameObject* hud = Kit::Stretch(&root, "HUD");
    GameObject* menu = Kit::Stretch(&root, "Menu");
    GameObject* screens = Kit::Stretch(&root, "Screens");
    GameObject* effects = Kit::Stretch(&root, "Effects");

    UITemplates::BuildHudCounters(*ui, hud);
    UITemplates::BuildRunHud(*ui, hud);
    UITemplates::BuildHudNotices(*ui, hud, effects);
    UITemplates::BuildMenu(*ui, menu);
    UITemplates::BuildMenuScreens(*ui, menu, screens);
    UITemplates::BuildCareerScreens(*ui, screens);
    UITemplates::BuildArenaScreens(*ui, menu, screens);
    // Runs after the menu builders but fills the HUD layer, so what it adds there still lies below
    // the menu and the screens.
    UITemplates::BuildHudHelp(*ui, hud);
    BuildRewardEffects(ui, effects);
    // Comes last because the blockers are appended to the root and have to end up in front of the
    // four layers.
    BuildBlockers(ui, root, screens);
}

} // namespace Vexa
