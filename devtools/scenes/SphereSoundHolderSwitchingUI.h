#pragma once
// An on-screen switcher for sound test scenes, drawn with the developer GUI: try the ball's sound sets, the
// environments' music and the mixer's snapshots on the live sound manager. Three views: closed (buttons "SS" and
// "i"), the switching menu, and the info page; a ten-second description of the chosen ball sound set shows over
// any view. The layout is in units of a hundredth of the screen height.

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioMixerSnapshot;
}

namespace Vexa {

struct EnvironmentSoundsHolder;
struct SphereSoundsHolder;

/// The sound switcher.
class SphereSoundHolderSwitchingUI : public engine::Behaviour {
public:
    /// What a button of the switcher does.
    enum class Action {
        OpenMenu,
        OpenInfo,
        CloseMenu,
        CloseInfo,
        SphereSound,
        EnvironmentSound,
        MuteMusic,
        JumpMusic,
        Snapshot
    };
    /// One button of a pass: where, caption, action and the index of the set or snapshot it picks.
    struct ButtonSpec {
        engine::Rect rect;
        std::string label;
        Action action;
        int index = -1;
    };

    std::vector<std::shared_ptr<SphereSoundsHolder>> sphereSoundHolders; ///< Empty entries keep their place.
    std::vector<std::shared_ptr<EnvironmentSoundsHolder>> environmentSoundHolders;
    std::vector<engine::AudioMixerSnapshot*> testingSnapshots;
    bool isOpen = false;
    bool soundInfo = false;
    std::string soundInfoString;
    int uiUnit = 0;                           ///< Screen height / 100, pixels.
    float switchedBallSoundsTimestamp = 0.0f; ///< Game time until which the description shows, seconds.

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The buttons of the current view for a screen of width x height pixels.
    std::vector<ButtonSpec> Buttons(int width, int height) const;
    /// Carries out a button's action.
    void Press(const ButtonSpec& button);
    /// One GUI pass (the developer GUI calls it).
    void OnGUI();

    void ChangeSphereSound(const std::shared_ptr<SphereSoundsHolder>& set);
    void ChangeEnvironmentSound(const std::shared_ptr<EnvironmentSoundsHolder>& set);
    void MuteMusic();
    void JumpMusicToNextStartPoint();
    /// The description of a ball sound set ("none" for a missing clip).
    static std::string Describe(const SphereSoundsHolder& set);

private:
    int guiWindow = 0;
};

} // namespace Vexa
