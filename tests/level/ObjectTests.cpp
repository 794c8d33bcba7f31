// Behaviour of the run-time level objects: pickups and keys, gates, temporary terrain, trampolines, explosions,
// pins, power-ups, skins, the roulette, sound emitters and effects.
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "level/Collectables.h"
#include "engine/math/Mathf.h"
#include "level/Effects.h"
#include "level/FinishGate.h"
#include "level/Powerups.h"
#include "level/PrefabLibrary.h"
#include "level/PushObjects.h"
#include "level/Skins.h"
#include "level/SoundEmitter.h"
#include "level/TerrainPieces.h"
#include "tests/level/LevelFixture.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Quaternion;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
// Places a container under the level and loads a coin into it. The check is an EXPECT because
// gtest's ASSERT macros need a function returning void, so after a failed load the caller still
// gets whatever the container holds.
Collectable* LoadCoin(Level* level, Vector3 at) {
    auto* container = engine::GameObject::Create("C", level->GetTransform())->AddComponent<CollectableContainer>();
    container->level = level;
    container->GetTransform()->SetPosition(at);
    EXPECT_TRUE(container->LoadCollectable(CollectableTypes::coin));
    return container->collectable;
}
} // namespace

// Covers the three ways a collection can go: interrupted by a reset, flown to its end, and
// instant. Each reset has to leave the coin ready for the next Collect.
TEST(Collectables, FlyToTheBallAndComeBackOnReset) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    Collectable* coin = LoadCoin(level, {0.0f, 0.0f, 5.0f});
    coin->Init();
    // Read after Init and before any flight, so this is the position the reset has to restore
    // exactly.
    const Vector3 start = coin->container->GetTransform()->GetPosition();
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({0.0f, 0.5f, 4.0f});
    // The flight needs its target before Collect(false) is called. Only the transform is used
    // here, so the ball is a bare object without a body or collider.
    coin->vexaTarget = ball->GetTransform();
    coin->Collect(false);
    world.Step(10); // mid-flight
    EXPECT_TRUE(coin->container->ActiveSelf());
    level->ResetLevel(); // a reset during the flight stops it and puts the coin back, full size
    EXPECT_EQ(coin->container->GetTransform()->GetPosition(), start);
    EXPECT_EQ(coin->container->GetTransform()->GetLocalScale(), coin->initialScale);
    // The trigger has to be on again after the reset, or the coin could be seen but not picked up
    // a second time.
    EXPECT_TRUE(coin->trigger->IsEnabled());
    coin->Collect(false);
    // At 60 steps a second, 45 steps are 0.75 s, a little more than the flight. The 10 steps above
    // were about 0.17 s, well inside it.
    world.Step(45); // 0.666 s of flight ends at the ball, hidden
    EXPECT_FALSE(coin->container->ActiveSelf());
    level->ResetLevel();
    coin->Collect(true); // instant: hidden in the same frame
    EXPECT_FALSE(coin->container->ActiveSelf());
}

TEST(Collectables, ACoinStandsUpAndTurnsAboutTheVertical) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    Collectable* coin = LoadCoin(level, {0.0f, 0.0f, 5.0f});
    coin->Init();
    engine::Transform* disc = coin->container->GetTransform()->Find("Coin_Flat");
    // An ASSERT, because the lambda below dereferences the pointer.
    ASSERT_NE(disc, nullptr);
    // The disc's thin axis is its local y: it must lie flat in the world (an upright coin) and swing round.
    const auto face = [disc] { return disc->TransformDirection(Vector3::Up()); };
    const Vector3 before = face();
    world.Step(20);
    const Vector3 after = face();
    EXPECT_NEAR(before.y, 0.0f, 1e-3f);
    EXPECT_NEAR(after.y, 0.0f, 1e-3f);
    // The cosine falls as the angle grows, so a dot product below cos 20° means the face swung by
    // more than 20° in 20 steps, a third of a second. The two y checks alone would also pass for a
    // coin that stands still.
    EXPECT_LT(Vector3::Dot(before, after), std::cos(20.0f * engine::Mathf::DEG2RAD)) << "the coin does not turn";
}

TEST(Collectables, AKeyFliesUpAndHidesAndAnEmptyPlaceholderOnlyLogs) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    auto* key = engine::GameObject::Create("Key", level->GetTransform())->AddComponent<CollectableKey>();
    // The visual is a child of its own, so hiding it leaves the object that carries the component
    // active and able to handle the reset.
    key->key = engine::GameObject::Create("Visual", key->GetTransform());
    key->SetLevel(level);
    key->Init();
    key->Collect(false);
    // Within these 15 steps, a quarter of a second, the visual has risen 10 units and been hidden.
    world.Step(15);
    EXPECT_FALSE(key->key->ActiveSelf());
    EXPECT_NEAR(key->key->GetTransform()->GetPosition().y, 10.0f, 1e-3f);
    level->ResetLevel();
    EXPECT_TRUE(key->key->ActiveSelf());
    // The key was created at the origin, so the reset has to undo the whole rise as well as show
    // it again.
    EXPECT_EQ(key->key->GetTransform()->GetPosition(), Vector3::Zero());
    engine::LogCapture log;
    auto* empty = engine::GameObject::Create("E")->AddComponent<CollectableContainer>();
    // With no collectable loaded the call must log and return instead of dereferencing a null
    // pointer.
    empty->DestroyCollectable(false);
    EXPECT_TRUE(log.Contains("CollectableContainer->DestroyCollectable: no collectable found"));
}

TEST(Collectables, GroupMaterialsTintPlaceholdersAndFadeDisabledGroups) {
    leveltest::LevelWorld world;
    CollectableGroupsHelper::Init();
    // The default material is fetched after Init. It is the one handed out for every index that
    // names no group.
    MaterialRef fallback = CollectableGroupsHelper::defaultMaterial;
    ASSERT_NE(fallback, nullptr);
    // Index 5 already falls back, as do a far larger and a negative one, so a bad index gives a
    // usable material and no out-of-range access.
    for (int index : {5, 999, -1}) {
        EXPECT_EQ(CollectableGroupsHelper::GetMaterialForGroup(index), fallback) << index;
    }
    for (int index = 0; index < CollectableGroupsHelper::GROUP_COUNT; ++index) {
        // Every real group has a material other than the fallback; sharing it would make a group
        // fade together with the unknown ones.
        EXPECT_NE(CollectableGroupsHelper::GetMaterialForGroup(index), fallback) << index;
    }

    // A disabled group fades to 0.2 but keeps its colour; re-enabling (and EnableAll) restores full opacity.
    MaterialRef group2 = CollectableGroupsHelper::GetMaterialForGroup(CollectableGroups::Group2);
    // Copied before the fade, so the blue channel can be compared afterwards and only the alpha is
    // allowed to change.
    engine::Color before = group2->GetColor("_Color");
    CollectableGroupsHelper::SetEnabled(CollectableGroups::Group2, false);
    // An unknown index acts on the fallback material, so disabling 999 fades the placeholders of
    // all unknown groups at once.
    CollectableGroupsHelper::SetEnabled(999, false);
    EXPECT_FLOAT_EQ(group2->GetColor("_Color").a, 0.2f);
    EXPECT_FLOAT_EQ(group2->GetColor("_Color").b, before.b);
    EXPECT_FLOAT_EQ(fallback->GetColor("_Color").a, 0.2f);
    // Group 0 was not disabled and keeps full opacity, which shows that a fade stays within its
    // own material.
    EXPECT_FLOAT_EQ(CollectableGroupsHelper::GetMaterialForGroup(0)->GetColor("_Color").a, 1.0f);
    CollectableGroupsHelper::EnableAll();
    EXPECT_FLOAT_EQ(group2->GetColor("_Color").a, 1.0f);
    EXPECT_FLOAT_EQ(fallback->GetColor("_Color").a, 1.0f);

    // The placeholder shows its group's shared material, so a faded group fades all of its placeholders.
    auto* dummy = engine::GameObject::Create("Dummy")->AddComponent<CollectableDummy>();
    // The renderer is wired by hand, since this dummy is built from an empty object and not from a
    // template.
    dummy->renderer = dummy->GetGameObject()->AddComponent<engine::MeshRenderer>();
    dummy->SetAppearanceForGroup(CollectableGroups::Group2);
    EXPECT_EQ(dummy->renderer->GetSharedMaterial(), group2);
}

TEST(Gates, BarrierGeometryAndBallOnlyEvents) {
    LevelWorld world;
    FinishGate* gate = ResourceHandler::CreateFinishGate();
    ASSERT_NE(gate, nullptr);
    // The rings disappear just short of fully open: ring 1 is hidden at 0.99 and shown at 0.98.
    gate->SetOpenBarrier(0.99f);
    EXPECT_FALSE(gate->ring1->ActiveSelf());
    gate->SetOpenBarrier(0.98f);
    EXPECT_TRUE(gate->ring1->ActiveSelf());
    // 0.98 of a half turn is 176.4°. Ring 1 turns the negative way, and Euler angles read back in
    // 0 to 360, so -176.4° appears as 183.6°.
    EXPECT_NEAR(gate->ring1->GetTransform()->GetLocalRotation().EulerAngles().z, 360.0f - 176.4f, 0.01f);
    EXPECT_NEAR(gate->ring3->GetTransform()->GetLocalRotation().EulerAngles().z, 180.0f, 0.01f);
    // The blocking collider switches at the halfway point: 0.5 already lets the ball through, 0.49
    // still blocks.
    gate->SetOpenBarrier(0.5f);
    EXPECT_FALSE(gate->blockCollider->GetGameObject()->ActiveSelf());
    gate->SetOpenBarrier(0.49f);
    EXPECT_TRUE(gate->blockCollider->GetGameObject()->ActiveSelf());
    // Opening while closing continues from where the barrier stands.
    gate->SetOpenBarrier(1.0f);
    // Ten steps leave the barrier partly closed. If opening restarted from zero, the value one
    // step later would lie below the one stored in midway.
    gate->CloseBarrier();
    world.Step(10);
    const float midway = gate->openedValue;
    gate->OpenBarrier();
    world.Step(1);
    EXPECT_GE(gate->openedValue, midway);
    world.Step(40);
    EXPECT_FLOAT_EQ(gate->openedValue, 1.0f);

    int entered = 0;
    // Adds one only when the event names this gate. The event is static and outlives the test,
    // while the handler refers to locals, so it has to be removed before the test returns.
    auto token = FinishGate::OnGateEnter.Add([&](FinishGate* g) { entered += g == gate; });
    engine::GameObject* ghost = engine::GameObject::Create("Ghost");
    // The ghost's layer must not raise the event. Both colliders are passed to OnTriggerEnter, yet
    // the count ends at 1.
    ghost->SetLayer(Layers::VexaSphereGhost());
    auto* ghostCollider = ghost->AddComponent<engine::SphereCollider>();
    gate->OnTriggerEnter(*ghostCollider);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->SetLayer(Layers::VexaSphere());
    gate->OnTriggerEnter(*ball->AddComponent<engine::SphereCollider>());
    EXPECT_EQ(entered, 1);
    FinishGate::OnGateEnter.Remove(token);
    // A chest that is hidden does not open.
    gate->CoinChestOpen();
    EXPECT_FALSE(gate->coinChest->isOpen);
}

TEST(Gates, ChristmasLightsCycleTheirMaterials) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Light");
    auto* show = object->AddComponent<GateChristmassLightShow>();
    show->theRenderer = object->AddComponent<engine::MeshRenderer>();
    for (int i = 0; i < 3; ++i) {
        // Each material is a separate object, because the test recognises the shown one by pointer
        // and not by colour.
        show->materials.push_back(MakeColorMaterial(engine::Color(0.1f * i, 0, 0, 1)));
    }
    show->SetActive(true);
    // Switching the show on displays the last material, so the first change wraps round to index
    // 0.
    EXPECT_EQ(show->theRenderer->GetSharedMaterial(), show->materials[2]);
    std::vector<int> seen;
    // Half a second of offset puts the samples at 1.5, 2.5, 3.5 and 4.5 s, away from the moments
    // of change, where a single step could alter the result.
    world.Step(30); // sample between the changes
    for (int second = 1; second <= 4; ++second) {
        world.Step(60);
        for (int i = 0; i < 3; ++i) {
            if (show->theRenderer->GetSharedMaterial() == show->materials[i]) {
                seen.push_back(i);
            }
        }
    }
    // The fourth sample is 0 again: the cycle wraps after the last material.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
}

TEST(TemporaryTerrain, FadesOverItsTimeThenVanishesUntilReset) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    engine::GameObject* piece = engine::GameObject::Create("Temp", level->GetTransform());
    // The collider and renderer are on the object before the terrain component is added and
    // initialised. Its theCollider and materials are never set by the test, only read further
    // down.
    piece->AddComponent<engine::BoxCollider>();
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(MakeColorMaterial({1.0f, 0.5f, 0.0f, 1.0f}));
    auto* temporary = piece->AddComponent<TemporaryTerrain>();
    temporary->SetLevel(level);
    // Two seconds are 120 steps, so the first 60 below reach the middle of the fade and the next
    // 60 its end.
    temporary->fadeTime = 2.0f;
    RespawnEvents::gameplayExists = true; // the launch links every ball rig to the level as it is made
    temporary->OnLevelInit();
    engine::Collider* vanished = nullptr;
    auto token = TemporaryTerrain::OnTemporaryTerrainDisappeared.Add([&](engine::Collider* c) { vanished = c; });
    temporary->Activate();
    world.Step(60);
    EXPECT_FALSE(temporary->disappeared);
    // Saturation runs from 1 down to 0.25, which gives 0.625 at half time. One step changes it by
    // about 0.006, so the tolerance allows for a step or two of offset.
    EXPECT_NEAR(temporary->materials[0]->GetFloat("_Saturation"), 0.25f + 0.75f * 0.5f, 0.02f);
    world.Step(60);
    EXPECT_TRUE(temporary->disappeared);
    // Listeners receive the collider itself, which lets them drop a contact with ground that is no
    // longer there.
    EXPECT_EQ(vanished, temporary->theCollider);
    EXPECT_FALSE(temporary->theCollider->IsEnabled());
    RespawnEvents::OnGhostRespawned.Invoke(); // any ghost's respawn brings it back
    EXPECT_FALSE(temporary->disappeared);
    EXPECT_TRUE(temporary->theCollider->IsEnabled());
    // The colour must come back exactly, not merely close, after the fade has altered the
    // material.
    EXPECT_EQ(temporary->materials[0]->GetColor(), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    temporary->Activate();
    // One step more than the 120 of the fade. The ASSERT matters: if the piece had not vanished,
    // the respawn check below would pass without proving anything.
    world.Step(121);
    ASSERT_TRUE(temporary->disappeared);
    RespawnEvents::OnSphereRespawned.Invoke(); // and so does the player's
    EXPECT_FALSE(temporary->disappeared);
    EXPECT_TRUE(temporary->theCollider->IsEnabled());
    TemporaryTerrain::OnTemporaryTerrainDisappeared.Remove(token);
}

TEST(Trampolines, LaunchAtTheirForceWhateverTheIncomingSpeed) {
    LevelWorld world;
    engine::GameObject* pad = engine::GameObject::Create("Pad");
    // Turns the pad so that its forward axis points up, the direction in which it launches.
    pad->GetTransform()->SetRotation(Quaternion::LookRotation(Vector3::Up(), Vector3::Forward()));
    auto* trampoline = pad->AddComponent<Trampoline>();
    trampoline->force = 10.0f;
    trampoline->trampoline = pad;
    engine::Rigidbody* ball = world.Physics().CreateBall("Ball", {0.0f, 1.0f, 0.0f}, 0.5f);
    for (float down : {3.0f, 25.0f}) {
        ball->SetVelocity({2.0f, -down, 0.0f});
        // The speed along the launch axis is replaced, not added to: adding 10 would give 7 for
        // the slow ball and -15 for the fast one. The sideways 2 is left alone.
        trampoline->OnTrigger(ball);
        const Vector3 v = ball->GetVelocity();
        EXPECT_NEAR(v.y, 10.0f, 1e-3f) << "arriving at " << down;
        EXPECT_NEAR(v.x, 2.0f, 1e-3f);
    }
    trampoline->OnTrigger(nullptr); // nothing for none
}

TEST(PushObjects, AnExplosiveBoxBlowsUpOnlyOnThePlayersBall) {
    LevelWorld world;
    engine::Rigidbody* box = world.Physics().CreateDynamicBox("Box", {0.0f, 0.5f, 0.0f}, Vector3::One());
    auto* push = box->GetGameObject()->AddComponent<PushBox>();
    // Set before Init, so the box is already explosive when it is initialised.
    push->isExplosive = true;
    push->Init();
    // The blast radius is 10, so the ball 3 units away is inside it and the one at 30 is outside.
    engine::Rigidbody* near = world.Physics().CreateBall("Near", {3.0f, 0.5f, 0.0f}, 0.5f);
    engine::Rigidbody* far = world.Physics().CreateBall("Far", {30.0f, 0.5f, 0.0f}, 0.5f);
    world.Step();
    int explosions = 0;
    auto token = PushObject::OnExplosion.Add([&](Vector3, float radius) {
        ++explosions;
        EXPECT_EQ(radius, 10.0f);
    });
    // The collision is made by hand with only its gameObject filled in. This ball has not been
    // given the player's layer, so the box must ignore it.
    engine::Collision fromPushBall;
    fromPushBall.gameObject = far->GetGameObject();
    push->OnCollisionEnter(fromPushBall);
    EXPECT_EQ(explosions, 0);
    engine::Collision fromBall;
    // The layer is what marks the player's ball; the same kind of contact now sets off the
    // explosion.
    near->GetGameObject()->SetLayer(Layers::VexaSphere());
    fromBall.gameObject = near->GetGameObject();
    push->OnCollisionEnter(fromBall);
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(push->dead);
    world.Step();
    // The push shows up in the velocity after a step, and it points along +x, away from the box at
    // the origin.
    EXPECT_GT(near->GetVelocity().x, 0.1f);
    EXPECT_NEAR(far->GetVelocity().x, 0.0f, 1e-4f);
    PushObject::OnExplosion.Remove(token);
    // A pause keeps a live object's velocity across it.
    push->ResetAll();
    // The explosion left the box dead, so it is reset first; the velocity is set after that and
    // has to survive both pause calls.
    box->SetVelocity({1.0f, 0.0f, 0.0f});
    push->OnLevelPause(true);
    push->OnLevelPause(false);
    EXPECT_NEAR(box->GetVelocity().x, 1.0f, 1e-4f);
}

TEST(BowlingPins, KnockedOverPastTwentyDegreesOrAUnit) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Pin");
    object->AddComponent<BowlingPin>();
    int activations = 0;
    auto token = BowlingPin::OnActivated.Add([&](Checkpoint*) { ++activations; });
    object->GetTransform()->SetLocalPosition({0.9f, 0.0f, 0.0f});
    // Both values sit just under their limits of one unit and 20°. Two near misses together do not
    // count as a knock-down.
    object->GetTransform()->SetLocalRotation(Quaternion::Euler(19.0f, 0.0f, 0.0f));
    world.Step();
    EXPECT_EQ(activations, 0);
    object->GetTransform()->SetLocalRotation(Quaternion::Euler(21.0f, 0.0f, 0.0f));
    // One limit is enough: the tilt passes 20° while the offset stays at 0.9. The pin remains
    // tilted for three steps but reports only once.
    world.Step(3);
    EXPECT_EQ(activations, 1);
    BowlingPin::OnActivated.Remove(token);
}

TEST(Powerups, InitIsRequiredAndBouncinessIsRestored) {
    LevelWorld world;
    engine::Rigidbody* ball = world.Physics().CreateBall("Ball", Vector3::Zero(), 0.5f);
    engine::Collider* collider = ball->GetComponent<engine::Collider>();
    // A value set by the test, so that the restored bounciness can be told from a default.
    collider->GetMaterial().SetBounciness(0.2f);
    auto* bounce = ball->GetGameObject()->AddComponent<BouncePowerup>();
    bounce->Init(0.0f);
    world.Step(); // starts, activates and (duration 0) deactivates on its first frame
    EXPECT_FLOAT_EQ(collider->GetMaterial().GetBounciness(), 0.2f);
    auto* unready = ball->GetGameObject()->AddComponent<BouncePowerup>();
    (void)unready;
    // Adding the component without Init does not fail by itself; the exception comes out of the
    // next step, when the power-up first runs.
    EXPECT_THROW(world.Step(), std::logic_error);
}

TEST(Skins, NextSkinsSizingAndReuse) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Wall");
    auto* wall = object->AddComponent<SkinableWall>();
    wall->skin = SkinsWall::Roadblock;
    // From Roadblock the next skin is Brickwall, and so it is from PlaceHolder: the placeholder
    // leads into the cycle but is not what Roadblock moves on to.
    EXPECT_EQ(wall->GetNextSkin(false), SkinsWall::Brickwall);
    wall->skin = SkinsWall::PlaceHolder;
    EXPECT_EQ(wall->GetNextSkin(false), SkinsWall::Brickwall);
    wall->skin = SkinsWall::Brickwall;
    wall->UpdateSkin();
    engine::GameObject* instance = wall->skinable(*wall)->loadedSkin;
    ASSERT_NE(instance, nullptr);
    // The template name is the kind followed by the skin. The loaded instance also has to be on
    // the obstacle layer, whatever the layer of the wall object itself.
    EXPECT_EQ(instance->GetName(), "WallBrickwall");
    EXPECT_EQ(instance->GetLayer(), Layers::Obstacle());
    wall->UpdateSkin();
    EXPECT_EQ(wall->skinable(*wall)->loadedSkin, instance); // unchanged name: same instance

    engine::GameObject* crateObject = engine::GameObject::Create("Crate");
    auto* crate = crateObject->AddComponent<SkinCrate>();
    crate->initialSize = {2.0f, 1.0f};
    // The smaller of the two ratios sets the scale. For 4 x 1 they are 2 and 1, giving 1; for 1 x
    // 4 they are 0.5 and 4, giving 0.5, so the crate never outgrows the requested size.
    crate->SetSize({4.0f, 1.0f});
    EXPECT_FLOAT_EQ(crateObject->GetTransform()->GetLocalScale().x, 1.0f);
    crate->SetSize({1.0f, 4.0f});
    EXPECT_FLOAT_EQ(crateObject->GetTransform()->GetLocalScale().x, 0.5f);

    engine::GameObject* propellerObject = PrefabLibrary::Instantiate("Prefabs/_Level/Skinable/PropellerSweeper");
    auto* propeller = propellerObject->GetComponent<SkinPropeller>();
    // The blade count is clamped to 1 to 10, so 12 gives ten blades and 0 still leaves one. The
    // same propeller is resized each time, which covers removing blades and adding them again.
    propeller->SetSize(12, 2.0f, 1.0f);
    EXPECT_EQ(propeller->blades.size(), 10u);
    propeller->SetSize(0, 2.0f, 1.0f);
    EXPECT_EQ(propeller->blades.size(), 1u);
    propeller->SetSize(7, 2.0f, 1.0f);
    // 360 / 7 is 51.43, but the blades are spaced in whole degrees, so the second one stands at
    // 51.
    EXPECT_NEAR(propeller->blades[1]->GetTransform()->GetLocalEulerAngles().y, 51.0f, 1e-3f);
    for (engine::GameObject* blade : propeller->blades) {
        EXPECT_FALSE(blade->GetComponentsInChildren<engine::Collider>().empty()) << "every blade has its model";
    }

    engine::GameObject* barrierObject = engine::GameObject::Create("Barrier");
    auto* spikes = barrierObject->AddComponent<SkinBarrierSpike>();
    // The parts are wired by hand. The collider sits on a child of its own, so it can be shifted
    // along the barrier without moving the spikes.
    spikes->barrier = engine::GameObject::Create("B", barrierObject->GetTransform());
    spikes->spike0 = engine::GameObject::Create("S0", spikes->barrier->GetTransform());
    spikes->theCollider =
        engine::GameObject::Create("C", spikes->barrier->GetTransform())->AddComponent<engine::CapsuleCollider>();
    spikes->SetSize(1.0f, 3.0f);
    // A second argument of 3 gives four spikes. The capsule's height is twice that value, and its
    // centre lies halfway along, at 1.5.
    EXPECT_EQ(spikes->spikes.size(), 4u);
    EXPECT_FLOAT_EQ(spikes->theCollider->GetHeight(), 6.0f);
    EXPECT_FLOAT_EQ(spikes->theCollider->GetTransform()->GetLocalPosition().z, 1.5f);
}

TEST(Roulette, EachResetTurnsTheWheelFurther) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Roulette");
    auto* roulette = object->AddComponent<Roullete>();
    roulette->wheel = engine::GameObject::Create("Wheel", object->GetTransform())->GetTransform();
    for (int i = 0; i < 5; ++i) {
        // Taken anew on each pass, since a reset turns the wheel on from where it stands and not
        // from a fixed start.
        const Quaternion before = roulette->wheel->GetLocalRotation();
        roulette->OnLevelReset();
        const float turned = Quaternion::Angle(before, roulette->wheel->GetLocalRotation());
        // A turn is at least a quarter of the wheel, so a reset is always visible. The small
        // margin absorbs rounding in the quaternion angle.
        EXPECT_GE(turned, 90.0f - 1e-2f);
        EXPECT_LE(std::min(turned, 360.0f - turned), 180.0f);
        EXPECT_FALSE(roulette->isActive);
    }
    // The brightest channel sets the value, so doubling takes red from 0.4 to 0.8; the bound lies
    // just below for rounding.
    EXPECT_GT(HighlightColor({0.4f, 0.2f, 0.2f, 1.0f}).r, 0.79f); // value doubled
}

TEST(SoundEmitters, ImpactVolumeFollowsTheVelocityChangeAndTheFirstIsSilent) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Box");
    auto* emitter = object->AddComponent<SoundEmitter>();
    emitter->EnableCollisionSound(std::make_shared<SoundEmitterSoundsHolder>());
    emitter->Init(true, true);
    emitter->mass = 1.5f;
    // The same velocity change of 4 is used again at the end, so the only difference between
    // silence and sound is that this one comes first. A last volume of -1 means nothing has been
    // played.
    emitter->HandleImpact(4.0f);
    EXPECT_EQ(emitter->lastPlayedVolume, -1.0f); // first impact after init stays silent
    emitter->HandleImpact(0.1f);
    EXPECT_EQ(emitter->lastPlayedVolume, -1.0f); // at the threshold: nothing
    emitter->HandleImpact(4.0f);
    EXPECT_NEAR(emitter->lastPlayedVolume, 0.02f, 1e-6f);
}

TEST(Effects, ScalesAccumulate) {
    LevelWorld world;
    auto* effect = engine::GameObject::Create("Fx")->AddComponent<ParticleHit>();
    effect->SetScale(1.0f);
    // A scale of 1 leaves the multiplier as it was, so the later value comes from the two calls
    // with 2 alone.
    EXPECT_FLOAT_EQ(effect->particleSystems[0].startSizeMultiplier, 1.0f);
    effect->SetScale(2.0f);
    // Each call multiplies what is already there: 1 x 2 x 2 = 4. Calling SetScale again on a
    // reused effect therefore does not replace the earlier scale.
    effect->SetScale(2.0f);
    EXPECT_FLOAT_EQ(effect->particleSystems[0].startLifetimeMultiplier, 4.0f);
}

namespace {

TEST(Skins, EverySkinTemplateStopsTheBall) {
    LevelWorld world;
    // One template for each kind of skin. A template that loads but carries no collider would look
    // right and let the ball pass through.
    const char* kinds[] = {"BoxPlaceHolder", "CrateSofa",        "WallBrickwall",  "BarrierSpike",
                           "HammerMace",     "PropellerSweeper", "SliderSawblade", "SpikeRoadcone"};
    for (const char* kind : kinds) {
        engine::GameObject* skin = PrefabLibrary::Instantiate(std::string("Prefabs/_Level/Skinable/") + kind);
        ASSERT_NE(skin, nullptr) << kind;
        EXPECT_FALSE(skin->GetComponentsInChildren<engine::Collider>().empty()) << kind << " has no collider";
    }
}

} // namespace
