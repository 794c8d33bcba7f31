#pragma once
// The proof that a course can be played: the path pilot rolls the real ball, through the game started as main()
// starts it, past every spawnpoint of the run in play to its end, and fails on a fall the pilot could not avoid. A
// side-mode template is played alone as the wheel's level plays a career one; while it plays, the recorder can
// sample the ball (the built-in records are such runs).

#include "tests/e2e/MenuDriver.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "core/Economy.h"
#include "core/MissionTypes.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "modes/SideModeStates.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecorder.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenRevive.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace e2e {

/// A side-mode template by its name's parts: prefix, number, version ("race_003_v01").
struct ModeTemplate {
    const char* prefix;
    int number;
    int version;
};

inline void PrintTo(const ModeTemplate& t, std::ostream* out) {
    *out << Vexa::ResourceHandler::GetLevelResourceName(t.number, t.version, t.prefix);
}

/// One template played alone as the wheel's level plays a career one: placed in the world, its own gates at its
/// ends, a roulette or the finish gate ending the run, falls respawning at the last spawnpoint.
class TemplateRun : public Vexa::StateGameSL {
public:
    TemplateRun(Vexa::StateMachine& machine, Vexa::SharedData& shared, ModeTemplate which)
        : StateGameSL(machine, shared), which(which) {}

    /// The recorder samples the ball from the run's start.
    bool recordRun = false;
    /// The level goes where the race and banana modes put theirs: its own origin at the world origin, unturned,
    /// so that recorded runs replay on it as they were recorded.
    bool atOrigin = false;

protected:
    Vexa::OwnLevelRun::Layout LevelLayout() const override {
        Vexa::OwnLevelRun::Layout layout = StateGameSL::LevelLayout();
        layout.id = which.number;
        layout.prefix = which.prefix;
        layout.version = which.version;
        if (atOrigin) {
            layout.placement = Vexa::OwnLevelRun::Placement::OriginAtOrigin;
        }
        return layout;
    }
    void OnRunStarted() override {
        StateGameSL::OnRunStarted();
        if (recordRun && Vexa::GameRecorder::instance) {
            Vexa::GameRecorder::instance->StartRecording();
        }
    }

private:
    ModeTemplate which;
};

/// The levels that ship built-in records, and how many each ships ("GameRecordings/<level>/1" .. count). The races'
/// start segment ships its variants the other way round: record "1" of versions 1 .. count of the same level, one
/// run each (the races composer draws the start's version at random).
struct BuiltInRecordSet {
    ModeTemplate level;
    int count;
    bool onePerVersion = false;

    /// Record n (1 .. count) is "GameRecordings/<level of this version>/<this name>".
    int RecordVersion(int n) const { return onePerVersion ? n : level.version; }
    std::string RecordName(int n) const { return onePerVersion ? "1" : std::to_string(n); }
};

/// Runs of the races' start segment ("races0" level 1), one per start version.
inline constexpr int RACES_START_RECORD_VERSIONS = 8;

inline std::vector<BuiltInRecordSet> BuiltInRecordSets() {
    std::vector<BuiltInRecordSet> sets;
    for (int n = 1; n <= 8; ++n) {
        sets.push_back({{"race", n, 1}, 10});
    }
    for (int n = 1; n <= 4; ++n) {
        sets.push_back({{"Bananas", n, 1}, 24});
    }
    // The races: the start segment, then one run of every race segment of the two segment versions the mode joins.
    sets.push_back({{"races0", 1, 1}, RACES_START_RECORD_VERSIONS, true});
    for (const auto [version, segments] : {std::array{2, 35}, std::array{3, 15}}) {
        for (int n = 1; n <= segments; ++n) {
            sets.push_back({{"races", n, version}, 1});
        }
    }
    return sets;
}

inline void PrintTo(const BuiltInRecordSet& set, std::ostream* out) {
    PrintTo(set.level, out);
}

/// Two ghosts whose records never part by this much, metres, look like one.
inline constexpr float DISTINCT_GHOSTS_METRES = 1.0f;

/// The largest distance between two records' balls at one sample (over the samples both have), metres.
inline float LargestGap(const Vexa::GameRecord& a, const Vexa::GameRecord& b) {
    float gap = 0.0f;
    for (size_t i = 0; i < std::min(a.positions.size(), b.positions.size()); ++i) {
        gap = std::max(gap, engine::Vector3::Distance(a.positions[i], b.positions[i]));
    }
    return gap;
}

/// The proof's steering: rolls the run in play past every spawnpoint its level shows to the run's end (its finish
/// gate, or the roulette where one ends it), with the obstacles moving, and fails the test on a fall the pilot
/// could not avoid.
class CourseProof : public MenuDriver {
protected:
    /// How near the run's start a spawnpoint counts as the start's own, metres.
    static constexpr float START_SPAWNPOINT_METRES = 3.0f;

    /// The segment numbers of the bonus detour in play, for failure messages.
    std::string DetourSegments() const {
        const auto* detour = dynamic_cast<const Vexa::StateGameBonusPortal*>(ActiveRun());
        std::string numbers;
        for (const int n : detour != nullptr ? detour->segmentNumbers : std::vector<int>{}) {
            numbers += (numbers.empty() ? "newbonus " : ", ") + std::to_string(n);
        }
        return numbers;
    }

    /// Starts the game and plays the template alone; returns once its run is under way (with the recorder
    /// sampling the ball from the run's start and the level at the world origin when asked), null after failing
    /// the test otherwise.
    std::shared_ptr<TemplateRun> StartTemplateRun(ModeTemplate which, bool record = false, bool atOrigin = false) {
        Launch();
        const auto session = std::make_shared<Vexa::GameObjective>(Vexa::MissionTypes::NoMission);
        if (Shared().economy->StartSession(-1, session) != Vexa::StartSessionStatus::SUCCESS) {
            ADD_FAILURE() << "no economy session for the template";
            return nullptr;
        }
        auto run = std::make_shared<TemplateRun>(*Entry().GetStateMachine(), Shared(), which);
        run->recordRun = record;
        run->atOrigin = atOrigin;
        Entry().GetStateMachine()->ChangeStateToInstance(Vexa::StateId::GameSL, run);
        if (run->PlayedLevel() == nullptr) {
            ADD_FAILURE() << "no template "
                          << Vexa::ResourceHandler::GetLevelResourceName(which.number, which.version, which.prefix);
            return nullptr;
        }
        if (!SteerUntil([&] { return run->gameState == Vexa::StateGameBase::GameState::runInProgress; }, 5.0f)) {
            ADD_FAILURE() << "the run never started";
            return nullptr;
        }
        return run;
    }

    /// Steers until the run has finished; a stretch between two spawnpoints that throws the ball off three times
    /// running fails.
    void RollToTheEnd(Vexa::StateGameBase& run) {
        Vexa::Economy& economy = *Shared().economy;
        const Vexa::Level* course = run.PlayedLevel();
        ASSERT_NE(course, nullptr);
        // The numbers of the spawnpoints the level's difficulty shows (a hidden one cannot be reached), and those the
        // run reports reached. Numbers, not the objects: a bonus portal's detour reloads the level.
        // A spawnpoint where the run starts (a segment's first, for the course it joins) is behind the ball.
        std::set<int> shown;
        const engine::Vector3 start = course->GetStartSpawnPoint(engine::Space::Self).position;
        for (const Vexa::Spawnpoint* spawnpoint : course->spawnpoints) {
            if (spawnpoint && spawnpoint->GetGameObject()->ActiveInHierarchy() &&
                engine::Vector3::Distance(spawnpoint->spawnPoint.position, start) > START_SPAWNPOINT_METRES) {
                shown.insert(spawnpoint->spawnpointNumber);
            }
        }
        const size_t spawnpoints = shown.size();
        std::set<int> passed;
        // Where the ball was a second before each fall, in the level's own space (for the failure message).
        std::deque<engine::Vector3> trail;
        std::string fallsAt;
        // The spawnpoint numbers count 1, 2 ... along the course; the finish counts as 100.
        constexpr int FINISH_NUMBER = 100;
        constexpr int FALLS_PER_STRETCH = 3;
        int reached = 0;
        int fallsHere = 0;
        // A bonus portal on the way leads into its detour: which segments it played, and whether it reached their gate.
        std::string detourSegments;
        bool detourAtGate = false;
        int deaths = economy.GetDeathCount();
        bool finished = false;
        while (!finished && fallsHere < FALLS_PER_STRETCH) {
            const int before = reached;
            finished = SteerUntil(
                [&] {
                    if (const auto* detour = dynamic_cast<const Vexa::StateGameBonusPortal*>(ActiveRun())) {
                        detourSegments = DetourSegments();
                        detourAtGate = detourAtGate || detour->respawns.currentSpawnpointNumber == FINISH_NUMBER;
                    }
                    if (run.respawns.currentSpawnpointNumber < FINISH_NUMBER) {
                        reached = std::max(reached, run.respawns.currentSpawnpointNumber);
                        passed.insert(run.respawns.currentSpawnpointNumber);
                        const Vexa::Level* now = run.PlayedLevel();
                        const Vexa::Gameplay* ball = Ball();
                        if (now && ball && ball->physicalSphere && ball->physicalSphere->rigidBody) {
                            trail.push_back(
                                now->RootPose().InverseTransformPoint(ball->physicalSphere->rigidBody->GetPosition()));
                            if (trail.size() > 60) {
                                trail.pop_front();
                            }
                        }
                    }
                    return economy.GetDeathCount() > deaths || Root().screenRevive->isVisible ||
                           run.gameState == Vexa::StateGameBase::GameState::runFinished;
                },
                150.0f);
            // A fall in a bonus portal's detour asks for a revive: the detour's segments are part of the course.
            ASSERT_FALSE(Root().screenRevive->isVisible)
                << "the ball fell in the bonus detour " << DetourSegments() << " after spawnpoint " << reached;
            finished = finished && run.gameState == Vexa::StateGameBase::GameState::runFinished;
            if (!finished) {
                ASSERT_GT(economy.GetDeathCount(), deaths)
                    << "the ball never reached the end (last spawnpoint " << reached << " of " << spawnpoints << ", in "
                    << State() << (detourSegments.empty() ? "" : " after the detour ") << detourSegments
                    << (detourAtGate ? " at its gate" : "") << ")";
                deaths = economy.GetDeathCount();
                if (!trail.empty()) {
                    const engine::Vector3 at = trail.front();
                    fallsAt +=
                        " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
                }
                fallsHere = reached == before ? fallsHere + 1 : 1;
                Seconds(1.5f); // the respawn
            }
        }
        ASSERT_TRUE(finished) << "the ball fell off " << FALLS_PER_STRETCH << " times after spawnpoint " << reached
                              << " of " << spawnpoints << "; a second before each fall it was at" << fallsAt;
        EXPECT_TRUE(detourSegments.empty() || detourAtGate)
            << "the bonus detour " << detourSegments << " came back without reaching its gate";
        for (const int number : shown) {
            EXPECT_EQ(passed.count(number), 1u) << "the ball reached the finish without passing spawnpoint " << number;
        }
    }
};

} // namespace e2e
