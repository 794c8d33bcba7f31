#pragma once
// Pickups the ball collects by rolling through them: coins, bananas and keys. Level templates hold placeholders
// (CollectableContainer) in five groups; before a level initialises, the mode says which groups are shown and as
// what, and at init the level fills those placeholders and removes the others. A collected pickup flies to a point
// above the ball, then into it, shrinking, and is hidden; a level reset puts it back.
#include "core/CollectableTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>

namespace engine {
class Camera;
class Collider;
class Renderer;
} // namespace engine

namespace Vexa {

/// A pickup.
class Collectable : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Collectable> Fields();
    CollectableTypes type = CollectableTypes::unknown;
    /// The trigger, tagged "Collectable".
    engine::Collider* trigger = nullptr;
    /// The visible part that spins and flies.
    engine::GameObject* container = nullptr;
    engine::Ref<engine::Camera> cam;
    /// The collecting ball's transform.
    engine::Ref<engine::Transform> vexaTarget;
    /// Idle spin, degrees per second.
    float rotateSpeed = 90.0f;
    bool isCollected = false;
    bool initilized = false;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    engine::Sequence tweenCollect;
    engine::Vector3 startPos;
    engine::Vector3 abovePos{0.0f, 2.0f, 0.0f};
    /// Spin while flying, degrees per second.
    float collectRotateSpeed = 720.0f;

    /// Marks collected, trigger off; hides at once when instant, else plays the flight.
    virtual void Collect(bool instant);
    /// The per-frame work (the idle spin).
    virtual void OnUpdate();
    virtual void SetAppearanceForGroup(CollectableGroups group) {}
    virtual void SetMaterials(const std::vector<MaterialRef>& materials) {}
    void StopTweens();
    /// Notes the container's world pose and scale.
    void Init();

    void Update() override { OnUpdate(); }
    void OnDisable() override;
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelThemeChanged(LevelTheme* theme) override;

protected:
    /// The collect frame: at the ball, looking along the camera's forward with its up.
    bool CollectFrame(engine::Vector3& position, engine::Quaternion& rotation) const;
    void PlaceInCollectFrame(engine::Vector3 local);
};

/// A coin; its flat face takes the placeholder's or the theme's material.
class CollectableCoin : public Collectable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CollectableCoin> Fields();
    engine::Renderer* coinRendered = nullptr;
    void SetMaterials(const std::vector<MaterialRef>& materials) override;
};

/// A banana: spins by the clock, all in step, and pops back after respawnInterval seconds.
class CollectableBanana : public Collectable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CollectableBanana> Fields();
    /// Seconds after a collect before the banana returns.
    float respawnInterval = 1000.0f;
    float collectTime = 0.0f;
    engine::GameObject* bananaObject = nullptr;
    engine::Vector3 bananaInitialScale{1.0f, 1.0f, 1.0f};

    void Collect(bool instant) override;
    void OnUpdate() override;
    void OnLevelInit() override;
    void OnLevelReset() override;
};

/// One tint material per collectable group for the placeholders; anything outside groups 0 to 4 (999 stands for
/// "every group", negative for none) gets the default material. Shared: enabling or disabling a group changes
/// every placeholder of it.
class CollectableGroupsHelper {
public:
    /// Number of collectable groups with a material of their own.
    static constexpr int GROUP_COUNT = 5;
    /// Index that reaches the default material through SetEnabled.
    static constexpr int ALL_GROUPS = 999;

    static inline bool initialized = false;
    static inline MaterialRef defaultMaterial;
    static inline std::vector<MaterialRef> materials;

    /// Makes the group materials once.
    static void Init();
    /// The group's material; the default one for any index outside 0 to 4.
    static MaterialRef GetMaterialForGroup(int groupIndex);
    static MaterialRef GetMaterialForGroup(CollectableGroups group) {
        return GetMaterialForGroup(static_cast<int>(group));
    }
    /// Group's material at full opacity when enabled, at alpha 0.2 when not; keeps its colour.
    static void SetEnabled(int groupIndex, bool state);
    static void SetEnabled(CollectableGroups group, bool state) { SetEnabled(static_cast<int>(group), state); }
    /// Every group and the default material at full opacity.
    static void EnableAll();
};

/// A placeholder-looking pickup coloured by its group.
class CollectableDummy : public Collectable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CollectableDummy> Fields();
    engine::Renderer* renderer = nullptr;
    void SetAppearanceForGroup(CollectableGroups group) override;
};

/// An energy pickup; behaves as the base.
class CollectableEnergy : public Collectable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CollectableEnergy> Fields();
};

/// A pickup placeholder.
class CollectableContainer : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CollectableContainer> Fields();
    Level* level = nullptr;
    CollectableGroups collectableGroup = CollectableGroups::Group0;
    Collectable* collectable = nullptr;
    std::vector<MaterialRef> collectableMaterials;

    /// Loads a pickup of the kind under the placeholder, linked to its level; false when the kind has no template.
    bool LoadCollectable(CollectableTypes type);
    void RefreshMaterials();
    void DestroyCollectable(bool immediate);
};

/// A key of a level.
class CollectableKey : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CollectableKey> Fields();
    int difficulty = 0;
    int levelID = 0;
    /// The trigger, tagged "LevelKey".
    engine::Collider* triggerCollider = nullptr;
    engine::GameObject* key = nullptr;
    float aniSpeedRotate = 1.0f;
    bool isCollected = false;
    bool initilized = false;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::Tween tweenMove;

    /// Marks collected, trigger off; hides at once when instant, else flies 10 up in 0.2 s and hides.
    void Collect(bool instant);
    void StopTweens();
    void Init();
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
};

} // namespace Vexa
