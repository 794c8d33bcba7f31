/*
 * Assembles the level's objects in code from primitive meshes, colliders and components, and
 * registers a builder for them under resource paths in PrefabLibrary. A builder receives a root
 * object, adds the gameplay component to it, hangs child objects below it and stores pointers to
 * those parts in the component's fields. The helpers at the top do the assembly: Child places an
 * object, Shape makes it visible, Trigger gives it a trigger collider, and AddBox and AddSphere
 * combine the first two. RegisterLevelPrefabs ties it together and registers the physics materials
 * before the builders. Meshes are shared between objects, while size comes from the transform and
 * colour from the material.
 */
#include "level/LevelPrefabs.h"

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "level/Collectables.h"
#include "level/Effects.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Portals.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"
#include "level/Spawners.h"
#include "level/Spawnpoints.h"
#include "level/TicketView.h"
#include "level/TestLevels.h"
#include "level/TriggerRelay.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
// The cube is made on the first call and the same pointer is handed out afterwards. Boxes
// therefore differ in transform scale alone, and editing the mesh through this pointer would
// change them all at once.
std::shared_ptr<engine::Mesh> CubeMesh() {
    static std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Cube();
    return mesh;
}
std::shared_ptr<engine::Mesh> SphereMesh() {
    // The radius of 0.5 gives a diameter of 1, so a uniform scale on the transform is directly the
    // diameter of the sphere.
    static std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(0.5f, 24, 12);
    return mesh;
}
// Coins and bananas are spheres squashed to a disc a few centimetres thick: 20 segments keep the outline of a coin
// filling 60 pixels within half a pixel of a circle, and 6 rings are plenty across that thickness (200 triangles,
// not the sphere's 528). A level shows dozens at once, and a software rasterizer holds every drawn triangle's
// binned data until the frame is shown.
std::shared_ptr<engine::Mesh> DiscMesh() {
    static std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(0.5f, 20, 6);
    return mesh;
}
std::shared_ptr<engine::Mesh> QuadMesh() {
    static std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Quad();
    return mesh;
}

// The position is relative to the parent and is stretched by the parent's scale. Parts that must
// keep their own size therefore belong under an unscaled object, not under a box made by AddBox.
GameObject* Child(GameObject& parent, const std::string& name, Vector3 localPosition = Vector3::Zero()) {
    GameObject* child = GameObject::Create(name, parent.GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

// Adds a filter and a renderer without looking for existing ones, so call it once per object; to
// change a mesh later, go through the MeshFilter as BuildCollectable does. The renderer is
// returned so that callers can store it or adjust it, as the spawnpoint's ray does with its shadow
// mode.
engine::MeshRenderer* Shape(GameObject& object, const std::shared_ptr<engine::Mesh>& mesh,
                            std::vector<MaterialRef> materials) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

// Returns the concrete collider type so that the caller can go on to SetSize or SetRadius. The tag
// belongs to the whole object, not to the collider, so it replaces a tag set before; null leaves
// the object's tag as it is.
template <class C> C* Trigger(GameObject& object, const char* tag) {
    auto* collider = object.AddComponent<C>();
    collider->SetTrigger(true);
    if (tag) {
        object.SetTag(tag);
    }
    return collider;
}

const Color GOLD{1.0f, 0.78f, 0.1f, 1.0f};
const Color GATE_WHITE{0.95f, 0.95f, 0.97f, 1.0f};
const Color GATE_ACCENT{1.0f, 0.45f, 0.2f, 1.0f};
} // namespace

GameObject* AddBox(GameObject& parent, const std::string& name, Vector3 localPosition, Vector3 size, Color color) {
    // With an empty name the parent itself becomes the box: it is rescaled and localPosition is
    // ignored, so the caller has to place it.
    GameObject* object = name.empty() ? &parent : Child(parent, name, localPosition);
    // The size is stored as scale, so children added to the box later are stretched with it, and
    // their local positions are measured in box sizes.
    object->GetTransform()->SetLocalScale(size);
    Shape(*object, CubeMesh(), {MakeColorMaterial(color)});
    return object;
}

GameObject* AddSphere(GameObject& parent, const std::string& name, Vector3 localPosition, float radius, Color color) {
    GameObject* object = Child(parent, name, localPosition);
    // The shared sphere has radius 0.5, hence the factor 2: a bulb of radius 0.15 gets scale 0.3,
    // and 0.5 * 0.3 = 0.15.
    object->GetTransform()->SetLocalScale(Vector3::One() * (2.0f * radius));
    Shape(*object, SphereMesh(), {MakeColorMaterial(color)});
    return object;
}

// Copies the look of one object and nothing else: colliders, scripts, the tag and child objects
// stay behind. The pose is copied as local values, so the copy sits relative to the new parent as
// the source sat relative to its own.
GameObject* CopyShape(const GameObject& source, engine::Transform* parent) {
    GameObject* copy = GameObject::Create(source.GetName(), parent);
    copy->SetLayer(source.GetLayer());
    const engine::Transform* t = source.GetTransform();
    copy->GetTransform()->SetLocalPositionAndRotation(t->GetLocalPosition(), t->GetLocalRotation());
    copy->GetTransform()->SetLocalScale(t->GetLocalScale());
    // Filter and renderer are checked separately, so a source without a mesh still yields a
    // placed, named object. The mesh and the materials are shared with the source rather than
    // cloned, so recolouring a shared material shows on both.
    if (auto* filter = source.GetComponent<engine::MeshFilter>()) {
        copy->AddComponent<engine::MeshFilter>()->SetSharedMesh(filter->GetSharedMesh());
    }
    if (auto* renderer = source.GetComponent<engine::MeshRenderer>()) {
        copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(renderer->GetSharedMaterials());
    }
    return copy;
}

namespace {

// --- Gates --------------------------------------------------------------------------------------------------------

template <class Gate> void BuildGate(GameObject& root) {
    // The gate component is added first because the rest of the function fills its fields. Any
    // type used as Gate must offer the same field names, which is how the plain and the Halloween
    // gate share this builder.
    auto* gate = root.AddComponent<Gate>();
    // A negative layer index is raised to 0, so SetLayer is never given a negative number here.
    const int terrain = std::max(0, Layers::TerrainStatic());
    GameObject* normal = Child(root, "Normal");
    gate->normalGate = normal;
    const MaterialRef white = MakeColorMaterial(GATE_WHITE);
    // One white material fills three of the four slots, so changing its colour later changes all
    // three together. The bonus sets below go further and use a single material in all of their
    // slots.
    gate->materialsTerrainNormal = {white, white, white, MakeColorMaterial({0.6f, 0.6f, 0.65f, 1.0f})};
    const MaterialRef bonus = MakeColorMaterial({1.0f, 0.85f, 0.3f, 1.0f});
    gate->materialsTerrainBonus = {bonus, bonus, bonus, bonus};
    gate->materialsTerrainBonusNew = gate->materialsTerrainBonus;
    // The pillars are 0.6 wide and centred at 2.6 on either side, so their inner faces are at 2.3
    // and the opening is 4.6 wide. The portal window, the block and the triggers below repeat that
    // 4.6 and the height 3.5; change them together.
    for (float x : {-2.6f, 2.6f}) {
        GameObject* pillar =
            AddBox(*normal, x < 0 ? "PillarLeft" : "PillarRight", {x, 1.75f, 0.0f}, {0.6f, 3.5f, 0.6f}, GATE_WHITE);
        pillar->AddComponent<engine::BoxCollider>();
        pillar->SetLayer(terrain);
        gate->terrainRenderers.push_back(pillar->GetComponent<engine::Renderer>());
    }
    // The bar spans the outer faces of both pillars, 2 * (2.6 + 0.3) = 5.8, and rests on their
    // tops: its centre 3.75 less half of 0.5 is 3.5. It joins terrainRenderers after the left and
    // right pillar but gets no collider.
    GameObject* top = AddBox(*normal, "Top", {0.0f, 3.75f, 0.0f}, {5.8f, 0.5f, 0.6f}, GATE_ACCENT);
    gate->terrainRenderers.push_back(top->GetComponent<engine::Renderer>());
    GameObject* portal = Child(root, "Portal");
    // The portal's frame occupies the same space as the normal gate's top bar, so this variant
    // starts hidden; otherwise both would be drawn into each other.
    portal->SetActive(false);
    gate->portalGate = portal;
    GameObject* frame = AddBox(*portal, "Frame", {0.0f, 3.75f, 0.0f}, {5.8f, 0.5f, 0.6f}, {0.4f, 0.9f, 1.0f, 1.0f});
    (void)frame;
    GameObject* window = Child(*portal, "Window", {0.0f, 1.75f, 0.0f});
    window->GetTransform()->SetLocalScale({4.6f, 3.5f, 1.0f});
    gate->portalRenderer = Shape(*window, QuadMesh(), {MakeColorMaterial(Color::White(), "Unlit/PortalShader")});
    GameObject* camera = Child(*portal, "PortalCamera");
    gate->portalCamera = camera->AddComponent<engine::Camera>();
    // The camera object exists from the start but is switched off, so it does not draw a view
    // until it is enabled.
    gate->portalCamera->SetEnabled(false);
    GameObject* rings = Child(root, "Barrier", {0.0f, 1.6f, 0.0f});
    const Color ringColors[3] = {{1.0f, 0.3f, 0.3f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f}, {1.0f, 0.9f, 0.2f, 1.0f}};
    // Addresses of the three ring fields, so that the loop can fill them by index. The bars share
    // one centre and get shorter by 0.6 each time: 4.4, 3.8 and 3.2.
    GameObject** slots[3] = {&gate->ring1, &gate->ring2, &gate->ring3};
    for (int i = 0; i < 3; ++i) {
        GameObject* ring = Child(*rings, "Ring" + std::to_string(i + 1));
        AddBox(*ring, "Bar", {0.0f, 0.0f, 0.0f}, {4.4f - 0.6f * i, 0.2f, 0.2f}, ringColors[i]);
        *slots[i] = ring;
    }
    GameObject* block = Child(root, "Block", {0.0f, 1.75f, 0.0f});
    // This collider is solid, not a trigger: it closes the whole opening with a wall 0.4 deep,
    // reaching from z -0.2 to 0.2.
    block->AddComponent<engine::BoxCollider>()->SetSize({4.6f, 3.5f, 0.4f});
    gate->blockCollider = block->GetComponent<engine::Collider>();
    // The trigger on the root is 2 deep, from z -1 to 1, so it reaches 0.8 beyond the solid block
    // on both sides. A ball touches it before it can touch the block.
    auto* trigger = Trigger<engine::BoxCollider>(root, nullptr);
    trigger->SetSize({4.6f, 3.5f, 2.0f});
    trigger->SetCenter({0.0f, 1.75f, 0.0f});
    gate->triggerCollider = trigger;
    // A thin second trigger centred on the +z end of the big one, covering z 0.9 to 1.1. It needs
    // its own child because it carries a TriggerRelay, which the gate keeps as its line.
    GameObject* line = Child(root, "Line", {0.0f, 1.75f, 1.0f});
    Trigger<engine::BoxCollider>(*line, nullptr)->SetSize({4.6f, 3.5f, 0.2f});
    gate->line = line->AddComponent<TriggerRelay>();
    gate->finishParticles = Child(root, "FinishParticles");
    gate->finishParticles->SetActive(false);
    GameObject* lights = Child(root, "ChristmassLights");
    gate->gateChristmassLightsParent = lights;
    const Color lightColors[3] = {{1, 0.2f, 0.2f, 1}, {0.2f, 1, 0.3f, 1}, {0.3f, 0.5f, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        // The bulbs stand at x -2, 0 and 2. Their centres at 4.1 are just above the top bar's
        // upper edge at 4.0, and z -0.35 puts them in front of its face at -0.3.
        GameObject* bulb =
            AddSphere(*lights, "Light" + std::to_string(i), {-2.0f + 2.0f * i, 4.1f, -0.35f}, 0.15f, lightColors[i]);
        auto* show = bulb->AddComponent<GateChristmassLightShow>();
        show->theRenderer = bulb->GetComponent<engine::Renderer>();
        show->defaultMaterial = MakeColorMaterial({0.3f, 0.3f, 0.3f, 1.0f});
        // Every bulb receives all three colours as unlit materials, in the same order, beside its
        // grey default. The materials are made anew for each bulb, so changing one bulb's material
        // leaves the others alone.
        for (const Color& c : lightColors) {
            show->materials.push_back(MakeColorMaterial(c, "Unlit/Color"));
        }
        gate->gateChristmassLightShows.push_back(show);
    }
    lights->SetActive(false);
    // The chest stands beside the right pillar: its left face is at 3.6 - 0.4 = 3.2 and the pillar
    // ends at 2.9. The two effect objects are children of this scaled box, so they inherit its
    // scale and are hidden with it.
    GameObject* chest = AddBox(root, "CoinChest", {3.6f, 0.4f, 0.0f}, {0.8f, 0.6f, 0.6f}, {0.6f, 0.35f, 0.15f, 1.0f});
    gate->coinChest = chest->AddComponent<CoinChest>();
    gate->coinChest->shineParticles = Child(*chest, "Shine");
    gate->coinChest->coinParticles = Child(*chest, "Coins");
    chest->SetActive(false);
}

// --- Spawnpoint, pickups, portals ---------------------------------------------------------------------------------

void BuildSpawnpoint(GameObject& root) {
    auto* spawnpoint = root.AddComponent<Spawnpoint>();
    // The plate is 0.1 thick with its centre at 0.05, so its underside lies exactly at the root's
    // height. It is a child so that its flat scale does not affect the trigger, the ray and the
    // other parts.
    GameObject* body = Child(root, "Body", {0.0f, 0.05f, 0.0f});
    body->GetTransform()->SetLocalScale({1.6f, 0.1f, 1.6f});
    // The order of the materials matters: slot 0 is the plate and slot 1 the LED, which starts in
    // the off colour. LevelTheme's spawnpoint materials follow the same order.
    Shape(*body, CubeMesh(),
          {MakeColorMaterial({0.85f, 0.85f, 0.9f, 1.0f}),
           MakeColorMaterial(HexColor(SPAWNPOINT_LED_OFF), "Unlit/Color")});
    spawnpoint->body = body;
    GameObject* trigger = Child(root, "Trigger", {0.0f, 1.0f, 0.0f});
    // The tag goes on this child, not on the spawnpoint's root, so code that receives the collider
    // has to go up from there to reach the Spawnpoint component.
    spawnpoint->triggerCollider = Trigger<engine::BoxCollider>(*trigger, "Spawnpoint");
    // The field has a more general collider type without the box's size, hence the cast. It is
    // valid because the line above has just created a BoxCollider; change both lines together.
    static_cast<engine::BoxCollider*>(spawnpoint->triggerCollider)->SetSize({3.0f, 2.0f, 1.0f});
    // The reached ray is a faint glow, not a post: see-through, without a shadow and lower than the chase camera,
    // which passes right over it after the ball has reached the spawnpoint and would otherwise look along it.
    GameObject* ray = Child(root, "Ray", {0.0f, 0.75f, 0.0f});
    ray->GetTransform()->SetLocalScale({0.1f, 1.5f, 0.1f});
    Color rayColor = HexColor(SPAWNPOINT_LED_ON);
    rayColor.a = 0.25f;
    Shape(*ray, CubeMesh(), {MakeColorMaterial(rayColor, "Unlit/Transparent")})
        ->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    spawnpoint->particlesOnRay = ray;
    spawnpoint->particlesOnSparkle = Child(root, "SparkleOn");
    spawnpoint->particlesOffSparkle = Child(root, "SparkleOff");
    Child(root, "Arrow", {0.0f, 0.7f, 0.0f});
}

template <class Kind> void BuildCollectable(GameObject& root, CollectableTypes type, Color color) {
    auto* collectable = root.AddComponent<Kind>();
    collectable->type = type;
    GameObject* container = Child(root, "Container", {0.0f, 0.6f, 0.0f});
    collectable->container = container;
    // The radius passed here matters just for the shared child setup: both the mesh and the even
    // scale that AddSphere sets are replaced below.
    GameObject* flat =
        AddSphere(*container, type == CollectableTypes::coin ? "Coin_Flat" : "Banana", Vector3::Zero(), 0.3f, color);
    // The renderer and its material stay; the filter alone is pointed at the cheaper disc mesh.
    flat->GetComponent<engine::MeshFilter>()->SetSharedMesh(DiscMesh());
    if (type == CollectableTypes::coin) {
        // The collectable spins its container about the container's forward axis: pointed up, that turns the
        // upright disc (flat along the container's y, facing the track) about the vertical, as coins turn.
        container->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        flat->GetTransform()->SetLocalScale({0.6f, 0.12f, 0.6f});
    } else {
        // The banana's container is not rotated, so the disc is made thin along z straight away.
        // Like the coin it is 0.6 across and 0.12 thick.
        flat->GetTransform()->SetLocalScale({0.6f, 0.6f, 0.12f});
    }
    // The trigger sits on the root, so it does not turn with the container. Its radius of 0.6 is
    // twice the disc's 0.3 and, centred at 0.6, it reaches from the root's height up to 1.2, so a
    // ball collects the item without hitting the disc exactly.
    auto* trigger = Trigger<engine::SphereCollider>(root, "Collectable");
    trigger->SetRadius(0.6f);
    trigger->SetCenter({0.0f, 0.6f, 0.0f});
    collectable->trigger = trigger;
    // Decided at compile time, so other kinds need no bananaObject field; with an ordinary if, the
    // assignment would have to compile for them too.
    if constexpr (std::is_same_v<Kind, CollectableBanana>) {
        collectable->bananaObject = flat;
    }
}

void BuildEnvironmentPortal(GameObject& root) {
    auto* portal = root.AddComponent<EnvironmentPortal>();
    // The posts are 0.4 wide and centred at 3.2, so they leave an opening of 6.0, the width of the
    // two faces below. The top bar covers both posts: 2 * (3.2 + 0.2) = 6.8. The frame has no
    // colliders.
    AddBox(root, "FrameLeft", {-3.2f, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f}, {0.5f, 0.85f, 1.0f, 1.0f});
    AddBox(root, "FrameRight", {3.2f, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f}, {0.5f, 0.85f, 1.0f, 1.0f});
    AddBox(root, "FrameTop", {0.0f, 5.0f, 0.0f}, {6.8f, 0.4f, 0.4f}, {0.5f, 0.85f, 1.0f, 1.0f});
    // Two quads share one place and the second is turned half round, so the portal has a face
    // towards either side. They have separate materials, so the two sides can show different
    // pictures.
    for (int side = 0; side < 2; ++side) {
        GameObject* face = Child(root, side == 0 ? "Front" : "Back", {0.0f, 2.5f, 0.0f});
        face->GetTransform()->SetLocalScale({6.0f, 5.0f, 1.0f});
        if (side == 1) {
            face->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
        auto* renderer = Shape(*face, QuadMesh(), {MakeColorMaterial(Color::White(), "Unlit/PortalShader")});
        (side == 0 ? portal->portalRendererFront : portal->portalRendererBack) = renderer;
    }
    GameObject* cameras = Child(root, "Cameras");
    // Both cameras hang below this transform, so moving it moves them together. They start
    // disabled and draw nothing until switched on.
    portal->cameraParent = cameras->GetTransform();
    portal->camera0 = Child(*cameras, "Camera0")->AddComponent<engine::Camera>();
    portal->camera1 = Child(*cameras, "Camera1")->AddComponent<engine::Camera>();
    portal->camera0->SetEnabled(false);
    portal->camera1->SetEnabled(false);
}

void BuildBonusPortal(GameObject& root, PortalType type) {
    // The portal type affects two things here: the value stored in the component and the frame
    // colour. The geometry is the same for all types.
    auto* portal = root.AddComponent<BonusLevelPortal>();
    portal->portalType = type;
    const Color frame =
        type == PortalType::HardcorePortal ? Color(0.9f, 0.2f, 0.3f, 1.0f) : Color(0.8f, 0.4f, 1.0f, 1.0f);
    AddBox(root, "FrameLeft", {-1.8f, 1.8f, 0.0f}, {0.3f, 3.6f, 0.3f}, frame);
    AddBox(root, "FrameRight", {1.8f, 1.8f, 0.0f}, {0.3f, 3.6f, 0.3f}, frame);
    AddBox(root, "FrameTop", {0.0f, 3.6f, 0.0f}, {3.9f, 0.3f, 0.3f}, frame);
    // The trigger fills the opening exactly. The posts' inner faces are at 1.8 - 0.15 = 1.65,
    // giving 3.3 across, and the height runs from 0.15 to 3.45, where the top bar begins. The tag
    // goes on the root.
    auto* trigger = Trigger<engine::BoxCollider>(root, "BonusLevel");
    trigger->SetSize({3.3f, 3.3f, 1.0f});
    trigger->SetCenter({0.0f, 1.8f, 0.0f});
    portal->theCollider = trigger;
    GameObject* window = Child(root, "Window", {0.0f, 1.8f, 0.0f});
    // The first quad has the size of the opening and marks it in the stencil buffer; the second is
    // drawn where that mark is found. The second is larger, 6 by 4 against 3.3 by 3.3, and 0.1
    // further along z, so its edges stay outside the visible cut-out.
    GameObject* write = Child(*window, "WriteStencil");
    write->GetTransform()->SetLocalScale({3.3f, 3.3f, 1.0f});
    Shape(*write, QuadMesh(), {MakeColorMaterial(Color(1, 1, 1, 0), "Unlit/StencilWrite")});
    GameObject* read = Child(*window, "ReadStencil", {0.0f, 0.0f, 0.1f});
    read->GetTransform()->SetLocalScale({6.0f, 4.0f, 1.0f});
    Shape(*read, QuadMesh(), {MakeColorMaterial(Color::White(), "Unlit/StencilMasked")});
    // The window is switched off while the controller is added and given its two transforms, and
    // switched on again afterwards. Anything the controller does on activation then finds both
    // fields set, so keep this order.
    window->SetActive(false);
    auto* controller = window->AddComponent<BonusLevelPortalController>();
    controller->WriteStencilTransform = write->GetTransform();
    controller->ReadStencilTransform = read->GetTransform();
    portal->portalController = controller;
    window->SetActive(true);
    // Both icons share one spot above the frame and start hidden; showing both at once would make
    // them overlap.
    portal->rvIcon = Child(root, "RVIcon", {0.0f, 4.2f, 0.0f});
    portal->rvIcon->SetActive(false);
    portal->noNetIcon = Child(root, "NoNetIcon", {0.0f, 4.2f, 0.0f});
    portal->noNetIcon->SetActive(false);
}

// --- Spawned objects ----------------------------------------------------------------------------------------------

void BuildSpawnerBall(GameObject& root) {
    auto* ball = root.AddComponent<SpawnerBall>();
    // The shape sits on the root itself with no scale set, so the ball has a radius of 0.5 until
    // the root is scaled, and the collider scales along with it.
    Shape(root, SphereMesh(), {MakeColorMaterial({0.9f, 0.3f, 0.25f, 1.0f}, "Standard/Clip")});
    root.AddComponent<engine::SphereCollider>();
    // A kinematic body is moved by code and not by gravity or collisions, yet it still pushes
    // dynamic bodies it runs into.
    root.AddComponent<engine::Rigidbody>()->SetKinematic(true);
    root.SetLayer(std::max(0, Layers::Obstacle()));
    ball->soundEmitter = root.AddComponent<SoundEmitter>();
    ball->soundEmitter->type = SoundEmitterType::SpawnerBall;
}

void BuildSpawnerBox(GameObject& root) {
    auto* box = root.AddComponent<SpawnerBox>();
    GameObject* visual = AddBox(root, "Visual", Vector3::Zero(), Vector3::One(), {0.75f, 0.5f, 0.25f, 1.0f});
    // AddBox always uses the default shader, so the material is replaced by one of the same colour
    // with the shader that the ball and the projectile use as well.
    visual->GetComponent<engine::Renderer>()->SetSharedMaterial(
        MakeColorMaterial({0.75f, 0.5f, 0.25f, 1.0f}, "Standard/Clip"));
    root.AddComponent<engine::BoxCollider>();
    root.AddComponent<engine::Rigidbody>()->SetKinematic(true);
    root.SetLayer(std::max(0, Layers::Obstacle()));
    box->soundEmitter = root.AddComponent<SoundEmitter>();
    box->soundEmitter->type = SoundEmitterType::SpawnerBox;
}

void BuildSpawnerProjectile(GameObject& root) {
    auto* projectile = root.AddComponent<SpawnerProjectile>();
    Shape(root, SphereMesh(), {MakeColorMaterial({0.3f, 0.3f, 0.35f, 1.0f}, "Standard/Clip")});
    root.AddComponent<engine::SphereCollider>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Unlike the ball and the box, this body is not made kinematic here, so velocity and
    // collisions act on it. With gravity off, its flight does not drop.
    body->SetUseGravity(false);
    root.SetLayer(std::max(0, Layers::Obstacle()));
    projectile->soundEmitter = root.AddComponent<SoundEmitter>();
    projectile->soundEmitter->type = SoundEmitterType::SpawnerProjectile;
}

// --- Effects ------------------------------------------------------------------------------------------------------

template <class Effect> void RegisterEffect(const char* path) {
    // The lambda captures nothing; the effect type is fixed by the template argument. Such an
    // effect is built as one component on the root, with no children or meshes.
    PrefabLibrary::Register(path, [](GameObject& root) { root.AddComponent<Effect>(); });
}

} // namespace

// In each material the two friction values are equal and the last number, the bounce, is 0. Where
// Minimum is given, the smaller friction of the touching pair counts: ice at 0.02 against a
// surface at 0.6 gives 0.02, where an average would give 0.31.
void RegisterLevelPhysicsMaterials() {
    using engine::PhysicsMaterial;
    using engine::PhysicsMaterialCombine;
    // Ordinary track: the ball grips and does not bounce.
    PhysicsMaterial::Register(PhysicsMaterial::Create("PhysicsMaterials/Terrain", 0.6f, 0.6f, 0.0f));
    // Ice: almost no grip whatever touches it (the lower friction wins).
    PhysicsMaterial::Register(PhysicsMaterial::Create("PhysicsMaterials/TerrainSlippery", 0.02f, 0.02f, 0.0f,
                                                      PhysicsMaterialCombine::Minimum));
    // The values equal those of ordinary track, but the separate name lets temporary terrain be
    // tuned on its own.
    PhysicsMaterial::Register(PhysicsMaterial::Create("PhysicsMaterials/TerrainTemporary", 0.6f, 0.6f, 0.0f));
    // Pipes: smooth walls the ball slides along.
    PhysicsMaterial::Register(
        PhysicsMaterial::Create("PhysicsMaterials/Pipe", 0.15f, 0.15f, 0.0f, PhysicsMaterialCombine::Minimum));
}

void RegisterLevelPrefabs() {
    RegisterLevelPhysicsMaterials();
    PrefabLibrary::Register("Prefabs/_Level/FinishGate", [](GameObject& root) { BuildGate<FinishGate>(root); });
    PrefabLibrary::Register("Prefabs/_Level/FinishGateHalloween", [](GameObject& root) {
        BuildGate<FinishGateHalloween>(root);
        // BuildGate has already added the component, so it is fetched here; adding it again would
        // create a second gate whose fields are empty.
        auto* gate = root.GetComponent<FinishGateHalloween>();
        // The leaves are 2.2 wide and centred at 1.2 on either side, so they cover 0.1 to 2.3: out
        // to the pillars, with a gap of 0.2 in the middle.
        gate->gate1 = AddBox(root, "Leaf1", {-1.2f, 1.6f, 0.0f}, {2.2f, 3.0f, 0.15f}, GATE_ACCENT);
        gate->gate2 = AddBox(root, "Leaf2", {1.2f, 1.6f, 0.0f}, {2.2f, 3.0f, 0.15f}, GATE_ACCENT);
    });
    PrefabLibrary::Register("Prefabs/_Level/FinishGateLock", [](GameObject& root) {
        root.AddComponent<FinishGateLock>();
        // The centre at 1.75 is the middle of the gate's opening, so a lock placed at the gate's
        // origin sits in the centre of it.
        AddBox(root, "Lock", {0.0f, 1.75f, 0.0f}, {1.0f, 1.0f, 0.3f}, GOLD);
    });
    PrefabLibrary::Register("Prefabs/_Level/Spawnpoint", BuildSpawnpoint);
    PrefabLibrary::Register("Prefabs/_Level/SpawnpointNoNet", [](GameObject& root) {
        root.AddComponent<SpawnpointNoNet>();
        AddBox(root, "Sign", Vector3::Zero(), {0.6f, 0.6f, 0.05f}, {0.9f, 0.2f, 0.2f, 1.0f});
    });
    // The path is TicketView's own constant, so changing it there changes the registration as
    // well.
    PrefabLibrary::Register(TicketView::TEMPLATE_PATH, [](GameObject& root) {
        auto* view = root.AddComponent<TicketView>();
        // A flat ticket standing upright above the spawnpoint, spun about its forward axis.
        view->ticketObject =
            AddBox(root, "Ticket", {0.0f, 1.2f, 0.0f}, {0.8f, 0.45f, 0.05f}, {0.95f, 0.3f, 0.55f, 1.0f});
        view->shadowCaster = Child(root, "ShadowCaster");
        view->particles = Child(root, "Particles", {0.0f, 1.2f, 0.0f});
    });
    PrefabLibrary::Register("Prefabs/_Level/CollectableCoin", [](GameObject& root) {
        BuildCollectable<CollectableCoin>(root, CollectableTypes::coin, GOLD);
    });
    PrefabLibrary::Register("Prefabs/_Level/CollectableBanana", [](GameObject& root) {
        BuildCollectable<CollectableBanana>(root, CollectableTypes::banana, {1.0f, 0.93f, 0.3f, 1.0f});
    });
    PrefabLibrary::Register("Prefabs/_Level/EnvironmentPortal", BuildEnvironmentPortal);
    // This path and the particles path below build the same object; the gate path differs in the
    // portal type it stores.
    PrefabLibrary::Register("Prefabs/_Level/BonusLevelPortal",
                            [](GameObject& root) { BuildBonusPortal(root, PortalType::Portal); });
    PrefabLibrary::Register("Prefabs/_Level/BonusLevelParticlesPortal",
                            [](GameObject& root) { BuildBonusPortal(root, PortalType::Portal); });
    PrefabLibrary::Register("Prefabs/_Level/BonusLevelPortalGate",
                            [](GameObject& root) { BuildBonusPortal(root, PortalType::PortalGate); });
    PrefabLibrary::Register("Prefabs/_Level/SpawnerBall", BuildSpawnerBall);
    PrefabLibrary::Register("Prefabs/_Level/SpawnerBox", BuildSpawnerBox);
    PrefabLibrary::Register("Prefabs/_Level/SpawnerProjectile", BuildSpawnerProjectile);
    PrefabLibrary::Register("Prefabs/_Level/LevelFinishPlatformRaces", [](GameObject& root) {
        auto* platform = root.AddComponent<FinishPlatformRaces>();
        // Placed on the end of a race course: the finish line across the whole race track over its last metre
        // (so a ball that slows at the track's end still crosses it), and a run-out 10 m long beyond it on which the
        // balls come to rest (the races stop the player 6 m past the end).
        GameObject* body = AddBox(root, "Body", {0.0f, -0.25f, 5.0f}, {14.0f, 0.5f, 10.0f}, {0.2f, 0.2f, 0.2f, 1.0f});
        // The body's upper face lies at -0.25 + 0.25 = 0, level with the root, and it runs from z
        // 0 to 10, so the root has to be placed exactly at the end of the track.
        body->SetLayer(std::max(0, Layers::TerrainStatic()));
        body->AddComponent<engine::BoxCollider>();
        auto* trigger = Trigger<engine::BoxCollider>(root, "Finish");
        trigger->SetSize({14.0f, 6.0f, 1.0f}); // from 2 m below the run-out: a track end set a little lower counts
        // The strip covers z -1 to 0, ending where the run-out begins, and y -2 to 4.
        trigger->SetCenter({0.0f, 1.0f, -0.5f});
        platform->triggerCollider = trigger;
        platform->finishParticles = Child(root, "Particles");
    });
    RegisterSkinTemplates();
    RegisterEffect<ParticleHit>("Fx/ParticleHit/ParticleHitPrefab");
    RegisterEffect<ParticlePuff>("Fx/ParticlePuff/ParticlePuffPrefab");
    RegisterEffect<ParticlePickup>("Fx/ParticlePickup/ParticlePickupPrefab");
    RegisterEffect<ParticleExplosion>("Fx/ParticlesExplosion/ParticleExplosionPrefab");
    RegisterEffect<ParticleConfetti>("Fx/ParticlesConfetti/ParticleConfettiPrefab");
    PrefabLibrary::Register("Fx/Snow/Snow_Dense", [](GameObject& root) { root.AddComponent<FXSnowing>(); });
    RegisterTestLevels();
}

} // namespace Vexa
