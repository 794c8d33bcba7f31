// The developer visualisers and small scene tools: force bars keep the latest forces oldest first, the speed bar's
// width and colour follow speed, maximum and limit, the easing test lists its angles, the arc's end points, the
// synchroniser, and the one-shot components acting when they are created.

#include "devtools/scenes/Visualizers.h"

#include "core/UserPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::Vector3;
using Vexa::VisualForce;

// Builds bars and labels by hand in a headless world. The two visualisers are reached through
// static functions, so their static instances have to be reset between tests.
class VisualisersTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The scene goes first and the statics are cleared after it, so no instance is left
        // pointing to an object of a finished test.
        world.DestroyScene();
        Vexa::ForceVisualizer::instance = nullptr;
        Vexa::SpeedVisualizer::instance = nullptr;
    }

    engine::Image* Bar(engine::GameObject* parent, const char* name) {
        engine::GameObject* go = world.CreateObject(name, parent->GetTransform());
        // The starting width of 10 equals none of the widths expected below, so a bar that was
        // never updated fails the check.
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({10.0f, 30.0f});
        return go->AddComponent<engine::Image>();
    }

    // Works only for images whose object also has a RectTransform, as Bar makes them; the
    // component is used without a null check.
    static float Width(const engine::Ref<engine::Image>& image) {
        return image->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().x;
    }

    vexatest::HeadlessWorld world;
};

TEST_F(VisualisersTest, ForceBarsShowTheLatestForcesOldestFirst) {
    engine::GameObject* root = world.CreateObject("Forces");
    engine::GameObject* slots = world.CreateObject("Slots", root->GetTransform());
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = world.CreateObject("Slot", slots->GetTransform());
        auto* force = slot->AddComponent<VisualForce>();
        force->imageMaxForce = Bar(slot, "Max");
        force->imageForce = Bar(slot, "Force");
    }
    auto* visualizer = root->AddComponent<Vexa::ForceVisualizer>();
    // The parent is assigned before the first step, in which the visualiser collects the slots
    // found under it.
    visualizer->visualForcesParent = slots->GetTransform();
    world.Step(1);
    ASSERT_EQ(visualizer->visualForces.size(), 3u);

    // Five forces go into three slots, so the first two drop out. Force i has length 10 * i and
    // maximum 100 + i, which leaves 3, 4 and 5 with widths 30, 40 and 50 and maxima 103, 104 and
    // 105.
    for (int i = 1; i <= 5; ++i) {
        Vexa::ForceVisualizer::Add(Vector3(0.0f, 0.0f, 10.0f * i), 100.0f + i,
                                   i % 2 == 0 ? VisualForce::ForceType::ground : VisualForce::ForceType::air);
    }
    const float expected[] = {30.0f, 40.0f, 50.0f};
    for (size_t i = 0; i < 3; ++i) {
        VisualForce* slot = visualizer->visualForces[i].Get();
        EXPECT_FLOAT_EQ(Width(slot->imageForce), expected[i]) << "slot " << i;
        EXPECT_FLOAT_EQ(Width(slot->imageMaxForce), 103.0f + i) << "slot " << i;
        // The middle slot shows force 4, the only even one left, and even forces were added as
        // ground.
        const engine::Color c = i == 1 ? VisualForce::GROUND : VisualForce::AIR;
        EXPECT_FLOAT_EQ(slot->imageForce->GetColor().g, c.g) << "slot " << i;
        EXPECT_FLOAT_EQ(slot->imageMaxForce->GetColor().a, 0.5f) << "slot " << i;
        EXPECT_TRUE(slot->imageForce->IsEnabled());
    }
}

TEST_F(VisualisersTest, SpeedBarFollowsSpeedMaximumAndLimit) {
    engine::GameObject* root = world.CreateObject("Speed");
    auto* speed = root->AddComponent<Vexa::SpeedVisualizer>();
    speed->imageSpeed = Bar(root, "Speed");
    speed->imageSpeedMax = Bar(root, "SpeedMax");
    speed->imageSpeedLimit = Bar(root, "SpeedLimit");
    speed->labelSpeed = world.CreateObject("Label", root->GetTransform())->AddComponent<engine::Text>();
    speed->labelSpeedLimit = world.CreateObject("Limit", root->GetTransform())->AddComponent<engine::Text>();
    world.Step(1);
    struct Case {
        float speed, max, limit;
        float width;
        engine::Color colour;
    };
    // The colour expected at speed 5 with a maximum of 10, half of the way between the two end
    // colours.
    const engine::Color half = engine::Color::Lerp(speed->colorSpeedFrom, speed->colorSpeedTo, 0.5f);
    // The limit corresponds to a width of 300, so speed 15 of 30 gives 150 and speed 5 gives 50.
    // In the last case the speed is past its maximum as well as at the limit, and the limit's
    // colour wins.
    const Case cases[] = {
        {15.0f, 10.0f, 30.0f, 150.0f, speed->colorSpeedMax}, // past its maximum, below the limit
        {5.0f, 10.0f, 30.0f, 50.0f, half},                   // halfway to its maximum
        {30.0f, 10.0f, 30.0f, 300.0f, speed->colorSpeedLimit},
    };
    for (const Case& c : cases) {
        Vexa::SpeedVisualizer::Set(c.speed, c.max, c.limit);
        EXPECT_FLOAT_EQ(Width(speed->imageSpeed), c.width) << c.speed;
        // The maximum is drawn on the same scale as the speed: 10 / 30 * 300 is 100 in each of
        // these cases.
        EXPECT_FLOAT_EQ(Width(speed->imageSpeedMax), c.max / c.limit * 300.0f) << c.speed;
        EXPECT_FLOAT_EQ(speed->imageSpeed->GetColor().g, c.colour.g) << c.speed;
        EXPECT_FLOAT_EQ(speed->imageSpeed->GetColor().b, c.colour.b) << c.speed;
    }
    // The labels hold the last case set, speed 30 with maximum 10 and limit 30, written with two
    // decimals.
    EXPECT_EQ(speed->labelSpeed->GetText(), "30.00 / 10.00");
    EXPECT_EQ(speed->labelSpeedLimit->GetText(), "limit: 30.00");
}

TEST_F(VisualisersTest, EasingTestListsTenPauseSamplesThenTheEasedAngles) {
    auto* ease = world.CreateObject("Ease")->AddComponent<Vexa::EaseRotate>();
    ease->BuildOutput();
    std::istringstream lines(ease->output);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "Angles:");
    // The pause samples are written as a plain "0", unlike the eased angles after them, which
    // carry six decimals. The text form therefore tells the two parts apart.
    for (int k = 0; k < 10; ++k) {
        std::getline(lines, line);
        EXPECT_EQ(line, "0") << "t = " << k * 0.1;
    }
    std::vector<std::string> eased;
    while (std::getline(lines, line)) {
        eased.push_back(line);
    }
    // Both ends are sampled, so steps of 0.1 over one second give eleven lines and not ten. Index
    // 5 is the middle, where half of the turn, 180 degrees, is reached.
    ASSERT_EQ(eased.size(), 11u); // t = 1.0 .. 2.0
    EXPECT_EQ(eased.front(), "0.000000");
    EXPECT_EQ(eased[5], "180.000000");
    EXPECT_EQ(eased.back(), "360.000000");

    // With no duration there is nothing to sample. The second call must also discard the text of
    // the first, or the output would not be empty.
    ease->rotateDuration = 0.0f;
    ease->BuildOutput();
    EXPECT_TRUE(ease->output.empty());
}

TEST_F(VisualisersTest, ArcRunsAQuarterCircleAndItsEasesMeetHalfway) {
    const Vector3 first = Vexa::Draw3DParametricEquations::ArcPoint(0);
    // Index 49 is the end of the arc, which starts at the origin for index 0. The tolerances allow
    // for rounding in the float arithmetic.
    const Vector3 last = Vexa::Draw3DParametricEquations::ArcPoint(49);
    EXPECT_NEAR(first.Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(last.x, 5.0f, 1e-4f);
    EXPECT_NEAR(last.y, 10.0f, 1e-4f);
    EXPECT_NEAR(last.z, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vexa::Draw3DParametricEquations::Ease1(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Vexa::Draw3DParametricEquations::Ease2(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Vexa::Draw3DParametricEquations::Ease2(1.0f), 1.0f);
}

TEST_F(VisualisersTest, SmallToolsActWhenCreatedOrAfterTheFrame) {
    engine::Preferences::UseInMemoryStore();
    Vexa::UserPrefs::SetInt("someKey", 3);
    // No step follows: the stored key must be gone as soon as AddComponent returns.
    world.CreateObject("Clear")->AddComponent<Vexa::ClearPlayerPrefsOnAwake>();
    EXPECT_FALSE(Vexa::UserPrefs::HasKey("someKey"));

    engine::GameObject* doomed = world.CreateObject("Doomed");
    doomed->AddComponent<Vexa::DestroyOnAwake>();
    // The Ref can still be tested after the object is destroyed, which the raw pointer cannot. It
    // turns false once the frame has removed the object.
    engine::Ref<engine::GameObject> ref(doomed);
    world.Step(1);
    EXPECT_FALSE(ref);

    engine::GameObject* moved = world.CreateObject("Moved");
    moved->GetTransform()->SetLocalPosition({1, 2, 3});
    moved->GetTransform()->SetLocalScale({2, 2, 2});
    moved->AddComponent<Vexa::ResetTransformOnAwake>();
    world.Step(1);
    EXPECT_EQ(moved->GetTransform()->GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(moved->GetTransform()->GetLocalScale(), Vector3::One());
    // The component removes itself after resetting position and scale, so later moves of the
    // object are not undone by it.
    EXPECT_EQ(moved->GetComponent<Vexa::ResetTransformOnAwake>(), nullptr);

    engine::GameObject* target = world.CreateObject("Target");
    target->GetTransform()->SetPosition({4, 5, 6});
    auto* sync = world.CreateObject("Follower")->AddComponent<Vexa::TransformSynchronizer>();
    // The target is set after the component was added, so the position can only be copied during
    // the step that follows.
    sync->target = target->GetTransform();
    world.Step(1);
    EXPECT_EQ(sync->GetTransform()->GetPosition(), Vector3(4, 5, 6));
}

} // namespace
