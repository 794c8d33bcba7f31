#pragma once
// The skinable props: obstacles whose look is a skin template chosen by name and sized by a few numbers. Box,
// crate and wall stand still; barrier, hammer and propeller turn back and forth about their vertical axis on the
// timed clock. Each item drives one run-time component (level/Skins.h) that loads and sizes the skin; while
// editing the item shows the skin through it, and the bake copies the parameters into it, removes the loaded skin
// (the level loads skins again when it starts), lists the component in the level and destroys the item.
//
// The static props keep their component on the generated object "LevelObject"; the turning ones on a named child
// of it ("Skinable Barrier", "Skinable Hammer", "Skinable Propeller"). Every object an item makes is on the
// Obstacle layer and carries the editor's selection marker. The path movers are in LevelSkinablePathMovers.h.

#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

#include "core/SkinTypes.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Vexa {

class Level;
class SkinableBarrier;
class SkinableBox;
class SkinableCrate;
class SkinableHammer;
class SkinablePropeller;
class SkinableRotating;
class SkinableWall;

/// The level shows one skin per kind: at the bake, the first prop of a kind with a look of its own gives the level
/// its choice for that kind, unless the level has one already; props that all keep the neutral look keep it.
template <class Skin> void AdoptLevelSkin(Skin& levelChoice, Skin propSkin) {
    if (levelChoice == Skin::PlaceHolder) {
        levelChoice = propSkin;
    }
}

/// Shared part of the skinable props: the generated object and the child that carries a mover.
class LevelSkinableItem : public LevelItem {
public:
    bool skinLocked = false; ///< Copied to the run-time component at the bake.

    /// The child "LevelObject": made when missing (Obstacle layer, selection marker, then Refresh).
    engine::GameObject* levelObject() override;
    int GetSurfacesCount() override { return 1; }

    static engine::FieldList<LevelSkinableItem> Fields();

protected:
    /// The generated object's child of that name (cached), made like the generated object when missing.
    engine::GameObject* GeneratedChild(engine::Ref<engine::GameObject>& cache, const std::string& name);
};

/// A skinable box of one size.
class LevelSkinableBox : public LevelSkinableItem {
public:
    SkinsBox skin = SkinsBox::PlaceHolder;
    float size = 1.0f; ///< Metres.

    void Refresh() override;
    void PrepareForGame() override;
    /// The item's origin with identity rotation, any index.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    SkinableBox* skinable();
    static engine::FieldList<LevelSkinableBox> Fields();

private:
    engine::Ref<SkinableBox> _skinable;
};

/// A skinable crate fitted into a width and height, with an optional size guide while editing.
class LevelSkinableCrate : public LevelSkinableItem {
public:
    SkinsCrate skin = SkinsCrate::PlaceHolder;
    engine::Vector2 size{1.0f, 1.0f}; ///< Width and height, metres.
    bool showSizeGuide = false;       ///< Shows the thin "DebugSizeMarker" box of the size while editing.

    void Refresh() override;
    void PrepareForGame() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    SkinableCrate* skinable();
    static engine::FieldList<LevelSkinableCrate> Fields();

private:
    engine::Ref<SkinableCrate> _skinable;
    engine::Ref<engine::GameObject> _sizeMarker;
};

/// A skinable wall of one width.
class LevelSkinableWall : public LevelSkinableItem {
public:
    SkinsWall skin = SkinsWall::PlaceHolder;
    float size = 1.0f; ///< Metres.

    void Refresh() override;
    void PrepareForGame() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    SkinableWall* skinable();
    static engine::FieldList<LevelSkinableWall> Fields();

private:
    engine::Ref<SkinableWall> _skinable;
};

/// Shared part of the three turning props: the turning child, its start-angle preview, timing and bake.
class LevelSkinableRotator : public LevelSkinableItem, public RotatorTiming {
public:
    float rotationAngle = 15.0f; ///< Degrees.

    /// Once while editing: base Init, then Refresh.
    void Init() override;
    /// Renames the item, shows the turning child at its start angle with the skin, then places the item.
    void Refresh() override;
    /// The turning child unturned under the item's parent with a kinematic body and the timing; item destroyed.
    void PrepareForGame() override;
    /// The item's origin with identity rotation, any index.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    /// The surface point at (0.5, startT), world space.
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override;
    /// The preview angle about y for the current startT, degrees.
    virtual float PreviewAngle() const;
    /// The turning child (found or made, named as the kind's run-time object).
    engine::GameObject* rotatingObject();

    static engine::FieldList<LevelSkinableRotator> Fields();

protected:
    /// Item name prefix and name of the turning child ("Skinable Hammer").
    virtual const char* PartName() const = 0;
    virtual SkinableRotating* mover() = 0;
    /// Copies skin and sizes (and the lock when baking) into the mover and updates or removes its skin.
    virtual void CopySkin(bool bake) = 0;
    virtual void Register(Level& level) = 0;

    engine::Ref<engine::GameObject> _rotatingObject;
};

/// A skinable barrier arm swinging from 0 to rotationAngle.
class LevelSkinableBarrier : public LevelSkinableRotator {
public:
    SkinsBarrier skin = SkinsBarrier::PlaceHolder;
    float length = 2.0f; ///< Metres.
    float scale = 1.0f;

    LevelSkinableBarrier() {
        rotationAngle = 90.0f;
        startT = 0.0f;
    }
    /// clamp01(startT) x rotationAngle.
    float PreviewAngle() const override;
    static engine::FieldList<LevelSkinableBarrier> Fields();

protected:
    const char* PartName() const override { return "Skinable Barrier"; }
    SkinableRotating* mover() override;
    void CopySkin(bool bake) override;
    void Register(Level& level) override;

private:
    engine::Ref<SkinableBarrier> _skinable;
};

/// A skinable hammer swinging between +-rotationAngle.
class LevelSkinableHammer : public LevelSkinableRotator {
public:
    SkinsHammer skin = SkinsHammer::PlaceHolder;
    float lenght = 2.0f;   ///< Handle length, metres.
    float headSize = 1.0f; ///< Metres.

    static engine::FieldList<LevelSkinableHammer> Fields();

protected:
    const char* PartName() const override { return "Skinable Hammer"; }
    SkinableRotating* mover() override;
    void CopySkin(bool bake) override;
    void Register(Level& level) override;

private:
    engine::Ref<SkinableHammer> _skinable;
};

/// A skinable propeller swinging between +-rotationAngle, its blades standing up from the hub.
class LevelSkinablePropeller : public LevelSkinableRotator {
public:
    SkinsPropeller skin = SkinsPropeller::PlaceHolder;
    float length = 2.0f;  ///< Blade length, metres.
    float hubSize = 1.0f; ///< Metres.
    int32_t bladesCount = 1;

    /// The origin looking along +y with +z as up hint, any index.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    static engine::FieldList<LevelSkinablePropeller> Fields();

protected:
    const char* PartName() const override { return "Skinable Propeller"; }
    SkinableRotating* mover() override;
    void CopySkin(bool bake) override;
    void Register(Level& level) override;

private:
    engine::Ref<SkinablePropeller> _skinable;
};

} // namespace Vexa
