#pragma once
// Run progress bars. Each frame the bar moves toward its target progress by clamp01(4 x frame time) of the
// remaining distance (scaled time, so it stands still at time scale 0). LevelProgressDisplay serves the career
// and single levels, LevelProgressDisplayPortals counts portals out of nine, LevelProgressDisplayRaces also moves
// one marker per opponent along a strip and shows the player's ball.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/UIItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
} // namespace engine

namespace Vexa {

/// The run's progress bar.
class LevelProgressDisplay : public UIItem {
public:
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    /// The bar's target, 0 at the start and 1 at the finish; owners may write it directly.
    float progress = 0.0f;

    void SetLabel(const std::string& label, engine::Color color);
    /// Bar and target to 0 at once.
    void ResetProgress();
    void SetProgress(float value) { progress = value; }
    void Update() override;

    static engine::FieldList<LevelProgressDisplay> Fields();

protected:
    void EaseBar();
};

/// The portal run's bar: portals passed out of nine.
class LevelProgressDisplayPortals : public LevelProgressDisplay {
public:
    /// Target = value / 9.
    void SetProgress(int value) { progress = static_cast<float>(value) / 9.0f; }
    static engine::FieldList<LevelProgressDisplayPortals> Fields();
};

/// The races' bar with opponent markers.
class LevelProgressDisplayRaces : public LevelProgressDisplay {
public:
    engine::Image* playerSphere = nullptr;
    /// The strip the markers move along; its width spans progress 0 to 1.
    engine::RectTransform* opponentsParent = nullptr;
    /// One marker per opponent slot: child 0 a ring image, child 1 the ball image.
    std::vector<engine::RectTransform*> opponents;

    void SetOpponentProgress(int index, float value, bool instant);
    void HideSpheres();
    void ShowOpponent(int index, std::shared_ptr<engine::Sprite> sphereSprite);
    void ShowPlayerSphere(std::shared_ptr<engine::Sprite> sphereSprite);
    /// The marker targets.
    const std::vector<engine::Vector2>& OpponentsPositions() const { return opponentsPositions; }

    /// Replaces the element's wake-up: no Init, so no transition (shown and hidden by activation).
    void Awake() override;
    void Update() override;

    static engine::FieldList<LevelProgressDisplayRaces> Fields();

private:
    float StripWidth() const;
    std::vector<engine::Vector2> opponentsPositions;
};

} // namespace Vexa
