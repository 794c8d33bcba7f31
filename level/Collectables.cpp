/*
 * Runs the life of items picked up in a level: idle turning, the collect animation, and the return
 * to the starting state on a level reset. Init records the resting pose once, Collect disables the
 * trigger and moves or hides the object, and OnLevelReset stops the animation before restoring the
 * pose. The banana adds a timed respawn on top of this, while the key has its own shorter version
 * of the cycle. Group materials are shared static state, so a change to one shows on the dummies
 * that use it. Animation callbacks hold Ref handles and test them before use, since the object may
 * be gone by then.
 */
#include "level/Collectables.h"

#include "level/LevelFieldKit.h"

#include "ui/ColorUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "level/Level.h"
#include "level/LevelTheme.h"
#include "level/ResourceHandler.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

/// Seconds of the whole collect flight and of each of its halves.
static constexpr float COLLECT_DURATION = 0.666f;
// Twice this must stay equal to COLLECT_DURATION: the rise fills 0 to 0.333 s, the fall 0.333 to
// 0.666 s, and the spin runs beside both.
static constexpr float COLLECT_HALF = 0.333f;

// Records the world position and rotation but the local scale, matching what OnLevelReset writes
// back. It has to run before the container is first moved, and container must be assigned by then,
// because the flag is set either way and the callers do not repeat the call.
void Collectable::Init() {
    if (container) {
        engine::Transform* t = container->GetTransform();
        initialPosition = t->GetPosition();
        initialRotation = t->GetRotation();
        initialScale = t->GetLocalScale();
    }
    initilized = true;
}

void Collectable::StopTweens() {
    tweenCollect.Kill();
}

// Builds the frame of the collect flight: origin at the target, axes from the camera. It is read
// again on each step, so the flight follows a moving target and a turning view. Without a target
// it returns false and leaves the outputs unset; without a camera the axes are those of the world.
bool Collectable::CollectFrame(Vector3& position, Quaternion& rotation) const {
    engine::Transform* target = vexaTarget.Get();
    if (!target) {
        return false;
    }
    position = target->GetPosition();
    engine::Camera* camera = cam.Get();
    rotation = camera ? Quaternion::LookRotation(camera->GetTransform()->Forward(), camera->GetTransform()->Up())
                      : Quaternion::Identity();
    return true;
}

void Collectable::PlaceInCollectFrame(Vector3 local) {
    Vector3 position;
    Quaternion rotation;
    if (container && CollectFrame(position, rotation)) {
        // With the target at (10, 0, 0) and no rotation, local (0, 2, 0) lands at (10, 2, 0). If
        // the target has gone, the container stays where it is.
        container->GetTransform()->SetPosition(position + rotation * local);
    }
}

void Collectable::Collect(bool instant) {
    // The flag and the trigger change before the early returns, so the item counts as collected
    // even without a container or animation.
    isCollected = true;
    if (trigger) {
        trigger->SetEnabled(false);
    }
    if (!container) {
        return;
    }
    if (instant) {
        container->SetActive(false);
        return;
    }
    Vector3 framePosition;
    Quaternion frameRotation;
    if (CollectFrame(framePosition, frameRotation)) {
        // The inverse of PlaceInCollectFrame, so the flight starts exactly where the item is:
        // target (10, 0, 0), item (12, 0, 1) and no rotation give (2, 0, 1).
        startPos = Quaternion::Inverse(frameRotation) * (container->GetTransform()->GetPosition() - framePosition);
    } else {
        // Without a target the position steps do nothing, and the item only spins and shrinks on
        // the spot before it is hidden.
        startPos = Vector3::Zero();
    }
    tweenCollect.Kill();
    engine::Ref<Collectable> self(this);
    // Taken once before the flight. The shrink step computes from this fixed value; reading the
    // current scale each time would compound the shrinking.
    const Vector3 scale = container->GetTransform()->GetLocalScale();
    auto rise = engine::Tweens::Value(0.0f, 1.0f, COLLECT_HALF, [self](float v) {
                    if (self) {
                        self->PlaceInCollectFrame(Vector3::Lerp(self->startPos, self->abovePos, v));
                    }
                }).SetEase(engine::Ease::OutQuad);
    // Starts at abovePos, where the rise ends, and finishes at the frame's origin, the target
    // itself.
    auto fall = engine::Tweens::Value(0.0f, 1.0f, COLLECT_HALF, [self](float v) {
                    if (self) {
                        self->PlaceInCollectFrame(Vector3::Lerp(self->abovePos, Vector3::Zero(), v));
                    }
                }).SetEase(engine::Ease::InQuad);
    auto shrink = engine::Tweens::Value(0.0f, 1.0f, COLLECT_HALF, [self, scale](float v) {
                      if (self && self->container) {
                          // Ends at half size: v = 1 gives a factor of 0.5.
                          self->container->GetTransform()->SetLocalScale(scale * (1.0f - 0.5f * v));
                      }
                  }).SetEase(engine::Ease::InSine);
    // The tween's value is ignored; it serves only as a timer that runs a step per update. A
    // collectRotateSpeed of 300 adds up to a turn of about 200 over the flight.
    auto spin = engine::Tweens::Value(0.0f, 1.0f, COLLECT_DURATION, [self](float) {
                    if (self && self->container) {
                        self->container->GetTransform()->Rotate(Vector3::Forward(),
                                                                engine::Time::DeltaTime() * self->collectRotateSpeed);
                    }
                }).SetEase(engine::Ease::Linear);
    tweenCollect = engine::Tweens::CreateSequence();
    // The order of the calls sets the timing: fall follows rise, shrink joins fall, spin is placed
    // at time 0, and hiding comes last. Moving Join before the fall would make the item shrink
    // during the rise.
    tweenCollect.Append(rise).Append(fall).Join(shrink).Insert(0.0f, spin).AppendCallback([self] {
        if (self && self->container) {
            self->container->SetActive(false);
        }
    });
}

void Collectable::OnUpdate() {
    // Stops once collected because the flight brings its own spin; otherwise the two turns would
    // add up.
    if (!isCollected && container) {
        container->GetTransform()->Rotate(Vector3::Forward(), engine::Time::DeltaTime() * rotateSpeed);
    }
}

void Collectable::OnDisable() {
    StopTweens();
}

void Collectable::OnLevelReset() {
    // If nothing has recorded the pose yet, the current one is taken as the resting pose.
    // Restoring without this would write unrecorded values into the transform.
    if (!initilized) {
        Init();
    }
    // Must precede the restore below, or a running flight would move and shrink the item again on
    // its next step.
    StopTweens();
    if (container) {
        container->SetActive(true);
        container->GetTransform()->SetPositionAndRotation(initialPosition, initialRotation);
        container->GetTransform()->SetLocalScale(initialScale);
    }
    if (trigger) {
        // Turns the trigger on whatever OnLevelEnablePhysics set before, so a caller that wants it
        // off has to disable it after the reset.
        trigger->SetEnabled(true);
    }
    isCollected = false;
}

void Collectable::OnLevelEnablePhysics(bool state) {
    // This call may come before the first reset, so it records the pose as well; whichever of the
    // two runs first does the work.
    if (!initilized) {
        Init();
    }
    if (trigger) {
        trigger->SetEnabled(state);
    }
}

void Collectable::OnLevelThemeChanged(LevelTheme* theme) {
    // Only coins take the theme's material. Other types, and themes without a main coin material,
    // leave the item as it is.
    if (theme && type == CollectableTypes::coin && theme->coin.main) {
        SetMaterials({theme->coin.main});
    }
}

void CollectableCoin::SetMaterials(const std::vector<MaterialRef>& materials) {
    // A renderer stored with the item wins; otherwise the child named "Coin_Flat" is looked up and
    // remembered. If it is not found, the materials are dropped and the next call searches again.
    if (!coinRendered && container) {
        if (engine::Transform* flat = container->GetTransform()->Find("Coin_Flat")) {
            coinRendered = flat->GetComponent<engine::Renderer>();
        }
    }
    if (coinRendered) {
        coinRendered->SetSharedMaterials(materials);
    }
}

// --- Banana -------------------------------------------------------------------------------------------------------

void CollectableBanana::OnLevelInit() {
    if (bananaObject) {
        // Must run before the first OnLevelReset, which writes this scale back to the banana
        // object.
        bananaInitialScale = bananaObject->GetTransform()->GetLocalScale();
    }
}

void CollectableBanana::OnLevelReset() {
    if (bananaObject) {
        // The respawn tween is not kept in a handle; it is found through the target set on it in
        // OnUpdate. It has to end before the scale is restored, or it would overwrite that scale.
        engine::Tweens::Kill(bananaObject);
        bananaObject->GetTransform()->SetLocalScale(bananaInitialScale);
    }
    Collectable::OnLevelReset();
}

void CollectableBanana::Collect(bool instant) {
    // Starts the respawn countdown, also for an instant collect.
    collectTime = engine::Time::TimeSinceStart();
    Collectable::Collect(instant);
}

void CollectableBanana::OnUpdate() {
    if (!isCollected && container) {
        // The angle comes from the absolute time rather than from per-frame steps, so bananas of
        // equal speed turn in unison. A rotateSpeed of 90 gives 180 degrees at 2 s. This replaces
        // the local rotation completely, including the one a reset restored.
        container->GetTransform()->SetLocalRotation(
            Quaternion::AngleAxis(engine::Time::TimeSinceStart() * rotateSpeed, Vector3::Forward()));
    }
    // Collected at 12 s with an interval of 5, the banana returns on the first update after 17 s.
    if (isCollected && engine::Time::TimeSinceStart() - collectTime > respawnInterval) {
        // Clears isCollected, so this branch does not run again on the next update, and shows the
        // container with its trigger on.
        OnLevelReset();
        if (bananaObject) {
            engine::Transform* t = bananaObject->GetTransform();
            // Set to zero at once, after the reset has put back the full size, so that the banana
            // does not flash at full size before the tween's first step.
            t->SetLocalScale(Vector3::Zero());
            engine::Ref<engine::GameObject> object(bananaObject);
            engine::Tweens::Value(Vector3::Zero(), bananaInitialScale, COLLECT_DURATION,
                                  [object](Vector3 s) {
                                      if (object) {
                                          object->GetTransform()->SetLocalScale(s);
                                      }
                                  })
                .SetEase(engine::Ease::OutSine)
                .SetTarget(bananaObject);
        }
    }
}

// --- Dummy and container ------------------------------------------------------------------------------------------

void CollectableGroupsHelper::Init() {
    if (initialized) {
        return;
    }
    // Row i is the colour of group i, so a higher GROUP_COUNT needs another row here.
    static const engine::Color GROUP_COLORS[GROUP_COUNT] = {{1.0f, 0.8f, 0.1f, 1.0f},
                                                            {1.0f, 0.9f, 0.2f, 1.0f},
                                                            {0.3f, 0.8f, 1.0f, 1.0f},
                                                            {0.5f, 1.0f, 0.4f, 1.0f},
                                                            {1.0f, 0.4f, 0.7f, 1.0f}};
    materials.clear();
    for (int i = 0; i < GROUP_COUNT; ++i) {
        materials.push_back(MakeColorMaterial(GROUP_COLORS[i], "Standard", "CollectableGroup" + std::to_string(i)));
    }
    defaultMaterial = MakeColorMaterial({0.7f, 0.7f, 0.7f, 1.0f}, "Standard", "CollectableGroupDefault");
    initialized = true;
}

MaterialRef CollectableGroupsHelper::GetMaterialForGroup(int groupIndex) {
    // Creates the materials on first use, so callers need no set-up call. An index outside 0 to
    // GROUP_COUNT - 1 gets the default material.
    Init();
    if (groupIndex >= 0 && groupIndex < GROUP_COUNT) {
        return materials[static_cast<size_t>(groupIndex)];
    }
    return defaultMaterial;
}

void CollectableGroupsHelper::SetEnabled(int groupIndex, bool state) {
    MaterialRef material = GetMaterialForGroup(groupIndex);
    if (material) {
        // Changes the shared material itself, so dummies given it by SetAppearanceForGroup fade or
        // return together: alpha 1 when enabled, 0.2 when not.
        material->SetColor("_Color", ColorUtils::SetAlpha(material->GetColor("_Color"), state ? 1.0f : 0.2f));
    }
}

void CollectableGroupsHelper::EnableAll() {
    for (int i = 0; i < GROUP_COUNT; ++i) {
        SetEnabled(i, true);
    }
    // The loop covers only the numbered groups, so the entry for ALL_GROUPS is restored
    // separately.
    SetEnabled(ALL_GROUPS, true);
}

void CollectableDummy::SetAppearanceForGroup(CollectableGroups group) {
    if (renderer) {
        renderer->SetSharedMaterial(CollectableGroupsHelper::GetMaterialForGroup(group));
    }
}

bool CollectableContainer::LoadCollectable(CollectableTypes type) {
    Collectable* loaded = ResourceHandler::LoadCollectable(type);
    // On failure the current collectable stays in place. On success the pointer is replaced
    // without destroying the old object, so call DestroyCollectable first when swapping.
    if (!loaded) {
        return false;
    }
    collectable = loaded;
    loaded->SetLevel(level);
    engine::Transform* t = loaded->GetTransform();
    // Parented first so that the zero position, identity rotation and unit scale below are
    // relative to the container.
    t->SetParent(GetTransform(), false);
    t->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    t->SetLocalScale(Vector3::One());
    // Needs collectable to be set already. An empty material list leaves the loaded item's own
    // materials alone.
    RefreshMaterials();
    return true;
}

void CollectableContainer::RefreshMaterials() {
    if (collectable && !collectableMaterials.empty()) {
        collectable->SetMaterials(collectableMaterials);
    }
}

void CollectableContainer::DestroyCollectable(bool immediate) {
    if (!collectable) {
        engine::Log::Info("[CollectableContainer] CollectableContainer->DestroyCollectable: no collectable found");
        return;
    }
    // The immediate form removes the object within this call, the other defers it. The pointer is
    // cleared in both cases, so the container can be filled again straight away.
    if (immediate) {
        engine::Object::DestroyImmediate(collectable->GetGameObject());
    } else {
        engine::Object::Destroy(collectable->GetGameObject());
    }
    collectable = nullptr;
}

// --- Key ----------------------------------------------------------------------------------------------------------

void CollectableKey::Init() {
    // Scale is not recorded because the key's animation changes only its position. As with
    // Collectable, key must be assigned before this first runs.
    if (key) {
        initialPosition = key->GetTransform()->GetPosition();
        initialRotation = key->GetTransform()->GetRotation();
    }
    initilized = true;
}

void CollectableKey::StopTweens() {
    tweenMove.Kill();
}

void CollectableKey::Collect(bool instant) {
    isCollected = true;
    if (triggerCollider) {
        triggerCollider->SetEnabled(false);
    }
    if (!key) {
        return;
    }
    if (instant) {
        key->SetActive(false);
        return;
    }
    tweenMove.Kill();
    engine::Ref<engine::GameObject> object(key);
    const Vector3 from = key->GetTransform()->GetPosition();
    // Start and end are fixed world positions: a key at height 3 rises to 13 in 0.2 s and is then
    // hidden. Unlike the flight in Collectable, it follows no target.
    tweenMove = engine::Tweens::Value(from, from + Vector3(0.0f, 10.0f, 0.0f), 0.2f,
                                      [object](Vector3 p) {
                                          if (object) {
                                              object->GetTransform()->SetPosition(p);
                                          }
                                      })
                    .SetEase(engine::Ease::InSine)
                    .OnComplete([object] {
                        if (object) {
                            object->SetActive(false);
                        }
                    });
}

void CollectableKey::OnLevelReset() {
    if (!initilized) {
        Init();
    }
    // Ends the rise first; a tween still running would lift the key off its restored position and
    // then hide it.
    StopTweens();
    if (key) {
        key->SetActive(true);
        key->GetTransform()->SetPositionAndRotation(initialPosition, initialRotation);
    }
    if (triggerCollider) {
        triggerCollider->SetEnabled(true);
    }
    isCollected = false;
}

void CollectableKey::OnLevelEnablePhysics(bool state) {
    if (!initilized) {
        Init();
    }
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

// --- Stored fields ---

engine::FieldList<Collectable> Collectable::Fields() {
    // The strings are the names the stored data uses, so renaming one breaks the link to existing
    // levels. Run-time state such as isCollected and the recorded pose is left out because Collect
    // and Init produce it.
    return engine::FieldList<Collectable>("Collectable")
        .Base<LevelPart>()
        .Add("type", &Collectable::type)
        .Add("trigger", &Collectable::trigger)
        .Add("container", &Collectable::container)
        .Add("rotateSpeed", &Collectable::rotateSpeed)
        .Add("abovePos", &Collectable::abovePos)
        .Add("collectRotateSpeed", &Collectable::collectRotateSpeed);
}

engine::FieldList<CollectableCoin> CollectableCoin::Fields() {
    return engine::FieldList<CollectableCoin>("CollectableCoin")
        .Base<Collectable>()
        .Add("coinRendered", &CollectableCoin::coinRendered);
}

engine::FieldList<CollectableBanana> CollectableBanana::Fields() {
    return engine::FieldList<CollectableBanana>("CollectableBanana")
        .Base<Collectable>()
        .Add("respawnInterval", &CollectableBanana::respawnInterval)
        .Add("bananaObject", &CollectableBanana::bananaObject);
}

engine::FieldList<CollectableDummy> CollectableDummy::Fields() {
    return engine::FieldList<CollectableDummy>("CollectableDummy")
        .Base<Collectable>()
        .Add("renderer", &CollectableDummy::renderer);
}

engine::FieldList<CollectableEnergy> CollectableEnergy::Fields() {
    // Adds no fields of its own; the list exists to give the type its name and the inherited
    // fields.
    return engine::FieldList<CollectableEnergy>("CollectableEnergy").Base<Collectable>();
}

engine::FieldList<CollectableContainer> CollectableContainer::Fields() {
    // Has no base list, unlike the item types here. It is kept in a variable because the material
    // list is added by a separate helper that works on it.
    auto list = engine::FieldList<CollectableContainer>("CollectableContainer")
                    .Add("level", &CollectableContainer::level)
                    .Add("collectableGroup", &CollectableContainer::collectableGroup)
                    .Add("collectable", &CollectableContainer::collectable);
    levelfields::AddAsset(list, "collectableMaterials", &CollectableContainer::collectableMaterials);
    return list;
}

engine::FieldList<CollectableKey> CollectableKey::Fields() {
    return engine::FieldList<CollectableKey>("CollectableKey")
        .Base<LevelPart>()
        .Add("difficulty", &CollectableKey::difficulty)
        .Add("levelID", &CollectableKey::levelID)
        .Add("triggerCollider", &CollectableKey::triggerCollider)
        .Add("key", &CollectableKey::key)
        .Add("aniSpeedRotate", &CollectableKey::aniSpeedRotate);
}

} // namespace Vexa
