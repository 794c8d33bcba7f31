/*
 * Builds and drives the visible side of a ball. Init creates the nested containers and picks the
 * model, and SetLevels then turns part levels into resource paths, loads the parts and hangs them
 * in those containers, so Init has to come first. A ghost view holds a second set of parts, and
 * isTransparent decides which of the two sets is active. The subclasses at the end hook into
 * SetActive, SetFXActive and SetLayer to find and restart a particle effect or to treat one child
 * object differently. They locate those objects by child position inside the loaded parts, so they
 * depend on how the part resources are laid out.
 */
#include "ball/VisualSphereView.h"

#include "engine/render/ParticleSystem.h"
#include "ball/SphereLabels.h"
#include "ball/SpherePartLibrary.h"
#include "ball/VisualSphereControllers.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Vexa {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Overwrites the layer of the whole subtree, so a child that needs a layer of its own must be
// given it again afterwards, as the wrecking ball does with its weight.
void SetLayerRecursively(GameObject* object, int layer) {
    object->SetLayer(layer);
    for (GameObject* child : object->Children()) {
        SetLayerRecursively(child, layer);
    }
}

void ResetLocal(Transform* t) {
    if (t) {
        t->SetLocalPosition(Vector3::Zero());
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalScale(Vector3::One());
    }
}

} // namespace

void VisualSphereView::SetActive(bool state) {
    GetGameObject()->SetActive(state);
}

void VisualSphereView::SetLayer(int layer) {
    SetLayerRecursively(GetGameObject(), layer);
}

// The base view has no model, which sends part loading to the "Generic" folder; model subclasses
// override this to choose their own.
void VisualSphereView::SetSphereName() {
    sphereModel = VexaSphereModels::none;
    sphereName.clear();
}

const std::type_info& VisualSphereView::GetGameControllerType() const {
    return typeid(VisualSphereGameController);
}

// The ghost mark goes into the folder only, so both variants of a part share one name. With no
// model set, "Tire" at level 3 as a ghost gives the name "Tire_3" and the path "Generic
// Ghost/Tire_3".
VisualSphereView::PartDetailsVO VisualSphereView::GetNameAndPathForPart(const std::string& partType, int level,
                                                                        bool ghost) {
    const std::string folder = sphereModel == VexaSphereModels::none ? "Generic" : ToString(sphereModel);
    PartDetailsVO details;
    details.name = partType + "_" + std::to_string(level);
    details.path = folder + (ghost ? " Ghost" : "") + "/" + details.name;
    return details;
}

GameObject* VisualSphereView::LoadPartResource(const PartDetailsVO& details) {
    return SpherePartLibrary::LoadSpherePart(details.name, details.path);
}

void VisualSphereView::Init(bool ghost, const std::string& playerName) {
    isGhost = ghost;
    // Virtual call: the subclass sets sphereModel here, before SetLevels needs it to build paths.
    SetSphereName();
    // Each container is a child of the one before, so tilt turns with heading and spin turns with
    // both. Parts hung on tilt therefore follow heading and ground tilt but do not roll.
    GameObject* heading = GameObject::Create("heading", GetTransform());
    GameObject* tilt = GameObject::Create("tilt", heading->GetTransform());
    GameObject* spin = GameObject::Create("spin", tilt->GetTransform());
    headingContainer = heading->GetTransform();
    tiltContainer = tilt->GetTransform();
    spinContainer = spin->GetTransform();
    if (GameObject* shadow = SpherePartLibrary::LoadSpherePart("SphereShadowCaster", "SphereShadowCaster")) {
        // The shadow caster hangs on the root, outside the heading container, which is why
        // SetVisible has to switch it separately.
        shadow->GetTransform()->SetParent(GetTransform(), false);
        sphereShadowCaster = shadow;
    }
    if (!playerName.empty()) {
        if (GameObject* label =
                SpherePartLibrary::LoadSpherePart("SpherePlayerNameDisplay", "SpherePlayerNameDisplay")) {
            label->GetTransform()->SetParent(GetTransform(), false);
            label->GetTransform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
            if (auto* display = label->GetComponent<PlayerNameSphereDisplay>()) {
                display->playerName = playerName;
            }
        }
    }
    // Done after the containers, shadow caster and label are attached, so that the recursive walk
    // reaches them all.
    SetLayer(Layers::VexaSphere());
    GetTransform()->SetLocalScale(Vector3::One());
}

// Puts a newly loaded part into a slot and destroys the one it replaces.
void VisualSphereView::SetPart(engine::Ref<GameObject>& slot, GameObject* newPart, Transform* parent) {
    if (!newPart) {
        // A missing part leaves the slot as it was: the view keeps showing what it had.
        return;
    }
    newPart->GetTransform()->SetParent(parent, false);
    // A replacement takes over the old part's local pose and layer, so changing level while the
    // ball is posed or shown on a UI layer does not make the part jump or change layer. All of
    // this must be read before the old object is destroyed.
    if (GameObject* old = slot.Get()) {
        Transform* o = old->GetTransform();
        newPart->GetTransform()->SetLocalPosition(o->GetLocalPosition());
        newPart->GetTransform()->SetLocalRotation(o->GetLocalRotation());
        newPart->GetTransform()->SetLocalScale(o->GetLocalScale());
        SetLayerRecursively(newPart, old->GetLayer());
        engine::Object::DestroyImmediate(old);
    } else {
        // The first part in a slot has nothing to copy from, so it starts at the container's
        // origin on the game layer.
        ResetLocal(newPart->GetTransform());
        SetLayerRecursively(newPart, Layers::VexaSphere());
    }
    slot = newPart;
}

// Only the tire goes under the spin container and so rolls; body and core stay under tilt.
// ResetParenting repeats this mapping, so the two must be changed together.
void VisualSphereView::SetLevels(int tireLevel, int bodyLevel, int coreLevel) {
    SetPart(tirePart, LoadPartResource(GetTirePathDetails(tireLevel, false)), spinContainer.Get());
    SetPart(bodyPart, LoadPartResource(GetBodyPathDetails(bodyLevel, false)), tiltContainer.Get());
    SetPart(corePart, LoadPartResource(GetCorePathDetails(coreLevel, false)), tiltContainer.Get());
    if (isGhost) {
        SetPart(tirePartGhost, LoadPartResource(GetTirePathDetails(tireLevel, true)), spinContainer.Get());
        SetPart(bodyPartGhost, LoadPartResource(GetBodyPathDetails(bodyLevel, true)), tiltContainer.Get());
        SetPart(corePartGhost, LoadPartResource(GetCorePathDetails(coreLevel, true)), tiltContainer.Get());
        // Both sets are loaded by now, and this leaves just one of them active. As isTransparent
        // starts out true, a new ghost view shows its ghost parts first.
        UpdateTransparency();
    }
}

// Returns parts to the containers SetLevels gave them, in case they were moved elsewhere; empty
// slots are skipped.
void VisualSphereView::ResetParenting() {
    if (tirePart) {
        tirePart->GetTransform()->SetParent(spinContainer.Get(), false);
    }
    for (GameObject* part : {bodyPart.Get(), corePart.Get()}) {
        if (part) {
            part->GetTransform()->SetParent(tiltContainer.Get(), false);
        }
    }
    if (isGhost) {
        if (tirePartGhost) {
            tirePartGhost->GetTransform()->SetParent(spinContainer.Get(), false);
        }
        for (GameObject* part : {bodyPartGhost.Get(), corePartGhost.Get()}) {
            if (part) {
                part->GetTransform()->SetParent(tiltContainer.Get(), false);
            }
        }
    }
}

// Resets the root as well as the parts and containers, so a caller that wants the ball somewhere
// else has to place it after this.
void VisualSphereView::ResetTransforms() {
    ResetLocal(GetTransform());
    for (GameObject* part : {tirePart.Get(), bodyPart.Get(), corePart.Get(), tirePartGhost.Get(), bodyPartGhost.Get(),
                             corePartGhost.Get()}) {
        if (part) {
            ResetLocal(part->GetTransform());
        }
    }
    ResetLocal(headingContainer.Get());
    ResetLocal(tiltContainer.Get());
    ResetLocal(spinContainer.Get());
}

// Parents are restored first so that the cleared local transforms are relative to the proper
// containers. GARAGE gets just this shared reset and keeps its current layer, while GAME also
// returns to the game layer.
void VisualSphereView::SetMode(VisualSphereMode mode) {
    ResetParenting();
    ResetTransforms();
    if (mode == VisualSphereMode::GAME) {
        SetLayer(Layers::VexaSphere());
        GetTransform()->SetLocalScale(Vector3::One());
    }
}

// Switching the heading container covers every part beneath it. The name and position labels hang
// on the root and are not affected.
void VisualSphereView::SetVisible(bool visible) {
    if (Transform* heading = headingContainer.Get()) {
        heading->GetGameObject()->SetActive(visible);
    }
    if (GameObject* shadow = sphereShadowCaster.Get()) {
        shadow->SetActive(visible);
    }
}

void VisualSphereView::SetPlayerPosition(int position) {
    if (position > 0) {
        // The label is loaded on first need and then reused: going from position 4 to 2 only
        // rewrites the number.
        if (!playerPositionDisplay) {
            if (GameObject* label =
                    SpherePartLibrary::LoadSpherePart("SpherePlayerPositionDisplay", "SpherePlayerPositionDisplay")) {
                label->GetTransform()->SetParent(GetTransform(), false);
                label->GetTransform()->SetLocalPosition(Vector3::Zero());
                playerPositionDisplay = label->GetComponent<PlayerPositionSphereDisplay>();
            }
        }
        if (PlayerPositionSphereDisplay* display = playerPositionDisplay.Get()) {
            display->position = position;
        }
    } else if (PlayerPositionSphereDisplay* display = playerPositionDisplay.Get()) {
        engine::Object::Destroy(display->GetGameObject());
        // Clearing the reference makes a later positive position load a new label instead of
        // writing to the one being destroyed.
        playerPositionDisplay.Reset();
    }
}

void VisualSphereView::SetIsGhost(bool) {
    engine::Log::Warning("Visual Sphere Is Ghost is Readonly!");
}

void VisualSphereView::UpdateTransparency() {
    if (!isGhost) {
        return;
    }
    // The normal and ghost sets are always switched to opposite states, so they are not drawn over
    // each other.
    for (GameObject* part : {tirePart.Get(), bodyPart.Get(), corePart.Get()}) {
        if (part) {
            part->SetActive(!isTransparent);
        }
    }
    for (GameObject* part : {tirePartGhost.Get(), bodyPartGhost.Get(), corePartGhost.Get()}) {
        if (part) {
            part->SetActive(isTransparent);
        }
    }
}

void VisualSphereView::SetTransparrent(float sqrDistanceFromPlayer) {
    if (!isGhost) {
        return;
    }
    // Compares squared distances, 9 being 3 units squared. At 2.5 units the value is 6.25 and the
    // ghost parts show; at exactly 3 units it is 9 and the normal parts show.
    const bool transparent = sqrDistanceFromPlayer < 9.0f;
    // Parts are switched only when the state flips, so this can be called repeatedly at little
    // cost.
    if (transparent != isTransparent) {
        isTransparent = transparent;
        UpdateTransparency();
    }
}

void VisualSphereView::oldInitMaterialsForGost() {
    if (!isGhost) {
        return;
    }
    sphereMaterials.clear();
    sharedMaterialsMinAlpha.clear();
    for (GameObject* child : GetGameObject()->Children()) {
        if (child->GetName() == "SphereShadowCaster") {
            continue;
        }
        for (engine::MeshRenderer* renderer : child->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            for (const auto& material : renderer->GetMaterials()) {
                // The two lists grow in step: entry i of the second is the alpha that material i
                // had at this moment, which OldSetTransparrent relies on.
                sphereMaterials.push_back(material);
                sharedMaterialsMinAlpha.push_back(material->GetFloat("_Alpha"));
            }
        }
    }
    initiatedMaterials = true;
}

void VisualSphereView::OldSetTransparrent(float sqrDistanceFromPlayer) {
    if (!isGhost || !initiatedMaterials) {
        return;
    }
    // Here isTransparent means far away, the reverse of SetTransparrent. A squared distance of 4
    // restores the recorded alpha, and 2 sets it to 1.
    const bool far = sqrDistanceFromPlayer > 3.0f;
    if (far == isTransparent) {
        return;
    }
    isTransparent = far;
    for (size_t i = 0; i < sphereMaterials.size(); ++i) {
        sphereMaterials[i]->SetFloat("_Alpha", far ? sharedMaterialsMinAlpha[i] : 1.0f);
    }
}

const std::type_info& VisualSphereViewBling::GetGameControllerType() const {
    return typeid(VisualSphereGameControllerBling);
}

void VisualSphereViewWithParticles::SetActive(bool state) {
    VisualSphereView::SetActive(state);
    // The search is repeated on each call until it finds an effect, and it looks inside the loaded
    // parts, so it can succeed only after SetLevels.
    if (!particles) {
        particles = FindParticles();
    }
}

void VisualSphereViewWithParticles::SetFXActive(bool state) {
    if (engine::ParticleSystem* effect = particles.Get()) {
        effect->GetGameObject()->SetActive(state);
    }
    if (state) {
        // The delayed call holds a Ref and checks it again when it fires, because the view may be
        // gone by then.
        engine::Ref<VisualSphereViewWithParticles> self(this);
        engine::Tweens::DelayedCall(0.2f, [self]() {
            if (VisualSphereViewWithParticles* view = self.Get()) {
                view->StartParticles();
            }
        });
    }
}

void VisualSphereViewWithParticles::StartParticles() {
    if (engine::ParticleSystem* effect = particles.Get()) {
        effect->Stop(true);
        effect->Play();
    }
}

namespace {

// Does not check the index; callers test ChildCount first.
engine::ParticleSystem* ParticlesOfChild(GameObject* part, int index) {
    return part ? part->GetChild(index)->GetComponent<engine::ParticleSystem>() : nullptr;
}

} // namespace

engine::ParticleSystem* VisualSphereViewBomb::FindParticles() const {
    GameObject* tire = tirePart.Get();
    // The effect is the second child, and it is looked for only when the tire has exactly two
    // children; any other count means no effect.
    return tire && tire->ChildCount() == 2 ? ParticlesOfChild(tire, 1) : nullptr;
}

engine::ParticleSystem* VisualSphereViewPumpkin::FindParticles() const {
    GameObject* body = bodyPart.Get();
    return body && body->ChildCount() >= 1 ? ParticlesOfChild(body, 0) : nullptr;
}

engine::ParticleSystem* VisualSphereViewSkull::FindParticles() const {
    GameObject* body = bodyPart.Get();
    return body && body->ChildCount() >= 1 ? ParticlesOfChild(body, 0) : nullptr;
}

void VisualSphereViewWreckingBall::SetLayer(int layer) {
    // The base call must come first, since it puts the whole subtree, weight included, on the
    // given layer and would undo the weight's own layer set below.
    VisualSphereView::SetLayer(layer);
    GameObject* tire = tirePart.Get();
    // The weight is the first child of the tire's first child, so this step takes effect only in
    // calls made once a tire is loaded.
    if (tire && tire->ChildCount() > 0 && tire->GetChild(0)->ChildCount() > 0) {
        GameObject* weight = tire->GetChild(0)->GetChild(0);
        weight->SetActive(layer != Layers::VexaSphereUIFinal() && layer != Layers::VexaSphereUITransition());
        SetLayerRecursively(weight, Layers::SeparatePhysics());
    }
}

} // namespace Vexa
