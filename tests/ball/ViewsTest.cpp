// Ball views and their content: every model's parts load with a look of its own, the effect models start and
// stop their particles, the police lights keep their rhythm, the scripted flights (finish, rewind, skip) move
// the target where they should, the place badge over a racing ball shows its place and faces the camera, and the
// opponent's and ghost's class-wide events carry the ball that raised them.
#include "tests/ball/BallFixture.h"

#include "ball/OpponentInputSource.h"
#include "ball/PhysicalGhost.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SphereAnimators.h"
#include "ball/SphereCopLights.h"
#include "ball/SphereLabels.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/VexaSphere.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using Vexa::VexaSphereModels;

/// The shell texture of a view's tire part.
const engine::Texture2D* ShellTexture(const Vexa::VisualSphereView* view) {
    const engine::GameObject* tire = view->tirePart.Get();
    if (!tire) {
        return nullptr;
    }
    const auto* renderer = tire->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->GetSharedMaterial()) {
        return nullptr;
    }
    return dynamic_cast<const engine::Texture2D*>(renderer->GetSharedMaterial()->GetMainTexture().get());
}

TEST(BallViews, EveryModelLoadsItsPartsWithALookOfItsOwn) {
    vexatest::HeadlessWorld world;
    // Pixels that differ by more than this (0..255 per channel, summed) count as a different look.
    constexpr int PIXEL_DIFFERENCE = 24;
    std::vector<std::pair<VexaSphereModels, const engine::Texture2D*>> shells;
    for (int i = 0; i <= Vexa::VexaSphereDetails::detailsCount; ++i) {
        const auto model = static_cast<VexaSphereModels>(i);
        Vexa::VisualSphereView* view = Vexa::SphereManager::CreateVisualSphere(model, false, "");
        SCOPED_TRACE(Vexa::ToString(model));
        EXPECT_EQ(view->GetSphereModel(), model);
        EXPECT_TRUE(view->tirePart && view->bodyPart && view->corePart);
        const engine::Texture2D* shell = ShellTexture(view);
        ASSERT_NE(shell, nullptr);
        shells.emplace_back(model, shell);
    }
    // Two models look alike when nearly all their pixels match.
    for (size_t a = 0; a < shells.size(); ++a) {
        for (size_t b = a + 1; b < shells.size(); ++b) {
            const auto& pa = shells[a].second->GetPixels32();
            const auto& pb = shells[b].second->GetPixels32();
            ASSERT_EQ(pa.size(), pb.size());
            size_t different = 0;
            for (size_t p = 0; p < pa.size(); ++p) {
                const int d = std::abs(pa[p].r - pb[p].r) + std::abs(pa[p].g - pb[p].g) + std::abs(pa[p].b - pb[p].b);
                different += d > PIXEL_DIFFERENCE ? 1 : 0;
            }
            EXPECT_GT(different, pa.size() / 10)
                << Vexa::ToString(shells[a].first) << " and " << Vexa::ToString(shells[b].first) << " look alike";
        }
    }
}

TEST(BallViews, EffectModelsRestartTheirParticlesWithTheEffects) {
    for (VexaSphereModels model : {VexaSphereModels::Bomb, VexaSphereModels::Pumpkin, VexaSphereModels::Skull}) {
        SCOPED_TRACE(Vexa::ToString(model));
        vexatest::HeadlessWorld world;
        auto* view = dynamic_cast<Vexa::VisualSphereViewWithParticles*>(
            Vexa::SphereManager::CreateVisualSphere(model, false, ""));
        ASSERT_NE(view, nullptr);
        view->SetActive(true);
        ASSERT_TRUE(view->particles) << "the effect is found when the view is shown";
        engine::ParticleSystem* particles = view->particles.Get();
        view->SetFXActive(true);
        world.Step(30); // the restart comes 0.2 s after the effects are switched on
        EXPECT_TRUE(particles->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(particles->IsPlaying());
        EXPECT_GT(particles->ParticleCount(), 0);
        view->SetFXActive(false);
        EXPECT_FALSE(particles->GetGameObject()->ActiveSelf());
    }
}

TEST(BallViews, ThePlaceBadgeShowsThePlaceAboveTheBallFacingTheCamera) {
    vexatest::HeadlessWorld world;
    Vexa::VisualSphereView* view = Vexa::SphereManager::CreateVisualSphere(VexaSphereModels::Cat, false, "");
    view->SetActive(true);
    view->GetTransform()->SetPosition({2.0f, 1.0f, 5.0f});
    engine::GameObject* eye = world.CreateObject("Camera");
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    eye->GetTransform()->SetPosition({2.0f, 4.0f, -3.0f});
    const struct {
        int place;
        const char* number;
        const char* sufix;
        bool crown;
    } places[] = {{1, "1", "st", true},  {2, "2", "nd", false},   {3, "3", "rd", false},
                  {9, "9", "th", false}, {11, "11", "th", false}, {1, "1", "st", true}};
    Vexa::PlayerPositionSphereDisplay* badge = nullptr;
    for (const auto& c : places) {
        SCOPED_TRACE(c.place);
        view->SetPlayerPosition(c.place);
        ASSERT_TRUE(view->playerPositionDisplay);
        EXPECT_TRUE(badge == nullptr || view->playerPositionDisplay.Get() == badge) << "one badge, reused";
        badge = view->playerPositionDisplay.Get();
        badge->theCamera = camera;
        world.Step(1);
        ASSERT_TRUE(badge->positionText && badge->positionSufixText && badge->positionIcon && badge->canvas);
        EXPECT_EQ(badge->positionText->GetText(), c.number);
        EXPECT_EQ(badge->positionSufixText->GetText(), c.sufix);
        EXPECT_EQ(badge->positionIcon->ActiveInHierarchy(), c.crown);
    }
    // The badge draws on a world-space canvas through the camera, above the ball, its face turned to the camera.
    engine::Canvas* canvas = badge->canvas;
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->RenderCamera(), camera);
    EXPECT_TRUE(canvas->GetGameObject()->ActiveInHierarchy());
    const Vector3 at = canvas->GetTransform()->GetPosition();
    EXPECT_GT(at.y, 1.5f) << "clear of the ball's top";
    EXPECT_LT(at.y, 3.0f);
    const Vector3 away = (at - eye->GetTransform()->GetPosition()).Normalized();
    EXPECT_GT(Vector3::Dot(canvas->GetTransform()->Forward(), away), 0.98f);
    // Place 0 takes the badge away.
    view->SetPlayerPosition(0);
    world.Step(1);
    EXPECT_FALSE(view->playerPositionDisplay);
}

/// The police lights' material per frame, compressed into runs.
struct LightRun {
    std::string colour;
    float seconds;
};

TEST(PoliceLights, FixedRhythmWithoutRandomness) {
    vexatest::HeadlessWorld world;
    Vexa::VisualSphereView* view = Vexa::SphereManager::CreateVisualSphere(VexaSphereModels::Cop, false, "");
    view->SetActive(true);
    auto* lights = view->GetGameObject()->GetComponentInChildren<Vexa::SphereCopLights>(true);
    ASSERT_NE(lights, nullptr);
    lights->randomize = false;
    lights->lastTime = Vexa::SphereCopLights::time();
    const std::map<const engine::Material*, std::string> names = {
        {lights->materialRed.get(), "red"}, {lights->materialBlue.get(), "blue"}, {lights->materialOff.get(), "off"}};
    std::vector<LightRun> runs;
    constexpr float DT = 0.01f; // seconds per frame: the 0.04 s strobe steps land on frames
    for (int frame = 0; frame < 800; ++frame) {
        world.Step(1, DT);
        const std::string colour = names.at(lights->Showing().get());
        if (runs.empty() || runs.back().colour != colour) {
            runs.push_back({colour, 0.0f});
        }
        runs.back().seconds += DT;
    }
    // Strobes: three cycles through red, off, red, off, red, off, blue, off, blue, off, blue, off, the first one
    // from its second entry (the index is advanced before use), so the first run is the initial off plus one step.
    std::vector<std::string> expected = {"off", "red",  "off", "red",  "off", "blue",
                                         "off", "blue", "off", "blue", "off"};
    for (int cycle = 1; cycle < 3; ++cycle) {
        for (const char* c : {"red", "off", "red", "off", "red", "off", "blue", "off", "blue", "off", "blue", "off"}) {
            expected.push_back(c);
        }
    }
    const size_t pause1 = expected.size() - 1; // the last strobe step's off runs into the 1 s pause
    for (int pair = 0; pair < 6; ++pair) {
        expected.push_back("red");
        expected.push_back("blue");
    }
    const size_t pause2 = expected.size();
    expected.push_back("off"); // pause, the phase change, and the first step of the next strobe cycle
    expected.push_back("red");
    ASSERT_GE(runs.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(runs[r].colour, expected[r]) << "run " << r;
    }
    for (size_t r = 1; r < pause1; ++r) {
        EXPECT_NEAR(runs[r].seconds, 0.04f, 0.015f) << "strobe step " << r;
    }
    EXPECT_NEAR(runs[pause1].seconds, 0.04f + 1.0f, 0.03f);
    for (size_t r = pause1 + 1; r < pause2; ++r) {
        EXPECT_NEAR(runs[r].seconds, 0.25f, 0.015f) << "alternation step " << r;
    }
    EXPECT_NEAR(runs[pause2].seconds, 1.0f + 2 * 0.04f, 0.03f);
}

/// A target and the three animators on one object.
struct FlightFixture {
    vexatest::HeadlessWorld world;
    Vexa::VexaTarget* target = nullptr;
    engine::GameObject* root = nullptr;
    FlightFixture() {
        engine::Tweens::Reset();
        root = world.CreateObject("View");
        target = world.CreateObject("Target")->AddComponent<Vexa::VexaTarget>();
    }
    ~FlightFixture() { engine::Tweens::Reset(); }
    /// Advances the tweens by seconds in 1/100 s frames.
    void Run(float seconds) { world.Step(static_cast<int>(std::lround(seconds * 100.0f)), 0.01f); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(BallFlights, RewindAndSkipDiveIntoTheirDestination) {
    // Destination facing +x: its forward is world +x, so "ahead" and "behind" are along x.
    const Vexa::OrientedPoint destination(Vector3(10, 2, 0), engine::Quaternion::Euler(0, 90, 0));
    struct Case {
        const char* name;
        float duration;  ///< Seconds.
        Vector3 halfway; ///< Offset from the destination at v = 0.5, in the destination's frame.
    };
    // Rewind: z = 30 - 30 (1 - cos(pi/4)), y at its -3 turn. Skip: z = -50 + 50 (1 - cos(pi/4)), y at -10.
    const float inSineHalf = 1.0f - std::cos(0.25f * engine::Mathf::PI);
    const Case cases[] = {{"rewind", 0.5f, Vector3(0, -3, 30 - 30 * inSineHalf)},
                          {"skip", 0.75f, Vector3(0, -10, -50 + 50 * inSineHalf)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightFixture f;
        f.target->position = Vector3(0, 50, 0);
        Vexa::SphereAnimatorBase* animator = nullptr;
        Vector3 halfwayByFormula;
        if (std::string(c.name) == "rewind") {
            auto* rewind = f.root->AddComponent<Vexa::RewindAnimator>();
            rewind->vexaTarget = f.target;
            rewind->destination = destination;
            halfwayByFormula = rewind->PositionAt(0.5f);
            animator = rewind;
        } else {
            auto* skip = f.root->AddComponent<Vexa::SkipAnimator>();
            skip->vexaTarget = f.target;
            skip->destination = destination;
            halfwayByFormula = skip->PositionAt(0.5f);
            animator = skip;
        }
        const Vector3 halfway = destination.position + destination.rotation * c.halfway;
        ExpectNear(halfwayByFormula, halfway, 1e-3f, "halfway");
        animator->Play();
        f.Run(c.duration * 0.5f);
        // Within one frame's travel of the halfway point (the dive covers up to 1 m per 1/100 s).
        ExpectNear(f.target->position, halfway, 1.0f, "halfway in flight");
        f.Run(c.duration * 0.5f + 0.05f);
        ExpectNear(f.target->position, destination.position, 1e-3f, "arrived");
        EXPECT_TRUE(animator->IsPlaying()) << "playing stays set after the flight ended";
        animator->Stop();
        EXPECT_FALSE(animator->IsPlaying());
    }
}

TEST(BallFlights, FinishSettlesHoversAndRestartsFromTheHover) {
    FlightFixture f;
    auto* finish = f.root->AddComponent<Vexa::FinishAnimator>();
    finish->vexaTarget = f.target;
    finish->finishPoint = Vexa::OrientedPoint(Vector3(0, 1, 20), engine::Quaternion::Identity());
    f.target->position = Vector3(0, 1, 10);
    finish->Play();
    f.Run(0.41f);
    ExpectNear(f.target->position, Vector3(0, 1, 20), 0.02f, "settled on the finish point");
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 400; ++i) { // four seconds: one full hover up and down
        f.Run(0.01f);
        lowest = std::min(lowest, f.target->position.y);
        highest = std::max(highest, f.target->position.y);
        EXPECT_NEAR(f.target->position.z, 20.0f, 1e-4f);
    }
    EXPECT_NEAR(lowest, 1.0f, 0.005f);
    EXPECT_NEAR(highest, 1.05f, 0.005f);

    // Played again while hovering: a fresh 0.4 s move from where the ball is now.
    f.Run(1.0f);
    const Vector3 hovering = f.target->position;
    finish->finishPoint = Vexa::OrientedPoint(Vector3(5, 1, 20), engine::Quaternion::Identity());
    finish->Play();
    EXPECT_EQ(finish->initialPosition, hovering);
    f.Run(0.41f);
    ExpectNear(f.target->position, Vector3(5, 1, 20), 0.02f, "moved to the new finish point");

    finish->Stop();
    const Vector3 stopped = f.target->position;
    f.Run(1.0f);
    EXPECT_EQ(f.target->position, stopped) << "Stop ends the hover";
}

/// Steers nowhere.
class NoSteering : public Vexa::OpponentInputSource {
public:
    Vector3 ConsumeVexaInput() override { return Vector3::Zero(); }
    void Reset() override {}
};

TEST(BallClassEvents, OpponentsAndGhostsReportThemselves) {
    balltest::BallFixture f;
    f.Floor({0, -0.5f, 0}, {6, 1, 6});
    NoSteering steering;
    auto makeOpponent = [&](const char* name, Vector3 at) {
        Vexa::PhysicalOpponent* bot = Vexa::PhysicalOpponent::Create(name);
        bot->inputProcessor = &steering;
        bot->vexaTarget->spawnPoint = Vexa::OrientedPoint(at, engine::Quaternion::Identity());
        bot->SetActive(true);
        bot->SetToPositionAndOrientation(bot->vexaTarget->spawnPoint);
        bot->Reset();
        bot->SetInteractable(true);
        return bot;
    };
    Vexa::PhysicalOpponent* onFloor = makeOpponent("OnFloor", {0, 0.5f, 0});
    Vexa::PhysicalOpponent* falling = makeOpponent("Falling", {20, 0.5f, 0}); // nothing below it
    std::vector<Vexa::PhysicalOpponent*> deaths;
    auto token =
        Vexa::PhysicalOpponent::OnSphereDeath.Add([&deaths](Vexa::PhysicalOpponent* bot) { deaths.push_back(bot); });
    f.Step(180);
    Vexa::PhysicalOpponent::OnSphereDeath.Remove(token);
    ASSERT_FALSE(deaths.empty());
    for (Vexa::PhysicalOpponent* bot : deaths) {
        EXPECT_EQ(bot, falling);
    }
    (void)onFloor;

    // A ghost that passes a checkpoint reports its own target.
    engine::GameObject* checkpoint = f.Floor({0, 3, 8}, {4, 4, 1});
    checkpoint->SetTag("Checkpoint");
    checkpoint->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* ghostTarget = f.physics.World().CreateObject("GhostTarget")->AddComponent<Vexa::VexaTarget>();
    ghostTarget->position = Vector3(0, 3, 4);
    Vexa::PhysicalGhost* ghost = Vexa::PhysicalGhost::Create(ghostTarget, "Ghost");
    std::vector<Vexa::VexaTarget*> reported;
    auto checkpointToken = Vexa::PhysicalGhost::OnCheckpointTriggerEnter.Add(
        [&reported](Vexa::VexaTarget* target, engine::Collider*) { reported.push_back(target); });
    for (int i = 0; i < 40; ++i) {
        ghostTarget->position = Vector3(0, 3, 4 + 0.2f * i);
        f.Step(1);
    }
    Vexa::PhysicalGhost::OnCheckpointTriggerEnter.Remove(checkpointToken);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], ghostTarget);

    int respawned = 0;
    auto respawnToken = Vexa::PhysicalGhost::OnGhostRespawned.Add([&respawned]() { ++respawned; });
    ghost->Respawned();
    Vexa::PhysicalGhost::OnGhostRespawned.Remove(respawnToken);
    EXPECT_EQ(respawned, 1);
    EXPECT_TRUE(ghost->ignoreNextCollision) << "the landing after a respawn makes no impact sound";
}

} // namespace
