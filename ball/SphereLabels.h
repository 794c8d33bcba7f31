#pragma once
// The two world-space labels above racing balls: the player's name and the race position ("1st", "4th" ...).
// They keep their texts and turn to face the game camera each frame after all other work. The race position is the
// place badge: a world-space canvas above the ball (built with its part, SpherePartLibrary) whose texts and leader's
// crown follow the fields here, drawn through the game camera.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Text;
} // namespace engine

namespace Vexa {

/// A label that faces the game camera.
class SphereLabelBase : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> theCamera;
    /// The world-space canvas that draws the label (a child of the label's object), or null when nothing draws it;
    /// it takes theCamera as its camera.
    engine::Canvas* canvas = nullptr;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    virtual void RefreshText() = 0;
};

/// The name over a racing ball.
class PlayerNameSphereDisplay : public SphereLabelBase {
public:
    std::string playerName = "PlayerName";
    std::string nameLabel; ///< The text shown.

protected:
    void RefreshText() override { nameLabel = playerName; }
};

/// The race position over a racing ball.
class PlayerPositionSphereDisplay : public SphereLabelBase {
public:
    static constexpr const char* sufix1 = "st";
    static constexpr const char* sufix2 = "nd";
    static constexpr const char* sufix3 = "rd";
    static constexpr const char* sufix = "th";

    int position = 0;
    std::string positionLabel;        ///< The number shown.
    std::string positionSufixLabel;   ///< The suffix shown.
    bool positionIconVisible = false; ///< The leader's icon.

    /// What the badge's canvas draws the fields with; null when the label has no canvas.
    engine::Text* positionText = nullptr;
    engine::Text* positionSufixText = nullptr;
    engine::GameObject* positionIcon = nullptr;

    /// "st", "nd", "rd" for 1 to 3, "th" for every other value.
    const char* GetSufix() const;

protected:
    void RefreshText() override;
};

} // namespace Vexa
