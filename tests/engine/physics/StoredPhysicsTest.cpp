// Physics components through stored templates: copies of a stored floor and ball collide, a collider given raw
// arrays keeps its shape, physics materials load from asset files, and bad stored values fail the copy.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using vexatest::PhysicsFixture;

namespace {

/// A stored piece: a 10 m square floor (a render mesh shared by its filter and its mesh collider) and a ball of
/// radius 0.5 m dropped from 2 m above it.
std::shared_ptr<Template> FloorAndBall(PhysicsFixture& f) {
    // The floor and the ball hang under one root, so a single ToJson call on that root takes in
    // the whole piece. The template is then parsed back from the text, which means each copy made
    // from it depends on both the writing and the reading of these components.
    GameObject* root = f.World().CreateObject("Piece");
    GameObject* floor = f.World().CreateObject("Floor", root->GetTransform());
    auto grid = vexatest::MakeGrid(-5, 5, -5, 5, 4, 4, [](float, float) { return 0.0f; });
    auto mesh = std::make_shared<Mesh>("Floor");
    mesh->SetVertices(grid.vertices);
    mesh->SetTriangles(grid.indices);
    floor->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* collider = floor->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->SetSharedMaterial(PhysicsMaterial::Create("Grippy", 1.0f, 1.0f));
    GameObject* ball = f.World().CreateObject("Ball", root->GetTransform());
    ball->GetTransform()->SetLocalPosition({0, 2, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // An untouched Rigidbody is stored with mass 1, so a 2 found on a copy can only have come
    // through the stored text.
    ball->AddComponent<Rigidbody>()->SetMass(2);
    auto stored = Template::FromJson(Template::ToJson(*root), "Piece");
    // The originals go before any copy is made; otherwise their floor and ball would sit at the
    // origin, where the first copy appears, and collide with it.
    Object::DestroyImmediate(root);
    return stored;
}

// Looks the ball up by its name below the copy's root. The copy needs a child called "Ball" with a
// Rigidbody, since the lookups are chained and the callers use the result without a null check.
Rigidbody* BallOf(GameObject& copy) {
    return copy.GetTransform()->Find("Ball")->GetGameObject()->GetComponent<Rigidbody>();
}

TEST(StoredPhysicsTest, CopiesOfAStoredFloorAndBallCollide) {
    PhysicsFixture f;
    auto stored = FloorAndBall(f);
    ASSERT_NE(stored, nullptr);
    GameObject* first = Instantiate(stored);
    GameObject* second = Instantiate(stored);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Side by side, 20 m apart, so each ball can only land on its own floor.
    second->GetTransform()->SetPosition({20, 0, 0});
    // This copy is taken from a live object instead of the template, and before the first step,
    // while the ball of `first` still hangs at its starting height.
    GameObject* live = Instantiate(*first);
    live->GetTransform()->SetPosition({-20, 0, 0});
    f.Step(120);
    for (GameObject* copy : {first, second, live}) {
        // The floor's surface is at y = 0, so a ball of radius 0.5 at rest has its centre at 0.5.
        // The x check is relative to each copy's own root, for example 20 for `second`.
        const Vector3 ball = BallOf(*copy)->GetPosition();
        EXPECT_NEAR(ball.y, 0.5f, 0.05f) << copy->GetName() << " rests on its floor";
        EXPECT_NEAR(ball.x, copy->GetTransform()->GetPosition().x, 0.05f);
        EXPECT_FLOAT_EQ(BallOf(*copy)->GetMass(), 2.0f);
    }
}

TEST(StoredPhysicsTest, ColliderSetFromArraysKeepsItsShapeThroughATemplate) {
    PhysicsFixture f;
    auto grid = vexatest::MakeGrid(-5, 5, -5, 5, 2, 2, [](float, float) { return 0.0f; });
    MeshCollider* floor = f.CreateMesh("Floor", grid.vertices, grid.indices);
    floor->SetConvex(false);
    auto stored = Template::FromJson(Template::ToJson(*floor->GetGameObject()), "Floor");
    // With the original still in place its floor would catch the ball, and a copy that had lost
    // its shape would go unnoticed.
    Object::DestroyImmediate(floor->GetGameObject());
    GameObject* copy = Instantiate(stored);
    ASSERT_NE(copy, nullptr);
    auto* collider = copy->GetComponent<MeshCollider>();
    // The indices are compared directly; the vertices are checked only through the height at which
    // the ball comes to rest.
    EXPECT_EQ(collider->GetIndices(), grid.indices);
    Rigidbody* ball = f.CreateBall("Ball", {0, 1, 0}, 0.5f);
    f.Step(90);
    EXPECT_NEAR(ball->GetPosition().y, 0.5f, 0.05f);
}

TEST(StoredPhysicsTest, PhysicsMaterialsLoadFromAssetFilesAfterTheRegistry) {
    vexatest::TempDir dir;
    std::filesystem::create_directories(dir / "PhysicsMaterials");
    // A material's name is its path below the resource root without the extension, so this file
    // answers to "PhysicsMaterials/Ice". The stored 1 for frictionCombine is expected to read back
    // as Minimum.
    std::ofstream(dir / "PhysicsMaterials/Ice.json") << R"({"dynamicFriction":0.02,"frictionCombine":1})";
    std::ofstream(dir / "PhysicsMaterials/Bad.json") << R"({"dynamicFriction":-1})";
    Resources::SetRoot(dir.Path());
    // Registered materials win over files, so the registry has to be empty for the lookups below
    // to reach the files.
    PhysicsMaterial::ClearRegistry();

    auto ice = PhysicsMaterial::Find("PhysicsMaterials/Ice");
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->GetName(), "PhysicsMaterials/Ice");
    EXPECT_FLOAT_EQ(ice->GetDynamicFriction(), 0.02f);
    EXPECT_EQ(ice->GetFrictionCombine(), PhysicsMaterialCombine::Minimum);
    EXPECT_EQ(PhysicsMaterial::Find("PhysicsMaterials/Ice"), ice) << "one shared material per path";
    // A registered material of the same name wins over the file.
    PhysicsMaterial::Register(PhysicsMaterial::Create("PhysicsMaterials/Ice", 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(PhysicsMaterial::Find("PhysicsMaterials/Ice")->GetDynamicFriction(), 0.5f);
    {
        LogCapture capture;
        // The file exists and parses as JSON, but its negative friction makes the lookup return
        // null and log the reason.
        EXPECT_EQ(PhysicsMaterial::Find("PhysicsMaterials/Bad"), nullptr);
        EXPECT_TRUE(capture.Contains("'PhysicsMaterials/Bad' is not a valid physics material"));
    }
    // Registry and resource root are reached through static calls and outlive this test, so both
    // are put back before the temporary directory goes.
    PhysicsMaterial::ClearRegistry();
    Resources::SetRoot({});
}

// Changes the first occurrence only. ASSERT_NE needs a void function and leaves just this helper,
// so after a failed search the caller carries on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(StoredPhysicsTest, BadStoredValuesFailTheCopy) {
    std::string good;
    {
        PhysicsFixture f;
        GameObject* root = f.World().CreateObject("Door");
        root->AddComponent<SphereCollider>();
        root->AddComponent<BoxCollider>();
        root->AddComponent<Rigidbody>();
        root->AddComponent<HingeJoint>();
        root->GetComponent<SphereCollider>()->SetSharedMaterial(PhysicsMaterial::Create("Soft"));
        // The search strings in the table below contain no spaces, so they match only the compact
        // style.
        good = Template::ToJson(*root, JsonStyle::Compact);
    }
    struct Case {
        const char* from;
        const char* to;
        const char* logged;
    };
    const Case cases[] = {
        {R"("radius":0.5)", R"("radius":-1)", "radius must be finite and positive"},
        {R"("size":{"x":1)", R"("size":{"x":0)", "size must be finite and positive"},
        {R"("mass":1)", R"("mass":0)", "mass must be finite and positive"},
        {R"("min":0,"max":0)", R"("min":10,"max":0)", "limits must satisfy"},
        {R"("dynamicFriction":0.6)", R"("dynamicFriction":-0.5)", "friction must be finite and not negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = good;
        Replace(text, c.from, c.to);
        // Each case gets its own fixture, so the check for an empty scene at the end sees only
        // what this case left behind.
        PhysicsFixture f;
        auto stored = Template::FromJson(text, "Door");
        // Parsing accepts the bad value; it is the copy that must fail. The log capture starts
        // after this point, so the expected message has to come from Instantiate.
        ASSERT_NE(stored, nullptr);
        LogCapture capture;
        EXPECT_EQ(Instantiate(stored), nullptr);
        EXPECT_TRUE(capture.Contains(c.logged));
        // A failed copy must not leave a half-built object among the scene's roots.
        EXPECT_TRUE(Scene::Current()->RootObjects().empty());
    }
}

} // namespace
