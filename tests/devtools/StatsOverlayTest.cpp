// The statistics overlay: what each counter takes from a small scene, the layer that is left out, the combined
// static mesh counted once, and the text block with its optional lines.

#include "devtools/scenes/HudStats.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using Vexa::HudStats;

// Builds small scenes, lets the statistics overlay count them, and checks both the stats map and
// the text made from it. Most tests call RefreshStats directly to skip the start delay, and one
// steps the world to cover the delay and the refresh flag. Drawn makes the objects to be counted,
// while Overlay puts the overlay and its text on the ignored layer so that they do not count
// themselves. The static-batch predicate and the refresh flag belong to the class and not to an
// instance, so TearDown resets them before the next test.
class StatsOverlayTest : public testing::Test {
protected:
    void SetUp() override { world.AddSystem(&physics); }
    void TearDown() override {
        HudStats::isStaticBatched = nullptr;
        HudStats::refresh = false;
        // The scene goes while the physics system is still registered; the system is taken out
        // afterwards.
        world.DestroyScene();
        world.RemoveSystem(&physics);
    }

    engine::GameObject* Drawn(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.CreateObject(name, parent);
        // The mesh is shared, not copied per object, which lets two renderers point at the same
        // combined mesh.
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }

    HudStats* Overlay() {
        engine::GameObject* go = world.CreateObject("Stats");
        go->SetLayer(HudStats::IGNORED_LAYER);
        auto* hud = go->AddComponent<HudStats>();
        hud->textStats = world.CreateObject("Text", go->GetTransform())->AddComponent<engine::Text>();
        hud->textStats->GetGameObject()->SetLayer(HudStats::IGNORED_LAYER);
        return hud;
    }

    // Declared before the world, so it outlives the world that holds a pointer to it.
    engine::PhysicsWorld physics;
    vexatest::HeadlessWorld world;
};

TEST_F(StatsOverlayTest, CountsObjectsMeshesCollidersAndBodies) {
    engine::GameObject* root = Drawn("Floor", engine::Primitives::Cube()); // 24 vertices, 12 triangles
    root->AddComponent<engine::BoxCollider>();
    engine::GameObject* ball = Drawn("Ball", engine::Primitives::Cube(), root->GetTransform());
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<engine::BoxCollider>(); // one object may add to several kinds
    ball->AddComponent<engine::Rigidbody>();
    engine::GameObject* mover = world.CreateObject("Mover", root->GetTransform());
    mover->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    mover->SetActive(false); // inactive objects still count their parts
    engine::GameObject* ui = Drawn("Hidden", engine::Primitives::Cube());
    ui->SetLayer(HudStats::IGNORED_LAYER);
    HudStats* hud = Overlay();

    engine::LogCapture log;
    hud->RefreshStats();
    EXPECT_EQ(hud->stats.size(), 14u);
    // Floor, Ball and Mover are counted. Two cubes give 2 x 24 = 48 vertices and 2 x 12 = 24
    // faces, the boxes are on Floor and Ball, and the bodies are on Ball and the inactive Mover.
    // Static counts stay 0 because no batching predicate is set.
    const std::map<std::string, int> expected = {
        {"total", 3},     {"active", 2},         {"inactive", 1},    {"static", 0},   {"renderers", 2},
        {"vertices", 48}, {"verticesStatic", 0}, {"faces", 24},      {"cBox", 2},     {"cSphere", 1},
        {"cCapsule", 0},  {"cMesh", 0},          {"rigidbodies", 2}, {"kinematic", 1}};
    // Copied into an ordered map so that the whole set of keys and values is compared at once, and
    // an extra or missing counter fails too.
    const std::map<std::string, int> counted(hud->stats.begin(), hud->stats.end());
    EXPECT_EQ(counted, expected);
    EXPECT_TRUE(log.Contains("counted objects: Floor, Ball, Mover, "));
    EXPECT_FALSE(log.Contains("Hidden"));
    // RefreshStats also writes the text, so the label always matches the counters just taken.
    EXPECT_EQ(hud->textStats->GetText(), hud->StringStats());
}

TEST_F(StatsOverlayTest, TextBlockShowsOptionalLinesOnlyWhenCounted) {
    // This overlay belongs to no object: StringStats needs nothing but the stats map.
    HudStats hud;
    hud.stats = {{"total", 5},      {"active", 4}, {"static", 0},         {"inactive", 1}, {"renderers", 2},
                 {"vertices", 100}, {"faces", 40}, {"verticesStatic", 0}, {"cBox", 0},     {"cSphere", 0},
                 {"cCapsule", 0},   {"cMesh", 0},  {"rigidbodies", 3},    {"kinematic", 1}};
    // Static vertices and the collider kinds have no line at 0, whereas the static object count is
    // shown even then. The non-kinematic figure is derived: 3 bodies less 1 kinematic is 2.
    EXPECT_EQ(hud.StringStats(), " GameObjects: 5\n      active: 4\n             static: 0\n    inactive: 1\n"
                                 "\n Renderers: 2\n      Vertices: 100\n      Faces: 40\n"
                                 "\n Colliders: 0\n"
                                 "\n Rigidbobies: 3\n      Kinematic: 1\n      Non-Kinematic: 2");
    hud.stats["verticesStatic"] = 1000;
    hud.stats["cSphere"] = 2;
    hud.stats["cMesh"] = 1;
    const std::string text = hud.StringStats();
    // The search text includes the line before, which pins where the optional line appears and not
    // just that it exists.
    EXPECT_NE(text.find("\n      Faces: 40\n      Static Vertices: 1000\n"), std::string::npos) << text;
    // The total is the sum of the kinds, 2 + 1 = 3; box and capsule are still 0 and stay out.
    EXPECT_NE(text.find("\n Colliders: 3\n      Sphere: 2\n      Mesh: 1\n"), std::string::npos) << text;
}

TEST_F(StatsOverlayTest, StaticBatchSharesOneCombinedMeshCountedOnce) {
    auto combined = std::make_shared<engine::Mesh>("Combined");
    combined->SetVertices(std::vector<engine::Vector3>(1000));
    Drawn("A", combined);
    Drawn("B", combined);
    Drawn("Loose", engine::Primitives::Cube());
    // Stands in for static batching: every renderer except Loose is reported as batched.
    HudStats::isStaticBatched = [](const engine::Renderer& r) { return r.GetGameObject()->GetName() != "Loose"; };
    HudStats* hud = Overlay();
    hud->RefreshStats();
    EXPECT_EQ(hud->stats["static"], 2);
    // A and B share the mesh, so it adds 1000 and not 2000. Its vertices stay out of the ordinary
    // count, which holds only the 24 of Loose.
    EXPECT_EQ(hud->stats["verticesStatic"], 1000);
    EXPECT_EQ(hud->stats["vertices"], 24);
    EXPECT_EQ(hud->stats["faces"], 12) << "faces of batched renderers are not counted";
}

TEST_F(StatsOverlayTest, RefreshesOneSecondAfterStartAndOnTheFlag) {
    HudStats* hud = Overlay();
    hud->buttonRefresh = world.CreateObject("Refresh")->AddComponent<engine::Button>();
    world.Step(30);
    // After 30 frames the delay is still running; by frame 65 it has passed and the first count is
    // in.
    EXPECT_TRUE(hud->stats.empty());
    world.Step(35);
    EXPECT_EQ(hud->stats["total"], 1); // the refresh button's object
    EXPECT_TRUE(hud->buttonRefresh->GetInteractable());
    world.CreateObject("Late");
    // The flag is static, so it can be raised without a reference to the overlay. One step
    // consumes it, and the new count takes in Late as well as the button's object.
    HudStats::refresh = true;
    world.Step();
    EXPECT_FALSE(HudStats::refresh);
    EXPECT_EQ(hud->stats["total"], 2);
}

TEST_F(StatsOverlayTest, HudParentRemovesItsObjectAtTheEndOfTheFrame) {
    engine::GameObject* go = world.CreateObject("HUD");
    world.CreateObject("Child", go->GetTransform());
    go->AddComponent<Vexa::HudParent>();
    world.Step();
    // The child goes with its parent, so one step leaves the scene empty.
    EXPECT_EQ(world.GetScene().ObjectCount(), 0);
}

} // namespace
