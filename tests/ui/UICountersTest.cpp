// The currency counters: the pulse on a change, count-ups with their steps, rounding and sound events, the
// tickets counter's text and width, and the multiplier pop.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"

#include <vector>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

class UICountersTest : public UIFixture {
protected:
    // Builds a counter of either kind with its value and multiplier texts as children. The counter
    // is added to a sleeping object and woken once both texts are assigned. Each call makes a
    // canvas of its own, so a test can ask for several counters.
    template <class T> T* MakeCounter() {
        GameObject* canvas = MakeCanvas();
        GameObject* o = MakeRect(canvas, "Counter", {540, 960}, {300, 100});
        GameObject* value = MakeRect(o, "Value", {150, 50}, {120, 80});
        GameObject* pop = MakeRect(o, "Multiplier", {150, 50}, {120, 80});
        o->SetActive(false);
        T* counter = o->AddComponent<T>();
        counter->text = value->AddComponent<Text>();
        counter->multiplier = pop->AddComponent<Text>();
        o->SetActive(true);
        return counter;
    }
    /// The values shown at each frame of a count, without repeats.
    template <class T, class F> std::vector<int> Record(T* counter, F start, float seconds) {
        // A value is compared with the last one recorded only, so one that came back later would
        // be listed again. The first entry is read after the first frame, when a count is still
        // waiting, so the lists begin with the old value.
        std::vector<int> shown;
        start();
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            world->Step(1);
            if (shown.empty() || shown.back() != counter->currentValue) {
                shown.push_back(counter->currentValue);
            }
        }
        return shown;
    }
};

TEST_F(UICountersTest, SetValuePulsesOnlyOnAChange) {
    CoinsDisplay* coins = MakeCounter<CoinsDisplay>();
    coins->SetValue(-1); // the initial value: no change
    EXPECT_EQ(coins->text->GetText(), "");
    coins->SetValue(12345);
    EXPECT_EQ(coins->text->GetText(), UI::FormatHighAmount(12345));
    world->Step(1);
    EXPECT_GT(coins->text->GetTransform()->GetLocalScale().x, 1.3f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(coins->text->GetTransform()->GetLocalScale().x, 1.0f);
    coins->SetValue(12345);
    // A pulse would show in this very frame, as the scale above 1.3 did after the real change, so
    // one step is enough to rule it out.
    world->Step(1);
    EXPECT_FLOAT_EQ(coins->text->GetTransform()->GetLocalScale().x, 1.0f);
}

TEST_F(UICountersTest, CoinCountUpsStepWithHalfToEvenRoundingAndRaiseTheirEvent) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // A count takes eight steps, or one per unit when the difference is smaller. From 100 to 1100
    // each step adds 1000 / 8 = 125. From 0 to 10 each adds 1.25, and the halves go to the even
    // neighbour: 2.5 shows as 2 and 7.5 as 8. From 0 to 3 there are just three steps.
    const std::vector<Case> cases = {
        {100, 103, {100, 101, 102, 103}},
        {100, 1100, {100, 225, 350, 475, 600, 725, 850, 975, 1100}},
        {0, 10, {0, 1, 2, 4, 5, 6, 8, 9, 10}},
        {0, 3, {0, 1, 2, 3}},
        {50, 42, {50, 49, 48, 47, 46, 45, 44, 43, 42}},
    };
    for (const Case& c : cases) {
        CoinsDisplay* coins = MakeCounter<CoinsDisplay>();
        coins->SetValue(c.from);
        int events = 0;
        auto token = UIPublicEvents::OnUICoinsAdded.Add([&events] { ++events; });
        // The 0.2 s delay and eight steps a tenth apart end within about a second, so 1.5 s
        // records the whole count.
        const std::vector<int> shown = Record(
            coins, [&] { coins->SetValueAnimated(c.to, 0.2f); }, 1.5f);
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
        // The starting value is in the list but raises no event, hence one less than its size.
        EXPECT_EQ(events, static_cast<int>(c.shown.size()) - 1) << c.from << " -> " << c.to;
        // The handler holds a reference to this pass's counter variable, so it must be gone before
        // the pass ends.
        UIPublicEvents::OnUICoinsAdded.Remove(token);
        coins->GetGameObject()->SetActive(false);
    }
}

TEST_F(UICountersTest, CountStartsAfterThreeFramesAndTheDelayThenStepsATenthApart) {
    CoinsDisplay* coins = MakeCounter<CoinsDisplay>();
    // With this flag the steps raise the tickets event in place of the coins event, which the two
    // tallies check at the end.
    coins->isTicket = true;
    coins->SetValue(0);
    int tickets = 0, coinEvents = 0;
    UIPublicEvents::OnUITicketsAdded.Add([&tickets] { ++tickets; });
    UIPublicEvents::OnUICoinsAdded.Add([&coinEvents] { ++coinEvents; });
    coins->SetValueAnimated(5, 0.5f);
    coins->SetValueAnimated(2, 0.5f); // same frame: only the second one's routine runs
    // The routine's work runs in the third frame's routine phase; the sequence's first advance is that frame.
    world->Step(3 + 28);
    // After 31 frames the sequence has advanced 29 times, or 0.483 s, which is short of the 0.5 s
    // delay. Two more frames make 31 advances, or 0.517 s, and the first step has run.
    EXPECT_EQ(coins->currentValue, 0);
    world->Step(2);
    EXPECT_EQ(coins->currentValue, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(coins->currentValue, 2);
    StepSeconds(0.5f);
    // The value stays at 2 and two events were raised, so the replaced count to 5 added nothing.
    EXPECT_EQ(coins->currentValue, 2);
    EXPECT_EQ(tickets, 2);
    EXPECT_EQ(coinEvents, 0);
}

TEST_F(UICountersTest, InactiveCounterIgnoresACount) {
    CoinsDisplay* coins = MakeCounter<CoinsDisplay>();
    coins->SetValue(10);
    coins->Hide(true); // no transition: the object goes inactive
    coins->SetValueAnimated(20, 0.0f);
    // A second is longer than a whole count without delay, so a count that had started would show
    // here.
    StepSeconds(1.0f);
    EXPECT_EQ(coins->currentValue, 10);
}

TEST_F(UICountersTest, TicketsCountInEightStepsAndSizeTheirText) {
    TicketsDisplay* tickets = MakeCounter<TicketsDisplay>();
    RectTransform* textRect = tickets->text->GetRectTransform();
    struct Case {
        int value, max;
        const char* text;
        float width;
    };
    // A max of 0 leaves out the slash and the max. One counter runs through all the cases, so the
    // last width of 120 follows 65 and is not the builder's 120 left in place.
    const Case cases[] = {{3, 0, "3", 39.0f}, {12, 0, "12", 65.0f}, {2, 5, "2/5", 120.0f}};
    for (const Case& c : cases) {
        tickets->SetValue(c.value, c.max);
        EXPECT_EQ(tickets->text->GetText(), c.text);
        EXPECT_FLOAT_EQ(textRect->Width(), c.width) << c.text;
    }
    tickets->SetValue(4, 10);
    std::vector<int> pulses;
    // Tickets take eight steps of 0.125 even for a difference of 1, where the coins above would
    // take a single step.
    const std::vector<int> shown = Record(
        tickets, [&] { tickets->SetValueAnimated(5, 10, 0.0f); }, 1.2f);
    EXPECT_EQ(shown, (std::vector<int>{4, 5}));
    // 4.125 .. 4.5 round to 4: the change comes with the fifth step, 0.4 s after the first.
    EXPECT_EQ(tickets->text->GetText(), "5/10");
}

TEST_F(UICountersTest, MultiplierPopsFromTheScreenPointBackHome) {
    CoinsDisplay* coins = MakeCounter<CoinsDisplay>();
    Transform* label = coins->multiplier->GetTransform();
    // Read before the pop, because ShowMultiplier moves the label at once, without waiting for a
    // frame.
    const Vector3 home = label->GetLocalPosition();
    coins->ShowMultiplier(3, Color::White(), {200.0f, 300.0f});
    EXPECT_EQ(coins->multiplier->GetText(), "3x");
    EXPECT_NE(label->GetLocalPosition(), home);
    StepSeconds(0.25f);
    // The peak is sampled at the 15th frame, so the check allows 0.3 around 5.
    EXPECT_NEAR(label->GetLocalScale().x, 5.0f, 0.3f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(label->GetLocalScale().x, 1.0f);
    EXPECT_EQ(label->GetLocalPosition(), home);
    // The label stays on after its pop; hiding the counter is what switches it off.
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    coins->Hide(true);
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace vexatest
