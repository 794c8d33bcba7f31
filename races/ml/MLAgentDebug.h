#pragma once
// What a follow agent draws when its debug switches are on: markers (primitive shapes with no collider, so they
// never touch a ball) and lines that show one physics step's directions. Lines are kept on one object per agent
// and redrawn every step: Begin forgets the last step's, Line adds one, and after the frame the renderers left
// over are switched off.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class Transform;
} // namespace engine

namespace Vexa {

/// Markers and colours of the agents' debug drawing.
class MLAgentDebug {
public:
    enum class Shape { Cube, Sphere };
    /// The colours of the markers: a positive reward, a negative one, nothing, and the leash bar.
    static constexpr engine::Color RED{1.0f, 0.2f, 0.2f, 1.0f};
    static constexpr engine::Color GREEN{0.2f, 0.9f, 0.3f, 1.0f};
    static constexpr engine::Color YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color WAITING{0.3f, 0.5f, 1.0f, 1.0f};
    static constexpr engine::Color MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};

    /// A flat-coloured material, one per colour for the process.
    static std::shared_ptr<engine::Material> Colour(engine::Color colour);
    /// A unit cube or sphere named name under parent (none: a root object), with the material.
    static engine::GameObject* CreateMarker(const std::string& name, Shape shape, engine::Transform* parent,
                                            std::shared_ptr<engine::Material> material);
    static void SetMaterial(engine::GameObject& marker, std::shared_ptr<engine::Material> material);
};

/// One agent's debug lines of the current step.
class MLDebugLines : public engine::Behaviour {
public:
    /// Line width, metres.
    static constexpr float WIDTH = 0.05f;

    /// Forgets the lines of the last step.
    void Begin() { count = 0; }
    /// A line from `from` along the direction for length metres (a zero direction draws nothing).
    void Ray(engine::Vector3 from, engine::Vector3 direction, float length, engine::Color colour);
    /// Lines drawn since Begin.
    int Count() const { return count; }

    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::LineRenderer>> lines;
    int count = 0;
};

} // namespace Vexa
