/*
 * Checks how computer-driven balls choose an aim and turn it into a push: a force container that
 * is emptied on reading, a follower that steers along the level's camera path, and two aiming
 * rules of a bomb game. The ghost processor sets currentWayPoint and writes a push towards it into
 * inputContainer, from which ConsumeVexaInput takes it. The follower acts only after the
 * opponent's Reset and is run through physics steps, while the bomb rules are called directly
 * after a world step has moved time on. The bomb rules choose at random, so their outcomes are
 * gathered over many tries and compared with everything allowed.
 */
#include "races/records/AIInputProcessor.h"
#include "races/records/AIInputProcessorGhost.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/Powerups.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Vector3;

// Consuming hands the force over and clears it, so one write pushes once. A force of 1e-6 counts
// as none: zero is returned and the container is not cleared. GetCurrentInput stays zero even
// while a force is waiting.
TEST(OpponentInput, AWrittenForceGoesToOneConsumeAndATinyOneToNone) {
    vexatest::HeadlessWorld world;
    auto* source = world.CreateObject("Source")->AddComponent<Vexa::AIInputProcessor>();
    source->inputContainer = {0.0f, 0.0f, 5.0f};
    EXPECT_EQ(source->GetCurrentInput(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(source->ConsumeVexaInput(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(source->ConsumeVexaInput(), Vector3::Zero());

    source->inputContainer = {1e-6f, 0.0f, 0.0f};
    EXPECT_EQ(source->ConsumeVexaInput().x, 0.0f);
    EXPECT_EQ(source->inputContainer.x, 1e-6f); // left as it was
}

namespace {

/// A follower opponent, the player's ball and a level whose one camera path runs along +z at y 0.5.
class FollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* levelObject = physics.World().CreateObject("Level");
        level = levelObject->AddComponent<Vexa::Level>();
        auto path = std::make_shared<Vexa::PointsPath>();
        // Point i lies at z = i, so an offset counted in points equals the same distance in units,
        // and expected waypoints can be worked out by plain addition.
        for (int i = 0; i <= 100; ++i) {
            path->points.push_back({0.0f, 0.5f, static_cast<float>(i)});
            path->isOnGround.push_back(1);
        }
        // Step and length have to agree with the points above: 101 points, 1 unit apart, span 100
        // units.
        path->pointsStep = 1.0f;
        path->length = 100.0f;
        level->cameraPaths.push_back(path);

        player = physics.World().CreateObject("Player")->AddComponent<Vexa::VexaTarget>();
        // The middle of the path leaves room for the largest offset, 24 points, both ahead of and
        // behind the player.
        player->position = {0.0f, 0.5f, 50.0f};

        opponent = Vexa::PhysicalOpponent::Create("Follower");
        follower = opponent->GetGameObject()->AddComponent<Vexa::AIInputProcessorGhost>();
        // The links are set by hand here. The last one, from the opponent back to the follower,
        // makes the follower the opponent's source of input.
        follower->vexaTargetPlayer = player;
        follower->vexaTargetSelf = opponent->vexaTarget.Get();
        follower->level = level;
        follower->physicalOpponent = opponent;
        follower->difficulty = 1.0f;
        opponent->inputProcessor = follower;
    }
    /// Places the opponent with its spawn point, makes it steerable and resets it (which activates the follower).
    void Spawn(Vector3 at) {
        opponent->vexaTarget->spawnPoint = Vexa::OrientedPoint(at, engine::Quaternion::Identity());
        opponent->SetToPositionAndOrientation(opponent->vexaTarget->spawnPoint);
        // The target keeps a position of its own beside the body's transform, so it is set as well
        // for both to agree before the first step.
        opponent->vexaTarget->position = at;
        opponent->SetActive(true);
        opponent->SetInteractable(true);
        // Reset comes last because it activates the follower, whose first waypoint is the spawn
        // point set above.
        opponent->Reset();
    }

    vexatest::PhysicsFixture physics;
    Vexa::Level* level = nullptr;
    Vexa::VexaTarget* player = nullptr;
    Vexa::PhysicalOpponent* opponent = nullptr;
    Vexa::AIInputProcessorGhost* follower = nullptr;
};

} // namespace

// One offset is used in both directions from the player at z 50. With an offset of 10 the follower
// is put at z 40 and aims at z 60. The offset is random between 3 and 24, so the checks read it
// back instead of expecting a fixed value.
TEST_F(FollowerTest, AFarFollowerIsPutBehindThePlayerThenSteersAheadOfIt) {
    Spawn({0.0f, 0.5f, 25.0f});                                       // 25 units behind the player
    EXPECT_EQ(follower->currentWayPoint, Vector3(0.0f, 0.5f, 25.0f)); // the spawn point until the first refresh
    physics.Step(1);
    const int offset = follower->pointOffset;
    EXPECT_GE(offset, 3);
    EXPECT_LE(offset, 24);
    // The tolerance leaves room for the small movement of the physics step itself.
    EXPECT_NEAR(opponent->GetTransform()->GetPosition().z, 50.0f - static_cast<float>(offset), 0.05f);
    EXPECT_EQ(follower->currentWayPoint, Vector3(0.0f, 0.5f, 50.0f + static_cast<float>(offset)));
    // The push written this frame points at the waypoint.
    const Vector3 toWaypoint = follower->currentWayPoint - opponent->vexaTarget->position;
    // A positive dot product only says that the push leads towards the waypoint; its length is
    // random and is not checked here.
    EXPECT_GT(Vector3::Dot(follower->inputContainer, toWaypoint), 0.0f);
}

// The player moves 2 units a frame, so a waypoint that missed a refresh would lag by at least that
// much. After five frames the player is at z 60, and with the largest offset the waypoint is at
// 84, still short of the path's end, so clamping does not interfere.
TEST_F(FollowerTest, AtFullDifficultyTheWaypointIsRefreshedEveryFrame) {
    Spawn({0.0f, 0.5f, 45.0f});
    physics.Step(1);
    for (int frame = 0; frame < 5; ++frame) {
        player->position.z += 2.0f;
        physics.Step(1);
        EXPECT_FLOAT_EQ(follower->lastUpdateTime, engine::Time::TimeSinceStart());
        EXPECT_FLOAT_EQ(follower->currentWayPoint.z, player->position.z + static_cast<float>(follower->pointOffset));
    }
}

// At 40 units the follower is farther away than the 25 that got it moved in the earlier test.
// Without a path there is no point to put it on, so it keeps its spawn waypoint. Had it been
// moved, it would be at z 26 or beyond, which the limit of 15 rules out.
TEST_F(FollowerTest, WithoutCameraPathsTheWaypointStaysAndTheFollowerIsNeverMoved) {
    level->cameraPaths.clear();
    Spawn({0.0f, 0.5f, 10.0f}); // 40 units from the player
    physics.Step(30);
    EXPECT_EQ(follower->currentWayPoint, Vector3(0.0f, 0.5f, 10.0f));
    EXPECT_LT(opponent->GetTransform()->GetPosition().z, 15.0f);
}

// Being active and steerable is not enough: without Reset the follower stays inactive, writes no
// push and has nothing to consume.
TEST_F(FollowerTest, BeforeTheBodysResetTheFollowerDoesNothing) {
    opponent->SetActive(true);
    opponent->SetInteractable(true);
    physics.Step(5);
    EXPECT_FALSE(follower->isActive);
    EXPECT_EQ(follower->inputContainer, Vector3::Zero());
    EXPECT_EQ(follower->ConsumeVexaInput(), Vector3::Zero());
}

// Path points are stored relative to the level, so the query is converted into level space and the
// found point back into the world. With the level shifted by 100, the point 4 steps after z 50 is
// (100, 0.5, 54). An offset of -80 would lead to index -30 and stops at the first point.
TEST_F(FollowerTest, PathsOfAMovedLevelAreSearchedInTheLevelsOwnSpace) {
    level->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
    player->position = {100.0f, 0.5f, 50.0f};
    Vector3 point;
    ASSERT_TRUE(follower->GetClosestPoint(player->position, 4, point));
    EXPECT_EQ(point, Vector3(100.0f, 0.5f, 54.0f));
    ASSERT_TRUE(follower->GetClosestPoint(player->position, -80, point)); // clamped to the first point
    EXPECT_EQ(point, Vector3(100.0f, 0.5f, 0.0f));
    // This position would lie right on the path if the level's shift were ignored. With the shift
    // it is 100 units away, so no point is found.
    EXPECT_FALSE(follower->GetClosestPoint({0.0f, 0.5f, 50.0f}, 4, point)); // beyond the search radius
}

namespace {

// Plain functions, not member pointers: GCC 12 under the undefined-behaviour sanitizer miscompiles a call through
// a member-function pointer held in a table (it reads the object pointer on the virtual branch only).
using BombGameUpdate = void (*)(Vexa::AIInputProcessorGhost&);

/// The bomb game's pieces: this ball at the origin, the player 10 units along +x, two more balls, four roaming
/// points (two on this ball's side of the player) and three bombs (two free, one carried by nobody in particular).
class BombGameTest : public ::testing::Test {
protected:
    // Also called by the table tests before each case. It creates new balls, bombs and a new
    // follower and points the members at them, so changes made by one case do not reach the next;
    // the earlier objects stay in the world.
    void SetUp() override {
        self = Ball("Self", {0.0f, 0.0f, 0.0f});
        player = Ball("Player", {10.0f, 0.0f, 0.0f});
        other = Ball("Other", {0.0f, 0.0f, -8.0f});
        third = Ball("Third", {-6.0f, 0.0f, 6.0f});
        follower = self->GetGameObject()->AddComponent<Vexa::AIInputProcessorGhost>();
        follower->vexaTargetSelf = self;
        follower->vexaTargetPlayer = player;
        follower->wayPoints = {kBehind, kBeyond, kSide, kPastPlayer};
        // The free bombs lie above the ground on purpose: the expected aims have y 0, which shows
        // that the bomb's height is dropped.
        freeA = Bomb("FreeA", {3.0f, 1.0f, 4.0f}, Vexa::PowerBomb::State::Collectable);
        freeB = Bomb("FreeB", {-3.0f, 0.5f, -4.0f}, Vexa::PowerBomb::State::Collectable);
        // Its state says it is taken, but no ball holds it until a case assigns it to one.
        carried = Bomb("Carried", {7.0f, 2.0f, 7.0f}, Vexa::PowerBomb::State::Collected);
        follower->currentPowerBombs = {freeA, freeB, carried};
        // The ball itself is in the list, so a rule that chases others has to leave it out.
        follower->players = {self, player, other, third};
        follower->currentWayPoint = kUnset;
    }
    // Sets the target's own position and the transform alike, so it makes no difference which of
    // them a rule reads.
    Vexa::VexaTarget* Ball(const char* name, Vector3 at) {
        auto* ball = world.CreateObject(name)->AddComponent<Vexa::VexaTarget>();
        ball->position = at;
        ball->GetTransform()->SetPosition(at);
        return ball;
    }
    Vexa::PowerBomb* Bomb(const char* name, Vector3 at, Vexa::PowerBomb::State state) {
        auto* bomb = world.CreateObject(name)->AddComponent<Vexa::PowerBomb>();
        bomb->GetTransform()->SetPosition(at);
        bomb->state = state;
        return bomb;
    }
    /// Every aim a rule picks over many tries, each try from the unset aim.
    std::vector<Vector3> Aims(BombGameUpdate rule, bool forgetFollowTarget) {
        std::vector<Vector3> seen;
        // With four candidates drawn evenly, the chance that 300 tries miss one of them is
        // practically nil, so a candidate absent from the result is one the rule does not pick.
        for (int i = 0; i < 300; ++i) {
            // Starting from the unset aim makes a rule that chooses nothing visible, because
            // kUnset itself then appears in the result.
            follower->currentWayPoint = kUnset;
            if (forgetFollowTarget) {
                // The chased ball is remembered between calls. Forgetting it makes each try a new
                // choice; cases about keeping or replacing a chased ball skip this.
                follower->followTarget.Reset();
            }
            rule(*follower);
            if (std::find(seen.begin(), seen.end(), follower->currentWayPoint) == seen.end()) {
                seen.push_back(follower->currentWayPoint);
            }
        }
        return seen;
    }

    // Matches no ball, bomb or roaming point of the fixture, so it cannot be mistaken for a chosen
    // aim.
    static constexpr Vector3 kUnset{0.0f, 0.0f, 99.0f};
    static constexpr Vector3 kBehind{-5.0f, 0.0f, 0.0f};     // this ball's side of the player
    static constexpr Vector3 kSide{0.0f, 0.0f, 5.0f};        // this ball's side of the player
    static constexpr Vector3 kBeyond{20.0f, 0.0f, 0.0f};     // the far side of the player
    static constexpr Vector3 kPastPlayer{12.0f, 0.0f, 3.0f}; // the far side of the player

    vexatest::HeadlessWorld world;
    Vexa::VexaTarget* self = nullptr;
    Vexa::VexaTarget* player = nullptr;
    Vexa::VexaTarget* other = nullptr;
    Vexa::VexaTarget* third = nullptr;
    Vexa::AIInputProcessorGhost* follower = nullptr;
    Vexa::PowerBomb* freeA = nullptr;
    Vexa::PowerBomb* freeB = nullptr;
    Vexa::PowerBomb* carried = nullptr;
};

// Equal sizes plus each expected point being found amount to set equality, because Aims returns no
// duplicates and the expected lists contain none. Order does not matter, as the aims come in
// random order.
bool SameSet(std::vector<Vector3> seen, std::vector<Vector3> expected) {
    if (seen.size() != expected.size()) {
        return false;
    }
    for (const Vector3& point : expected) {
        if (std::find(seen.begin(), seen.end(), point) == seen.end()) {
            return false;
        }
    }
    return true;
}

std::string Text(const std::vector<Vector3>& points) {
    std::string text;
    for (const Vector3& p : points) {
        text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") ";
    }
    return text;
}

} // namespace

// One table covers both rules. Each case arranges who carries a bomb and which candidates exist,
// then the aims gathered over many tries must be exactly the expected ones, so both a missing and
// an extra aim fail.
TEST_F(BombGameTest, EachRuleAimsAtEveryAllowedCandidateAndNothingElse) {
    struct Case {
        const char* name;
        BombGameUpdate rule;
        // The arrange and expected functions run inside the loop, after SetUp has replaced the
        // objects. They must therefore read the fixture's members when called; positions or
        // pointers copied while the table is built would belong to the old objects.
        std::function<void()> arrange;
        std::function<std::vector<Vector3>()> expected;
        bool forgetFollowTarget = true;
    };
    // Lambdas without captures convert to the plain function pointer that the table holds.
    const BombGameUpdate first = [](Vexa::AIInputProcessorGhost& f) { f.UpdateCurrentWaypoint_PVP1(); };
    const BombGameUpdate second = [](Vexa::AIInputProcessorGhost& f) { f.UpdateCurrentWaypointPVP2(); };
    const std::vector<Vector3> all{kBehind, kBeyond, kSide, kPastPlayer};
    const std::vector<Vector3> away{kBehind, kSide};
    const std::vector<Case> cases{
        {"first, carrying: the player", first, [&] { self->powerBomb = carried; },
         [&] { return std::vector<Vector3>{player->position}; }},
        {"first, nobody carries: the free bombs on the ground", first, [] {},
         [] {
             // These are the places of the two free bombs with y set to 0. The third bomb is
             // missing because its state is Collected.
             return std::vector<Vector3>{{3.0f, 0.0f, 4.0f}, {-3.0f, 0.0f, -4.0f}};
         }},
        {"first, the player carries: points on this side", first, [&] { player->powerBomb = carried; },
         [&] { return away; }},
        {"first, the player carries but is out: every point", first,
         [&] {
             // A carrying player normally limits the choice to points on this side. Once the
             // player is dead, that limit is lifted.
             player->powerBomb = carried;
             player->isDead = true;
         },
         [&] { return all; }},
        {"first, no free bomb: every point", first,
         [&] {
             // Neither Collected nor Kill counts as free, and the third bomb is already taken, so
             // no bomb is left to aim at and the roaming points are used.
             freeA->state = Vexa::PowerBomb::State::Collected;
             freeB->state = Vexa::PowerBomb::State::Kill;
         },
         [&] { return all; }},
        {"first, nothing to aim at: the aim stays", first,
         [&] {
             // With no bombs and no points there is no candidate, and the rule must leave the aim
             // alone instead of choosing from an empty list.
             follower->currentPowerBombs.clear();
             follower->wayPoints.clear();
         },
         [] { return std::vector<Vector3>{kUnset}; }},
        {"second, carrying: a ball without a bomb, never itself", second,
         [&] {
             // Of the four balls, one is the chaser itself and one already has a bomb, so the
             // player and the third ball remain.
             self->powerBomb = carried;
             other->powerBomb = freeA;
         },
         [&] {
             return std::vector<Vector3>{player->position, third->position};
         }},
        {"second, carrying, a chased ball is kept", second,
         [&] {
             self->powerBomb = carried;
             // The chased ball has no bomb and so stays the target through all 300 tries, although
             // two others would qualify.
             follower->followTarget = other;
         },
         [&] { return std::vector<Vector3>{other->position}; }, false},
        {"second, carrying, a chased ball that took a bomb is replaced", second,
         [&] {
             self->powerBomb = carried;
             follower->followTarget = other;
             // The chased ball no longer qualifies and the player carries a bomb too, which leaves
             // the third ball as the only replacement.
             other->powerBomb = freeA;
             player->powerBomb = freeB;
         },
         [&] { return std::vector<Vector3>{third->position}; }, false},
        {"second, carrying, everyone carries: the aim stays", second,
         [&] {
             // The same bomb is given to all four, since the rule only asks whether a ball has
             // one.
             self->powerBomb = carried;
             player->powerBomb = carried;
             other->powerBomb = carried;
             third->powerBomb = carried;
         },
         [] { return std::vector<Vector3>{kUnset}; }},
        {"second, empty-handed: every point, never a bomb", second, [] {}, [&] { return all; }},
        {"second, empty-handed, the player carries: points on this side", second, [&] { player->powerBomb = carried; },
         [&] { return away; }},
    };
    for (const Case& c : cases) {
        // Has to come before arrange, which changes the objects that SetUp has just created.
        SetUp();
        c.arrange();
        const std::vector<Vector3> seen = Aims(c.rule, c.forgetFollowTarget);
        EXPECT_TRUE(SameSet(seen, c.expected())) << c.name << ": saw " << Text(seen);
    }
}

// The push length is the smaller of the distance times a random factor and a random whole length.
// Far away, at 100 units, a non-zero factor always exceeds the length, so the length decides. At
// 0.1 units with factor 19 the product is 1.9, and a drawn length of 1 would still cut it to 1.
TEST_F(BombGameTest, ThePushPointsAtTheAimWithTheRulesFactorsAndLengths) {
    struct Case {
        const char* name;
        BombGameUpdate rule;
        bool carrying;
        float distance; // along +x
        // All bounds are inclusive, and the smallest length is 0 in each case. Carrying a bomb
        // raises the second rule's largest length from 29 to 49.
        int minFactor, maxFactor, maxLength;
    };
    const BombGameUpdate first = [](Vexa::AIInputProcessorGhost& f) { f.Update_PVP1(); };
    const BombGameUpdate second = [](Vexa::AIInputProcessorGhost& f) { f.UpdatePVP2(); };
    const std::vector<Case> cases{
        {"first, far", first, false, 100.0f, 0, 19, 29},
        {"first, near", first, false, 0.1f, 0, 19, 29},
        {"second, empty-handed, near", second, false, 0.1f, 5, 19, 29},
        {"second, carrying, far", second, true, 100.0f, 5, 19, 49},
        {"second, carrying, near", second, true, 0.1f, 5, 19, 49},
    };
    for (const Case& c : cases) {
        SetUp();
        // Nothing to aim at, so the aim stays where the case puts it whenever a rule refreshes it.
        follower->wayPoints.clear();
        follower->currentPowerBombs.clear();
        follower->players.clear();
        follower->vexaTargetPlayer.Reset();
        self->powerBomb = c.carrying ? carried : nullptr;
        self->position = {0.0f, 0.0f, 0.0f};
        const Vector3 aim{c.distance, 0.0f, 0.0f};
        std::vector<float> allowed;
        // Lists the result of each factor and length pair. For factors 0 to 19 and lengths 0 to 29
        // that is 600 pairs, many of them giving the same value.
        for (int k = c.minFactor; k <= c.maxFactor; ++k) {
            for (int m = 0; m <= c.maxLength; ++m) {
                allowed.push_back(std::min(c.distance * static_cast<float>(k), static_cast<float>(m)));
            }
        }
        float longest = 0.0f;
        float shortestNonZero = 1e9f;
        for (int i = 0; i < 600; ++i) {
            // The aim is put back before each try, so that the distance the allowed lengths were
            // worked out from stays the same.
            follower->currentWayPoint = aim;
            world.Step(1);
            c.rule(*follower);
            const Vector3 push = follower->inputContainer;
            const float length = push.Magnitude();
            // The aim lies along +x, so a push with another component or a negative x would point
            // away from it.
            ASSERT_NEAR(push.y, 0.0f, 1e-5f) << c.name;
            ASSERT_NEAR(push.z, 0.0f, 1e-5f) << c.name;
            ASSERT_GE(push.x, 0.0f) << c.name;
            ASSERT_TRUE(
                std::any_of(allowed.begin(), allowed.end(), [length](float a) { return std::abs(a - length) < 1e-4f; }))
                << c.name << ": length " << length;
            longest = std::max(longest, length);
            // Zero comes up whenever the drawn length is 0 and would hide the smallest real push.
            // Near the aim that push shows the lowest factor: 0.1 for the first rule, and 5 times
            // 0.1, so 0.5, for the second.
            if (length > 0.0f) {
                shortestNonZero = std::min(shortestNonZero, length);
            }
        }
        // Membership in the list alone would also accept a narrower range of draws. Requiring the
        // largest value, and below it the smallest non-zero one, shows that the ends of the range
        // are reached.
        EXPECT_NEAR(longest, *std::max_element(allowed.begin(), allowed.end()), 1e-4f) << c.name;
        float smallest = 1e9f;
        for (float a : allowed) {
            if (a > 0.0f) {
                smallest = std::min(smallest, a);
            }
        }
        EXPECT_NEAR(shortestNonZero, smallest, 1e-5f) << c.name;
    }
}

// Empty-handed, the rule keeps its aim until the ball gets there, however much time passes.
// Carrying a bomb, it ignores arrival and follows a timer.
TEST_F(BombGameTest, TheSecondRuleReAimsOnArrivalEmptyHandedAndOnATimerWhenCarrying) {
    follower->wayPoints = {kBehind, kSide};
    follower->currentWayPoint = kUnset;
    for (int frame = 0; frame < 90; ++frame) { // far from the aim: it stays, however long
        world.Step(1);
        follower->UpdatePVP2();
        ASSERT_EQ(follower->currentWayPoint, kUnset);
    }
    self->position = kUnset - Vector3(0.0f, 0.0f, 1.5f); // squared distance 2.25: arrived
    world.Step(1);
    follower->UpdatePVP2();
    const Vector3 reached = follower->currentWayPoint;
    EXPECT_TRUE(reached == kBehind || reached == kSide);

    // Carrying, it re-aims at the chased ball every 0.3 s wherever it is.
    self->position = {0.0f, 0.0f, 0.0f};
    self->powerBomb = carried;
    // With only one other ball in the list the chased target is certain, so the frames below can
    // be compared with its position.
    follower->players = {self, other};
    std::vector<float> reAims;
    for (int frame = 0; frame < 120; ++frame) {
        // The chased ball is somewhere new each frame, so the aim equals its position only in a
        // frame where the rule has just refreshed it.
        other->position.x = static_cast<float>(frame);
        world.Step(1);
        follower->UpdatePVP2();
        if (follower->currentWayPoint.x == other->position.x && follower->currentWayPoint.z == other->position.z) {
            reAims.push_back(engine::Time::TimeSinceStart());
        }
    }
    // With frames of 1/60 s, 120 frames last 2 s, and a refresh every 18 or 19 frames gives six or
    // seven; five is accepted as well.
    ASSERT_GE(reAims.size(), 5u);
    ASSERT_LE(reAims.size(), 7u);
    for (size_t i = 1; i < reAims.size(); ++i) {
        // The timer is checked once a frame, so a refresh comes in the first frame after 0.3 s has
        // passed: later than the interval, but by less than two frames.
        EXPECT_GT(reAims[i] - reAims[i - 1], 0.3f);
        EXPECT_LT(reAims[i] - reAims[i - 1], 0.3f + 2.0f / 60.0f);
    }
}

// Carrying a bomb makes the player the first rule's only aim. The player moves each frame, so a
// match between aim and position marks a refresh. Over 150 frames, about 2.5 s, at least four must
// occur, each more than 0.5 s after the last and less than two frames late.
TEST_F(BombGameTest, TheFirstRuleReAimsEveryHalfSecond) {
    self->powerBomb = carried; // chases the player
    std::vector<float> reAims;
    for (int frame = 0; frame < 150; ++frame) {
        player->position.z = static_cast<float>(frame);
        world.Step(1);
        follower->Update_PVP1();
        if (follower->currentWayPoint == player->position) {
            reAims.push_back(engine::Time::TimeSinceStart());
        }
    }
    ASSERT_GE(reAims.size(), 4u);
    for (size_t i = 1; i < reAims.size(); ++i) {
        EXPECT_GT(reAims[i] - reAims[i - 1], 0.5f);
        EXPECT_LT(reAims[i] - reAims[i - 1], 0.5f + 2.0f / 60.0f);
    }
}
