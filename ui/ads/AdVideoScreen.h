#pragma once
// The desktop's picture of a playing rewarded video. A phone's ad network draws its video over the game; the
// desktop stand-in (sdk::AdMediation) only keeps time, so this screen shows what it plays: a full-screen panel
// over the ad overlay with a line that says what earns the reward, a countdown of the video's seconds and a progress
// bar, and a close button once the stand-in allows leaving early (closing then ends the video without a reward). It
// follows the stand-in every frame and needs no calls.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <string>

namespace engine {
class Canvas;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// Full-screen panel of the stand-in's playing rewarded video.
class AdVideoScreen : public engine::Behaviour {
public:
    engine::Canvas* canvas = nullptr;
    /// "Reward in N" while the video plays, "Reward earned" once it ran its length.
    engine::Text* countdownLabel = nullptr;
    /// Tells the player what earns the reward; never the internal placement name.
    engine::Text* hintLabel = nullptr;
    /// Fill of the progress bar: its x scale runs from 0 to 1 over the video.
    engine::RectTransform* progressFill = nullptr;
    UIButton* buttonClose = nullptr;

    /// The countdown text for a video of videoSeconds after elapsedSeconds (whole seconds left, rounded up).
    static std::string CountdownText(double elapsedSeconds, double videoSeconds);
    /// The panel is up.
    bool IsShown() const { return shown; }

    void Awake() override;
    void Update() override;

    static engine::FieldList<AdVideoScreen> Fields();

private:
    void ButtonClose_OnClick();
    void SetShown(bool value);

    bool shown = false;
};

} // namespace Vexa
