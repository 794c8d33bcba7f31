/*
 * Runs a developer menu from two sides. The GUI window callback draws the buttons and carries out
 * their actions at once, while the per-frame update counts the opening taps and brings other
 * objects in line with the menu's flags. The sides meet in showMenu, which decides what is drawn
 * and whether the respawner is active, and in hide_All_UI, which a button flips and the next
 * update applies. A progress reset spans several calls: it deletes the stored keys, sets a static
 * flag and quits, and the quit hook deletes the keys again.
 */
#include "devtools/playtest/DebugControls.h"

#include "ball/Gameplay.h"
#include "ball/SphereLabels.h"
#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/SharedData.h"
#include "core/UserPrefs.h"
#include "devtools/playtest/DebugRespawner.h"
#include "engine/runtime/Application.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "races/backend/BackendProgressManager.h"
#include "services/ABTesting.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"

namespace Vexa {

namespace {

using RacesVersions = GameAnalyticsController::RacesVersions;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void QuitNow() {
    if (DebugControls::quitApplication) {
        DebugControls::quitApplication();
    } else {
        engine::Application::Quit();
    }
}

// Runs twice in a reset: at the button, and again from the quit hook for whatever was written in
// between.
void DeleteResetKeys() {
    for (const char* key : DebugControls::RESET_KEYS) {
        UserPrefs::DeleteKey(key);
    }
    UserPrefs::Save();
}

} // namespace

DebugControls* DebugControls::Create(SharedData& shared, DebugRespawner* respawner, bool useSecretGesture) {
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    object->GetTransform()->SetAsFirstSibling();
    object->SetActive(false); // the references are in place before the hooks run
    auto* controls = object->AddComponent<DebugControls>();
    controls->shared = &shared;
    controls->economy = shared.economy;
    controls->debugRespawner = respawner;
    controls->useSecretGestureForMenu = useSecretGesture;
    object->SetActive(true);
    return controls;
}

void DebugControls::Start() {
    // The flag is static and nothing here clears it, so a menu that starts after a reset in the
    // same process asks to quit again instead of setting itself up.
    if (justResetProgress) {
        QuitNow();
        return;
    }
    debugIsXmass = ShownXmass();
    debugIsEarth = ShownEarth();
    consecutiveValidTapsNeeded = TAPS_NEEDED;
}

void DebugControls::OnEnable() {
    // guiWindow is 0 while no window is registered, which keeps a second enable from adding
    // another. The callback captures this, so OnDisable has to remove the window before the
    // component goes away.
    if (engine::GuiSystem* gui = engine::GuiSystem::Current(); gui != nullptr && guiWindow == 0) {
        guiWindow = gui->AddWindow([this] { OnGUI(); });
    }
}

void DebugControls::OnDisable() {
    if (engine::GuiSystem* gui = engine::GuiSystem::Current(); gui != nullptr && guiWindow != 0) {
        gui->RemoveWindow(guiWindow);
    }
    // Cleared even when there is no GUI left to remove the window from, so that a later enable can
    // register again.
    guiWindow = 0;
}

void DebugControls::OnApplicationQuit() {
    // Other components store their records while the program ends (the session tracker does); after a reset
    // they must not survive into the next launch.
    if (justResetProgress) {
        DeleteResetKeys();
    }
}

void DebugControls::Update() {
    UpdateHideUI();
    // Taps are counted only while the menu is closed; once it is open, the Hide button is the way
    // back.
    if (useSecretGestureForMenu && !showMenu) {
        TestGesture();
    }
    if (DebugRespawner* respawner = debugRespawner.Get()) {
        const bool visible = showMenu && showDebugRespawner;
        // Compared first, so SetActive runs only when the visibility really changes.
        if (respawner->GetGameObject()->ActiveSelf() != visible) {
            respawner->GetGameObject()->SetActive(visible);
        }
    }
}

void DebugControls::UpdateHideUI() {
    UI* root = shared != nullptr ? UI::From(shared->UI) : nullptr;
    engine::GameObject* uiObject = root != nullptr ? root->GetGameObject() : nullptr;
    if (uiObject == nullptr) {
        return;
    }
    const bool uiActive = uiObject->ActiveSelf();
    // One flag says shown and the other says hidden, so different values mean the request is
    // already met. With the UI active and hide_All_UI true they are equal, and the code goes on
    // with show = false. The work below therefore runs once per switch, not every frame.
    if (uiActive != hide_All_UI) {
        return; // already as asked
    }
    const bool show = !hide_All_UI;
    uiObject->SetActive(show);
    // The scene search finds active objects only, so the displays hidden here are remembered and shown again
    // with the UI; a display hidden by anything else stays as it was.
    if (show) {
        for (const engine::Ref<engine::GameObject>& hidden : hiddenNameDisplays) {
            if (engine::GameObject* display = hidden.Get()) {
                display->SetActive(true);
            }
        }
        hiddenNameDisplays.clear();
    } else if (engine::Scene* scene = engine::Scene::Current()) {
        for (PlayerNameSphereDisplay* display : scene->FindObjectsOfType<PlayerNameSphereDisplay>()) {
            display->GetGameObject()->SetActive(false);
            hiddenNameDisplays.emplace_back(display->GetGameObject());
        }
    }
    if (Gameplay* gameplay = Gameplay::Instance()) {
        if (engine::Camera* camera = gameplay->cameraVexasphereUIFinal.Get()) {
            camera->GetGameObject()->SetActive(show);
        }
    }
}

void DebugControls::TestGesture() {
    if (!GameConfig::developerMode) {
        return;
    }
    TapSample sample;
    if (!SecretTapZone::ReadPointer(!useSecretGestureForMenu, sample)) {
        return;
    }
    if (gesture.Feed(sample, static_cast<float>(engine::Input::ScreenWidth()),
                     static_cast<float>(engine::Input::ScreenHeight()), consecutiveValidTapsNeeded)) {
        OpenByGesture();
    }
}

void DebugControls::OpenByGesture() {
    showMenu = true;
    ABTesting::Debug_Mark();
    AnalyticsController::Instance()->LogDebugMenuShow(economy ? economy->GetLastUnlockedLevel() : 0);
    GameAnalyticsController::Instance()->LogDebugMenuShow();
}

void DebugControls::ToggleMenu() {
    showMenu = !showMenu;
    ABTesting::Debug_Mark();
}

// The order matters: saving is turned off and the keys are deleted before the quit, and
// justResetProgress is set before QuitNow so that the quit hook sees it.
void DebugControls::ResetProgress() {
    engine::Log::Info("^^^^^^^^^^^^^^^ RESET PROGRESSION ^^^^^^^^^^^^^^^");
    BackendProgressManager::ClearProgressQueue();
    if (economy) {
        economy->allowSave = false; // its record in memory still holds the old progress
    }
    DeleteResetKeys();
    justResetProgress = true;
    QuitNow();
}

void DebugControls::UnlockNextLevel() {
    if (economy) {
        economy->UnlockNextLevel();
    }
}

void DebugControls::AddCoins(int amount) {
    if (economy) {
        economy->Debug_AddCoins(amount);
    }
}

bool DebugControls::ShownXmass() {
    return UserPrefs::GetBool("debugIsXmass", false) || SharedData::IsXmassTime();
}

bool DebugControls::ShownEarth() {
    return UserPrefs::GetBool("debugIsEarth", false) || SharedData::IsEarthTime();
}

// The member keeps the state from before the click; XmassText reads the stored key again when the
// caption is next built.
void DebugControls::ToggleXmass() {
    debugIsXmass = ShownXmass();
    UserPrefs::SetBool("debugIsXmass", !debugIsXmass);
}

void DebugControls::ToggleEarth() {
    debugIsEarth = ShownEarth();
    UserPrefs::SetBool("debugIsEarth", !debugIsEarth);
}

void DebugControls::CycleRacesVersion() {
    // A reference to the static setting, so the assignments below change the running program
    // directly; the stored string is written from the new value afterwards.
    RacesVersions& version = GameAnalyticsController::racesVersion;
    switch (version) {
    case RacesVersions::v17:
        version = RacesVersions::v19;
        break;
    case RacesVersions::v19:
        version = RacesVersions::v20;
        break;
    default:
        version = RacesVersions::v17;
        break;
    }
    UserPrefs::SetString(GameAnalyticsController::ppKeyRacesVersion, GameAnalyticsController::ToString(version));
}

std::string DebugControls::CurrentLevelText() const {
    return "Current Level " + std::to_string(economy ? economy->GetLastUnlockedLevel() : 0);
}

std::string DebugControls::CoinsText() const {
    return "COINS: " + std::to_string(economy ? economy->GetCoins() : 0);
}

std::string DebugControls::XmassText() {
    debugIsXmass = ShownXmass();
    return std::string("Xmass time: ") + TrueFalse(debugIsXmass);
}

std::string DebugControls::EarthText() {
    debugIsEarth = ShownEarth();
    return std::string("Earth time: ") + TrueFalse(debugIsEarth);
}

std::string DebugControls::RacesVersionText() {
    return "AB RACES VERSION: " + GameAnalyticsController::ToString(GameAnalyticsController::racesVersion);
}

// Sizes scale with the screen. For 1000 x 2000 pixels, bh is 100 and bw is 500: the Show/Hide
// button starts at x 750, y 100 and is 200 x 100, and the two coin buttons, each 250 wide, start
// at x 350 and x 600, so they touch without overlapping.
DebugControls::Layout DebugControls::LayoutFor(float width, float height) {
    return {width, height, 0.05f * height, 0.5f * width};
}

void DebugControls::OnGUI() {
    if (!economy || !GameConfig::developerMode) {
        return;
    }
    // Two percent of the screen height, cut to whole pixels: 1080 gives 21.6, so 21.
    const float fontSize =
        static_cast<float>(static_cast<int>(static_cast<float>(engine::Input::ScreenHeight()) * 0.02f));
    // With the gesture required, a closed menu draws nothing at all; without it, the Show button
    // stays on screen.
    if (!useSecretGestureForMenu || showMenu) {
        DrawMenu(fontSize);
    }
}

void DebugControls::DrawMenu(float fontSize) {
    using engine::Color;
    using engine::Gui::Button;
    // Worked out anew in each pass, so the buttons follow a change of window size.
    const Layout l =
        LayoutFor(static_cast<float>(engine::Input::ScreenWidth()), static_cast<float>(engine::Input::ScreenHeight()));
    standardButtonHeight = l.bh;
    standardButtonWidth = l.bw;
    if (Button(l.ShowHide(), showMenu ? "Hide" : "Show", fontSize, Color::White())) {
        ToggleMenu();
    }
    // Tested after the button above, so a click on Hide drops the remaining buttons in this same
    // pass and a click on Show draws them.
    if (!showMenu) {
        return;
    }
    if (Button(l.Reset(), "RESET PROGRESS", fontSize, Color::Green())) {
        ResetProgress();
        // The program is about to end, so no other button may act on the economy in this pass.
        return;
    }
    if (Button(l.HideUI(), "SHOW/HIDE UI", fontSize, Color::Green())) {
        ToggleHideUI();
    }
    // This button is both display and action: its caption is built before the click is handled, so
    // a newly unlocked level appears in the next pass.
    if (Button(l.Level(), CurrentLevelText(), fontSize, Color::Cyan())) {
        UnlockNextLevel();
    }
    // Captions are light: the buttons' faces are dark, and the coins line gets a dark box of its own.
    engine::Gui::Box(l.Coins(), CoinsText(), Color(0.10f, 0.12f, 0.20f, 0.92f), fontSize);
    if (Button(l.CoinsMinus(), "- " + std::to_string(COINS_STEP) + "C", fontSize, Color::White())) {
        AddCoins(-COINS_STEP);
    }
    if (Button(l.CoinsPlus(), "+ " + std::to_string(COINS_STEP) + "C", fontSize, Color::White())) {
        AddCoins(COINS_STEP);
    }
    if (Button(l.Xmass(), XmassText(), fontSize, Color::White())) {
        ToggleXmass();
    }
    if (Button(l.Earth(), EarthText(), fontSize, Color::White())) {
        ToggleEarth();
    }
    if (Button(l.Races(), RacesVersionText(), fontSize, Color(1.0f, 0.92156863f, 0.015686275f, 1.0f))) {
        CycleRacesVersion();
    }
}

} // namespace Vexa
