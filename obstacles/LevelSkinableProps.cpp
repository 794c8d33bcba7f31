/*
 * Previews skinable props while editing and bakes them into run-time components registered with
 * the level. Boxes, crates and walls put their component on the level object itself, while
 * barriers, hammers and propellers put it on a turning child that a shared rotator base creates,
 * poses and bakes. In both groups a refresh copies the item's settings into the component and
 * updates the skin. The bake keeps the object, copies the settings once more, removes the preview
 * skin, binds and lists the component and destroys the item last. Object references are cached, so
 * the getters can be called freely during these steps and may build what is absent.
 */
#include "obstacles/LevelSkinableProps.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/LevelPart.h"
#include "level/LevelPrefabs.h"
#include "level/Skins.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Playing() {
    return LevelPart::isPlaying;
}

/// The origin with identity rotation, in world space on request.
OrientedPoint Origin(LevelItem& item, Space relativeTo) {
    return ObstacleItem::InSpace(item, OrientedPoint::zero(), relativeTo);
}

// Gives the inherited lock a member pointer typed for T, so that a class's field list can take it
// next to the fields T declares itself.
template <class T> bool T::*SkinLock() {
    return static_cast<bool T::*>(&LevelSkinableItem::skinLocked);
}

} // namespace

// --- Shared ---------------------------------------------------------------------------------------------------------

GameObject* LevelSkinableItem::levelObject() {
    // This getter can do a lot of work: on an item without a level object, the first call builds
    // one and runs a full Refresh before it returns.
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    // Cached before the refresh, which reaches the object again.
    _levelObject = ObstacleItem::CreateLevelObject(*this);
    Refresh();
    return _levelObject.Get();
}

GameObject* LevelSkinableItem::GeneratedChild(engine::Ref<GameObject>& cache, const std::string& name) {
    // Once cached the child keeps whatever name the bake gives it.
    if (GameObject* cached = cache.Get()) {
        return cached;
    }
    // Searching by name picks up a child that exists while the cache is empty, so no second one is
    // made. If levelObject has to build the object, its Refresh can come back here and make the
    // child first; this outer call then finds that one.
    GameObject* child = ObstacleItem::FindOrCreateChild(levelObject(), name, Layers::Obstacle());
    if (child) {
        child->SetName(name);
    }
    // A null child is cached as null, so the next call tries again.
    cache = child;
    return child;
}

// --- Static props -----------------------------------------------------------------------------------------------

SkinableBox* LevelSkinableBox::skinable() {
    return ObstacleItem::Fetch(_skinable, levelObject());
}

void LevelSkinableBox::Refresh() {
    LevelItem::Refresh();
    ObstacleItem::RenameItem(*this, "Skinable Box ");
    // The size is handed to the component below, so the object's own scale is reset to keep the
    // two from multiplying.
    levelObject()->GetTransform()->SetLocalScale(Vector3::One());
    SkinableBox* c = skinable();
    c->skin = skin;
    c->size = size;
    // Comes after skin and size are set, so that the skin is updated with the new values.
    c->UpdateSkin();
}

void LevelSkinableBox::PrepareForGame() {
    // The object has to be kept before DestroyItem at the end, which removes the item it was
    // generated for.
    ObstacleItem::KeepObject(*this, *levelObject(), "Skinable Box");
    SkinableBox* c = skinable();
    ObstacleItem::BindToLevel(*c);
    ObstacleItem::BakeLevel().skinableBoxes.push_back(c);
    AdoptLevelSkin(ObstacleItem::BakeLevel().skinBoxes, skin);
    // Copied again although Refresh does the same, so the bake uses the item's current values even
    // if no refresh followed the last edit. skinLocked is set only here.
    c->skin = skin;
    c->skinLocked = skinLocked;
    c->size = size;
    // The skin shown while editing is dropped from the baked object; the argument is true outside
    // play.
    c->DestroySkin(!Playing());
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelSkinableBox::GetSurfacePoint(int, Vector2, Space relativeTo) {
    return Origin(*this, relativeTo);
}

SkinableCrate* LevelSkinableCrate::skinable() {
    return ObstacleItem::Fetch(_skinable, levelObject());
}

// Does what the box does, then adds, updates or removes a marker that shows the crate's size while
// editing.
void LevelSkinableCrate::Refresh() {
    LevelItem::Refresh();
    ObstacleItem::RenameItem(*this, "Skinable Crate ");
    GameObject* object = levelObject();
    object->GetTransform()->SetLocalScale(Vector3::One());
    SkinableCrate* c = skinable();
    c->skin = skin;
    c->size = size;
    c->UpdateSkin();
    // The size guide is an editing aid, so play leaves before touching it.
    if (Playing()) {
        return;
    }
    // The reference can be empty while a marker child already exists; finding it by name avoids
    // adding a second one.
    if (!_sizeMarker.Get()) {
        _sizeMarker = ObstacleItem::FindChild(object, "DebugSizeMarker");
    }
    if (showSizeGuide) {
        if (!_sizeMarker.Get()) {
            _sizeMarker = AddBox(*object, "DebugSizeMarker", Vector3::Zero(), Vector3::One(),
                                 engine::Color(1.0f, 0.0f, 1.0f, 0.5f));
        }
        // The pose is set on each refresh, so an existing marker follows a changed size: a size of
        // 2 by 1 gives a panel 2 wide, 1 high and 0.1 deep, centred on the object.
        engine::Transform* t = _sizeMarker->GetTransform();
        t->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
        t->SetLocalScale(Vector3(size.x, size.y, 0.1f));
    } else if (GameObject* marker = _sizeMarker.Get()) {
        engine::Object::DestroyImmediate(marker);
        // Clearing the reference lets the marker be built afresh when the guide is switched on
        // again.
        _sizeMarker = nullptr;
    }
}

void LevelSkinableCrate::PrepareForGame() {
    GameObject* object = ObstacleItem::KeepObject(*this, *levelObject(), "Skinable Crate");
    SkinableCrate* c = skinable();
    ObstacleItem::BindToLevel(*c);
    ObstacleItem::BakeLevel().skinableCrates.push_back(c);
    AdoptLevelSkin(ObstacleItem::BakeLevel().skinCrates, skin);
    c->skin = skin;
    c->skinLocked = skinLocked;
    c->size = size;
    c->skinable(*c)->DestroySkin(!Playing());
    // Looked up by name rather than through _sizeMarker, so a marker is removed from the baked
    // crate even if no refresh has filled the reference.
    if (GameObject* marker = ObstacleItem::FindChild(object, "DebugSizeMarker")) {
        if (Playing()) {
            engine::Object::Destroy(marker);
        } else {
            engine::Object::DestroyImmediate(marker);
        }
    }
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelSkinableCrate::GetSurfacePoint(int, Vector2, Space relativeTo) {
    return Origin(*this, relativeTo);
}

SkinableWall* LevelSkinableWall::skinable() {
    return ObstacleItem::Fetch(_skinable, levelObject());
}

// Same steps as the box: base refresh, rename, unit scale, then skin and size before the skin
// update.
void LevelSkinableWall::Refresh() {
    LevelItem::Refresh();
    ObstacleItem::RenameItem(*this, "Skinable Wall ");
    levelObject()->GetTransform()->SetLocalScale(Vector3::One());
    SkinableWall* c = skinable();
    c->skin = skin;
    c->size = size;
    c->UpdateSkin();
}

// Follows the box's bake order, with the wall's own list and level skin; the item's fields are
// read before DestroyItem ends it.
void LevelSkinableWall::PrepareForGame() {
    ObstacleItem::KeepObject(*this, *levelObject(), "Skinable Wall");
    SkinableWall* c = skinable();
    ObstacleItem::BindToLevel(*c);
    ObstacleItem::BakeLevel().skinableWalls.push_back(c);
    AdoptLevelSkin(ObstacleItem::BakeLevel().skinWalls, skin);
    c->skin = skin;
    c->skinLocked = skinLocked;
    c->size = size;
    c->skinable(*c)->DestroySkin(!Playing());
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelSkinableWall::GetSurfacePoint(int, Vector2, Space relativeTo) {
    return Origin(*this, relativeTo);
}

// --- Turning props ------------------------------------------------------------------------------------------------

GameObject* LevelSkinableRotator::rotatingObject() {
    return GeneratedChild(_rotatingObject, PartName());
}

void LevelSkinableRotator::Init() {
    // Runs once per item and only while editing outside play; later changes go through Refresh
    // directly.
    if (!AuthoringHost::editing || Playing() || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

// Virtual, so the shared Refresh shows the barrier with its own preview formula while the hammer
// and propeller use this one.
float LevelSkinableRotator::PreviewAngle() const {
    return ObstacleItem::RotatorPreviewAngle(rotationAngle, startT);
}

void LevelSkinableRotator::Refresh() {
    ObstacleItem::RenameItem(*this, std::string(PartName()) + " ");
    GameObject* object = rotatingObject();
    engine::Transform* t = object->GetTransform();
    // Attached to the level object before the pose is set, because the position, angle and scale
    // below are relative to the parent.
    t->SetParent(levelObject()->GetTransform(), false);
    t->SetLocalPosition(Vector3::Zero());
    // The preview turns about y only, to the angle for the start phase; the bake sets it back to
    // zero.
    t->SetLocalEulerAngles(Vector3(0.0f, PreviewAngle(), 0.0f));
    t->SetLocalScale(Vector3::One());
    CopySkin(false);
    // The base refresh comes last here, once the part is posed and skinned, whereas the static
    // props call it first.
    LevelItem::Refresh();
}

void LevelSkinableRotator::PrepareForGame() {
    GameObject* object = rotatingObject();
    object->SetName(PartName());
    CopySkin(true);
    // Clears the preview angle before the part is kept; otherwise the start phase would be baked
    // into its resting pose. The mover receives the angle and timing as data further down.
    object->GetTransform()->SetLocalEulerAngles(Vector3::Zero());
    ObstacleItem::KeepObject(*this, *object, PartName());
    SkinableRotating* c = mover();
    ObstacleItem::BindToLevel(*c);
    Register(ObstacleItem::BakeLevel());
    engine::Rigidbody* body = object->GetOrAddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code and does not react to forces or gravity.
    body->SetKinematic(true);
    c->rigidbody = body;
    c->rotationAngle = rotationAngle;
    CopyTimingTo(*c);
    // Nothing may read the item after this, so the angle and timing are copied to the mover first.
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelSkinableRotator::GetSurfacePoint(int, Vector2, Space relativeTo) {
    return Origin(*this, relativeTo);
}

OrientedPoint LevelSkinableRotator::GetVisualAnchoringPoint(int surfaceIndex) {
    // Goes through the virtual GetSurfacePoint, so the propeller's anchor comes back with its own
    // turned orientation. Neither version uses the relative position, so the anchor stays at the
    // origin whatever startT is.
    return GetSurfacePoint(surfaceIndex, Vector2(0.5f, startT), Space::World);
}

float LevelSkinableBarrier::PreviewAngle() const {
    return ObstacleItem::BarrierPreviewAngle(rotationAngle, startT);
}

SkinableRotating* LevelSkinableBarrier::mover() {
    return ObstacleItem::Fetch(_skinable, rotatingObject());
}

void LevelSkinableBarrier::CopySkin(bool bake) {
    // mover returns the component cached in _skinable, so the cast to this prop's own type holds.
    // The hammer and propeller rely on the same pairing.
    auto* c = static_cast<SkinableBarrier*>(mover());
    c->skin = skin;
    c->length = length;
    c->scale = scale;
    // The shared rotator calls this with false from Refresh and with true from PrepareForGame: the
    // first updates the skin, the second passes on the lock and removes the skin.
    if (bake) {
        c->skinLocked = skinLocked;
        c->skinable(*c)->DestroySkin(!Playing());
    } else {
        c->UpdateSkin();
    }
}

void LevelSkinableBarrier::Register(Level& level) {
    // Called after the part has been kept and bound to the level; mover still finds it through the
    // cached reference.
    level.skinableBarriers.push_back(static_cast<SkinableBarrier*>(mover()));
    AdoptLevelSkin(level.skinBarriers, skin);
}

SkinableRotating* LevelSkinableHammer::mover() {
    return ObstacleItem::Fetch(_skinable, rotatingObject());
}

void LevelSkinableHammer::CopySkin(bool bake) {
    auto* c = static_cast<SkinableHammer*>(mover());
    c->skin = skin;
    // The dimensions are set before the branch, so the baked hammer carries them even though its
    // skin is removed.
    c->lenght = lenght;
    c->headSize = headSize;
    if (bake) {
        c->skinLocked = skinLocked;
        c->skinable(*c)->DestroySkin(!Playing());
    } else {
        c->UpdateSkin();
    }
}

void LevelSkinableHammer::Register(Level& level) {
    // List and level skin must both be the hammer's; a new turning prop needs its own pair here.
    level.skinableHammers.push_back(static_cast<SkinableHammer*>(mover()));
    AdoptLevelSkin(level.skinHammers, skin);
}

SkinableRotating* LevelSkinablePropeller::mover() {
    return ObstacleItem::Fetch(_skinable, rotatingObject());
}

void LevelSkinablePropeller::CopySkin(bool bake) {
    auto* c = static_cast<SkinablePropeller*>(mover());
    c->skin = skin;
    // Blade count, length and hub size go in before UpdateSkin, so one update covers all of them.
    c->bladesCount = bladesCount;
    c->length = length;
    c->hubSize = hubSize;
    if (bake) {
        c->skinLocked = skinLocked;
        c->skinable(*c)->DestroySkin(!Playing());
    } else {
        c->UpdateSkin();
    }
}

void LevelSkinablePropeller::Register(Level& level) {
    level.skinablePropellers.push_back(static_cast<SkinablePropeller*>(mover()));
    AdoptLevelSkin(level.skinPropellers, skin);
}

// Overrides the rotator's unturned origin: the position stays at zero and only the orientation
// differs.
OrientedPoint LevelSkinablePropeller::GetSurfacePoint(int, Vector2, Space relativeTo) {
    // Local x along -x, local y along +z, local z along +y: the blades' plane faces the anchor.
    const OrientedPoint self(Vector3::Zero(), Quaternion::LookRotation(Vector3::Up(), Vector3::Forward()));
    return ObstacleItem::InSpace(*this, self, relativeTo);
}

// --- Stored fields ------------------------------------------------------------------------------------------------

engine::FieldList<LevelSkinableItem> LevelSkinableItem::Fields() {
    // The lock is not listed at this level. The box, crate, wall and rotator lists each add it
    // through SkinLock, and a new direct subclass must do the same for its lock to be listed.
    return engine::FieldList<LevelSkinableItem>("LevelSkinableItem").Base<LevelItem>();
}

engine::FieldList<LevelSkinableBox> LevelSkinableBox::Fields() {
    using C = LevelSkinableBox;
    return engine::FieldList<C>("LevelSkinableBox")
        .Base<LevelSkinableItem>()
        .Add("skin", &C::skin)
        .Add("skinLocked", SkinLock<C>())
        .Add("size", &C::size);
}

engine::FieldList<LevelSkinableCrate> LevelSkinableCrate::Fields() {
    using C = LevelSkinableCrate;
    return engine::FieldList<C>("LevelSkinableCrate")
        .Base<LevelSkinableItem>()
        .Add("skin", &C::skin)
        .Add("skinLocked", SkinLock<C>())
        .Add("size", &C::size)
        .Add("showSizeGuide", &C::showSizeGuide);
}

engine::FieldList<LevelSkinableWall> LevelSkinableWall::Fields() {
    using C = LevelSkinableWall;
    return engine::FieldList<C>("LevelSkinableWall")
        .Base<LevelSkinableItem>()
        .Add("skin", &C::skin)
        .Add("skinLocked", SkinLock<C>())
        .Add("size", &C::size);
}

engine::FieldList<LevelSkinableRotator> LevelSkinableRotator::Fields() {
    using C = LevelSkinableRotator;
    // Lists the lock and angle once for all turning props; the barrier, hammer and propeller get
    // them through this base and must not add them again.
    return engine::FieldList<C>("LevelSkinableRotator")
        .Base<LevelSkinableItem>()
        .Base<RotatorTiming>()
        .Add("skinLocked", SkinLock<C>())
        .Add("rotationAngle", &C::rotationAngle);
}

engine::FieldList<LevelSkinableBarrier> LevelSkinableBarrier::Fields() {
    using C = LevelSkinableBarrier;
    return engine::FieldList<C>("LevelSkinableBarrier")
        .Base<LevelSkinableRotator>()
        .Add("skin", &C::skin)
        .Add("length", &C::length)
        .Add("scale", &C::scale);
}

engine::FieldList<LevelSkinableHammer> LevelSkinableHammer::Fields() {
    using C = LevelSkinableHammer;
    return engine::FieldList<C>("LevelSkinableHammer")
        .Base<LevelSkinableRotator>()
        .Add("skin", &C::skin)
        .Add("lenght", &C::lenght)
        .Add("headSize", &C::headSize);
}

engine::FieldList<LevelSkinablePropeller> LevelSkinablePropeller::Fields() {
    using C = LevelSkinablePropeller;
    // Adds only what the propeller has beyond the rotator; timing, lock and angle come with the
    // base list.
    return engine::FieldList<C>("LevelSkinablePropeller")
        .Base<LevelSkinableRotator>()
        .Add("skin", &C::skin)
        .Add("length", &C::length)
        .Add("hubSize", &C::hubSize)
        .Add("bladesCount", &C::bladesCount);
}

} // namespace Vexa
