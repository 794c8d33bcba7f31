#pragma once
// Authoring items wrapping the trampoline and the finish roulette, each built on a stored template whose
// "LevelObject" carries the run-time part. While editing they only scale the template's pieces; the bake binds the
// part to the level (the trampoline also gets its force and a sound emitter) and destroys the item. Neither
// renames itself and both initialise everywhere, not only while editing.

#include "geometry/LevelItem.h"

#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace Vexa {

class Trampoline;
class Roullete;

/// A pad that throws the ball along its axis.
class LevelTrampoline : public LevelItem {
public:
    /// Width of the trampoline, metres.
    float size = 1.9f;
    /// Launch speed along the pad's axis handed to the run-time trampoline, metres per second.
    float force = 10.0f;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// RefreshShape, then RefreshLocation.
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 1; }
    /// The origin with identity rotation, whatever the index.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    /// The body (scale (size, 1.9, size)) and the trigger (scale (0.63 size, 0.1, 0.63 size)).
    void RefreshShape();
    /// The run-time trampoline of the template, or null.
    Trampoline* trampoline();
    /// The parent of the run-time trampoline's moving pad; cached.
    engine::Transform* trampolineBody();
    /// The transform of the run-time trampoline's trigger collider; cached.
    engine::Transform* trampolineTrigger();

    static engine::FieldList<LevelTrampoline> Fields();

private:
    engine::Ref<engine::Transform> _trampolineBody;
    engine::Ref<engine::Transform> _trampolineTrigger;
};

/// The spinning finish roulette.
class LevelRoullete : public LevelItem {
public:
    /// Diameter of the wheel, metres (the template is modelled at 8).
    float width = 8.0f;
    /// Height of the wheel's top, metres (the template is modelled at 0.5).
    float height = 0.5f;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// LevelItem::Refresh, then the scale (width / 8, height * 2, width / 8).
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 2; }
    /// 0: the near rim (0, height, -width / 2) facing +z; 1: the far rim facing -z.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    static engine::FieldList<LevelRoullete> Fields();
};

} // namespace Vexa
