// The side-level offer windows: when each shows its continue button (at once, or after the no-thanks delay of
// real time), a hide within the delay that keeps it hidden, and the two buttons calling their actions only when set.

#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenGateOffers.h"

#include <gtest/gtest.h>

namespace {

using Vexa::ScreenGateOffer;

class GateOffersTest : public vexatest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        Vexa::GameConfig::NOTHANKSDELAY = 0.3f;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        UIFixture::TearDown();
    }
    /// A hidden window of the type, woken as a template copy is.
    template <class Window> Window* Make() {
        engine::GameObject* o = MakeRect(canvas, "Offer", {540, 960}, {600, 600});
        o->SetActive(false);
        auto* window = o->AddComponent<Window>();
        window->registeredWindow = true;
        o->SetActive(true);
        window->Hide(true);
        return window;
    }
    ScreenGateOffer* RaceLevel(bool continueDelayed) {
        auto* window = Make<Vexa::ScreenRaceLevel>();
        window->showContinueDelayed = continueDelayed;
        return window;
    }
    ScreenGateOffer* SuperBonusLevel() { return Make<Vexa::ScreenSBL>(); }
    static bool Shown(const Vexa::UIButton* button) { return button != nullptr && button->isVisible; }

    engine::GameObject* canvas = nullptr;
};

TEST_F(GateOffersTest, TheContinueButtonComesAtOnceOrAfterTheDelayOfRealTime) {
    // A roulette may have slowed the game to a standstill: the delay runs in real time.
    engine::Time::SetTimeScale(0.0f);
    const struct {
        const char* window;
        bool superBonus;
        bool delayed;
    } cases[] = {
        {"race level, at once", false, false},
        {"race level, delayed", false, true},
        {"super bonus level", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ScreenGateOffer* window = c.superBonus ? SuperBonusLevel() : RaceLevel(c.delayed);
        window->Show(true);
        EXPECT_TRUE(Shown(window->buttonClaim));
        EXPECT_EQ(Shown(window->buttonContinue), !c.delayed);
        StepSeconds(0.25f);
        EXPECT_EQ(Shown(window->buttonContinue), !c.delayed) << "before the delay";
        StepSeconds(0.1f);
        EXPECT_TRUE(Shown(window->buttonContinue)) << "after the delay";
    }
}

TEST_F(GateOffersTest, AHideWithinTheDelayKeepsTheContinueButtonHidden) {
    ScreenGateOffer* window = SuperBonusLevel();
    window->Show(true);
    StepSeconds(0.2f);
    window->Hide(true);
    StepSeconds(1.0f);
    EXPECT_FALSE(Shown(window->buttonContinue));
    // Shown again, the delay counts afresh.
    window->Show(true);
    EXPECT_FALSE(Shown(window->buttonContinue));
    StepSeconds(0.35f);
    EXPECT_TRUE(Shown(window->buttonContinue));
}

TEST_F(GateOffersTest, EachButtonCallsItsActionOnlyWhenOneIsSet) {
    for (ScreenGateOffer* window :
         {static_cast<ScreenGateOffer*>(Make<Vexa::ScreenChallengeLevel>()), RaceLevel(false), SuperBonusLevel()}) {
        window->Show(true);
        window->buttonClaim->button->onClick.Invoke(); // nothing set: nothing happens
        window->buttonContinue->button->onClick.Invoke();
        int claims = 0, continues = 0;
        window->SetActions([&] { ++claims; }, [&] { ++continues; });
        window->buttonClaim->button->onClick.Invoke();
        EXPECT_EQ(claims, 1);
        EXPECT_EQ(continues, 0);
        window->buttonContinue->button->onClick.Invoke();
        EXPECT_EQ(claims, 1);
        EXPECT_EQ(continues, 1);
        window->SetActions(nullptr, nullptr);
    }
}

} // namespace
