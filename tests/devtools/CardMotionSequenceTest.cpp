// The card motion test: flags acted on in order and cleared, the animator's triggers, the reveal's two sequences
// (delays, zero durations, the sound time, restarts, clamping) and the row's staggered reveals.

#include "devtools/scenes/CardMotionTest.h"

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using Vexa::CardMotionTest;

// The parameters carry the names that the card sets on its animator. No transitions are added, so
// firing a trigger never leads to another state.
std::shared_ptr<engine::AnimatorController> CardController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"GoToStart", "GoToFinish", "Reveal"}) {
        controller->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
    }
    controller->parameters.push_back({"RevealSpeed", engine::AnimatorParameterType::Float, 0.0f});
    controller->states.push_back({"Idle", nullptr, 1.0f});
    return controller;
}

class CardMotionSequenceTest : public testing::Test {
protected:
    // With the move running from x = 0 to x = 10, the x position is ten times the position
    // transition, so 2.5 means a quarter of the way.
    CardMotionTest* MakeCard(const std::string& name = "Card") {
        engine::GameObject* go = world.CreateObject(name);
        auto* card = go->AddComponent<CardMotionTest>();
        card->animator = go->AddComponent<engine::Animator>();
        card->animator->SetController(CardController());
        card->positionFrom = {0, 0, 0};
        card->positionTo = {10, 0, 0};
        return card;
    }
    float Scale(const CardMotionTest* card) const { return card->GetTransform()->GetLocalScale().x; }
    float X(const CardMotionTest* card) const { return card->GetTransform()->GetPosition().x; }

    vexatest::HeadlessWorld world;
};

TEST_F(CardMotionSequenceTest, StartThenRevealInOneFrameAndAllFlagsClear) {
    CardMotionTest* card = MakeCard();
    card->revealSpeed = 2.5f;
    card->scaleDuration = 1.0f;
    card->goToFinish = false;
    card->goToStart = true;
    card->goToReveal = true;
    world.Step();
    EXPECT_FALSE(card->goToStart || card->goToFinish || card->goToReveal);
    // Going to start stops a running reveal, so an active sequence here means that the reveal came
    // second.
    EXPECT_TRUE(card->sequenceScale.IsActive()) << "the reveal ran after going to start";
    EXPECT_FLOAT_EQ(card->animator->GetFloat("RevealSpeed"), 2.5f);

    card->goToFinish = true;
    world.Step();
    // Going to finish ends the sequence and sets both end values at once: scale 53.15503 and x =
    // 10.
    EXPECT_FALSE(card->sequenceScale.IsActive());
    EXPECT_FLOAT_EQ(Scale(card), 53.15503f);
    EXPECT_FLOAT_EQ(X(card), 10.0f);
    // Called directly, the method takes effect without a frame, unlike the flags.
    card->GoToStart();
    EXPECT_FLOAT_EQ(Scale(card), 28.184f);
    EXPECT_FLOAT_EQ(X(card), 0.0f);
}

TEST_F(CardMotionSequenceTest, ZeroScaleDurationJumpsToTheEndAfterTheDelay) {
    CardMotionTest* card = MakeCard();
    card->scaleDelay = 0.5f;
    card->scaleDuration = 0.0f;
    card->GoToReveal();
    // Step without a time runs frames of 1/60 s. The first 20 end before the 0.5 s delay and the
    // next 20 after it.
    world.Step(20); // 0.33 s
    EXPECT_FLOAT_EQ(Scale(card), 28.184f);
    world.Step(20); // 0.67 s
    EXPECT_FLOAT_EQ(Scale(card), 53.15503f);
}

TEST_F(CardMotionSequenceTest, PositionSequenceLastsItsDelayAndDuration) {
    CardMotionTest* card = MakeCard();
    card->positionDelay = 1.0f;
    card->positionDuration = 2.0f;
    card->soundDelay = 0.5f;
    card->GoToReveal();
    // Delay and duration add up to 1 + 2 = 3 s. The sound at 0.5 s falls inside that and does not
    // lengthen it.
    EXPECT_FLOAT_EQ(card->sequencePosition.Duration(), 3.0f);
    // After the 1 s delay, 0.5 s of the 2 s move has passed, so x is 10 * 0.25 = 2.5. The
    // tolerance of 0.2 is about two frames of movement.
    world.Step(90); // 1.5 s: half into the move
    EXPECT_NEAR(X(card), 2.5f, 0.2f);
}

TEST_F(CardMotionSequenceTest, ARevealDuringARevealRestartsFromTransitionZero) {
    CardMotionTest* card = MakeCard();
    card->positionDuration = 1.0f;
    card->GoToReveal();
    world.Step(30);
    EXPECT_GT(X(card), 4.0f);
    // The copy still refers to the first sequence after the card has replaced its own member, so
    // it can show that the old one was stopped.
    engine::Sequence first = card->sequencePosition;
    card->GoToReveal();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(X(card), 0.0f);
}

TEST_F(CardMotionSequenceTest, TransitionsClampOvershoot) {
    CardMotionTest* card = MakeCard();
    // Unclamped, 1.3 would give a scale of about 60.65 and -0.2 an x of -2.
    card->SetScaleTransition(1.3f);
    card->SetPostionTransition(-0.2f);
    EXPECT_FLOAT_EQ(Scale(card), 53.15503f);
    EXPECT_FLOAT_EQ(X(card), 0.0f);
}

TEST_F(CardMotionSequenceTest, RowRevealsCardsOneIntervalApartOverSixSeconds) {
    engine::GameObject* go = world.CreateObject("Row");
    auto* row = go->AddComponent<Vexa::MultiCardMotionTest>();
    for (int i = 0; i < 6; ++i) {
        CardMotionTest* card = MakeCard("Card" + std::to_string(i));
        card->scaleDuration = 100.0f; // keeps each card's reveal running once started
        row->cards.emplace_back(card);
    }
    row->goToReveal = true;
    world.Step();
    // Six cards one second apart start at 0 to 5 s, and the row lasts one more interval after the
    // last start.
    EXPECT_FLOAT_EQ(row->sequence.Duration(), 6.0f);
    // Counts the cards whose scale sequence is running. Cards that have started stay counted
    // because their reveals last 100 s.
    auto revealed = [&] {
        int n = 0;
        for (const auto& card : row->cards) {
            n += card->sequenceScale.IsActive() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(revealed(), 1);
    world.Step(170); // 2.85 s after the start
    EXPECT_EQ(revealed(), 3);
    world.Step(12); // 3.05 s: card 3 has started
    EXPECT_EQ(revealed(), 4);
    // This reaches about 5.2 s, past the last start at 5 s but before the row ends. The 60 frames
    // after it pass the 6 s mark.
    world.Step(130);
    EXPECT_EQ(revealed(), 6);
    EXPECT_TRUE(row->sequence.IsActive());
    world.Step(60);
    EXPECT_FALSE(row->sequence.IsActive());

    row->goToStart = true;
    // The second frame leaves room for the cards to follow after the row has acted on its flag.
    world.Step(2);
    EXPECT_EQ(revealed(), 0) << "going to start stops every card's reveal";
}

} // namespace
