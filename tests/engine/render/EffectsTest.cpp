// Particles, animators, trails, lines and sprites: simulation and state on the CPU, and one drawn frame that shows
// each of them where the camera maths says it should be.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace vexatest {
namespace {

// Emit and Simulate are driven by hand on a system that is not playing, so the expected counts and
// ages follow from the numbers set here and not from frame timing.
TEST(ParticleSystemTest, PlayStopEmitAndLifetimes) {
    HeadlessWorld world;
    auto* particles = world.CreateObject("Puff")->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    // With a rate of zero, the particles counted in the first half come from Emit alone, and
    // nothing replaces them when they die.
    particles->emissionRate = 0.0f;
    particles->maxParticles = 5;
    particles->startLifetime = 1.0f;
    // The multiplier scales the base value at birth: 1.0 x 2.0 gives each particle a lifetime of 2
    // s, which the later Simulate steps count down.
    particles->startLifetimeMultiplier = 2.0f;
    particles->startSizeMultiplier = 3.0f;
    world.Step();
    EXPECT_FALSE(particles->IsPlaying());
    // Eight are asked for with room for five, so the last three are dropped; the call works
    // although the system is stopped.
    particles->Emit(8);
    EXPECT_EQ(particles->ParticleCount(), 5) << "emission stops at maxParticles";
    std::vector<Particle> live;
    ASSERT_EQ(particles->GetParticles(live), 5);
    EXPECT_FLOAT_EQ(live[0].startLifetime, 2.0f);
    EXPECT_FLOAT_EQ(live[0].startSize, 3.0f);
    particles->Simulate(1.5f);
    particles->GetParticles(live);
    // 2.0 s of lifetime less 1.5 s simulated leaves 0.5 s.
    EXPECT_NEAR(live[0].remainingLifetime, 0.5f, 1e-5f);
    // The distance is speed x time, so the particle must have flown in a straight line from the
    // emitter at the origin with no slowing.
    EXPECT_NEAR(live[0].position.Magnitude(), 1.5f * particles->startSpeed, 1e-3f);
    // 0.6 s is more than the 0.5 s left, so all five expire in this step.
    particles->Simulate(0.6f);
    EXPECT_EQ(particles->ParticleCount(), 0) << "particles die when their lifetime runs out";

    // A non-looping cycle ends, its particles play out, then the system stops playing by itself.
    particles->looping = false;
    particles->duration = 0.5f;
    // 10 per second over a 0.5 s cycle makes 5 particles, which just fits under maxParticles.
    particles->emissionRate = 10.0f;
    particles->Play();
    EXPECT_TRUE(particles->IsPlaying());
    particles->Simulate(0.5f);
    EXPECT_EQ(particles->ParticleCount(), 5);
    // Emitting and playing are separate states: the cycle is over, yet the system counts as
    // playing while its particles live.
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_TRUE(particles->IsPlaying());
    // Longer than the 2 s lifetime, so even a particle born at the very end of the cycle is gone.
    particles->Simulate(2.1f);
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    particles->Simulate(0.2f);
    // Passing true also removes the live particles; the 0.2 s just simulated is far too short for
    // them to have died of age.
    particles->Stop(true);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST(ParticleSystemTest, SetParticlesWritesLiveStateAndWorldSpaceIgnoresLaterMoves) {
    HeadlessWorld world;
    GameObject* object = world.CreateObject("Emitter");
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->simulationSpace = ParticleSystemSimulationSpace::World;
    // The move must come before Emit, since a world-space particle takes the emitter's position at
    // birth.
    object->GetTransform()->SetPosition(Vector3(10, 0, 0));
    particles->Emit(2);
    std::vector<Particle> live;
    particles->GetParticles(live);
    EXPECT_TRUE(live[0].position == Vector3(10, 0, 0)) << "world-space particles start at the emitter";
    live[0].velocity = Vector3(0, 2, 0);
    live[0].position = Vector3(0, 0, 0);
    live[1].remainingLifetime = 0.0f; // written dead: removed
    // GetParticles filled a copy, so the edits take effect when they are written back; the 2 is
    // how many entries to take from the vector.
    particles->SetParticles(live, 2);
    EXPECT_EQ(particles->ParticleCount(), 1);
    object->GetTransform()->SetPosition(Vector3(-50, 0, 0));
    particles->Simulate(0.5f);
    particles->GetParticles(live);
    // From the origin at 2 m/s upwards for 0.5 s gives y = 1. The emitter's jump to x = -50 would
    // show in x if particles followed it.
    EXPECT_TRUE(live[0].position == Vector3(0, 1, 0)) << "moving the emitter does not move world-space particles";
}

TEST(AnimatorTest, BoolAndTriggerTransitionsSampleTracksAndFireEvents) {
    HeadlessWorld world;
    GameObject* chest = world.CreateObject("Chest");
    GameObject* lid = world.CreateObject("Lid", chest->GetTransform());
    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    open->length = 1.0f;
    // The first field is the path of the animated object below the animator's own, so "Lid" is the
    // child; the curve runs from 0 degrees at 0 s to -90 at 1 s.
    open->tracks.push_back({"Lid", AnimatedProperty::LocalEulerX, AnimationCurve::Linear(0, 0, 1, -90)});
    open->events.push_back({0.5f, "HalfOpen", ""});
    auto shake = std::make_shared<AnimationClip>();
    shake->name = "Shake";
    shake->length = 0.2f;
    shake->loop = true;
    // An empty path animates the object that carries the animator, here the chest itself.
    shake->tracks.push_back({"", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 0.2f, 1)});
    shake->events.push_back({0.1f, "Tick", ""});
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"IsOpen", AnimatorParameterType::Bool}, {"shuffle", AnimatorParameterType::Trigger}};
    controller->states = {{"Closed", nullptr}, {"Open", open}, {"Shake", shake}};
    // The third entry has an empty source state, which matches whatever state is current; that is
    // how the trigger later leaves Open for Shake.
    controller->transitions = {{"Closed", "Open", {{"IsOpen", AnimatorCondition::Mode::If}}},
                               {"Open", "Closed", {{"IsOpen", AnimatorCondition::Mode::IfNot}}},
                               {"", "Shake", {{"shuffle", AnimatorCondition::Mode::Trigger}}}};
    auto* animator = chest->AddComponent<Animator>();
    animator->SetController(controller);
    int halfOpen = 0, ticks = 0;
    animator->AddEventHandler("HalfOpen", [&](const AnimationEvent&) { ++halfOpen; });
    animator->AddEventHandler("Tick", [&](const AnimationEvent&) { ++ticks; });

    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    animator->SetBool("IsOpen", true);
    // The transition is taken first and the whole 0.25 s then plays in Open: a quarter of -90 is
    // -22.5 degrees, read back as 337.5 because Euler angles come out in 0 to 360.
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_NEAR(lid->GetTransform()->GetLocalRotation().EulerAngles().x, 360.0f - 22.5f, 1e-2f);
    EXPECT_EQ(halfOpen, 0);
    // Clip time goes from 0.25 to 0.75 s and so crosses the event at 0.5 s once.
    animator->Advance(0.5f);
    EXPECT_EQ(halfOpen, 1);
    animator->Advance(1.0f); // clamps at the end of a clip that does not loop
    EXPECT_NEAR(lid->GetTransform()->GetLocalRotation().EulerAngles().x, 270.0f, 1e-2f);
    EXPECT_EQ(halfOpen, 1);

    // A trigger is consumed by the transition it fires; a looping clip fires its event once per loop.
    animator->SetTrigger("shuffle");
    // A zero step evaluates transitions without moving clip time, so Shake starts at exactly 0 for
    // the sums below.
    animator->Advance(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Shake");
    animator->Advance(0.45f);
    // In 0.45 s the 0.2 s loop passes its 0.1 s mark at 0.1 and 0.3 s; the next would be at 0.5 s.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(animator->CurrentStateName(), "Shake") << "the trigger was used up, no restart";
    // Two full loops leave 0.05 s, a quarter of the clip, so y is 0.25.
    EXPECT_NEAR(chest->GetTransform()->GetLocalPosition().y, 0.25f, 1e-3f);

    // The capture must exist before the call whose message it is to catch. An unknown parameter is
    // reported in the log and the test carries on.
    LogCapture log;
    animator->SetBool("NoSuchParameter", true);
    EXPECT_TRUE(log.Contains("[Animator] SetBool: parameter \"NoSuchParameter\" does not exist"));
}

TEST(AnimatorTest, AnUnscaledAnimatorPlaysWhileTheTimeScaleIsZeroAndASelfTransitionRestarts) {
    HeadlessWorld world;
    GameObject* card = world.CreateObject("Card");
    auto slide = std::make_shared<AnimationClip>();
    slide->length = 1.0f;
    slide->tracks.push_back({"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10)});
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"again", AnimatorParameterType::Trigger}};
    controller->states = {{"Slide", slide}};
    controller->transitions = {{"Slide", "Slide", {{"again", AnimatorCondition::Mode::Trigger}}}};
    auto* scaled = world.CreateObject("Scaled")->AddComponent<Animator>();
    // Both animators share one controller, yet each keeps its own state and time: one stays at the
    // start while the other plays.
    scaled->SetController(controller);
    auto* animator = card->AddComponent<Animator>();
    animator->SetController(controller);
    animator->unscaledTime = true;
    Time::SetTimeScale(0.0f);
    world.Step(30);
    // 30 frames of 1/60 s are half the clip, so x is 5; the tolerance of 0.2 allows for one frame
    // more or less, which is 0.167.
    EXPECT_NEAR(card->GetTransform()->GetLocalPosition().x, 5.0f, 0.2f);
    EXPECT_EQ(scaled->GetTransform()->GetLocalPosition().x, 0.0f);
    animator->SetTrigger("again");
    world.Step(1);
    // After a restart, one frame gives 10/60 = 0.167; without it the slide would have gone on to
    // about 5.17.
    EXPECT_NEAR(card->GetTransform()->GetLocalPosition().x, 10.0f / 60.0f, 1e-3f);
    // The time scale is global, so leaving it at zero would freeze scaled time for tests that run
    // later in the same process.
    Time::SetTimeScale(1.0f);
}

TEST(TrailRendererTest, PointsAgeOutAndClearEmptiesTheTrail) {
    HeadlessWorld world;
    GameObject* ball = world.CreateObject("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i < 10; ++i) {
        ball->GetTransform()->SetPosition(Vector3(0.1f * i, 0, 0)); // 10 cm per frame: a point every 50 cm
        world.Step();
    }
    // The ball travels from x = 0 to 0.9, leaving one point at the start and one about 0.5 m on.
    EXPECT_EQ(trail->GetPositionCount(), 2);
    for (int i = 0; i < 10; ++i) {
        ball->GetTransform()->SetPosition(Vector3(1.0f + i, 0, 0));
        world.Step();
    }
    // Each of the ten steps reaches the minimum distance and adds a point to the earlier two. All
    // 20 frames take about 0.33 s, so none has aged out yet.
    EXPECT_EQ(trail->GetPositionCount(), 12);
    // With emission off no new points are laid, so the count can fall to zero as the old ones
    // expire.
    trail->SetEmitting(false);
    world.Step(31); // just over 0.5 s
    EXPECT_EQ(trail->GetPositionCount(), 0);
    trail->SetEmitting(true);
    world.Step(3);
    trail->Clear();
    EXPECT_EQ(trail->GetPositionCount(), 0);
}

// The empty subclass gives the drawing tests a suite name of their own while keeping the fixture's
// set-up.
class EffectsDrawTest : public RenderFixture {};

TEST_F(EffectsDrawTest, SpriteLineAndParticlesShowWhereProjected) {
    GameObject* cameraObject = world->CreateObject("Camera");
    cameraObject->GetTransform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    // A red sprite of 2 x 2 metres at the left.
    auto texture = std::make_shared<Texture2D>(4, 4);
    std::vector<Color32> red(16, Color32(255, 0, 0, 255));
    texture->SetPixels32(red);
    GameObject* spriteObject = world->CreateObject("Sprite");
    spriteObject->GetTransform()->SetPosition(Vector3(-3, 0, 0));
    // 4 texels at 2 per metre make the 2 m side, and the pivot of 0.5, 0.5 centres the sprite on
    // its object, so the point sampled later is its middle.
    spriteObject->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 2));
    // A green line across the top.
    auto* line = world->CreateObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions({Vector3(-4, 3, 0), Vector3(4, 3, 0)});
    line->SetWidth(0.5f);
    line->SetStartColor(Color::Green());
    // Both ends get the same colour so that the middle of the line, where the pixel is read, is
    // pure green and not a blend.
    line->SetEndColor(Color::Green());
    // Blue particles held still at the right.
    GameObject* emitter = world->CreateObject("Emitter");
    emitter->GetTransform()->SetPosition(Vector3(3, 0, 0));
    auto* particles = emitter->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->startColor = Color::Blue();
    particles->startSpeed = 0.0f;
    particles->startSize = 2.0f;
    // Without fading, the particle keeps its full alpha whatever its age when the frame is drawn;
    // zero speed keeps it on the emitter.
    particles->fadeOut = false;
    particles->Emit(1);

    auto image = RenderOnce();
    ASSERT_NE(image, nullptr);
    // Projects a world point through the same camera that drew the image and truncates to a pixel.
    // The parameter hides the fixture's world inside the lambda.
    auto at = [&](Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return image->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_LE(ColorDistance(at(Vector3(-3, 0, 0)), Color32(255, 0, 0, 255)), 2);
    EXPECT_LE(ColorDistance(at(Vector3(0, 3, 0)), Color32(0, 255, 0, 255)), 2);
    const Color32 puff = at(Vector3(3, 0, 0));
    // The bounds are looser than for the sprite and line because the dot's soft edge is blended,
    // so the sampled pixel need not be pure blue.
    EXPECT_GT(puff.b, 200) << "the particle's soft dot is opaque at its centre";
    EXPECT_LT(puff.r, 30);
    // A spot mirrored below the line must still be background, which shows that the effects did
    // not spill over the screen.
    EXPECT_LE(ColorDistance(at(Vector3(0, -3, 0)), Color32(0, 0, 0, 255)), 2);
}

} // namespace
} // namespace vexatest
