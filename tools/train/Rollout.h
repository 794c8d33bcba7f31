#pragma once
// One headless run of the follow agents over one course, as the trainer and its evaluation use it: its own
// frame loop on a manual clock (one physics step per frame, as fast as the machine goes), the environment from
// its template and a few agents, all driven by one network or, without one, by the scripted follower. The course
// is a race course built as the races mode builds it (the start segment, race segments, the finish platform,
// the opponents on the start line's slots around the player's empty one), or a career level with a finish
// trigger and the agents two abreast. Everything the run draws comes from its seed, so the same
// settings and network give the same result on every run.
//
// By default the agents race without pacing and without a reference player (handicap 0, not following); a
// training-scene episode runs them against the training scene's mock player and scores their training rewards.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine::ml {
struct Model;
}

namespace Vexa::Train {

/// What one run is.
struct RolloutSettings {
    /// The career level run when raceWindow is negative.
    int levelID = 1;
    /// A race course: the window of segments the race after this many finished races plays, of the set of
    /// segment template version raceVersion (2: five of 35, 3: three of 15). As the races mode does, the run
    /// draws the player's start slot, then the order of the window's segments, from its seed.
    int raceWindow = -1;
    int raceVersion = 2;
    int agents = 4;
    /// Simulated seconds before the run ends unfinished.
    float maxSeconds = 60.0f;
    /// An agent that gains less than 1 m (a race) or 1% of the course (a career level) of progress in this long
    /// counts as stalled, seconds.
    float stallSeconds = 10.0f;
    uint32_t seed = 1;
    /// A race as played: a reference player on its slot (the scripted mock player, no forced falls, its speed
    /// held at playerSpeed m/s), and opponents made as the races mode makes them, at handicap and fuzziness
    /// `handicap`, pacing themselves against it with their template's pacing. The run ends at the player's
    /// finish. Otherwise the opponents race alone, without pacing.
    bool withPlayer = false;
    float playerSpeed = 8.0f;
    /// With a player: the race goes on after the player's finish (the player held still at its finish) until
    /// every opponent has finished or stalled, or maxSeconds have passed, as the races mode lets them finish.
    bool raceOnAfterPlayer = false;
    float handicap = 1.0f;
    /// The training scene's episode, scored by the agents' own training rewards (their trainingMode, each agent's
    /// reward summed over the run): with withPlayer the scene's mock player leads as its template makes it (the
    /// human-like spells of 2-5 s at 0.7-1.0 of its capped speed, a forced fall in half the runs, on the scripted
    /// follower's line), the agents follow it when `following`, with the handicaps and fuzziness spread over the
    /// field as the scene spreads them, and the run goes on after its finish until every agent has finished or
    /// stalled (its finish ends nothing); with `following` off they score the non-following rewards. Without a
    /// player the agents race alone, not following, without pacing.
    bool trainingScene = false;
    bool following = true;
    /// A race course built this far along z (metres): without a player, whose place is then the origin, a course
    /// built far behind it has the agents racing far behind a player, as the opponents behind a finished player do.
    float courseZ = 0.0f;
};

/// What one agent did.
struct AgentOutcome {
    bool finished = false;
    float finishSeconds = 0.0f;
    float progress01 = 0.0f; ///< Furthest share of the course reached along z.
    int slot = -1;           ///< Start slot on a race course.
    int falls = 0;
    bool stalled = false;
    float reward = 0.0f; ///< The agent's shaped reward of the run (progress and penalties of the follow agent).
};

/// What the run did.
struct RolloutResult {
    std::vector<AgentOutcome> agents;
    long long agentSteps = 0;
    bool loaded = false; ///< False when the level could not be built (the outcomes are then empty).
    /// With a player: its place (1..agents + 1: one more than the opponents ahead of it, finished earlier or,
    /// without its finish, further along) and whether and when it finished.
    int playerPlace = 0;
    bool playerFinished = false;
    float playerSeconds = 0.0f;
    /// The player's mean speed over the ground up to its finish (or the run's end), m/s: the pace it held.
    float playerMeanSpeed = 0.0f;
    /// Mean over agents of progress + (finished: 1 + timeWeight x time left share) - 0.05 per fall.
    float Fitness(float maxSeconds, float timeWeight = 1.0f) const;
    /// Mean over agents of their reward sums (a training-scene episode's fitness).
    float MeanReward() const;
};

/// Called on every physics step with each agent's observation (22 floats) and the action it was given; the
/// behaviour cloning of the warm start collects its data through it.
using ObservationTap = std::function<void(std::span<const float> observation, std::span<const float> action)>;

/// The races' course numbers of a set of race segments by their template version (2 or 3).
struct RaceSet {
    int version = 2;
    int segments = 5;
    int cycle = 35;
    /// Windows of the cycle (cycle / segments).
    int Windows() const { return segments > 0 ? cycle / segments : 0; }
};
RaceSet RaceSetOf(int version);

/// Runs one course; model null drives with the scripted follower.
RolloutResult RunRollout(const RolloutSettings& settings, const std::shared_ptr<engine::ml::Model>& model,
                         const ObservationTap& tap = {});

} // namespace Vexa::Train
