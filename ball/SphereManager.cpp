/*
 * Makes ball views and recycles them through a pool. A view counts as free while its transform
 * sits directly under the inactive parent, so reparenting is what takes it out or puts it back.
 * GetSphereView detaches a free view or builds one, a PrepareFor... call fits it with one
 * controller, and ReleaseSphereView strips and parks it. Init has to run first: without the parent
 * nothing counts as free and each request builds a new view.
 */
#include "ball/SphereManager.h"

#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

using engine::GameObject;
using engine::Vector3;

namespace {

// Picks the view class by pasting the model's name onto VisualSphereView, so VEXA_VIEW_CASE(Cat)
// adds a VisualSphereViewCat. A model without a case here gets the base view through default.
VisualSphereView* AddViewComponent(GameObject* object, VexaSphereModels model) {
    switch (model) {
#define VEXA_VIEW_CASE(Model)                                                                                          \
    case VexaSphereModels::Model:                                                                                      \
        return object->AddComponent<VisualSphereView##Model>();
        VEXA_VIEW_CASE(Tolvin)
        VEXA_VIEW_CASE(OldBall)
        VEXA_VIEW_CASE(Melon)
        VEXA_VIEW_CASE(OilSpill)
        VEXA_VIEW_CASE(Cat)
        VEXA_VIEW_CASE(Ball8)
        VEXA_VIEW_CASE(Skull)
        VEXA_VIEW_CASE(RoboBall)
        VEXA_VIEW_CASE(Baseball)
        VEXA_VIEW_CASE(Apple)
        VEXA_VIEW_CASE(Hamburger)
        VEXA_VIEW_CASE(Bomb)
        VEXA_VIEW_CASE(Candy)
        VEXA_VIEW_CASE(Basketball)
        VEXA_VIEW_CASE(Tomato)
        VEXA_VIEW_CASE(Lollipop)
        VEXA_VIEW_CASE(Pumpkin)
        VEXA_VIEW_CASE(Bling)
        VEXA_VIEW_CASE(RoboBall2)
        VEXA_VIEW_CASE(SoccerBall)
        VEXA_VIEW_CASE(Ameoba)
        VEXA_VIEW_CASE(Pixel)
        VEXA_VIEW_CASE(Football)
        VEXA_VIEW_CASE(Money)
        VEXA_VIEW_CASE(Dragon)
        VEXA_VIEW_CASE(Logo)
        VEXA_VIEW_CASE(Flash)
        VEXA_VIEW_CASE(ChristmasGlobe)
        VEXA_VIEW_CASE(Boss)
        VEXA_VIEW_CASE(Plasma)
        VEXA_VIEW_CASE(Cop)
        VEXA_VIEW_CASE(Planet)
        VEXA_VIEW_CASE(Cipcip)
        VEXA_VIEW_CASE(Cake)
        VEXA_VIEW_CASE(Atom)
        VEXA_VIEW_CASE(Eyeball)
        VEXA_VIEW_CASE(WreckingBall)
        VEXA_VIEW_CASE(Halloween)
        VEXA_VIEW_CASE(Earth)
#undef VEXA_VIEW_CASE
    default:
        // Model none (the stand-alone default): the base view with the generic parts.
        return object->AddComponent<VisualSphereView>();
    }
}

// Shared start of the PrepareFor... operations whose controller type is fixed. The old controllers
// go first, so the view ends up with just the new one. The view must not be null.
template <typename T> T* Prepare(VisualSphereView* view) {
    SphereManager::ClearControllers(view);
    T* controller = view->GetGameObject()->AddComponent<T>();
    controller->SetView(view);
    view->SetVisible(true);
    return controller;
}

} // namespace

// The result is not entered in sphereViews; Init and GetSphereView do that themselves. A view made
// by calling this directly is therefore unknown to ReleaseSphereView, which destroys it. A model
// without catalogue details just gets an empty name.
VisualSphereView* SphereManager::CreateVisualSphere(VexaSphereModels model, bool isGhost,
                                                    const std::string& playerName) {
    const VexaSphereDetails* details = VexaSphereDetails::GetDetails(model);
    const std::string catalogueName = details ? details->name : std::string();
    GameObject* object = GameObject::Create(std::string(isGhost ? "[Ghost]" : "") + "[SphereView] " + catalogueName);
    VisualSphereView* view = AddViewComponent(object, model);
    view->Init(isGhost, playerName);
    view->SetLevels(5, 5, 5);
    view->SetActive(false);
    view->SetFXActive(false);
    return view;
}

void SphereManager::Init(const std::vector<VexaSphereModels>& models) {
    GameObject* parent = GameObject::Create("Unused Sphere Views");
    // Parking under an inactive parent is what hides a view; ReleaseSphereView does not touch the
    // view's own active flag.
    parent->SetActive(false);
    spheresViewParent = parent->GetTransform();
    sphereViews.clear();
    // A model listed twice gets two parked views, which can then be handed out separately.
    for (VexaSphereModels model : models) {
        VisualSphereView* view = CreateVisualSphere(model, false, "");
        sphereViews.emplace_back(view);
        view->GetTransform()->SetParent(spheresViewParent.Get(), false);
        view->GetGameObject()->SetName("[SphereView] unused");
    }
}

// Replaces the reference only: the view shown before stays out of the pool until ReleaseSphereView
// is called on it.
void SphereManager::ShowSphere(VexaSphereModels model) {
    VisualSphereView* view = GetSphereView(model);
    view->SetFXActive(true);
    currentView = view;
}

bool SphereManager::IsParked(const VisualSphereView* view) const {
    return view && spheresViewParent && view->GetTransform()->GetParent() == spheresViewParent.Get();
}

// Takes the first parked view of the model, otherwise grows the pool. With one Melon parked, a
// first request gets that view and a second one builds another, which joins the list and can be
// parked later.
VisualSphereView* SphereManager::GetSphereView(VexaSphereModels model) {
    for (const auto& ref : sphereViews) {
        VisualSphereView* view = ref.Get();
        if (view && view->GetSphereModel() == model && IsParked(view)) {
            view->GetTransform()->SetParent(nullptr, true);
            view->GetGameObject()->SetName("[SphereView] ready for reuse");
            return view;
        }
    }
    VisualSphereView* view = CreateVisualSphere(model, false, "");
    sphereViews.emplace_back(view);
    view->GetGameObject()->SetName("[SphereView] ready for use");
    return view;
}

void SphereManager::ReleaseSphereView(VisualSphereView* view) {
    if (!view) {
        return;
    }
    // Membership is decided by the list and not by the parent, because a view in use may hang
    // anywhere in the scene.
    bool found = false;
    for (const auto& ref : sphereViews) {
        if (ref.Get() == view) {
            found = true;
        }
    }
    if (!found) {
        engine::Log::Warning("[SphereManager] ReleaseSphereView: sphere not found. Will be destroyed!");
        engine::Object::Destroy(view->GetGameObject());
        return;
    }
    ClearControllers(view);
    view->GetTransform()->SetParent(spheresViewParent.Get(), true);
    view->GetGameObject()->SetName("[SphereView] unused");
}

// Removal is immediate because the PrepareFor... operations add the new controller straight
// afterwards, and two controllers must not share a view.
void SphereManager::ClearControllers(VisualSphereView* view) {
    if (!view) {
        return;
    }
    for (VisualSphereBaseController* controller : view->GetComponents<VisualSphereBaseController>()) {
        engine::Object::DestroyImmediate(controller);
    }
}

// Does not go through Prepare because the view chooses the controller type. The comparison is
// exact, so a type derived from the Bling controller would get the plain one.
VisualSphereGameController* SphereManager::PrepareForGame(VisualSphereView* view) {
    SphereManager::ClearControllers(view);
    VisualSphereGameController* controller = nullptr;
    if (view->GetGameControllerType() == typeid(VisualSphereGameControllerBling)) {
        controller = view->GetGameObject()->AddComponent<VisualSphereGameControllerBling>();
    } else {
        controller = view->GetGameObject()->AddComponent<VisualSphereGameController>();
    }
    controller->SetView(view);
    view->SetVisible(true);
    // A view may come from a spawn point with a scale of 0.8 and a 90 degree tilt, so parent,
    // scale and rotation are reset. The position is left to the caller.
    view->GetTransform()->SetParent(nullptr, true);
    view->GetTransform()->SetLocalScale(Vector3::One());
    view->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    view->SetLayer(Layers::VexaSphere());
    view->GetGameObject()->SetName("[SphereView] Game");
    return controller;
}

// Does not change the parent: the zero position is relative to whatever the view hangs under at
// this moment.
VisualSphereGarageController* SphereManager::PrepareForGarage(VisualSphereView* view) {
    auto* controller = Prepare<VisualSphereGarageController>(view);
    view->GetTransform()->SetLocalScale(Vector3::One());
    view->GetTransform()->SetLocalPosition(Vector3::Zero());
    view->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    view->SetLayer(Layers::VexaSphere());
    view->GetGameObject()->SetName("[SphereView] Garage");
    return controller;
}

VisualSphereSpawnpointController* SphereManager::PrepareForSpawnpoint(VisualSphereView* view,
                                                                      engine::Transform* parent) {
    auto* controller = Prepare<VisualSphereSpawnpointController>(view);
    view->SetLayer(Layers::Default());
    // The parent comes before the scale, position and angles because those are local to it. With a
    // null parent they apply to the scene root, and the object's name ends after the prefix.
    view->GetTransform()->SetParent(parent, false);
    view->GetTransform()->SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    view->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.4f));
    view->GetTransform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    view->GetGameObject()->SetName("[SphereView] " + (parent ? parent->GetGameObject()->GetName() : std::string()));
    return controller;
}

// Hands the cameras, slot and screen position to the controller and sets no scale, pose or layer
// itself, so those of the view's last use remain at this point.
VisualSphereLifeController* SphereManager::PrepareForLife(VisualSphereView* view, engine::Vector2 screenPos,
                                                          engine::Camera* camTransition, engine::Camera* camFinal,
                                                          int slotIndex) {
    auto* controller = Prepare<VisualSphereLifeController>(view);
    controller->slotIndex = slotIndex;
    controller->camTransition = camTransition;
    controller->camFinal = camFinal;
    controller->screenPos = screenPos;
    view->GetGameObject()->SetName("[SphereView] life");
    return controller;
}

VisualSphereUIController* SphereManager::PrepareForUI(VisualSphereView* view, engine::Vector2 screenPos,
                                                      engine::Camera* cam, float scale) {
    auto* controller = Prepare<VisualSphereUIController>(view);
    controller->SetDetails(cam, screenPos, scale);
    view->GetGameObject()->SetName("[SphereView] UI");
    return controller;
}

} // namespace Vexa
