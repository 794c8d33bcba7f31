// Contact bookkeeping of a ball body and the ground-normal rule it feeds, plus the rule that a destroyed body
// leaves no handler behind on the class-wide events it listens to.

#include "tests/ball/BallFixture.h"

#include "ball/ActiveCollisions.h"
#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "level/TerrainPieces.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using Vexa::VexaTarget;

// Pairs a real scene object with a hand-made collision against it, so a test can call the
// collision handlers directly without waiting for the physics to report a contact.
struct Touching {
    engine::GameObject* object;
    engine::Collision collision;
};

// The box lies at y = -10, away from the ball at y = 5, and serves only to give the collision a
// real object and collider. The single contact sits at the origin, and its normal is the part the
// tests vary.
Touching Contact(balltest::BallFixture& f, const char* name, int layer, const char* tag, Vector3 normal) {
    engine::GameObject* object = f.Floor({0, -10, 0}, {1, 1, 1}, layer);
    object->SetName(name);
    object->SetTag(tag);
    engine::Collision collision;
    collision.gameObject = object;
    collision.collider = object->GetComponent<engine::BoxCollider>();
    collision.contacts.push_back({Vector3::Zero(), normal, 0.0f});
    return {object, collision};
}

TEST(ActiveCollisions, AddReplaceRemoveAndQueries) {
    balltest::BallFixture f;
    DromelX::ActiveCollisions list;
    Touching a = Contact(f, "A", Vexa::Layers::TerrainStatic(), "Untagged", Vector3::Up());
    Touching b = Contact(f, "B", Vexa::Layers::Default(), "Slippery", Vector3::Up());

    EXPECT_TRUE(list.TryToAddCollision(a.collision, false));
    EXPECT_TRUE(list.TryToAddCollision(b.collision, false));
    // The copy names the same object and collider, so it counts as the same entry, and only its
    // normal tells old from new. The flag decides whether a known entry is replaced, and the
    // result says whether the list changed.
    engine::Collision newer = a.collision;
    newer.contacts[0].normal = Vector3::Right();
    EXPECT_FALSE(list.TryToAddCollision(newer, false));
    EXPECT_EQ(list.collisions[0].contacts[0].normal, Vector3::Up());
    EXPECT_TRUE(list.TryToAddCollision(newer, true));
    EXPECT_EQ(list.collisions[0].contacts[0].normal, Vector3::Right()) << "replaced in place, first entry kept first";
    EXPECT_EQ(list.GetCollisionsCount(), 2);

    // The holder starts with three stale entries, so a size of 1 afterwards shows that the query
    // replaces the contents instead of appending. Only A is on a ground layer; B is on Default.
    std::vector<const DromelX::CollisionRecord*> holder{nullptr, nullptr, nullptr};
    list.GetCollisionsWithLayerMask(Vexa::Layers::Ground(), holder);
    ASSERT_EQ(holder.size(), 1u);
    EXPECT_EQ(holder[0]->gameObject.Get(), a.object);
    EXPECT_TRUE(list.HasCollisionWithTag("Slippery"));

    // A destroyed object still counts, but the queries skip it.
    engine::Object::DestroyImmediate(b.object);
    EXPECT_EQ(list.GetCollisionsCount(), 2);
    EXPECT_FALSE(list.HasCollisionWithTag("Slippery"));

    // A collision that names no object must not match the entry whose object has just been
    // destroyed, so nothing is removed and the count stays at 2.
    engine::Collision stranger;
    EXPECT_FALSE(list.TryToRemoveCollision(stranger));
    EXPECT_EQ(list.GetCollisionsCount(), 2);
    EXPECT_TRUE(list.TryToRemoveCollision(a.collision));
    EXPECT_EQ(list.GetCollisionsCount(), 1);
}

TEST(ActiveCollisions, DebugLogOnlyWhenTheTextChanges) {
    DromelX::ActiveCollisions list;
    // The capture has to exist before the first call, since that is the call that logs. The second
    // produces the same text as oldDebugOutput and stays silent.
    engine::LogCapture capture;
    list.DebugLogContacts();
    list.DebugLogContacts();
    EXPECT_EQ(list.oldDebugOutput, "[NONE]");
    EXPECT_EQ(capture.Count("[NONE]"), 1);
}

TEST(GroundNormal, MostUpwardContactWinsAndPipesReportUp) {
    balltest::BallFixture f;
    Vexa::PhysicalSphere* ball = f.Ball({0, 5, 0});
    VexaTarget* target = ball->vexaTarget.Get();
    // Already of unit length (0.64 + 0.36 = 1), so the target's normal can be compared exactly.
    const Vector3 slope = Vector3(0, 0.8f, 0.6f);

    Touching wall = Contact(f, "PipeWall", Vexa::Layers::TerrainStatic(), "Pipe", Vector3::Right());
    ball->OnCollisionEnter(wall.collision);
    EXPECT_EQ(target->groundType, VexaTarget::GroundType::PIPE);
    EXPECT_EQ(target->groundNormal, Vector3::Up()) << "a pipe reports world up even on its wall";

    // The wall competes with its real normal, whose y is 0, and so loses to the ramp's 0.8. If the
    // world up reported for pipes took part in the comparison, its y of 1 would win and the type
    // would stay PIPE.
    Touching ramp = Contact(f, "Ramp", Vexa::Layers::TerrainStatic(), "Untagged", slope);
    ball->OnCollisionEnter(ramp.collision);
    EXPECT_EQ(target->groundType, VexaTarget::GroundType::TERRAIN) << "the ramp's normal is more upward";
    EXPECT_EQ(target->groundNormal, slope);

    // Contacts that are not ground leave the last normal in place.
    ball->OnCollisionExit(wall.collision);
    ball->OnCollisionExit(ramp.collision);
    Touching prop = Contact(f, "Prop", Vexa::Layers::Default(), "Untagged", Vector3::Forward());
    // The normal is set by hand, so the check does not depend on what the two exits left behind.
    target->groundNormal = slope;
    ball->OnCollisionEnter(prop.collision);
    EXPECT_EQ(target->groundNormal, slope);

    // A vanished temporary terrain piece drops its contact without an exit callback.
    Touching temporary = Contact(f, "Temporary", Vexa::Layers::TerrainDynamic(), "Untagged", Vector3::Up());
    ball->OnCollisionEnter(temporary.collision);
    EXPECT_EQ(ball->activeCollisions().GetCollisionsCount(), 2);
    // The event carries only the collider, so the ball has to find its contact by that. The prop's
    // contact is not concerned and is the one that remains.
    Vexa::TemporaryTerrain::OnTemporaryTerrainDisappeared.Invoke(temporary.collision.collider);
    EXPECT_EQ(ball->activeCollisions().GetCollisionsCount(), 1);
}

TEST(StaticHandlers, DestroyedBodiesLeaveNoSubscription) {
    balltest::BallFixture f;
    // The event is shared by the whole process, so the test measures against the count it finds
    // instead of assuming zero.
    const int before = Vexa::TemporaryTerrain::OnTemporaryTerrainDisappeared.Count();
    Vexa::PhysicalSphere* ball = f.Ball({0, 5, 0});
    Vexa::PhysicalOpponent* opponent = Vexa::PhysicalOpponent::Create("Rival");
    opponent->Init(); // a second Init must not subscribe twice
    // One handler for the ball and one for the opponent, whose repeated Init adds none.
    EXPECT_EQ(Vexa::TemporaryTerrain::OnTemporaryTerrainDisappeared.Count(), before + 2);

    // Immediate destruction matters here: the handlers must be gone before the count is read a few
    // lines down, with no frame run in between.
    engine::Object::DestroyImmediate(ball->GetGameObject());
    engine::Object::DestroyImmediate(opponent->GetGameObject());
    EXPECT_EQ(Vexa::TemporaryTerrain::OnTemporaryTerrainDisappeared.Count(), before);
    Vexa::TemporaryTerrain::OnTemporaryTerrainDisappeared.Invoke(nullptr); // nothing dangling is called
}

// The comparison returns -1, 0 or 1, as a sort needs. Null pointers are accepted: two of them are
// equal, and one alone sorts before a target.
TEST(VexaTarget, CompareStartToFinishProgress) {
    balltest::BallFixture f;
    auto* a = f.physics.World().CreateObject("A")->AddComponent<VexaTarget>();
    auto* b = f.physics.World().CreateObject("B")->AddComponent<VexaTarget>();
    a->levelStartToFinishProgress = 0.2f;
    b->levelStartToFinishProgress = 0.7f;
    EXPECT_EQ(VexaTarget::CompareStartToFinishProgress(nullptr, nullptr), 0);
    EXPECT_EQ(VexaTarget::CompareStartToFinishProgress(nullptr, a), -1);
    EXPECT_EQ(VexaTarget::CompareStartToFinishProgress(a, nullptr), 1);
    EXPECT_EQ(VexaTarget::CompareStartToFinishProgress(a, b), -1);
    b->levelStartToFinishProgress = 0.2f;
    EXPECT_EQ(VexaTarget::CompareStartToFinishProgress(a, b), 0);
    // NaN is neither less than nor greater than a number, so plain comparisons would call it equal
    // to all of them and leave a sort without a consistent order. It needs a rule of its own.
    b->levelStartToFinishProgress = std::nanf("");
    EXPECT_EQ(VexaTarget::CompareStartToFinishProgress(b, a), -1) << "NaN sorts before every number";
}

} // namespace
