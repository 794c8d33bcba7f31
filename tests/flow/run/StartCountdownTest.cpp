// The start countdown's timing against a manual clock: the numbers and "GO!" in their steps, the tick events, the
// go action between "1" and "GO!", the widget gone at the end; a stop ends it at once, and a pause holds it where
// it stood until the resume plays it on after its real-time delay.

#include "flow/run/StartCountdown.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/GameStartCountdown.h"
#include "ui/UIPublicEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace Vexa {
namespace {

// With these values the long count is looked at 0.6, 1.6, 2.6, 3.6 and 4.6 seconds in: "3", "2",
// "1", "GO!" and hidden.
constexpr float LEAD = 0.5f;
constexpr float STEP = 1.0f;

class StartCountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = world.CreateObject("Countdown");
        label = object->AddComponent<engine::Text>();
        widget = object->AddComponent<GameStartCountdown>();
        // Starts inactive, so finding it active later proves that Make showed it.
        object->SetActive(false);
        noToken = UIPublicEvents::OnUIStarCountNo.Add([this] { ++ticks; });
        goToken = UIPublicEvents::OnUIStarCountGo.Add([this] { ++gos; });
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this; left in
        // place, a later test's countdown would call into a destroyed fixture.
        UIPublicEvents::OnUIStarCountNo.Remove(noToken);
        UIPublicEvents::OnUIStarCountGo.Remove(goToken);
    }
    // The world steps 60 frames a second. Adding 0.5 rounds to the nearest frame, so 0.6 seconds
    // gives 36 steps even if the product falls just short of it.
    void Seconds(float s) { world.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    std::string Shown() const { return label->GetText(); }

    vexatest::HeadlessWorld world;
    engine::Text* label = nullptr;
    GameStartCountdown* widget = nullptr;
    int ticks = 0, gos = 0, went = 0;
    engine::EventToken noToken, goToken;
};

TEST_F(StartCountdownTest, TheLongCountdownCountsThreeTwoOneThenGoes) {
    engine::Sequence s = StartCountdown::Make(
        widget, true, LEAD, STEP, [this] { ++went; }, "GO!");
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(widget->GetGameObject()->ActiveSelf()) << "shown for the count";
    // The extra tenth keeps this check, and those that follow a STEP apart, clear of the moment
    // the text changes.
    Seconds(LEAD + 0.1f);
    EXPECT_EQ(Shown(), "3");
    EXPECT_EQ(ticks, 1);
    Seconds(STEP);
    EXPECT_EQ(Shown(), "2");
    Seconds(STEP);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(went, 0) << "the run starts with GO!, not before";
    Seconds(STEP);
    EXPECT_EQ(Shown(), "GO!");
    EXPECT_EQ(went, 1);
    EXPECT_EQ(gos, 1);
    Seconds(STEP);
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf()) << "hidden at the end";
    EXPECT_EQ(went, 1);
}

TEST_F(StartCountdownTest, TheShortCountdownStartsAtOneAndAStopEndsItAtOnce) {
    engine::Sequence s = StartCountdown::Make(
        widget, false, LEAD, STEP, [this] { ++went; }, "GO!");
    Seconds(LEAD + 0.1f);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(ticks, 1);
    // No pause came before, so Stop gets an empty resume tween and has to cope with it.
    engine::Tween resume;
    StartCountdown::Stop(widget, s, resume);
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    // Long enough for the go action to have run, had the sequence survived.
    Seconds(3 * STEP);
    EXPECT_EQ(went, 0) << "a stopped countdown never goes";
    EXPECT_EQ(gos, 0);
}

TEST_F(StartCountdownTest, APauseHoldsTheCountUntilTheResumeDelayHasPassed) {
    engine::Sequence s = StartCountdown::Make(
        widget, true, LEAD, STEP, [this] { ++went; }, "GO!");
    engine::Tween resume;
    float elapsed = 0.0f;
    Seconds(LEAD + 0.1f);
    StartCountdown::Pause(true, s, resume, elapsed, 1.0f);
    // Pause writes the position reached into elapsed; the tolerance is three frames.
    EXPECT_NEAR(elapsed, LEAD + 0.1f, 0.05f);
    // Longer than the whole count, so a sequence that kept running would have finished.
    Seconds(5.0f);
    EXPECT_EQ(Shown(), "3") << "held";

    StartCountdown::Pause(false, s, resume, elapsed, 1.0f);
    Seconds(0.9f);
    EXPECT_EQ(Shown(), "3") << "still waiting for the resume delay";
    // The wait is now 1.1 seconds, 0.1 past the delay. The count therefore stands at about 0.6 +
    // 0.1 + 1.0 = 1.7 seconds, inside the "2".
    Seconds(0.2f + STEP);
    EXPECT_EQ(Shown(), "2") << "played on from where it stood";
    Seconds(3 * STEP);
    // One go in total: pausing and resuming neither loses nor repeats it.
    EXPECT_EQ(went, 1);
}

} // namespace
} // namespace Vexa
