#pragma once
// Exchangeable looks of eight obstacle kinds. A skin is a template ("Prefabs/_Level/Skinable/<Prefix><Skin>", for
// example "WallBrickwall") hung under the obstacle, which fits itself to the obstacle's size; the obstacle keeps
// its own colliders and movement. Box, crate and wall are static; barrier, hammer and propeller turn on the timed
// clock; slider and spike travel a path.
#include "core/OrientedPoint.h"
#include "core/SkinTypes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "level/MaterialSets.h"
#include "level/MovingObject.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"

#include <string>
#include <vector>
#include <cstdint>

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
class Renderer;
class Rigidbody;
} // namespace engine

namespace Vexa {

/// Name of a skin value ("Brickwall"), "PlaceHolder" for 0.
const char* SkinName(SkinsBox skin);
const char* SkinName(SkinsCrate skin);
const char* SkinName(SkinsWall skin);
const char* SkinName(SkinsBarrier skin);
const char* SkinName(SkinsHammer skin);
const char* SkinName(SkinsPropeller skin);
const char* SkinName(SkinsSlider skin);
const char* SkinName(SkinsSpike skin);

/// Loads, replaces and destroys the skin instance of one obstacle.
class SkinHandler : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinHandler> Fields();
    std::string skinName;
    engine::GameObject* loadedSkin = nullptr;

    /// Keeps an instance of the same name (re-layered), else replaces it by a new copy of skinName.
    void UpdateSkin();
    void DestroySkin(bool immediate);
};

/// The next skin after the current one cycling over 1 .. count - 1, or a random one of them; never PlaceHolder.
int NextSkinValue(int current, int count, bool random);

/// Common members of the skinable obstacles.
class Skinable {
public:
    virtual ~Skinable() = default;
    bool skinLocked = false;
    SkinHandler* skinable(engine::Component& owner);

protected:
    SkinHandler* _skinable = nullptr;
};

class SkinableBox : public LevelPart, public Skinable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableBox> Fields();
    static constexpr const char* skinNamePrefix = "Box";
    SkinsBox skin = SkinsBox::PlaceHolder;
    float size = 1.0f;
    void UpdateSkin();
    void SetSkin(SkinsBox value) { skin = value, UpdateSkin(); }
    SkinsBox GetNextSkin(bool random) const;
    void DestroySkin(bool immediate) { skinable(*this)->DestroySkin(immediate); }
    void OnLevelInit() override;
};

class SkinableCrate : public LevelPart, public Skinable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableCrate> Fields();
    static constexpr const char* skinNamePrefix = "Crate";
    SkinsCrate skin = SkinsCrate::PlaceHolder;
    engine::Vector2 size{1.0f, 1.0f};
    void UpdateSkin();
    void SetSkin(SkinsCrate value) { skin = value, UpdateSkin(); }
    SkinsCrate GetNextSkin(bool random) const;
    void OnLevelInit() override;
};

class SkinableWall : public LevelPart, public Skinable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableWall> Fields();
    static constexpr const char* skinNamePrefix = "Wall";
    SkinsWall skin = SkinsWall::PlaceHolder;
    float size = 1.0f;
    void UpdateSkin();
    void SetSkin(SkinsWall value) { skin = value, UpdateSkin(); }
    SkinsWall GetNextSkin(bool random) const;
    void OnLevelInit() override;
};

/// Base of the three turning skinables: the hammer's clock mapped to a rotation about the up axis.
class SkinableRotating : public MovingObject, public Skinable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableRotating> Fields();
    bool initialized = false;
    engine::Rigidbody* rigidbody = nullptr;
    engine::Quaternion initialRotation;
    /// Degrees.
    float rotationAngle = 90.0f;
    std::vector<engine::Collider*> colliders;

    void Initialize();
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void UpdateObject(float t, int32_t direction) override;
    /// The angle for eased progress v and a direction, degrees.
    virtual float AngleFor(float v, int32_t direction) const;
};

class SkinableBarrier : public SkinableRotating {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableBarrier> Fields();
    static constexpr const char* skinNamePrefix = "Barrier";
    SkinsBarrier skin = SkinsBarrier::PlaceHolder;
    float length = 2.0f;
    float scale = 1.0f;
    void UpdateSkin();
    SkinsBarrier GetNextSkin(bool random) const;
    void OnLevelInit() override;
    float AngleFor(float v, int32_t direction) const override;
};

class SkinableHammer : public SkinableRotating {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableHammer> Fields();
    static constexpr const char* skinNamePrefix = "Hammer";
    SkinsHammer skin = SkinsHammer::PlaceHolder;
    float lenght = 2.0f;
    float headSize = 1.0f;
    void UpdateSkin();
    SkinsHammer GetNextSkin(bool random) const;
    void OnLevelInit() override;
};

class SkinablePropeller : public SkinableRotating {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinablePropeller> Fields();
    static constexpr const char* skinNamePrefix = "Propeller";
    SkinsPropeller skin = SkinsPropeller::PlaceHolder;
    int32_t bladesCount = 1;
    float length = 2.0f;
    float hubSize = 1.0f;
    void UpdateSkin();
    SkinsPropeller GetNextSkin(bool random) const;
    void OnLevelInit() override;
};

/// Base of the two path skinables: the moving platform's path mapping.
class SkinablePathMover : public MovingObject, public Skinable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinablePathMover> Fields();
    engine::Rigidbody* rigidbody = nullptr;
    std::vector<OrientedPoint> path;
    OrientedPoint levelLocation;
    void OnLevelInit() override;
    void UpdateObject(float t, int32_t direction) override;
};

class SkinableSlider : public SkinablePathMover {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableSlider> Fields();
    static constexpr const char* skinNamePrefix = "Slider";
    SkinsSlider skin = SkinsSlider::PlaceHolder;
    float size = 1.0f;
    void UpdateSkin();
    SkinsSlider GetNextSkin(bool random) const;
    void OnLevelInit() override;
};

class SkinableSpike : public SkinablePathMover {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinableSpike> Fields();
    static constexpr const char* skinNamePrefix = "Spike";
    SkinsSpike skin = SkinsSpike::PlaceHolder;
    float size = 1.0f;
    engine::Vector4 clipPlane;
    void UpdateSkin();
    SkinsSpike GetNextSkin(bool random) const;
    /// The plane of the first path pose (its forward axis as normal); zero for an empty path.
    engine::Vector4 GetClipPlane() const;
    void OnLevelInit() override;
};

// --- Sizing scripts of the skin templates ---

/// Resets its own local pose (and scale) before sizing.
void ResetSkinTransform(engine::Component& skin, bool resetScale = true);

class SkinBox : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinBox> Fields();
    void SetSize(float size);
};
class SkinSlider : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinSlider> Fields();
    void SetSize(float size);
};
class SkinSliderSawblade : public SkinSlider {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinSliderSawblade> Fields();
    engine::Transform* blade = nullptr;
    /// Degrees per second.
    float speed = 360.0f;
    void Update() override;
};
class SkinSpike : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinSpike> Fields();
    engine::Vector4 clipPlane;
    engine::Renderer* clippingRenderer = nullptr;
    MaterialRef material;
    void SetSize(float size);
    void SetClipPlane(engine::Vector4 plane);
};
class SkinCrate : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinCrate> Fields();
    engine::Vector2 initialSize{1.0f, 1.0f};
    /// The largest uniform scale that fits inside size.
    void SetSize(engine::Vector2 size);
};
class SkinWall : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWall> Fields();
    engine::Vector2 initialSize{1.0f, 1.0f};
    virtual void SetSize(float size);
};
/// Shared part of the walls that fit their pieces to the wall: the box collider made the wall's size long and, while
/// the game runs, the tiled piece's own copy of its material (made on first use).
class SkinWallFitted : public SkinWall {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallFitted> Fields();
    MaterialRef material;
    engine::BoxCollider* theCollider = nullptr;
};
/// Shared part of the walls with two end pieces: S = initialSidesSize, M = initialMiddleSize (the middle's length
/// at scale one) and m = size - 2S; the middle is scaled m / M and its texture tiled size / (M + 2S) times.
class SkinWallWithEnds : public SkinWallFitted {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallWithEnds> Fields();
    /// Metres.
    float initialSidesSize = 0.35f;
    /// Metres.
    float initialMiddleSize = 2.0f;
};
/// A brick wall: the end pillars stand at -m/2 and m/2, each model reaching S outwards from its pivot.
class SkinWallBrickwall : public SkinWallWithEnds {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallBrickwall> Fields();
    engine::GameObject* wallMiddle = nullptr;
    engine::GameObject* wallLeft = nullptr;
    engine::GameObject* wallRight = nullptr;
    void SetSize(float size) override;
};
/// A fence: the end posts are modelled where they stand on a wall of size M + 2S and moved in by (M - m) / 2.
class SkinWallFence : public SkinWallWithEnds {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallFence> Fields();
    SkinWallFence() { initialSidesSize = 0.5f; }
    engine::GameObject* middle = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    void SetSize(float size) override;
};
class SkinWallWoodFence : public SkinWallFence {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallWoodFence> Fields();
};
class SkinWallMetalFence : public SkinWallFence {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallMetalFence> Fields();
};
/// A road block: one block of even cross-section stretched to size / initialSize.x, its texture tiled as often.
class SkinWallRoadblock : public SkinWallFitted {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinWallRoadblock> Fields();
    engine::GameObject* block = nullptr;
    void SetSize(float size) override;
};
class SkinBarrier : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinBarrier> Fields();
    engine::GameObject* barrier = nullptr;
    virtual void SetSize(float scale, float lenght);
};
class SkinBarrierSpike : public SkinBarrier {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinBarrierSpike> Fields();
    engine::CapsuleCollider* theCollider = nullptr;
    engine::GameObject* hub = nullptr;
    engine::GameObject* spike0 = nullptr;
    std::vector<engine::GameObject*> spikes;
    float spike0Pos = 0.75f;
    float spikeLength = 0.5f;
    void SetSize(float scale, float lenght) override;
};
class SkinHammer : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinHammer> Fields();
    engine::GameObject* handle = nullptr;
    engine::GameObject* head = nullptr;
    virtual void SetSize(float lenght, float headSize);
};
class SkinPropeller : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SkinPropeller> Fields();
    std::vector<engine::GameObject*> blades;
    engine::GameObject* hub = nullptr;
    virtual void SetSize(int bladesCount, float length, float hubSize);
};

} // namespace Vexa
