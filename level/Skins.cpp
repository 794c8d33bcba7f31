/*
 * Gives level obstacles their visible model and fits that model to the obstacle's settings. An
 * obstacle joins its prefix and the name of its skin value, its SkinHandler swaps the loaded model
 * if that name changed, and the sizing script found on the model is then given the obstacle's
 * dimensions. The handler's loadedSkin is the shared link: when it is null, sizing is skipped.
 * Moving obstacles also turn or travel from a pose captured at level init or reset, so that
 * capture has to come before UpdateObject. The field lists at the end name the members that are
 * stored for the types.
 */
#include "level/Skins.h"

#include "level/LevelFieldKit.h"

#include "core/GameConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/Movers.h"
#include "level/ResourceHandler.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

// The names become the tail of the resource name built in LoadSkin, so their order has to match
// the enum's values. Clamping keeps an out-of-range stored value inside the table: 7 gives
// "Safebox" and -1 gives "PlaceHolder". The overloads below work the same way, each with its own
// upper bound.
const char* SkinName(SkinsBox s) {
    static const char* const N[] = {"PlaceHolder", "Case", "Cardbox", "Safebox"};
    return N[std::clamp(static_cast<int>(s), 0, 3)];
}
const char* SkinName(SkinsCrate s) {
    static const char* const N[] = {"PlaceHolder", "Sofa", "Bookcase", "Tire"};
    return N[std::clamp(static_cast<int>(s), 0, 3)];
}
// Five names here, so the upper bound is 4; a name added to a table needs its bound raised too, or
// the clamp hides it.
const char* SkinName(SkinsWall s) {
    static const char* const N[] = {"PlaceHolder", "Brickwall", "WoodFence", "MetalFence", "Roadblock"};
    return N[std::clamp(static_cast<int>(s), 0, 4)];
}
const char* SkinName(SkinsBarrier s) {
    static const char* const N[] = {"PlaceHolder", "Spike", "BaseballBat"};
    return N[std::clamp(static_cast<int>(s), 0, 2)];
}
const char* SkinName(SkinsHammer s) {
    static const char* const N[] = {"PlaceHolder", "Mace", "Nordic", "Toy"};
    return N[std::clamp(static_cast<int>(s), 0, 3)];
}
const char* SkinName(SkinsPropeller s) {
    static const char* const N[] = {"PlaceHolder", "Sweeper", "Sausage", "TreeLog"};
    return N[std::clamp(static_cast<int>(s), 0, 3)];
}
const char* SkinName(SkinsSlider s) {
    static const char* const N[] = {"PlaceHolder", "Sawblade", "SunDisk", "NinjaStar"};
    return N[std::clamp(static_cast<int>(s), 0, 3)];
}
const char* SkinName(SkinsSpike s) {
    static const char* const N[] = {"PlaceHolder", "Pillar", "Roadcone"};
    return N[std::clamp(static_cast<int>(s), 0, 2)];
}

namespace {
// Visits the object and its descendants depth first, so child pieces of a model end up on the same
// layer as its root.
void SetLayerRecursive(engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    for (engine::GameObject* child : object->Children()) {
        SetLayerRecursive(child, layer);
    }
}

// Gives null when there is no handler, no loaded skin or no T on the skin's root object, so
// callers need just one test before sizing.
template <class T> T* SkinScript(SkinHandler* handler) {
    return handler && handler->loadedSkin ? handler->loadedSkin->GetComponent<T>() : nullptr;
}
} // namespace

// --- SkinHandler --------------------------------------------------------------------------------------------------

void SkinHandler::UpdateSkin() {
    // A negative layer number is replaced by layer 0 before it reaches SetLayer.
    const int obstacle = std::max(0, Layers::Obstacle());
    // The loaded object's own name decides whether it can stay, so renaming that object makes the
    // next call load the skin again. A skin that stays still gets its layer set afresh.
    if (loadedSkin && loadedSkin->GetName() == skinName) {
        SetLayerRecursive(loadedSkin, obstacle);
        return;
    }
    if (loadedSkin) {
        if (LevelPart::isPlaying) {
            engine::Object::Destroy(loadedSkin);
        } else {
            engine::Object::DestroyImmediate(loadedSkin);
        }
        // Cleared before loading, so if the load below gives nothing the handler holds null and
        // not a pointer to the destroyed object. The old skin is gone by then; a failed load does
        // not bring it back.
        loadedSkin = nullptr;
    }
    engine::GameObject* skin = ResourceHandler::LoadSkinableItemSkin(skinName);
    if (!skin) {
        return;
    }
    loadedSkin = skin;
    skin->GetTransform()->SetParent(GetTransform(), false);
    SetLayerRecursive(skin, obstacle);
}

// The caller picks the kind of destruction here, whereas UpdateSkin picks it from isPlaying. With
// no skin loaded it just logs, so a second call does no harm. skinName is kept, so a later
// UpdateSkin loads the same skin again.
void SkinHandler::DestroySkin(bool immediate) {
    if (!loadedSkin) {
        engine::Log::Info("[SkinHandler] SkinHandler->DestroySkin: no skin found for ", GetGameObject()->GetName());
        return;
    }
    if (immediate) {
        engine::Object::DestroyImmediate(loadedSkin);
    } else {
        engine::Object::Destroy(loadedSkin);
    }
    loadedSkin = nullptr;
}

// Picks a value that skips 0, the placeholder. In order, with a count of 4, 0 gives 1, 1 gives 2,
// 2 gives 3, and 3 wraps round to 1. With a count of 2 the answer is 1 whatever the current value.
int NextSkinValue(int current, int count, bool random) {
    // Nothing but the placeholder exists here; returning early also keeps the modulo below from
    // dividing by zero when count is 1.
    if (count <= 1) {
        return 0;
    }
    if (random) {
        return engine::Random::Range(1, count);
    }
    return (current % (count - 1)) + 1;
}

// Finds or adds the handler on the owner's game object at the first call and keeps the pointer.
// Later calls return that pointer whatever owner they pass, so an obstacle should pass itself, as
// LoadSkin does.
SkinHandler* Skinable::skinable(engine::Component& owner) {
    if (!_skinable) {
        _skinable = owner.GetGameObject()->GetOrAddComponent<SkinHandler>();
    }
    return _skinable;
}

// --- The skinable obstacles ---------------------------------------------------------------------------------------

#define VEXA_SKIN_NEXT(Class, Enum)                                                                                    \
    Enum Class::GetNextSkin(bool random) const {                                                                       \
        return static_cast<Enum>(NextSkinValue(static_cast<int>(skin), SkinValueCount<Enum>(), random));               \
    }

// Each line defines a GetNextSkin that only computes the next value. The method is const and
// leaves skin unchanged, so a caller has to assign the result and call UpdateSkin to see it.
VEXA_SKIN_NEXT(SkinableBox, SkinsBox)
VEXA_SKIN_NEXT(SkinableCrate, SkinsCrate)
VEXA_SKIN_NEXT(SkinableWall, SkinsWall)
VEXA_SKIN_NEXT(SkinableBarrier, SkinsBarrier)
VEXA_SKIN_NEXT(SkinableHammer, SkinsHammer)
VEXA_SKIN_NEXT(SkinablePropeller, SkinsPropeller)
VEXA_SKIN_NEXT(SkinableSlider, SkinsSlider)
VEXA_SKIN_NEXT(SkinableSpike, SkinsSpike)
#undef VEXA_SKIN_NEXT

namespace {
// The name has to be set before UpdateSkin, which compares it with the loaded object. The returned
// handler may hold no skin if the load gave nothing, which is why callers pass it through
// SkinScript.
template <class Owner> SkinHandler* LoadSkin(Owner& owner, const char* prefix, const char* name) {
    SkinHandler* handler = owner.skinable(owner);
    handler->skinName = std::string(prefix) + name;
    handler->UpdateSkin();
    return handler;
}
} // namespace

// Sizing runs even when the skin was already loaded, so calling this after changing just size is
// enough to refit the model.
void SkinableBox::UpdateSkin() {
    if (auto* s = SkinScript<SkinBox>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(size);
    }
}
// Only a locked skin is applied at level init; with skinLocked false the obstacle keeps whatever
// it has at this point. The other obstacles follow the same rule.
void SkinableBox::OnLevelInit() {
    if (skinLocked) {
        UpdateSkin();
    }
}

// Here size has two components; SkinCrate fits the model inside them without distorting it.
void SkinableCrate::UpdateSkin() {
    if (auto* s = SkinScript<SkinCrate>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(size);
    }
}
void SkinableCrate::OnLevelInit() {
    if (skinLocked) {
        UpdateSkin();
    }
}

// The wall's size is a single length, which the wall scripts apply along x.
void SkinableWall::UpdateSkin() {
    if (auto* s = SkinScript<SkinWall>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(size);
    }
}
void SkinableWall::OnLevelInit() {
    if (skinLocked) {
        UpdateSkin();
    }
}

// Captures the rest rotation and the colliders once. The flag matters: a second capture in the
// middle of a swing would take the turned pose as the new rest pose. The colliders found here
// replace any that were stored in the list.
void SkinableRotating::Initialize() {
    if (initialized) {
        return;
    }
    colliders = GetComponents<engine::Collider>();
    initialRotation = GetTransform()->GetRotation();
    initialized = true;
}

// Initialize goes first, so the rest rotation is recorded before the base class reset runs.
void SkinableRotating::OnLevelReset() {
    Initialize();
    MovingObject::OnLevelReset();
}

// May be called before any reset, so it initializes too; otherwise the list could lack this
// object's colliders.
void SkinableRotating::OnLevelEnablePhysics(bool state) {
    Initialize();
    for (engine::Collider* c : colliders) {
        c->SetEnabled(state);
    }
}

// Swings evenly about the rest pose. With rotationAngle 45 and direction 1, v of 0, 0.5 and 1
// gives 45, 0 and -45 degrees; direction -1 gives -45, 0 and 45. One leg therefore ends at the
// angle where the opposite one starts.
float SkinableRotating::AngleFor(float v, int32_t direction) const {
    return rotationAngle * static_cast<float>(direction) * (1.0f - 2.0f * v);
}

// Builds the rotation from initialRotation every time and not from the current pose, so rounding
// errors don't add up. Multiplying on the right turns the object about its own up axis, even if it
// was placed tilted. Initialize must have run before this.
void SkinableRotating::UpdateObject(float t, int32_t direction) {
    const float angle = AngleFor(EasedProgress(t, direction), direction);
    const Quaternion rotation = initialRotation * Quaternion::AngleAxis(angle, Vector3::Up());
    // With a body assigned, the turn goes through the physics body; the transform is set directly
    // only without one.
    if (rigidbody) {
        rigidbody->MoveRotation(rotation);
    } else {
        GetTransform()->SetRotation(rotation);
    }
}

// Opens from the rest pose to one side instead of swinging about it. With rotationAngle 90, v of
// 0.25 gives 22.5 degrees going forward and 67.5 on the way back, so the return leg starts where
// the forward one ended.
float SkinableBarrier::AngleFor(float v, int32_t direction) const {
    return direction > 0 ? rotationAngle * v : rotationAngle * (1.0f - v);
}

// Passes scale first and length second, the order SkinBarrier::SetSize expects; both are plain
// numbers, so a swap would still compile.
void SkinableBarrier::UpdateSkin() {
    if (auto* s = SkinScript<SkinBarrier>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(scale, length);
    }
}
void SkinableBarrier::OnLevelInit() {
    if (skinLocked) {
        UpdateSkin();
    }
}

void SkinableHammer::UpdateSkin() {
    if (auto* s = SkinScript<SkinHammer>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(lenght, headSize);
    }
}
void SkinableHammer::OnLevelInit() {
    if (skinLocked) {
        UpdateSkin();
    }
}

// bladesCount is passed unchecked; SkinPropeller::SetSize limits it to between 1 and 10.
void SkinablePropeller::UpdateSkin() {
    if (auto* s = SkinScript<SkinPropeller>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(bladesCount, length, hubSize);
    }
}
void SkinablePropeller::OnLevelInit() {
    if (skinLocked) {
        UpdateSkin();
    }
}

// Path points are relative to the parent, so its world pose is recorded here for turning them into
// world poses. The copy is not refreshed when the parent moves later; that takes another
// OnLevelInit. Without a parent, OrientedPoint::zero() stands in.
void SkinablePathMover::OnLevelInit() {
    engine::Transform* parent = GetTransform()->GetParent();
    levelLocation = parent ? OrientedPoint(parent->GetPosition(), parent->GetRotation()) : OrientedPoint::zero();
}

void SkinablePathMover::UpdateObject(float t, int32_t direction) {
    float v = EasedProgress(t, direction);
    // The way back runs over the same path reversed: an eased progress of 0.25 becomes 0.75.
    if (direction <= 0) {
        v = 1.0f - v;
    }
    const OrientedPoint target = levelLocation.TransformOrientedPoint(PathPose(path, v));
    if (rigidbody) {
        rigidbody->MovePosition(target.position);
        rigidbody->MoveRotation(target.rotation);
    } else {
        GetTransform()->SetPositionAndRotation(target.position, target.rotation);
    }
}

void SkinableSlider::UpdateSkin() {
    if (auto* s = SkinScript<SkinSlider>(LoadSkin(*this, skinNamePrefix, SkinName(skin)))) {
        s->SetSize(size);
    }
}
// The base call comes first to record levelLocation, which UpdateObject needs whether or not the
// skin is locked.
void SkinableSlider::OnLevelInit() {
    SkinablePathMover::OnLevelInit();
    if (skinLocked) {
        UpdateSkin();
    }
}

// Makes a world-space plane through the first path point, facing along that point's forward
// direction. The fourth component is minus the dot product of normal and point, so points on the
// plane give zero: normal (0, 0, 1) at (0, 0, 3) gives (0, 0, 1, -3). Relies on levelLocation, so
// SkinablePathMover::OnLevelInit must run first. An empty path gives a default Vector4.
engine::Vector4 SkinableSpike::GetClipPlane() const {
    if (path.empty()) {
        return engine::Vector4();
    }
    const OrientedPoint p = levelLocation.TransformOrientedPoint(path.front());
    const Vector3 n = p.forward();
    return engine::Vector4(n.x, n.y, n.z, -Vector3::Dot(n, p.position));
}

void SkinableSpike::UpdateSkin() {
    SkinHandler* handler = LoadSkin(*this, skinNamePrefix, SkinName(skin));
    if (auto* s = SkinScript<SkinSpike>(handler)) {
        s->SetSize(size);
        // A newly loaded model knows nothing of the plane, so the one kept from OnLevelInit is
        // handed over again after every skin update during play.
        if (isPlaying) {
            s->SetClipPlane(clipPlane);
        }
    }
}

// The order matters: the base call sets levelLocation, the plane is computed from it, and
// UpdateSkin then passes that plane on.
void SkinableSpike::OnLevelInit() {
    SkinablePathMover::OnLevelInit();
    if (isPlaying) {
        clipPlane = GetClipPlane();
        // Reads _skinable directly, so an obstacle without a handler doesn't get one here. This
        // reaches a skin that is already loaded even when it isn't locked and UpdateSkin won't run
        // below.
        if (auto* s = SkinScript<SkinSpike>(_skinable)) {
            s->SetClipPlane(clipPlane);
        }
    }
    if (skinLocked) {
        UpdateSkin();
    }
}

// --- Sizing scripts -----------------------------------------------------------------------------------------------

void ResetSkinTransform(engine::Component& skin, bool resetScale) {
    // Only the root's transform is reset; child pieces are placed by the sizing scripts
    // themselves.
    engine::Transform* t = skin.GetTransform();
    t->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    if (resetScale) {
        t->SetLocalScale(Vector3::One());
    }
}

void SkinBox::SetSize(float size) {
    ResetSkinTransform(*this);
    GetTransform()->SetLocalScale(Vector3(size, size, size));
}

void SkinSlider::SetSize(float size) {
    ResetSkinTransform(*this);
    GetTransform()->SetLocalScale(Vector3(size, size, size));
}

// Multiplying by the frame time makes speed an angle per second, independent of the frame rate.
// The blade turns about its own x axis, so it keeps spinning correctly while the slider moves.
void SkinSliderSawblade::Update() {
    if (blade) {
        blade->Rotate(Vector3::Right(), speed * engine::Time::DeltaTime(), engine::Space::Self);
    }
}

void SkinSpike::SetSize(float size) {
    ResetSkinTransform(*this);
    GetTransform()->SetLocalScale(Vector3(size, size, size));
}

// The plane is remembered even when it can't be shown. The material is touched only during play,
// so editing a level leaves it unchanged.
void SkinSpike::SetClipPlane(engine::Vector4 plane) {
    clipPlane = plane;
    if (!LevelPart::isPlaying || !clippingRenderer) {
        return;
    }
    // Fetched once and reused. A material already assigned through the stored field is used as it
    // is, and the renderer is not asked.
    if (!material) {
        material = clippingRenderer->GetMaterial();
    }
    if (material) {
        material->SetVector("_ClipPlane", plane);
        material->SetInt("_Clip", 1);
    }
}

// Scales evenly by the smaller of the two ratios, so the crate fits inside size and keeps its
// proportions. A 2 by 1 model in a 6 by 2 space: 3 is greater than 2, so the height decides and
// the scale is 2, giving 4 by 2. In a 2 by 2 space the width decides and the scale is 1.
void SkinCrate::SetSize(engine::Vector2 size) {
    ResetSkinTransform(*this);
    float s = 1.0f;
    // A zero height in either size would be a divisor below, so the scale then stays at 1.
    if (size.y != 0.0f && initialSize.y != 0.0f) {
        s = size.x / size.y > initialSize.x / initialSize.y ? size.y / initialSize.y : size.x / initialSize.x;
    }
    GetTransform()->SetLocalScale(Vector3(s, s, s));
}

void SkinWall::SetSize(float size) {
    // The scale is left alone here, because without a known initialSize.x nothing below would set
    // it again.
    ResetSkinTransform(*this, false);
    if (initialSize.x != 0.0f) {
        // Only x is stretched: a model 4 long for a wall of 6 gets 1.5, with height and thickness
        // unchanged.
        GetTransform()->SetLocalScale(Vector3(size / initialSize.x, 1.0f, 1.0f));
    }
}

namespace {
/// While the game runs, the piece's renderer takes its own copy of its material (once, kept in material) and
/// shows its main texture tiled tiles times along the wall.
void TileWallTexture(engine::GameObject* piece, MaterialRef& material, float tiles) {
    if (!LevelPart::isPlaying || !piece) {
        return;
    }
    if (!material) {
        if (auto* renderer = piece->GetComponent<engine::Renderer>()) {
            material = renderer->GetMaterial();
        }
    }
    if (material) {
        material->SetMainTextureScale({tiles, 1.0f});
    }
}

// Changes just the length along x; the collider keeps its height and depth.
void SetColliderLength(engine::BoxCollider* collider, float size) {
    if (collider) {
        Vector3 box = collider->GetSize();
        box.x = size;
        collider->SetSize(box);
    }
}

/// The middle between two end pieces: scaled from its modelled length M to m, its texture tiled, the collider
/// the wall's size.
void SizeWallMiddle(engine::GameObject* middle, engine::BoxCollider* collider, MaterialRef& material, float size,
                    float m, float S, float M) {
    if (middle) {
        middle->GetTransform()->SetLocalScale(Vector3(m / M, 1.0f, 1.0f));
    }
    SetColliderLength(collider, size);
    // The tile count compares the whole wall with the whole modelled length, ends included, to
    // keep the pattern near its modelled density. With M 2, S 0.5 and size 6 the middle is
    // stretched 2.5 times and the texture repeats 6 / 3 = 2 times. M is a divisor above and must
    // not be zero.
    TileWallTexture(middle, material, size / (M + 2.0f * S));
}

void PlaceAlongX(engine::GameObject* piece, float x) {
    if (piece) {
        piece->GetTransform()->SetLocalPosition(Vector3(x, 0.0f, 0.0f));
    }
}
} // namespace

// Keeps the end pieces unstretched and lets the middle take up the rest. For size 6 and ends of
// 0.5, m is 5 and the ends go to -2.5 and 2.5, the edges of the middle.
void SkinWallBrickwall::SetSize(float size) {
    ResetSkinTransform(*this);
    const float m = size - 2.0f * initialSidesSize;
    PlaceAlongX(wallLeft, -m / 2.0f);
    PlaceAlongX(wallRight, m / 2.0f);
    SizeWallMiddle(wallMiddle, theCollider, material, size, m, initialSidesSize, initialMiddleSize);
}

// Unlike the brick wall, the ends are moved relative to where they were modelled. At the modelled
// length m equals initialMiddleSize and both offsets are 0; with a modelled middle of 2 and m of 5
// they are -1.5 and 1.5.
void SkinWallFence::SetSize(float size) {
    ResetSkinTransform(*this);
    const float m = size - 2.0f * initialSidesSize;
    PlaceAlongX(left, initialMiddleSize / 2.0f - m / 2.0f);
    PlaceAlongX(right, m / 2.0f - initialMiddleSize / 2.0f);
    SizeWallMiddle(middle, theCollider, material, size, m, initialSidesSize, initialMiddleSize);
}

// One piece is stretched and tiled by the same factor, so the pattern keeps its modelled density.
// If initialSize.x is zero the block stays unstretched, yet the collider still gets the requested
// size.
void SkinWallRoadblock::SetSize(float size) {
    ResetSkinTransform(*this);
    const float stretch = initialSize.x != 0.0f ? size / initialSize.x : 1.0f;
    if (block) {
        block->GetTransform()->SetLocalScale(Vector3(stretch, 1.0f, 1.0f));
    }
    SetColliderLength(theCollider, size);
    TileWallTexture(block, material, stretch);
}

// Stretches the child piece, not the skin's root: thickness in x and y, length along z.
void SkinBarrier::SetSize(float scale, float lenght) {
    ResetSkinTransform(*this);
    if (barrier) {
        barrier->GetTransform()->SetLocalScale(Vector3(scale, scale, lenght));
    }
}

// Builds the length from repeated links instead of stretching one model, so the result is rounded
// to whole links. A near-zero scale returns before anything changes, as it is part of a divisor
// below.
void SkinBarrierSpike::SetSize(float scale, float lenght) {
    if (scale < 0.0001f) {
        return;
    }
    ResetSkinTransform(*this);
    // The links are children of barrier, so it has to stay at scale 1 or it would stretch them
    // again.
    if (barrier) {
        barrier->GetTransform()->SetLocalScale(Vector3::One());
    }
    // The length already covered by spike0 up to its far end. Taking at least b below means a
    // shorter request gives zero extra links, never a negative number. With spike0Pos and
    // spikeLength 1 and scale 1, b is 1.5; length 4 leaves 2.5 and gives 2 links, length 5 leaves
    // 3.5 and gives 4, since halves round to even.
    const float b = (spike0Pos + 0.5f * spikeLength) * scale;
    const int n = std::max(0, engine::Mathf::RoundHalfToEvenToInt((std::max(lenght, b) - b) / (spikeLength * scale)));
    while (static_cast<int>(spikes.size()) > n) {
        engine::GameObject* first = spikes.front();
        // Hidden first, so the link is out of sight whichever way it is destroyed; the erase below
        // then removes its pointer from the list.
        first->SetActive(false);
        if (LevelPart::isPlaying) {
            engine::Object::Destroy(first);
        } else {
            engine::Object::DestroyImmediate(first);
        }
        spikes.erase(spikes.begin());
    }
    while (static_cast<int>(spikes.size()) < n && spike0) {
        // A copy of the first link with its models; the loop below names and places every link.
        spikes.push_back(engine::Instantiate(*spike0, barrier ? barrier->GetTransform() : GetTransform()));
    }
    if (spike0) {
        spike0->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, spike0Pos * scale));
        spike0->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        spike0->GetTransform()->SetLocalScale(Vector3::One() * (2.0f * scale));
    }
    if (hub) {
        hub->GetTransform()->SetLocalScale(Vector3::One() * (2.0f * scale));
    }
    // Links are removed from the front, which shifts the indices, so names and places are assigned
    // anew for the whole list.
    for (int i = 0; i < static_cast<int>(spikes.size()); ++i) {
        engine::Transform* t = spikes[i]->GetTransform();
        spikes[i]->SetName("spike " + std::to_string(i + 1));
        if (barrier) {
            t->SetParent(barrier->GetTransform(), false);
        }
        t->SetLocalPosition(Vector3(0.0f, 0.0f, (spike0Pos + spikeLength * static_cast<float>(i + 1)) * scale));
        // Every other link is turned a quarter turn about x. spike0 has no such turn and spikes[0]
        // does, so neighbours differ along the entire chain.
        t->SetLocalEulerAngles(Vector3(i % 2 == 0 ? 90.0f : 0.0f, 90.0f, 0.0f));
        t->SetLocalScale(Vector3::One() * (2.0f * scale));
    }
    // The capsule follows the number of links and not the requested length. With spikeLength 1, 4
    // links and scale 1, its height is 10, its radius 0.5 and its object sits at z 2.5.
    if (theCollider) {
        theCollider->SetHeight((2.0f * spikeLength * static_cast<float>(n) + 2.0f) * scale);
        theCollider->SetRadius(0.5f * scale);
        theCollider->GetTransform()->SetLocalPosition(
            Vector3(0.0f, 0.0f, (0.5f * spikeLength * static_cast<float>(n) + 0.5f) * scale));
    }
}

// The hammer extends along negative z. For lenght 4 and headSize 1 the handle's z scale is 3.5 and
// the head sits at z -3.5, half a head short of the full length, so the head counts as part of it.
void SkinHammer::SetSize(float lenght, float headSize) {
    ResetSkinTransform(*this);
    if (handle) {
        handle->GetTransform()->SetLocalScale(Vector3(1.0f, 1.0f, lenght - 0.5f * headSize));
    }
    if (head) {
        head->GetTransform()->SetLocalScale(Vector3(headSize, headSize, headSize));
        head->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.5f * headSize - lenght));
    }
}

void SkinPropeller::SetSize(int bladesCount, float length, float hubSize) {
    ResetSkinTransform(*this);
    // The lower limit of 1 keeps one blade as the template for copies and keeps count from being
    // zero in the angle division below.
    const int count = std::clamp(bladesCount, 1, 10);
    while (static_cast<int>(blades.size()) > count) {
        if (LevelPart::isPlaying) {
            engine::Object::Destroy(blades.front());
        } else {
            engine::Object::DestroyImmediate(blades.front());
        }
        blades.erase(blades.begin());
    }
    // With an empty list there is nothing to copy, so the loop is skipped and the propeller stays
    // without blades.
    while (!blades.empty() && static_cast<int>(blades.size()) < count) {
        // A copy of the first blade with its model and collider (the loop below places every blade).
        engine::GameObject* first = blades.front();
        engine::GameObject* copy = engine::Instantiate(*first, first->GetTransform()->GetParent());
        copy->SetName(first->GetName());
        blades.push_back(copy);
    }
    if (hub) {
        hub->GetTransform()->SetLocalScale(Vector3(hubSize, hubSize, hubSize));
        // Raised by half its size, the same height the blades get below.
        hub->GetTransform()->SetLocalPosition(Vector3(0.0f, hubSize / 2.0f, 0.0f));
    }
    for (int i = 0; i < static_cast<int>(blades.size()); ++i) {
        engine::Transform* t = blades[i]->GetTransform();
        t->SetLocalScale(Vector3(hubSize, hubSize, length));
        t->SetLocalPosition(Vector3(0.0f, hubSize / 2.0f, 0.0f));
        // Spreads the blades evenly about y. The division is on integers, so angles are whole
        // degrees: 3 blades get 0, 120 and 240, while 7 get 0, 51, 102, 154 and so on.
        t->SetLocalEulerAngles(Vector3(0.0f, static_cast<float>(360 * i / count), 0.0f));
    }
}

// --- Stored fields ---

namespace {

/// The skin lock of a skinable obstacle, reached through the derived type.
template <class T> bool T::*SkinLock() {
    return static_cast<bool T::*>(&Skinable::skinLocked);
}

} // namespace

// Both the name and the loaded object are listed, the two values UpdateSkin compares to decide
// whether a skin can stay.
engine::FieldList<SkinHandler> SkinHandler::Fields() {
    return engine::FieldList<SkinHandler>("SkinHandler")
        .Add("skinName", &SkinHandler::skinName)
        .Add("loadedSkin", &SkinHandler::loadedSkin);
}

engine::FieldList<SkinableBox> SkinableBox::Fields() {
    return engine::FieldList<SkinableBox>("SkinableBox")
        .Base<LevelPart>()
        .Add("skinLocked", SkinLock<SkinableBox>())
        .Add("skin", &SkinableBox::skin)
        .Add("size", &SkinableBox::size);
}

engine::FieldList<SkinableCrate> SkinableCrate::Fields() {
    return engine::FieldList<SkinableCrate>("SkinableCrate")
        .Base<LevelPart>()
        .Add("skinLocked", SkinLock<SkinableCrate>())
        .Add("skin", &SkinableCrate::skin)
        .Add("size", &SkinableCrate::size);
}

engine::FieldList<SkinableWall> SkinableWall::Fields() {
    return engine::FieldList<SkinableWall>("SkinableWall")
        .Base<LevelPart>()
        .Add("skinLocked", SkinLock<SkinableWall>())
        .Add("skin", &SkinableWall::skin)
        .Add("size", &SkinableWall::size);
}

// Holds skinLocked for the barrier, hammer and propeller as well, so their own lists don't add it
// again. initialRotation and initialized are not listed; Initialize sets them at run time.
engine::FieldList<SkinableRotating> SkinableRotating::Fields() {
    return engine::FieldList<SkinableRotating>("SkinableRotating")
        .Base<MovingObject>()
        .Add("skinLocked", SkinLock<SkinableRotating>())
        .Add("rigidbody", &SkinableRotating::rigidbody)
        .Add("rotationAngle", &SkinableRotating::rotationAngle)
        .Add("colliders", &SkinableRotating::colliders);
}

engine::FieldList<SkinableBarrier> SkinableBarrier::Fields() {
    return engine::FieldList<SkinableBarrier>("SkinableBarrier")
        .Base<SkinableRotating>()
        .Add("skin", &SkinableBarrier::skin)
        .Add("length", &SkinableBarrier::length)
        .Add("scale", &SkinableBarrier::scale);
}

engine::FieldList<SkinableHammer> SkinableHammer::Fields() {
    return engine::FieldList<SkinableHammer>("SkinableHammer")
        .Base<SkinableRotating>()
        .Add("skin", &SkinableHammer::skin)
        .Add("lenght", &SkinableHammer::lenght)
        .Add("headSize", &SkinableHammer::headSize);
}

engine::FieldList<SkinablePropeller> SkinablePropeller::Fields() {
    return engine::FieldList<SkinablePropeller>("SkinablePropeller")
        .Base<SkinableRotating>()
        .Add("skin", &SkinablePropeller::skin)
        .Add("bladesCount", &SkinablePropeller::bladesCount)
        .Add("length", &SkinablePropeller::length)
        .Add("hubSize", &SkinablePropeller::hubSize);
}

// levelLocation is left out because OnLevelInit takes it from the parent. The slider and spike
// lists get skinLocked from here.
engine::FieldList<SkinablePathMover> SkinablePathMover::Fields() {
    return engine::FieldList<SkinablePathMover>("SkinablePathMover")
        .Base<MovingObject>()
        .Add("skinLocked", SkinLock<SkinablePathMover>())
        .Add("rigidbody", &SkinablePathMover::rigidbody)
        .Add("path", &SkinablePathMover::path);
}

engine::FieldList<SkinableSlider> SkinableSlider::Fields() {
    return engine::FieldList<SkinableSlider>("SkinableSlider")
        .Base<SkinablePathMover>()
        .Add("skin", &SkinableSlider::skin)
        .Add("size", &SkinableSlider::size);
}

// clipPlane is not listed; it is computed from the path at level init.
engine::FieldList<SkinableSpike> SkinableSpike::Fields() {
    return engine::FieldList<SkinableSpike>("SkinableSpike")
        .Base<SkinablePathMover>()
        .Add("skin", &SkinableSpike::skin)
        .Add("size", &SkinableSpike::size);
}

// Nothing to list, since SetSize works from its argument alone.
engine::FieldList<SkinBox> SkinBox::Fields() {
    return engine::FieldList<SkinBox>("SkinBox");
}

engine::FieldList<SkinSlider> SkinSlider::Fields() {
    return engine::FieldList<SkinSlider>("SkinSlider");
}

engine::FieldList<SkinSliderSawblade> SkinSliderSawblade::Fields() {
    return engine::FieldList<SkinSliderSawblade>("SkinSliderSawblade")
        .Add("blade", &SkinSliderSawblade::blade)
        .Add("speed", &SkinSliderSawblade::speed);
}

engine::FieldList<SkinSpike> SkinSpike::Fields() {
    auto list = engine::FieldList<SkinSpike>("SkinSpike").Add("clippingRenderer", &SkinSpike::clippingRenderer);
    // The material is added as an asset and not as a plain field. If one is set, SetClipPlane uses
    // it instead of fetching the renderer's.
    levelfields::AddAsset(list, "material", &SkinSpike::material);
    return list;
}

engine::FieldList<SkinCrate> SkinCrate::Fields() {
    return engine::FieldList<SkinCrate>("SkinCrate").Add("initialSize", &SkinCrate::initialSize);
}

engine::FieldList<SkinWall> SkinWall::Fields() {
    return engine::FieldList<SkinWall>("SkinWall").Add("initialSize", &SkinWall::initialSize);
}

engine::FieldList<SkinWallFitted> SkinWallFitted::Fields() {
    auto list = engine::FieldList<SkinWallFitted>("SkinWallFitted")
                    .Base<SkinWall>()
                    .Add("theCollider", &SkinWallFitted::theCollider);
    levelfields::AddAsset(list, "material", &SkinWallFitted::material);
    return list;
}

// The two modelled lengths are the S and M of SizeWallMiddle, so they have to match the model's
// pieces for the ends to meet the middle.
engine::FieldList<SkinWallWithEnds> SkinWallWithEnds::Fields() {
    return engine::FieldList<SkinWallWithEnds>("SkinWallWithEnds")
        .Base<SkinWallFitted>()
        .Add("initialSidesSize", &SkinWallWithEnds::initialSidesSize)
        .Add("initialMiddleSize", &SkinWallWithEnds::initialMiddleSize);
}

engine::FieldList<SkinWallBrickwall> SkinWallBrickwall::Fields() {
    return engine::FieldList<SkinWallBrickwall>("SkinWallBrickwall")
        .Base<SkinWallWithEnds>()
        .Add("wallMiddle", &SkinWallBrickwall::wallMiddle)
        .Add("wallLeft", &SkinWallBrickwall::wallLeft)
        .Add("wallRight", &SkinWallBrickwall::wallRight);
}

engine::FieldList<SkinWallFence> SkinWallFence::Fields() {
    return engine::FieldList<SkinWallFence>("SkinWallFence")
        .Base<SkinWallWithEnds>()
        .Add("middle", &SkinWallFence::middle)
        .Add("left", &SkinWallFence::left)
        .Add("right", &SkinWallFence::right);
}

engine::FieldList<SkinWallWoodFence> SkinWallWoodFence::Fields() {
    return engine::FieldList<SkinWallWoodFence>("SkinWallWoodFence").Base<SkinWallFence>();
}

engine::FieldList<SkinWallMetalFence> SkinWallMetalFence::Fields() {
    return engine::FieldList<SkinWallMetalFence>("SkinWallMetalFence").Base<SkinWallFence>();
}

engine::FieldList<SkinWallRoadblock> SkinWallRoadblock::Fields() {
    return engine::FieldList<SkinWallRoadblock>("SkinWallRoadblock")
        .Base<SkinWallFitted>()
        .Add("block", &SkinWallRoadblock::block);
}

engine::FieldList<SkinBarrier> SkinBarrier::Fields() {
    return engine::FieldList<SkinBarrier>("SkinBarrier").Add("barrier", &SkinBarrier::barrier);
}

// spikes is listed along with spike0, so SetSize counts the links already there and adds or
// removes just the difference.
engine::FieldList<SkinBarrierSpike> SkinBarrierSpike::Fields() {
    return engine::FieldList<SkinBarrierSpike>("SkinBarrierSpike")
        .Base<SkinBarrier>()
        .Add("theCollider", &SkinBarrierSpike::theCollider)
        .Add("hub", &SkinBarrierSpike::hub)
        .Add("spike0", &SkinBarrierSpike::spike0)
        .Add("spikes", &SkinBarrierSpike::spikes)
        .Add("spike0Pos", &SkinBarrierSpike::spike0Pos)
        .Add("spikeLength", &SkinBarrierSpike::spikeLength);
}

engine::FieldList<SkinHammer> SkinHammer::Fields() {
    return engine::FieldList<SkinHammer>("SkinHammer")
        .Add("handle", &SkinHammer::handle)
        .Add("head", &SkinHammer::head);
}

// blades needs at least one entry for SetSize to copy from.
engine::FieldList<SkinPropeller> SkinPropeller::Fields() {
    return engine::FieldList<SkinPropeller>("SkinPropeller")
        .Add("blades", &SkinPropeller::blades)
        .Add("hub", &SkinPropeller::hub);
}

} // namespace Vexa
