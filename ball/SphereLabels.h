#pragma once
// The two world-space labels above racing balls: the player's name and the race position ("1st", "4th" ...).
// They keep their texts and turn to face the game camera each frame after all other work; the UI layer draws
// the texts from these fields.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Camera;
}

namespace Vexa {

/// A label that faces the game camera.
class SphereLabelBase : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> theCamera;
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

    /// "st", "nd", "rd" for 1 to 3, "th" for every other value.
    const char* GetSufix() const;

protected:
    void RefreshText() override;
};

} // namespace Vexa
