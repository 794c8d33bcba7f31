/*
 * Draws an on-screen menu for trying out sound sets while the scene runs. OnEnable registers OnGUI
 * with the GUI system; each pass asks Buttons for the list that fits the current view and gives a
 * clicked entry to Press. Press either switches the view through `isOpen` and `soundInfo` or calls
 * the method that changes the sound. Those methods look up the scene's sound components at the
 * moment of the click. The layout is measured in `uiUnit`, so Start has to run before the buttons
 * have a size.
 */
#include "devtools/scenes/SphereSoundHolderSwitchingUI.h"

#include "ball/SoundAssets.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Vexa {

namespace {

constexpr float DESCRIPTION_SECONDS = 10.0f;
constexpr int SETS_PER_COLUMN = 9;

std::string ClipName(const ClipRef& clip) {
    return clip ? clip->Name() : "none";
}

// Searches anew on each call, so no pointer is kept across scene changes. The result is null
// without a current scene or a matching component, and callers must check it.
template <typename T> T* SceneComponent() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<T>() : nullptr;
}

} // namespace

void SphereSoundHolderSwitchingUI::Start() {
    for (const auto& set : sphereSoundHolders) {
        if (set) {
            engine::Log::Info(set->name);
        }
    }
    // Integer division gives whole pixels: a height of 1080 makes the unit 10, so a button of 10
    // units is 100 pixels high. It is measured once, while OnGUI reads the screen size in each
    // pass.
    uiUnit = engine::Input::ScreenHeight() / 100;
}

void SphereSoundHolderSwitchingUI::OnEnable() {
    if (engine::GuiSystem* gui = engine::GuiSystem::Current()) {
        // The callback captures this object, so the window must be removed again in OnDisable
        // before the object goes away.
        guiWindow = gui->AddWindow([this] { OnGUI(); });
    }
}

void SphereSoundHolderSwitchingUI::OnDisable() {
    // The GUI system may already be gone, and an id of 0 means no window was added; in both cases
    // only the id is reset.
    if (engine::GuiSystem* gui = engine::GuiSystem::Current(); gui != nullptr && guiWindow != 0) {
        gui->RemoveWindow(guiWindow);
    }
    guiWindow = 0;
}

std::vector<SphereSoundHolderSwitchingUI::ButtonSpec> SphereSoundHolderSwitchingUI::Buttons(int width,
                                                                                            int height) const {
    const float u = static_cast<float>(uiUnit);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    std::vector<ButtonSpec> out;
    // The button for opening the menu is left out while the info view is open and the other way
    // round, so clicks lead to one view at a time.
    if (isOpen) {
        out.push_back({{w - 10 * u, 0, 10 * u, 10 * u}, "X", Action::CloseMenu});
        for (int k = 0; k < static_cast<int>(sphereSoundHolders.size()); ++k) {
            if (const auto& set = sphereSoundHolders[k]) {
                // Sets fill a column of nine before the next one starts. With u = 10, k = 10 falls
                // in column 1, row 1: x = 10 + 430 = 440 and y = 10 + 110 = 120. An empty entry
                // leaves a gap, and k remains the index into the holder list that Press needs.
                const float x = u + 43 * u * static_cast<float>(k / SETS_PER_COLUMN);
                const float y = u + 11 * u * static_cast<float>(k % SETS_PER_COLUMN);
                out.push_back({{x, y, 42 * u, 10 * u}, set->name, Action::SphereSound, k});
            }
        }
        for (int j = 0; j < static_cast<int>(environmentSoundHolders.size()); ++j) {
            // These stack upwards from the lower right: at height 1080 and u = 10, the first is at
            // y = 770 and the second at 660. Labels count from 1, but the stored index counts from
            // 0.
            out.push_back({{w - 10 * u, h - 31 * u - 11 * u * j, 10 * u, 10 * u},
                           std::to_string(j + 1),
                           Action::EnvironmentSound,
                           j});
        }
    } else if (!soundInfo) {
        out.push_back({{w - 10 * u, 0, 10 * u, 10 * u}, "SS", Action::OpenMenu});
    }
    if (soundInfo) {
        out.push_back({{w - 10 * u, 0, 10 * u, 10 * u}, "X", Action::CloseInfo});
        out.push_back({{w - 42 * u, h - 10 * u, 42 * u, 10 * u}, "Mute Music", Action::MuteMusic});
        out.push_back({{w - 85 * u, h - 10 * u, 42 * u, 10 * u}, "Jump Music", Action::JumpMusic});
        for (int j = 0; j < static_cast<int>(testingSnapshots.size()); ++j) {
            // A null snapshot keeps its place with an empty label, and Press does nothing for it.
            const std::string name = testingSnapshots[j] != nullptr ? testingSnapshots[j]->Name() : "";
            out.push_back({{w - 42 * u, h - 31 * u - 11 * u * j, 42 * u, 10 * u}, name, Action::Snapshot, j});
        }
    } else if (!isOpen) {
        out.push_back({{w - 20 * u, 0, 10 * u, 10 * u}, "i", Action::OpenInfo});
    }
    return out;
}

void SphereSoundHolderSwitchingUI::Press(const ButtonSpec& button) {
    switch (button.action) {
    case Action::OpenMenu:
        isOpen = true;
        break;
    case Action::OpenInfo:
        soundInfo = true;
        break;
    case Action::CloseMenu:
        isOpen = false;
        break;
    case Action::CloseInfo:
        soundInfo = false;
        break;
    case Action::SphereSound:
        // The index comes from the list built in the same pass. If a spec were used after its list
        // had shrunk, at() would throw std::out_of_range instead of reading past the end.
        ChangeSphereSound(sphereSoundHolders.at(button.index));
        break;
    case Action::EnvironmentSound:
        ChangeEnvironmentSound(environmentSoundHolders.at(button.index));
        break;
    case Action::MuteMusic:
        MuteMusic();
        break;
    case Action::JumpMusic:
        JumpMusicToNextStartPoint();
        break;
    case Action::Snapshot:
        if (engine::AudioMixerSnapshot* snapshot = testingSnapshots.at(button.index)) {
            snapshot->TransitionTo(0.0f);
        }
        break;
    }
}

void SphereSoundHolderSwitchingUI::OnGUI() {
    const int width = engine::Input::ScreenWidth();
    const int height = engine::Input::ScreenHeight();
    const float fontSize = static_cast<float>(height / 30);
    const engine::Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
    // The description stays up until the time set by ChangeSphereSound: a set chosen at 25 s is
    // described until 35 s. It does not depend on the open view.
    if (engine::Time::TimeSinceStart() < switchedBallSoundsTimestamp) {
        engine::Gui::Label(screen, soundInfoString, fontSize, engine::Color::White(), 1);
    }
    // The dark box is issued before the buttons so that it lies behind them.
    if (isOpen) {
        engine::Gui::Box(screen, "", engine::Color(0, 0, 0, 0.6f), fontSize);
    } else if (soundInfo) {
        engine::Gui::Box(screen, soundInfoString, engine::Color(0, 0, 0, 0.6f), fontSize);
    }
    // Buttons of this pass are listed before any is pressed, so a press changes the view from the next pass on.
    for (const ButtonSpec& button : Buttons(width, height)) {
        if (engine::Gui::Button(button.rect, button.label, fontSize)) {
            Press(button);
        }
    }
}

std::string SphereSoundHolderSwitchingUI::Describe(const SphereSoundsHolder& set) {
    return "Accelerate loop: " + ClipName(set.AccelerateLoop) + "\n Engine loop:" + ClipName(set.EngineLoop) +
           "\n Rolling loop:" + ClipName(set.RollingLoop);
}

// Buttons lists no null sets, so the null case concerns other callers: the menu closes and the
// time limit restarts, but the text and the ball's sounds stay as they were.
void SphereSoundHolderSwitchingUI::ChangeSphereSound(const std::shared_ptr<SphereSoundsHolder>& set) {
    switchedBallSoundsTimestamp = engine::Time::TimeSinceStart() + DESCRIPTION_SECONDS;
    isOpen = false;
    if (!set) {
        return;
    }
    // The text is kept after the timed label ends, because the info view shows the same string. It
    // is set even if the scene has no ball to take the sounds.
    soundInfoString = Describe(*set);
    if (SphereSoundController* ball = SceneComponent<SphereSoundController>()) {
        ball->LoadSphereSounds(set);
    }
}

// Unlike a ball set, an environment change closes the menu without starting a timed description.
void SphereSoundHolderSwitchingUI::ChangeEnvironmentSound(const std::shared_ptr<EnvironmentSoundsHolder>& set) {
    isOpen = false;
    if (SoundController* sound = SceneComponent<SoundController>()) {
        sound->ChangeEnvironment(set);
    }
}

void SphereSoundHolderSwitchingUI::MuteMusic() {
    if (SoundController* sound = SceneComponent<SoundController>()) {
        sound->MuteMusicImplementation();
    }
}

void SphereSoundHolderSwitchingUI::JumpMusicToNextStartPoint() {
    if (SoundController* sound = SceneComponent<SoundController>()) {
        sound->gameMusicSetPredefinedRandomStartTime(false);
    }
}

} // namespace Vexa
