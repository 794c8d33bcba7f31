// The arena prototypes on a flat floor with the real gameplay rig: bomb tag keeps two bombs on free spots and
// only opponents take them; a kill blows the victim up and brings it back; pass-the-bomb rounds arm alternating
// halves, block quick passes back, flash the alert in the last 3 s and pay the unarmed; the play-test match
// scores by goal side; and nothing reaches a mediator once it is destroyed.

#include "devtools/playtest/MediatorPVP1.h"
#include "devtools/playtest/MediatorPVP2.h"
#include "devtools/playtest/MediatorPVP3.h"
#include "devtools/playtest/PVPPrefabs.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "core/MediatorManager.h"
#include "core/SharedData.h"
#include "devtools/playtest/DebugController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "level/Powerups.h"
#include "level/PrefabLibrary.h"
#include "races/arena/AIInputProcessorPVP.h"
#include "tests/devtools/playtest/PlaytestFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Vector3;
using Vexa::MediatorPVPBase;
using Vexa::PowerBomb;
using Vexa::VexaTarget;

// Sets up the playing rig, the shared data and the multiplayer canvas that the mediators are
// created with. A test then drives a mediator either through frames, or by calling its handlers
// and raising its events directly.
class ArenaPrototypes : public testing::Test {
protected:
    ArenaPrototypes() {
        // A fixed seed makes the random draws, such as those for spawn places, the same in each
        // run.
        engine::Random::InitState(7);
        f.physics.CreateBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        gameplay = f.Rig();
        shared.SetMediatorManager(Vexa::MediatorManager::Create());
        // The prefabs have to be registered before the next statement asks the library for the
        // multiplayer HUD by name.
        Vexa::PVPPrefabs::Register();
        canvas = Vexa::PrefabLibrary::Instantiate(Vexa::PVPPrefabs::MULTIPLAYER_HUD)
                     ->GetComponentInChildren<engine::Canvas>(true);
    }
    // The flag is static and would otherwise leak into later tests when one ends early with a PVP
    // game still running.
    ~ArenaPrototypes() override { Vexa::GameConfig::isPVPGame = false; }

    /// Frames of the world, the mediator's step after each as its owner would call it.
    void Play(MediatorPVPBase& mediator, float seconds) {
        // Counts 60 frames to the second and adds one for the fraction cut off by the cast: 0.25 s
        // gives 15 + 1 = 16 frames, 1 s gives 61.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) {
            f.Step(1);
            mediator.Step();
        }
    }
    /// A contact with the other ball as the ball's collision event carries it.
    static engine::Collision ContactWith(VexaTarget* other) {
        engine::Collision c;
        c.gameObject = other->GetGameObject();
        return c;
    }
    // Gives null when the ball carries nothing, as a dynamic_cast of a null pointer is null.
    // Results can therefore be compared with nullptr directly.
    static PowerBomb* Bomb(const VexaTarget* ball) { return dynamic_cast<PowerBomb*>(ball->powerBomb.Get()); }
    /// A bomb carried by the ball, counted in play, received the given time ago.
    static PowerBomb* Arm(MediatorPVPBase& mediator, VexaTarget* ball, float age = 1.0f) {
        // Does by hand what a pick-up leaves behind: the bomb is listed as in play and knows its
        // carrier, and the ball holds the bomb and the time it got it. All of these have to agree
        // for the mediator's own removal and passing to work.
        PowerBomb* bomb = mediator.CreatePowerBomb();
        mediator.currentPowerBombs->emplace_back(bomb);
        bomb->SetCollected(ball->GetTransform());
        ball->powerBomb = bomb;
        // A time in the past; the default age of 1 s is beyond the half second for which a bomb
        // cannot be passed on.
        ball->powerBombTime = engine::Time::TimeSinceStart() - age;
        return bomb;
    }
    static engine::Collider* TriggerOf(PowerBomb* bomb) {
        // Relies on the bomb having a child named "Trigger" with a collider; nothing here checks
        // for null.
        return bomb->GetTransform()->Find("Trigger")->GetGameObject()->GetComponent<engine::Collider>();
    }
    // Opponents and the player's ball keep their visual controller in different places, so the
    // lookup depends on whether the ball has an opponent body. A ball without a view counts as not
    // shown.
    static bool Shown(VexaTarget* ball) {
        Vexa::VisualSphereBaseController* view =
            ball->physicalOpponent ? ball->physicalOpponent->visualSphere.Get() : ball->visualSphereController.Get();
        return view != nullptr && view->view && view->view->GetGameObject()->ActiveSelf();
    }

    playtesttest::PlaytestFixture f;
    Vexa::SharedData shared;
    Vexa::Gameplay* gameplay = nullptr;
    engine::Canvas* canvas = nullptr;
};

// --- bomb tag ---

TEST_F(ArenaPrototypes, BombTagSetsUpThreeNamedOpponentsAndKeepsTwoBombsOnTheSpots) {
    auto tag = Vexa::MediatorPVP1::Create(shared, canvas);
    ASSERT_EQ(tag->players->size(), 4u);
    // Index 0 is the player's ball and 1 to 3 are the opponents. The other tests rely on this
    // order.
    EXPECT_EQ(tag->Player(0), gameplay->GetVexaTarget());
    EXPECT_EQ(tag->Player(0)->playerName, "ME");
    const char* models[] = {"OldBall", "Lollipop", "Skull"};
    for (size_t i = 1; i < 4; ++i) {
        VexaTarget* them = tag->Player(i);
        EXPECT_NE(them->GetGameObject()->GetName().find(models[i - 1]), std::string::npos);
        EXPECT_FALSE(them->playerName.empty());
        EXPECT_LE(std::abs(them->position.x), 5.0f);
        auto* ai = them->GetComponent<Vexa::AIInputProcessorPVP>();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->wayPoints.size(), 25u);
        // Compares the pointers: the computer player reads the mediator's own list, so bombs added
        // or removed later are seen without handing the list over again.
        EXPECT_EQ(ai->currentPowerBombs, tag->currentPowerBombs);
        EXPECT_EQ(ai->players, nullptr) << "only the round games hand over the balls";
    }
    EXPECT_NE(engine::GameObject::Find("NameGen"), nullptr);
    EXPECT_EQ(tag->multiplayerCanvas, canvas);

    tag->Step();
    EXPECT_EQ(tag->currentPowerBombs->size(), 1u) << "one bomb a frame";
    // Five more steps add only one bomb, because two in play is the upper limit.
    for (int i = 0; i < 5; ++i) {
        tag->Step();
    }
    ASSERT_EQ(tag->currentPowerBombs->size(), 2u);
    const Vector3 a = (*tag->currentPowerBombs)[0]->GetTransform()->GetPosition();
    const Vector3 b = (*tag->currentPowerBombs)[1]->GetTransform()->GetPosition();
    // Comparing the squared distance with 1 is the same as asking for more than one metre, without
    // a square root.
    EXPECT_GT((a - b).SqrMagnitude(), 1.0f) << "two different spots";
    for (const auto& bomb : *tag->currentPowerBombs) {
        EXPECT_TRUE(bomb->isCollectable());
        EXPECT_FLOAT_EQ(bomb->GetTransform()->GetLocalScale().x, 0.8f);
    }
}

// Puts one bomb near spot A and lets the mediator add the second, whose place shows whether A
// counted as free. The spot list is chosen so that the outcome does not depend on the random draw.
TEST_F(ArenaPrototypes, BombTagSkipsSpotsWithABombCloserThanOneMetre) {
    auto tag = Vexa::MediatorPVP1::Create(shared, canvas);
    const Vector3 spotA(-3.0f, 0.8f, 0.0f);
    const Vector3 spotB(3.0f, 0.8f, 0.0f);
    struct Case {
        const char* what;
        Vector3 lying;
        PowerBomb::State state;
        bool blocksA;
    };
    // Distance decides and not the state: lying, carried and exploding bombs block alike, and
    // height counts, as the carried one is 0.75 m above. Exactly 1 m is already far enough, so the
    // comparison is a strict "less than".
    for (const Case& c : {Case{"0.9 m away", spotA + Vector3(0.9f, 0, 0), PowerBomb::State::Collectable, true},
                          Case{"carried over it", spotA + Vector3(0, 0.75f, 0), PowerBomb::State::Collected, true},
                          Case{"exploding on it", spotA, PowerBomb::State::Kill, true},
                          Case{"1 m away", spotA + Vector3(1.0f, 0, 0), PowerBomb::State::Collectable, false}}) {
        SCOPED_TRACE(c.what);
        // Objects and list are cleared separately: destroying a bomb does not take its entry out
        // of the list, and a leftover entry would count towards the limit of two.
        for (const auto& bomb : *tag->currentPowerBombs) {
            engine::Object::DestroyImmediate(bomb->GetGameObject());
        }
        tag->currentPowerBombs->clear();
        // Three entries at A and one at B: only a free A can draw A.
        tag->bombSpawns = {spotA, spotA, spotA, c.blocksA ? spotB : spotA};
        PowerBomb* there = tag->CreatePowerBomb();
        there->state = c.state;
        there->GetTransform()->SetPosition(c.lying);
        tag->currentPowerBombs->emplace_back(there);
        tag->Step();
        ASSERT_EQ(tag->currentPowerBombs->size(), 2u);
        // New bombs are appended, so the one placed by hand stays at index 0 and the added one is
        // at index 1.
        const Vector3 added = (*tag->currentPowerBombs)[1]->GetTransform()->GetPosition();
        EXPECT_EQ(added, c.blocksA ? spotB : spotA);
    }
    // No free spot at all: nothing is added.
    tag->currentPowerBombs->pop_back();
    // With each entry on the blocked spot the step has nowhere to put a bomb. It has to return
    // with the count still at 1 and try again on a later step.
    tag->bombSpawns = {spotA, spotA, spotA, spotA};
    (*tag->currentPowerBombs)[0]->GetTransform()->SetPosition(spotA);
    tag->Step();
    EXPECT_EQ(tag->currentPowerBombs->size(), 1u);
}

// Tries the same lying bomb against the player, a dead opponent, an opponent already carrying one
// and finally a free opponent. Only the last may change the bomb's state.
TEST_F(ArenaPrototypes, OnlyALivingOpponentWithoutABombPicksALyingBombUp) {
    auto tag = Vexa::MediatorPVP1::Create(shared, canvas);
    // All entries are the same spot, so the random choice still puts the first bomb at a known
    // place.
    tag->bombSpawns = {Vector3(6.0f, 0.8f, 6.0f), Vector3(6.0f, 0.8f, 6.0f), Vector3(6.0f, 0.8f, 6.0f),
                       Vector3(6.0f, 0.8f, 6.0f)};
    tag->Step();
    ASSERT_EQ(tag->currentPowerBombs->size(), 1u);
    PowerBomb* bomb = (*tag->currentPowerBombs)[0].Get();
    // Any bomb drawn from here on would lie far away from the balls and could not be mistaken for
    // the one being tested.
    tag->bombSpawns = {Vector3(-20.0f, 0.8f, -20.0f), Vector3(-20.0f, 0.8f, -20.0f), Vector3(-20.0f, 0.8f, -20.0f),
                       Vector3(-20.0f, 0.8f, -20.0f)};
    VexaTarget* me = tag->Player(0);
    VexaTarget* them = tag->Player(1);

    // The player's ball rolls through the bomb: it stays where it lies.
    gameplay->SetSpawnPoint(Vexa::OrientedPoint({6.0f, 0.5f, 6.0f}, {}));
    gameplay->Respawn(5.0f);
    // Only the world advances here, not the mediator, so the ball meets the bomb physically while
    // no second bomb is added.
    f.Step(5);
    EXPECT_TRUE(bomb->isCollectable());
    EXPECT_EQ(me->powerBomb.Get(), nullptr);
    // Moves the player's ball away again, leaving the later pick-up to the opponent alone.
    gameplay->SetSpawnPoint(Vexa::OrientedPoint({-10.0f, 0.5f, 10.0f}, {}));
    gameplay->Respawn(5.0f);

    // A dead opponent or one carrying a bomb does not take it.
    them->isDead = true;
    // Raising the event directly skips the physics and leaves the decision to the mediator's check
    // of the dead flag and of the carried bomb.
    Vexa::PhysicalOpponent::OnPowerBombReached.Invoke(them->physicalOpponent.Get(), TriggerOf(bomb));
    EXPECT_TRUE(bomb->isCollectable());
    them->isDead = false;
    PowerBomb* other = Arm(*tag, them);
    Vexa::PhysicalOpponent::OnPowerBombReached.Invoke(them->physicalOpponent.Get(), TriggerOf(bomb));
    EXPECT_TRUE(bomb->isCollectable());
    // Takes the extra bomb from the ball and out of the list, so the opponent is free again and
    // only the lying bomb remains in play.
    tag->RemovePlayersBombs(them);
    EXPECT_EQ(tag->currentPowerBombs->size(), 1u);
    (void)other;

    // A living opponent without one rolls into its trigger and carries it.
    them->physicalOpponent->SetToPositionAndOrientation(Vexa::OrientedPoint({6.0f, 0.5f, 6.0f}, {}));
    f.Step(2);
    EXPECT_EQ(bomb->state, PowerBomb::State::Collected);
    EXPECT_EQ(them->powerBomb.Get(), bomb);
    // The link is kept on both sides: the ball refers to the bomb, and the bomb refers to the
    // transform it is carried by.
    EXPECT_EQ(bomb->vexaTarget.Get(), them->GetTransform());
}

// Goes through both directions of a kill, as the player and an opponent come back by different
// routes: an opponent returns when the explosion ends, the player only a second after that.
TEST_F(ArenaPrototypes, ABombCarrierBlowsUpTheBallItTouchesAndTheVictimComesBack) {
    auto tag = Vexa::MediatorPVP1::Create(shared, canvas);
    VexaTarget* me = tag->Player(0);
    VexaTarget* them = tag->Player(1);
    VexaTarget* third = tag->Player(2);
    f.Step(1);

    // The player with a bomb touches an opponent.
    engine::Ref<PowerBomb> mine(Arm(*tag, me));
    tag->Gameplay_OnSphereCollision(ContactWith(them), nullptr);
    EXPECT_EQ(me->playerScore, 1);
    EXPECT_EQ(me->powerBomb.Get(), nullptr);
    EXPECT_TRUE(them->isDead);
    // The bomb changes hands with the kill. It leaves the killer's powerBomb and becomes the
    // victim's deadBomb, in state Kill, until the explosion is over.
    EXPECT_EQ(them->deadBomb.Get(), mine.Get());
    EXPECT_EQ(mine->state, PowerBomb::State::Kill);
    EXPECT_FALSE(Shown(them));
    // A dead ball cannot be killed again, and without a bomb a contact does nothing.
    Arm(*tag, me);
    // The player is armed again, so only the victim's dead flag can stop a second point here.
    tag->Gameplay_OnSphereCollision(ContactWith(them), nullptr);
    EXPECT_EQ(me->playerScore, 1);
    tag->RemovePlayersBombs(me);
    tag->Gameplay_OnSphereCollision(ContactWith(third), nullptr);
    EXPECT_FALSE(third->isDead);

    // Stops at about 1.4 s, just short of the 1.5 s that the explosion takes. The 0.2 s added
    // afterwards goes past it, and ball and bomb change over together.
    Play(*tag, 1.4f);
    EXPECT_TRUE(them->isDead) << "still exploding";
    Play(*tag, 0.2f);
    EXPECT_FALSE(them->isDead);
    EXPECT_TRUE(Shown(them));
    EXPECT_EQ(them->deadBomb.Get(), nullptr);
    EXPECT_FALSE(mine) << "the bomb that killed it is gone";

    // An opponent with a bomb touches the player: the player explodes at 1.5 s and is back 1 s later.
    third->isDead = false;
    engine::Ref<PowerBomb> theirs(Arm(*tag, third));
    // Copied before the kill, so that the place of return is compared with the spawn point as it
    // was then.
    const Vexa::OrientedPoint spawn = gameplay->spawnPoint;
    tag->PhysicalOpponent_OnSphereCollision(third->physicalOpponent.Get(), ContactWith(me), nullptr);
    EXPECT_EQ(third->playerScore, 1);
    EXPECT_TRUE(me->isDead);
    EXPECT_EQ(me->deadBomb.Get(), theirs.Get());
    EXPECT_FALSE(Shown(me));
    // At about 1.6 s the bomb is already gone while the player is still dead. The next second
    // takes the total to about 2.6 s, past the return at 2.5 s.
    Play(*tag, 1.6f);
    EXPECT_FALSE(theirs) << "removed at the explosion";
    EXPECT_TRUE(me->isDead);
    Play(*tag, 1.0f);
    EXPECT_FALSE(me->isDead);
    EXPECT_TRUE(Shown(me));
    // A tolerance of a metre, as the ball is back under physics and may have moved a little since
    // it was placed.
    EXPECT_LT((me->position - spawn.position).Magnitude(), 1.0f);
}

// Raises the two death events by hand and runs no frame afterwards, so the handlers have to do
// their work at once: remove the bomb from the ball and from play, and choose a new place.
TEST_F(ArenaPrototypes, BombTagFallsDropTheCarriedBombAndPlaceTheBallAgain) {
    auto tag = Vexa::MediatorPVP1::Create(shared, canvas);
    VexaTarget* me = tag->Player(0);
    VexaTarget* them = tag->Player(1);
    Arm(*tag, me);
    Arm(*tag, them);
    // Puts the opponent far outside and below the arena, so finding it within 5 m of the centre
    // afterwards proves that it was moved.
    them->physicalOpponent->SetToPositionAndOrientation(Vexa::OrientedPoint({30.0f, -20.0f, 30.0f}, {}));
    gameplay->OnSphereDeath.Invoke();
    Vexa::PhysicalOpponent::OnSphereDeath.Invoke(them->physicalOpponent.Get());
    EXPECT_EQ(me->powerBomb.Get(), nullptr);
    EXPECT_EQ(them->powerBomb.Get(), nullptr);
    EXPECT_TRUE(tag->currentPowerBombs->empty());
    const Vector3 at = them->physicalOpponent->GetTransform()->GetPosition();
    EXPECT_LE(std::abs(at.x), 5.0f);
    EXPECT_LE(std::abs(at.z), 5.0f);
    const Vector3 spawn = gameplay->spawnPoint.position;
    // The player's new spawn is drawn on whole metres, from -8 up to and including 7 in x.
    EXPECT_EQ(spawn.x, std::round(spawn.x));
    EXPECT_GE(spawn.x, -8.0f);
    EXPECT_LE(spawn.x, 7.0f);
}

// --- pass-the-bomb rounds ---

TEST_F(ArenaPrototypes, RoundsArmAlternatingHalvesAndPayTheUnarmedOnePointEach) {
    auto rounds = Vexa::MediatorPVP2::Create(shared, canvas);
    ASSERT_EQ(rounds->players->size(), 4u);
    EXPECT_NE(engine::GameObject::Find(Vexa::MediatorPVP2::TIMER_NAME), nullptr);
    ASSERT_NE(rounds->timeSlider, nullptr);
    ASSERT_NE(rounds->redAlert, nullptr);
    EXPECT_FALSE(rounds->redAlert->GetGameObject()->ActiveSelf());
    for (size_t i = 1; i < 4; ++i) {
        // The spawn list covers the opponents only, so ball i uses entry i - 1.
        EXPECT_EQ(rounds->Player(i)->spawnPoint.position, Vexa::MediatorPVP2::OpponentSpawns()[i - 1].position);
        EXPECT_EQ(rounds->Player(i)->GetComponent<Vexa::AIInputProcessorPVP>()->players, rounds->players);
    }
    struct Round {
        int count;
        bool armed[4];
    };
    int scores[4] = {0, 0, 0, 0};
    // Odd rounds arm balls 1 and 3, even rounds 0 and 2. Over the three rounds the balls 0 and 2
    // earn two points each, and 1 and 3 earn one.
    for (const Round& r : {Round{1, {false, true, false, true}}, Round{2, {true, false, true, false}},
                           Round{3, {false, true, false, true}}}) {
        SCOPED_TRACE(r.count);
        ASSERT_EQ(rounds->roundCount, r.count);
        EXPECT_FALSE(rounds->roundFinished);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(rounds->HasPowerBomb(rounds->Player(i)), r.armed[i]) << i;
            EXPECT_TRUE(Shown(rounds->Player(i))) << i;
        }
        EXPECT_EQ(rounds->currentPowerBombs->size(), 2u);
        // Ends the round directly instead of waiting for the clock. The mediator is not stepped in
        // this test at all, so the next round has to come from a delayed call that runs with the
        // world's frames.
        rounds->RoundFinish();
        EXPECT_TRUE(rounds->roundFinished);
        EXPECT_TRUE(rounds->currentPowerBombs->empty());
        for (size_t i = 0; i < 4; ++i) {
            scores[i] += r.armed[i] ? 0 : 1;
            EXPECT_EQ(rounds->Player(i)->playerScore, scores[i]) << i;
            // Balls still holding a bomb at the end are hidden and the others stay visible. The
            // next pass of the loop expects all four to be shown again.
            EXPECT_EQ(Shown(rounds->Player(i)), !r.armed[i]) << i;
        }
        // 110 frames are about 1.83 s, still inside the pause. The 15 added below make about 2.08
        // s, enough for the next round to have begun.
        f.Step(110);
        EXPECT_EQ(rounds->roundCount, r.count) << "2 s between rounds";
        f.Step(15);
    }
}

TEST_F(ArenaPrototypes, TheRoundClockFlashesTheAlertInTheLastThreeSecondsAndEndsTheRound) {
    auto rounds = Vexa::MediatorPVP2::Create(shared, canvas);
    // The round lasts about 15 s. After 11.8 s some 3.2 s are left, which puts the slider near
    // 0.21, and the alert is not due yet.
    Play(*rounds, 11.8f);
    EXPECT_FALSE(rounds->redAlert->GetGameObject()->ActiveSelf());
    EXPECT_GT(rounds->timeSlider->GetValue(), 0.2f);
    Play(*rounds, 0.4f);
    EXPECT_TRUE(rounds->redAlert->GetGameObject()->ActiveSelf()) << "3 s or less left";
    EXPECT_TRUE(rounds->tweenRedAlert.IsActive());
    Play(*rounds, 0.25f);
    // Read a quarter of a second after the last check, while the tween runs: only the alpha moves,
    // between 0 and 0.3.
    const float alpha = rounds->redAlert->GetColor().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LE(alpha, 0.3f);
    EXPECT_FLOAT_EQ(rounds->redAlert->GetColor().r, 1.0f) << "the colour stays";
    EXPECT_EQ(rounds->roundCount, 1);
    // Brings the total to a little over 15 s, so the clock itself ends the round. That must also
    // stop the tween and hide the alert.
    Play(*rounds, 2.7f);
    EXPECT_TRUE(rounds->roundFinished);
    EXPECT_FALSE(rounds->redAlert->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rounds->tweenRedAlert.IsActive());
    EXPECT_EQ(rounds->Player(0)->playerScore, 1);
    EXPECT_EQ(rounds->Player(1)->playerScore, 0);
    // The mediator keeps being stepped through the 2 s pause. The finished round must not be paid
    // out again in each of those frames, and the score of 1 checked below shows that.
    Play(*rounds, 2.1f);
    EXPECT_EQ(rounds->roundCount, 2);
    EXPECT_FALSE(rounds->roundFinished);
    EXPECT_GT(rounds->timeSlider->GetValue(), 0.8f) << "a new round starts full";
    EXPECT_EQ(rounds->Player(0)->playerScore, 1) << "one point per round";
}

// Uses ball 1 as the giver in each case, and then lets the player, who received the bomb last, try
// to give it back.
TEST_F(ArenaPrototypes, ABombPassesOnlyAfterHalfASecondAndNeverToACarrier) {
    auto rounds = Vexa::MediatorPVP2::Create(shared, canvas);
    VexaTarget* me = rounds->Player(0);
    VexaTarget* b = rounds->Player(1); // armed in round 1
    VexaTarget* c = rounds->Player(2);
    VexaTarget* d = rounds->Player(3); // armed in round 1
    struct Case {
        const char* what;
        float age;
        VexaTarget* to;
        bool passes;
    };
    for (const Case& k : {Case{"held 0.4 s", 0.4f, c, false}, Case{"held 0.6 s", 0.6f, c, true},
                          Case{"to a carrier", 2.0f, d, false}, Case{"to the player", 2.0f, me, true}}) {
        SCOPED_TRACE(k.what);
        // Brings the balls back to a common start: the two possible receivers have no bomb, and
        // the giver gets a new one if the case before passed its bomb on. Ball 3 keeps its own and
        // serves as the carrier.
        rounds->RemovePlayersBombs(c);
        rounds->RemovePlayersBombs(me);
        if (!rounds->HasPowerBomb(b)) {
            Arm(*rounds, b);
        }
        PowerBomb* bomb = Bomb(b);
        // Set after any re-arming, since Arm writes its own default age into the same field.
        b->powerBombTime = engine::Time::TimeSinceStart() - k.age;
        // Remembers what the receiver had. For a refused pass it must be unchanged: ball 3 still
        // has its own bomb, and ball 2 still has none.
        PowerBomb* before = Bomb(k.to);
        rounds->PhysicalOpponent_OnSphereCollision(b->physicalOpponent.Get(), ContactWith(k.to), nullptr);
        EXPECT_EQ(Bomb(k.to), k.passes ? bomb : before);
        EXPECT_EQ(Bomb(b), k.passes ? nullptr : bomb);
        if (k.passes) {
            EXPECT_EQ(bomb->vexaTarget.Get(), k.to->GetTransform());
            // The receiver's time starts at the moment of the pass. This is what blocks an
            // immediate return in the last part of the test.
            EXPECT_FLOAT_EQ(k.to->powerBombTime, engine::Time::TimeSinceStart());
        }
    }
    // The player cannot hand it straight back; half a second later it can.
    rounds->Gameplay_OnSphereCollision(ContactWith(b), nullptr);
    EXPECT_TRUE(rounds->HasPowerBomb(me));
    // 0.55 s runs 34 frames, which takes the bomb just past the half second.
    Play(*rounds, 0.55f);
    rounds->Gameplay_OnSphereCollision(ContactWith(b), nullptr);
    EXPECT_FALSE(rounds->HasPowerBomb(me));
    EXPECT_TRUE(rounds->HasPowerBomb(b));
}

// --- the play-test match ---

TEST_F(ArenaPrototypes, ThePlaytestMatchScoresByGoalSideAndNeverEnds) {
    engine::GameObject* holder = engine::GameObject::Create("DebugController");
    holder->SetActive(false); // no loading of its own
    auto* controller = holder->AddComponent<Vexa::DebugController>();
    // Assigned by hand, because the inactive holder does no set-up of its own and the match needs
    // the play-test rig from the controller.
    controller->gameplay = gameplay;
    controller->debugModelOpponent = Vexa::VexaSphereModels::Cat;
    auto match = Vexa::MediatorPVP3::Create(shared, canvas, *controller);
    EXPECT_TRUE(Vexa::GameConfig::isPVPGame);
    ASSERT_EQ(match->players->size(), 2u);
    VexaTarget* me = match->Player(0);
    VexaTarget* them = match->Player(1);
    EXPECT_EQ(them->spawnPoint.position, Vexa::MediatorPVP3::OpponentSpawn().position);
    EXPECT_TRUE(match->currentPowerBombs->empty());
    EXPECT_EQ(match->roundCount, 0) << "no round ever starts";
    struct Goal {
        float z;
        int mine, theirs;
    };
    // The sign of z decides who scores: positive for the player, negative for the opponent. At 10
    // on either side nothing counts, while 10.5 does. The expected scores are running totals, so
    // the two goals at 10 leave them at 1 and 1.
    for (const Goal& g : {Goal{16.5f, 1, 0}, Goal{-16.5f, 1, 1}, Goal{10.0f, 1, 1}, Goal{-10.0f, 1, 1},
                          Goal{10.5f, 2, 1}, Goal{-10.5f, 2, 2}}) {
        SCOPED_TRACE(g.z);
        // Sent through the static event, as a goal collider would do, with only z differing
        // between the cases.
        Vexa::GoalCollider::OnGoal.Invoke({0.0f, 1.5f, g.z});
        EXPECT_EQ(me->playerScore, g.mine);
        EXPECT_EQ(them->playerScore, g.theirs);
    }
    // A second of frames, to show that the match neither lays bombs nor finishes, although it is
    // stepped like the round games.
    Play(*match, 1.0f);
    EXPECT_TRUE(match->currentPowerBombs->empty());
    EXPECT_FALSE(match->roundFinished) << "the match goes on";
    // Destroying the mediator has to reset the static PVP flag that creating it had set.
    match->DestroyMediator();
    EXPECT_FALSE(Vexa::GameConfig::isPVPGame);
}

// --- lifetime ---

TEST_F(ArenaPrototypes, NothingReachesADestroyedMediator) {
    engine::GameObject* holder = engine::GameObject::Create("DebugController");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<Vexa::DebugController>();
    controller->gameplay = gameplay;
    struct Maker {
        const char* name;
        // Holds a factory and not a finished mediator, so each one is created only after the one
        // before is gone. They listen to the same static events and would otherwise disturb each
        // other's counts.
        std::function<std::shared_ptr<MediatorPVPBase>()> make;
    };
    for (const Maker& m :
         {Maker{"bomb tag",
                [&] { return std::shared_ptr<MediatorPVPBase>(Vexa::MediatorPVP1::Create(shared, canvas)); }},
          Maker{"rounds", [&] { return std::shared_ptr<MediatorPVPBase>(Vexa::MediatorPVP2::Create(shared, canvas)); }},
          Maker{"match", [&] {
                    return std::shared_ptr<MediatorPVPBase>(Vexa::MediatorPVP3::Create(shared, canvas, *controller));
                }}}) {
        SCOPED_TRACE(m.name);
        std::shared_ptr<MediatorPVPBase> mediator = m.make();
        VexaTarget* me = mediator->Player(0);
        VexaTarget* them = mediator->Player(1);
        // In the round game this opponent is armed from the first round, so its bomb is removed to
        // give the three mediators the same start.
        mediator->RemovePlayersBombs(them);
        PowerBomb* bomb = Arm(*mediator, me);
        Vexa::PhysicalOpponent* body = them->physicalOpponent.Get();
        mediator->Kill(them, me); // its return is pending
        // Checked before the destruction, as the zero counts at the end would prove nothing if the
        // listeners had never been bound.
        EXPECT_TRUE(mediator->ListenersBound());
        // Watches the mediator without keeping it alive. If a listener or a delayed call still
        // held a shared pointer, it would not expire after the reset below.
        std::weak_ptr<MediatorPVPBase> weak = mediator;
        mediator->DestroyMediator();
        mediator.reset();
        ASSERT_TRUE(weak.expired());
        EXPECT_EQ(shared.mediatorManager->FindMediatorWithType(typeid(Vexa::MediatorPVP1)), nullptr);

        // Recorded after the kill and before the events, so the point for the kill is included and
        // only later changes can show.
        const int myScore = me->playerScore;
        const Vexa::OrientedPoint spawn = gameplay->spawnPoint;
        // In the play-test match a goal at 16.5 would give the player a point. With the mediator
        // gone the score has to stay as recorded.
        Vexa::GoalCollider::OnGoal.Invoke({0.0f, 1.5f, 16.5f});
        gameplay->OnSphereDeath.Invoke();
        engine::Collision contact;
        gameplay->OnSphereCollision.Invoke(contact, nullptr);
        // Null is passed on purpose: with no listener left, nobody looks at the argument.
        Vexa::PhysicalSphere::OnPowerBombReached.Invoke(nullptr);
        if (body != nullptr) {
            Vexa::PhysicalOpponent::OnSphereDeath.Invoke(body);
            Vexa::PhysicalOpponent::OnSphereCollision.Invoke(body, contact, nullptr);
            Vexa::PhysicalOpponent::OnPowerBombReached.Invoke(body, nullptr);
        }
        // About 3.3 s of frames, longer than both the 1.5 s return of a killed ball and the 2 s
        // pause between rounds, so a delayed call that was not cancelled would run in here.
        f.Step(200); // past the cancelled return of the victim and the next round
        EXPECT_EQ(me->playerScore, myScore);
        EXPECT_EQ(gameplay->spawnPoint.position, spawn.position);
        if (them != nullptr && body != nullptr && std::string(m.name) != "match") {
            EXPECT_TRUE(them->isDead) << "the pending return was cancelled";
        }
        // The events are static and shared by all the mediators, so a count of 0 in each pass also
        // means that the next mediator starts without old listeners.
        EXPECT_EQ(Vexa::GoalCollider::OnGoal.Count(), 0);
        EXPECT_EQ(Vexa::PhysicalOpponent::OnSphereDeath.Count(), 0);
        EXPECT_EQ(Vexa::PhysicalOpponent::OnSphereCollision.Count(), 0);
        EXPECT_EQ(Vexa::PhysicalOpponent::OnPowerBombReached.Count(), 0);
        EXPECT_EQ(Vexa::PhysicalSphere::OnPowerBombReached.Count(), 0);
        (void)bomb;
    }
}

} // namespace
