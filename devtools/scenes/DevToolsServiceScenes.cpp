/*
 * Builds the service test scenes by name. Each builder here starts from the engine's demo scene,
 * then creates the services its panel needs and last the panel itself; the inventory maker has its
 * own builder elsewhere. IsDevToolsServiceScene answers whether a name belongs here, and
 * BuildDevToolsServiceScene picks the builder.
 */
#include "devtools/scenes/DevToolsServiceScenes.h"

#include "devtools/scenes/AdTestingUI.h"
#include "devtools/scenes/AssetBundlesTest.h"
#include "devtools/scenes/BackendTest.h"
#include "devtools/scenes/BackendTestWindows.h"
#include "devtools/scenes/InventoryMaker.h"
#include "devtools/scenes/OfflineEarningsTestingUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/DemoScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/OfflineEarningsController.h"
#include "races/backend/Backend.h"
#include "races/backend/BackendConfig.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkSettings.h"
#include "services/SessionManager.h"

namespace Vexa {

namespace {

void BuildAdPanelScene(engine::Scene& scene, bool autoplay) {
    engine::BuildDemoScene(scene);
    Dromel::SessionManager::Create();
    // The session manager and the ad mediation are set up before the panel is added, so they
    // already exist when the panel starts.
    sdk::AdMediation::Init(sdk::SdkSettings::Get().adMediation.appKey);
    auto* music = scene.CreateGameObject("Music")->AddComponent<engine::AudioSource>();
    // The source only loops; no clip is assigned here. The panel receives it as its music source.
    music->loop = true;
    auto* panel = scene.CreateGameObject("AdTestingUI")->AddComponent<AdTestingUI>();
    panel->musicSource = music;
    panel->isOpen = autoplay;
}

void BuildOfflineEarningsScene(engine::Scene& scene) {
    engine::BuildDemoScene(scene);
    Dromel::SessionManager::Create();
    OfflineEarningsController* controller = OfflineEarningsController::Create();
    auto* panel = scene.CreateGameObject("OfflineEarningsTestingUI")->AddComponent<OfflineEarningsTestingUI>();
    panel->offlineEarningsController = controller;
}

void BuildBackendScene(engine::Scene& scene) {
    engine::BuildDemoScene(scene);
    // The scene talks to the test backend of the settings, never to the live one.
    BackendConfig::SetBaseAddress(BackendConfig::urlBaseTest());
    scene.CreateGameObject("Backend")->AddComponent<Backend>();
    engine::GameObject* controller = scene.CreateGameObject("BackendTest");
    controller->AddComponent<BackendTest>();
    controller->AddComponent<BackendTestWindows>();
}

void BuildAssetBundleScene(engine::Scene& scene) {
    engine::BuildDemoScene(scene);
    scene.CreateGameObject("AssetBundlesTest")->AddComponent<AssetBundlesTest>();
}

} // namespace

bool IsDevToolsServiceScene(const std::string& name) {
    // These names must match the branches of BuildDevToolsServiceScene. A name listed only here
    // would be accepted and then end in the error branch.
    return name == "ad-panel-test" || name == "offline-earnings-test" || name == "backend-test" ||
           name == "asset-bundle-test" || name == "inventory-maker";
}

// The autoplay flag affects only the ad panel scene, where it opens the panel at once; the other
// scenes ignore it. An unknown name leaves the scene untouched, logs an error and returns false.
bool BuildDevToolsServiceScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    if (name == "ad-panel-test") {
        BuildAdPanelScene(scene, autoplay);
    } else if (name == "offline-earnings-test") {
        BuildOfflineEarningsScene(scene);
    } else if (name == "backend-test") {
        BuildBackendScene(scene);
    } else if (name == "asset-bundle-test") {
        BuildAssetBundleScene(scene);
    } else if (name == "inventory-maker") {
        BuildInventoryMakerScene(scene);
    } else {
        engine::Log::Error("[DevToolsServiceScenes] No test scene named '", name, "'");
        return false;
    }
    return true;
}

} // namespace Vexa
