// The camera rig: hand-over of state between modes, the developer cycle, the respawn re-framing, the chase
// camera's destination and approach, and the shake.

#include "tests/ball/BallFixture.h"

#include "ball/CameraOperator.h"
#include "ball/GameCameraPoseProvider.h"
#include "ball/ModePoseProviders.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Mode = Vexa::CameraOperator::Mode;
using engine::Vector3;

// The ball here is a bare target without a body, so each test writes heading and speed by hand.
// The raw pointers belong to the world inside f and are valid only as long as it lives.
struct RigFixture {
    balltest::BallFixture f;
    Vexa::VexaTarget* target = nullptr;
    Vexa::CameraOperator* rig = nullptr;
    RigFixture() {
        target = f.physics.World().CreateObject("Ball")->AddComponent<Vexa::VexaTarget>();
        rig = f.physics.World().CreateObject("Rig")->AddComponent<Vexa::CameraOperator>();
        rig->vexaTarget = target;
        // Init is called by hand once the target is assigned, so a test can fetch providers and
        // change modes without running a frame first.
        rig->Init();
    }
    // Dereferences the lookup at once, so ask only for modes that have a provider; gameFinish is
    // one that has none.
    Vexa::GameCameraPoseProvider& Provider(Mode mode) { return *rig->ProviderFor(mode); }
};

// Each mode keeps its state in its own provider, and ChangeMode copies it only for certain pairs
// of modes. The distances are all different, so the number read back tells which provider it came
// from.
TEST(CameraHandOver, CopiesByTheModeRules) {
    RigFixture r;
    Vexa::GameCameraPoseProvider& chase = r.Provider(Mode::game);
    chase.current.distance = 7.0f;
    r.rig->ChangeMode(Mode::gate);
    EXPECT_FLOAT_EQ(r.Provider(Mode::gate).current.distance, 7.0f) << "gate always takes the chase state";
    chase.current.distance = 9.0f;
    // The gate's own 3 has to give way to the chase's 9 although the mode does not change: the
    // copy happens on each call, not only on entering the mode.
    r.Provider(Mode::gate).current.distance = 3.0f;
    r.rig->ChangeMode(Mode::gate);
    EXPECT_FLOAT_EQ(r.Provider(Mode::gate).current.distance, 9.0f) << "gate again copies the chase state again";

    // The gate holds 9 at this point, so a copy from it would show up as 9 in the menu.
    r.rig->ChangeMode(Mode::menu);
    EXPECT_FLOAT_EQ(r.Provider(Mode::menu).current.distance, Vexa::GameConfig::CAMERA_DISTANCE())
        << "gate is no menu source: the menu keeps its own state";
    // With 12 in the menu and 4 in the chase, a copy on the way back to the game would turn the 4
    // into 12.
    r.Provider(Mode::menu).current.distance = 12.0f;
    chase.current.distance = 4.0f;
    r.rig->ChangeMode(Mode::game);
    EXPECT_FLOAT_EQ(chase.current.distance, 4.0f) << "menu to game copies nothing";
    EXPECT_EQ(r.rig->poseProvider.Get(), &chase);

    r.rig->ChangeMode(Mode::menu);
    EXPECT_FLOAT_EQ(r.Provider(Mode::menu).current.distance, 4.0f) << "game to menu copies the chase state";
    // The cast is unchecked and relies on the worlds mode being served by a
    // WorldsCameraPoseProvider. The rig must come from the menu for the 33 expected below.
    auto& worlds = static_cast<Vexa::WorldsCameraPoseProvider&>(r.Provider(Mode::worlds));
    r.rig->ChangeMode(Mode::worlds);
    EXPECT_FLOAT_EQ(worlds.angleHorizontalOffset, 33.0f) << "worlds from menu starts its circle at 33";
}

// currentMode changes even when the new mode has no provider, while poseProvider stays on the last
// one, still enabled. The two can therefore name different modes, and code that reads one must not
// assume the other.
TEST(CameraHandOver, ModeWithoutProviderKeepsThePreviousInCharge) {
    RigFixture r;
    r.rig->ChangeMode(Mode::gateFinish);
    Vexa::GameCameraPoseProvider& gateFinish = r.Provider(Mode::gateFinish);
    r.rig->ChangeMode(Mode::gameFinish);
    EXPECT_EQ(r.rig->poseProvider.Get(), &gateFinish);
    EXPECT_TRUE(gateFinish.IsEnabled());
    EXPECT_EQ(r.rig->currentMode, Mode::gameFinish);
    // The provider still in charge holds 42 and the menu holds 1. The menu keeping its 1 shows
    // that the hand-over goes by currentMode, which is gameFinish, and not by the provider that
    // happens to be running.
    gateFinish.current.distance = 42.0f;
    r.Provider(Mode::menu).current.distance = 1.0f;
    r.rig->ChangeMode(Mode::menu);
    EXPECT_FLOAT_EQ(r.Provider(Mode::menu).current.distance, 1.0f) << "gameFinish is no menu source";
}

// Without an argument ChangeMode steps from a new rig to freelook, then mouseorbit, then game.
// Player control is restricted in freelook and given back in game.
TEST(CameraHandOver, DeveloperCycle) {
    RigFixture r;
    r.rig->ChangeMode();
    EXPECT_EQ(r.rig->currentMode, Mode::freelook);
    EXPECT_TRUE(r.rig->RestrictPlayerControl());
    r.rig->ChangeMode();
    EXPECT_EQ(r.rig->currentMode, Mode::mouseorbit);
    r.rig->ChangeMode();
    EXPECT_EQ(r.rig->currentMode, Mode::game);
    EXPECT_FALSE(r.rig->RestrictPlayerControl());
    r.rig->ChangeMode(Mode::gate);
    r.rig->ChangeMode();
    EXPECT_EQ(r.rig->currentMode, Mode::gate) << "the cycle does nothing while a mode provider is in charge";
}

TEST(CameraReset, ReframesGameMenuAndGateAndOnlyTurnsTheStartCamera) {
    RigFixture r;
    // The spawn faces 270 degrees, the heading expected of both cameras below; the 5 passed to
    // Reset is extra distance on top of the configured one.
    const Vexa::OrientedPoint spawn({5, 1, 5}, engine::Quaternion::Euler(0, 270, 0));
    r.rig->Reset(spawn, 5.0f);
    const Vexa::GameCameraProps& c = r.Provider(Mode::game).current;
    EXPECT_FLOAT_EQ(c.distance, Vexa::GameConfig::CAMERA_DISTANCE() + 5.0f);
    EXPECT_NEAR(c.angleHorizontal, 270.0f, 1e-3f);
    EXPECT_FLOAT_EQ(c.angleVertical, Vexa::GameConfig::CAMERA_ANGLE_VERTICAL());

    // A respawn during gameStart departs from the plain rule (Reset leaves that mode untouched): the camera looks
    // along the track at every start, skip and respawn, so the start camera's heading turns to the spawn's.
    // Everything else of its glide in stays as it was: distance, pitch, destination and rates.
    r.rig->ChangeMode(Mode::gameStart);
    Vexa::GameCameraPoseProvider& start = r.Provider(Mode::gameStart);
    // Both headings start at 90, so a later 270 can only come from Reset. The other numbers are
    // set by hand so that an unwanted overwrite of the glide in would show.
    start.current.distance = 2.0f;
    start.current.angleVertical = 40.0f;
    start.current.angleHorizontal = 90.0f;
    start.destination.distance = 7.0f;
    start.destination.angleHorizontal = 90.0f;
    start.lerpFactors.distance = 0.25f;
    start.lerpFactors.angleVertical = 0.5f;
    // This has to be a copy: a reference would follow any change made by Reset and the comparisons
    // below could not fail.
    const Vexa::GameCameraProps destinationBefore = start.destination;
    r.rig->Reset(spawn, 5.0f);
    EXPECT_FLOAT_EQ(start.current.distance, 2.0f) << "the glide in keeps its distance";
    EXPECT_FLOAT_EQ(start.current.angleVertical, 40.0f);
    EXPECT_FLOAT_EQ(start.destination.distance, destinationBefore.distance);
    EXPECT_FLOAT_EQ(start.destination.angleVertical, destinationBefore.angleVertical);
    EXPECT_FLOAT_EQ(start.lerpFactors.distance, 0.25f);
    EXPECT_FLOAT_EQ(start.lerpFactors.angleVertical, 0.5f);
    EXPECT_NEAR(start.current.angleHorizontal, 270.0f, 1e-3f) << "the heading turns to the spawn's";
    EXPECT_NEAR(start.destination.angleHorizontal, 270.0f, 1e-3f);
    EXPECT_EQ(r.rig->currentMode, Mode::gameStart);
}

TEST(ChaseCamera, DestinationAndCappedApproach) {
    RigFixture r;
    Vexa::GameCameraPoseProvider& chase = r.Provider(Mode::game);
    r.target->heading = Vector3::Forward();
    for (auto [speed, distance] :
         {std::pair{0.0f, 5.0f}, std::pair{3.0f, 5.0f}, std::pair{20.0f, 8.84f}, std::pair{30.0f, 13.84f}}) {
        // From 20 to 30 m/s the distance grows from 8.84 to 13.84, half a metre for each m/s. At 0
        // and 3 m/s it stays at 5.
        r.target->velocityMagnitude = speed;
        chase.CalculateDestinationAndLerpFactors();
        EXPECT_NEAR(chase.destination.distance, distance, 1e-3f) << speed;
    }
    // Uphill at 45 degrees clamps to a level view; downhill raises it.
    r.target->heading = Vector3(0, 1, 1).Normalized();
    // The slope of the heading is taken off a base pitch of 26 degrees: 26 - 45 = -19 uphill, and
    // 26 + 45 = 71 downhill.
    chase.CalculateDestinationAndLerpFactors();
    EXPECT_NEAR(chase.destination.angleVertical, 26.0f - 45.0f, 1e-3f);
    r.target->heading = Vector3(0, -1, 1).Normalized();
    chase.CalculateDestinationAndLerpFactors();
    EXPECT_NEAR(chase.destination.angleVertical, 26.0f + 45.0f, 1e-3f);

    // 10 to 350 goes the short way; a large frame moves at most 5 degrees and a fifth of the distance gap.
    r.target->velocityMagnitude = 0.0f;
    // These values are written after the last destination calculation, which would otherwise
    // replace the destination and the rates.
    chase.current.angleHorizontal = 10.0f;
    chase.destination.angleHorizontal = 350.0f;
    chase.lerpFactors.angleHorizontal = 5.0f;
    chase.current.distance = 5.0f;
    chase.destination.distance = 15.0f;
    chase.lerpFactors.distance = 100.0f;
    r.rig->ChangeMode(Mode::gate); // the chase provider rests while another is in charge
    r.f.physics.World().Step(1, 1.0f);
    // Checks that the frame really was a long one, in case the time reported is shorter than the
    // second asked for; the caps would not be reached in a short frame.
    ASSERT_GE(engine::Time::DeltaTime(), 0.05f);
    chase.CalculateCurrent();
    // The short way from 10 to 350 is 20 degrees down, capped to 5, which gives 5 degrees. It is
    // stored as 365, so current angles are not kept within 0 to 360. The distance gap is 10, a
    // fifth of it is 2, and 5 + 2 = 7.
    EXPECT_NEAR(chase.current.angleHorizontal, 365.0f, 1e-3f);
    EXPECT_NEAR(chase.current.distance, 7.0f, 1e-3f);
}

// The chase camera turns toward the ball's heading at clamp(v^2 x 0.1, 0, 5) of the horizontal speed v, and its
// other rates stay fixed or follow the speed within their caps.
TEST(ChaseCamera, TurnRateFollowsTheSquaredSpeedUpToItsCap) {
    RigFixture r;
    Vexa::GameCameraPoseProvider& chase = r.Provider(Mode::game);
    r.target->heading = Vector3::Forward();
    // Worked turn rates: 5 m/s gives 25 x 0.1 = 2.5, 7 m/s gives 4.9, and 12 m/s would give 14.4
    // but is capped at 5. The pitch rate is 0.01 at rest and already 2 at 2 m/s.
    const struct {
        float horizontal; // m/s
        float turnRate;
        float pitchRate;
    } cases[] = {{0.0f, 0.0f, 0.01f}, {2.0f, 0.4f, 2.0f}, {5.0f, 2.5f, 2.0f}, {7.0f, 4.9f, 2.0f}, {12.0f, 5.0f, 2.0f}};
    for (const auto& c : cases) {
        // The squared horizontal speed and the full speed are separate fields, so both must be set
        // to describe the same motion.
        r.target->velocityHorizontalSqrMagnitude = c.horizontal * c.horizontal;
        r.target->velocityMagnitude = c.horizontal;
        chase.CalculateDestinationAndLerpFactors();
        EXPECT_NEAR(chase.lerpFactors.angleHorizontal, c.turnRate, 1e-4f) << c.horizontal;
        EXPECT_NEAR(chase.lerpFactors.angleVertical, c.pitchRate, 1e-4f) << c.horizontal;
        EXPECT_FLOAT_EQ(chase.lerpFactors.distance, 4.0f);
        EXPECT_FLOAT_EQ(chase.lerpFactors.verticalOffset, 6.0f);
    }
}

TEST(CameraShake, BoundedThenBackAtTheOrigin) {
    RigFixture r;
    r.rig->Shake(1.0f, 0.2f);
    r.rig->Shake(5.0f, 3.0f); // dropped: a shake is running
    float largest = 0.0f;
    // Seventy frames of 1/60 s are about 1.17 s: past the first shake's 1 s, but well short of the
    // second's 5 s. That the shake has ended by then also shows that the second call was dropped.
    for (int i = 0; i < 70; ++i) {
        r.f.Step(1);
        const Vector3 offset = r.rig->theCamera->GetTransform()->GetLocalPosition();
        largest = std::max({largest, std::fabs(offset.x), std::fabs(offset.y)});
        // The shake moves the camera only sideways and up or down in its own frame, never along
        // its view.
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_LE(largest, 0.2f);
    // The lower bound keeps the test from passing when the camera does not move at all.
    EXPECT_GT(largest, 0.05f);
    EXPECT_FALSE(r.rig->shaking);
    // An exact comparison: the end of a shake has to put the offset back to zero, not merely leave
    // it small.
    EXPECT_EQ(r.rig->theCamera->GetTransform()->GetLocalPosition(), Vector3::Zero());
}

} // namespace
