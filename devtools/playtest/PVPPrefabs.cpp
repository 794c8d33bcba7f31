/*
 * Builds the arena prototypes' bomb and HUD pieces from code instead of asset files. Each builder
 * receives a root object and adds components and children to it; Register ties the builders to
 * their paths, which is the way to reach them from outside. RootRect and Bar hold the set-up that
 * several UI pieces share. Where a component such as PowerBomb or OpponentIcon has fields for its
 * parts, the builder fills them in.
 */
#include "devtools/playtest/PVPPrefabs.h"

#include "ball/OpponentIcon.h"
#include "core/GameConfig.h"
#include "engine/math/Color.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "level/MaterialSets.h"
#include "level/Powerups.h"
#include "level/PrefabLibrary.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"

#include <memory>

namespace Vexa {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

/// Makes the template's root a UI rect hung from one anchor point of whatever it is parented to.
RectTransform* RootRect(GameObject& root, Vector2 anchor, Vector2 size) {
    // Both anchors are the same point, so the rect does not stretch with its parent and the size
    // delta is its full size. The centre pivot puts the middle of the rect on the anchor: {0.5, 1}
    // means the middle of the parent's top edge.
    root.SetLayer(Layers::UI());
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return rect;
}

/// A non-interactive bar slider filling the object: a dim background and a coloured fill.
engine::Slider* Bar(GameObject* go, const char* fillHex) {
    // The background is made before the fill, so the fill draws over it.
    UIKit::Image(UIKit::Stretch(go, "Background"), UIStyle::SPRITE_BAR, UIKit::Hex("00000066"));
    GameObject* fill = UIKit::Stretch(UIKit::Stretch(go, "FillArea"), "Fill");
    UIKit::Image(fill, UIStyle::SPRITE_BAR, UIKit::Hex(fillHex));
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetFillRect(RectTransform::Of(fill));
    // The range is 0 to 1, so whoever drives the bar sets a fraction. It starts full, and the
    // value is set without notifying listeners.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetInteractable(false);
    slider->SetTransition(engine::Selectable::Transition::None);
    slider->SetValueWithoutNotify(1.0f);
    return slider;
}

void BuildPowerBomb(GameObject& root) {
    auto* bomb = root.AddComponent<PowerBomb>();
    GameObject* body = GameObject::Create("Bomb", root.GetTransform());
    // One mesh is built on the first call and shared by the body and fuse of every bomb.
    static std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(0.5f, 24, 12);
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({MakeColorMaterial({0.12f, 0.12f, 0.14f, 1.0f})});
    GameObject* fuse = GameObject::Create("Fuse", body->GetTransform());
    // The body's radius is 0.5, so y 0.5 is the top of its surface. Scaled by 0.3, the fuse has
    // radius 0.15 and sits half sunk into the body.
    fuse->GetTransform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    fuse->GetTransform()->SetLocalScale(engine::Vector3::One() * 0.3f);
    fuse->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    fuse->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({MakeColorMaterial({1.0f, 0.35f, 0.1f, 1.0f})});
    // The trigger hangs from the root, not from the body, so hiding or scaling the body leaves the
    // pick-up area alone. Its radius of 0.6 reaches 0.1 beyond the visible ball. The tag goes on
    // this child because it is the object that owns the collider.
    GameObject* trigger = GameObject::Create("Trigger", root.GetTransform());
    trigger->SetTag(PVPPrefabs::POWER_BOMB_TAG);
    auto* collider = trigger->AddComponent<engine::SphereCollider>();
    collider->SetRadius(PVPPrefabs::POWER_BOMB_TRIGGER_RADIUS);
    collider->SetTrigger(true);
    bomb->bomb = body;
    bomb->collider = collider;
}

void BuildMultiplayerHud(GameObject& root) {
    GameObject* go = GameObject::Create("Canvas", root.GetTransform());
    go->SetLayer(Layers::UI());
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(PVPPrefabs::HUD_SORTING_ORDER);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    // Sizes in the HUD are given for a 1080 by 1920 portrait screen; a match of 0.5 weighs width
    // and height equally on other shapes.
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
}

void BuildScore(GameObject& root) {
    RootRect(root, {0.5f, 1.0f}, {900.0f, 100.0f});
    UIKit::AddLabel(&root, "", 64, Color::White(), {.outline = true});
}

void BuildOpponentImage(GameObject& root) {
    RootRect(root, {0.5f, 0.5f}, {320.0f, 200.0f});
    auto* icon = root.AddComponent<OpponentIcon>();
    // In the 200-high root, which spans -100 to 100, the picture covers -20 to 90 and the name
    // plate -83 to -27, leaving a gap of 7 between them.
    icon->image = UIKit::Image(UIKit::Rect(&root, "Image", {0.5f, 0.5f}, {0, 35}, {110, 110}), UIStyle::SPRITE_ROUND,
                               Color::White(), UIKit::WHOLE);
    // Room for the longest generated names at the label's size.
    GameObject* nameBg = UIKit::Rect(&root, "NameBg", {0.5f, 0.5f}, {0, -55}, {320, 56});
    icon->nameBg = UIKit::Image(nameBg, UIStyle::SPRITE_PILL, UIKit::Hex("1B1235CC"));
    icon->nameLabel = UIKit::Label(nameBg, "Name", "", 32, Color::White(), {0, 0}, {300, 56});
}

void BuildPlayerProgress(GameObject& root) {
    RootRect(root, {0.5f, 0.5f}, {160.0f, 28.0f});
    auto* progress = root.AddComponent<PlayerProgress>();
    progress->slider = Bar(UIKit::Stretch(&root, "Slider"), "E8344E");
}

void BuildTime(GameObject& root) {
    RootRect(root, {0.5f, 1.0f}, {640.0f, 40.0f});
    // The slider sits on the root itself, unlike the player progress marker, where it is on a
    // child and reached through PlayerProgress.
    Bar(&root, UIStyle::YELLOW);
}

void BuildRedAlert(GameObject& root) {
    root.SetLayer(Layers::UI());
    root.AddComponent<RectTransform>()->StretchToParent();
    // Alpha starts at zero, so the alert is invisible until its owner raises it.
    UIKit::Image(&root, nullptr, Color(1.0f, 0.0f, 0.0f, 0.0f), UIKit::WHOLE);
}

} // namespace

void PVPPrefabs::Register() {
    PrefabLibrary::Register(POWER_BOMB, BuildPowerBomb);
    PrefabLibrary::Register(MULTIPLAYER_HUD, BuildMultiplayerHud);
    PrefabLibrary::Register(SCORE, BuildScore);
    PrefabLibrary::Register(OPPONENT_IMAGE, BuildOpponentImage);
    PrefabLibrary::Register(PLAYER_PROGRESS, BuildPlayerProgress);
    PrefabLibrary::Register(TIME, BuildTime);
    PrefabLibrary::Register(RED_ALERT, BuildRedAlert);
}

} // namespace Vexa
