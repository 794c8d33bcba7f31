#pragma once
// A developer overlay that counts what the active scene holds (objects, renderers, vertices and faces, colliders by
// kind, rigid bodies) and shows the counts as a block of text with a refresh button. Placed in a test scene by
// hand; the counts are a snapshot taken one second after the overlay starts, on each RefreshStats and on each
// frame that finds the static `refresh` set. Objects on layer 4 (the UI's layer) are left out.

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Button;
class GameObject;
class Renderer;
class Text;
class Transform;
} // namespace engine

namespace Vexa {

/// The statistics overlay.
class HudStats : public engine::Behaviour {
public:
    /// Layer whose objects are not counted.
    static constexpr int IGNORED_LAYER = 4;
    /// When set, the next frame clears it and refreshes the counts.
    static inline bool refresh = false;
    /// Whether a renderer is part of a static batch (whose combined mesh is counted once); none counts as never.
    static inline std::function<bool(const engine::Renderer&)> isStaticBatched;

    engine::Ref<engine::Text> textStats;
    engine::Ref<engine::Button> buttonRefresh;
    engine::Ref<engine::GameObject> eventSystem;
    /// The counters by name; each count creates them afresh in a fixed order.
    std::map<std::string, std::int32_t> stats;

    void Start() override;
    void Update() override;
    /// Makes the refresh button non-interactive and counts.
    void RefreshStats();
    /// The text block of the counters.
    std::string StringStats() const;
    /// True when the transform's object is on the ignored layer.
    static bool IsIgnored(const engine::Transform& tr);

private:
    engine::Routine CountRoutine();
    std::int32_t Get(const char* name) const;
};

/// Removes its own object as soon as it is created; when it starts anyway, it moves the object to the origin.
class HudParent : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
};

} // namespace Vexa
