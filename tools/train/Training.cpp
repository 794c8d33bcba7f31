/*
 * Trains the policy network of the race agents and picks the parameters to hand back. Train starts
 * from a saved state, an initial model file or CloneScriptedFollower, which fits a fresh network
 * to a teacher's actions on recorded observations. Each generation then perturbs the parameters in
 * mirrored pairs, scores them with EvaluateFitness in forked workers, turns the fitness ranks into
 * a gradient and lets Adam climb it. At intervals ScoreHoldout can rate the current parameters on
 * a fixed set of courses, and the best of those ratings decides the result. What a run needs to go
 * on after a stop is kept in the state directory: state.bin for the search, holdout.bin for the
 * held-out best.
 */
#include "tools/train/Training.h"

#include "engine/ml/ModelFile.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/ScriptedFollower.h"
#include "races/ml/RacesRules.h"
#include "engine/core/FileRead.h"
#include "tools/train/Rollout.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace Vexa::Train {

using engine::ml::Activation;
using engine::ml::DenseNetwork;

namespace {

constexpr int OBS = MLSphereAgentVXFollowRaceV1::OBSERVATION_SIZE;
constexpr int ACT = MLSphereAgentVXFollowRaceV1::ACTION_SIZE;
/// Observation entries the policy ignores: closeness to the player (0), lead over the player (9), rotation (10-13).
/// A policy trained on the follow rewards reads the first two (its episodes vary them), never the rotation.
constexpr int IGNORED[] = {0, 9, 10, 11, 12, 13};
// The list for a network that does read the player: entries 0 and 9 are left out, so their weights
// are free to learn.
constexpr int IGNORED_FOLLOWING[] = {10, 11, 12, 13};
/// Where a course raced far behind a player is built, metres along z (a course is a few hundred metres long).
constexpr float BEHIND_Z = -2000.0f;
/// Share of the racing line's forward force the follow teacher keeps while it holds the ball back.
constexpr float FOLLOW_HOLD = 0.15f;
/// Speed along the course the follow teacher holds a ball to while it is ahead out of the player's reach, m/s.
constexpr float HELD_SPEED = 8.0f;
/// Samples kept for behaviour cloning.
constexpr size_t MAX_CLONE_SAMPLES = 30000;
/// Base of the held-out courses' seeds.
constexpr uint32_t HOLDOUT_SEED = 300000007u;

// The sum wraps modulo 2^32, so negative generations are valid: seed 1, generation -1, level 2
// gives 2654435761 - 40503 + 15838 = 2654411096. The cloning code uses negative generations to
// tell its kinds of rollout apart, and passes a window index as the level for races.
uint32_t RolloutSeed(uint32_t seed, int generation, int level) {
    return seed * 2654435761u + static_cast<uint32_t>(generation) * 40503u + static_cast<uint32_t>(level) * 7919u;
}

/// Adam over a parameter vector; ascent when the gradient points uphill.
struct Adam {
    // Running means of the gradient and of its square, one entry per parameter. They belong with
    // t: restoring one without the others would make the bias correction below wrong, which is why
    // the state file carries all three.
    std::vector<float> m, v;
    int t = 0;
    void Step(std::vector<float>& theta, const std::vector<float>& gradient, float rate) {
        // The first call sizes both vectors and fills them with zeros; later calls, and calls
        // after a resume, keep what is there.
        m.resize(theta.size(), 0.0f);
        v.resize(theta.size(), 0.0f);
        ++t;
        const float b1 = 0.9f, b2 = 0.999f;
        // The means start at zero and are too small at first, so they are divided by the weight
        // gathered so far. At t = 1, m is 0.1 x g and c1 is 0.1, which gives back g; v gives back
        // g squared the same way. The first step is therefore about rate in size for every
        // parameter with a gradient, whatever the gradient's scale.
        const float c1 = 1.0f - std::pow(b1, static_cast<float>(t));
        const float c2 = 1.0f - std::pow(b2, static_cast<float>(t));
        for (size_t i = 0; i < theta.size(); ++i) {
            m[i] = b1 * m[i] + (1.0f - b1) * gradient[i];
            v[i] = b2 * v[i] + (1.0f - b2) * gradient[i] * gradient[i];
            // The step is added, so a caller that wants descent must negate its gradient first.
            // The 1e-8 keeps a parameter whose gradient has been zero throughout from dividing
            // zero by zero; it simply stays put.
            theta[i] += rate * (m[i] / c1) / (std::sqrt(v[i] / c2) + 1e-8f);
        }
    }
};

/// Indices of the first layer's weights that read ignored inputs.
std::vector<size_t> IgnoredWeightIndices(const DenseNetwork& network, bool readsPlayer = false) {
    // Weights lie row by row, one row of inputs per output: with 22 inputs, input 9 of output 2 is
    // at 2 x 22 + 9 = 53. Callers also use these indices in the flat parameter vector, which works
    // because that vector begins with the first layer's weights.
    std::vector<size_t> indices;
    const auto& first = network.layers.front();
    for (int o = 0; o < first.outputs; ++o) {
        // The two lists are arrays of different lengths, so both are wrapped in spans to give the
        // conditional a single type.
        for (int input : readsPlayer ? std::span<const int>(IGNORED_FOLLOWING) : std::span<const int>(IGNORED)) {
            indices.push_back(static_cast<size_t>(o * first.inputs + input));
        }
    }
    return indices;
}

// Replaces a file in one step: the text goes to a neighbour with .tmp added, which is then renamed
// over the target. A run stopped in the middle of writing leaves the previous file in place.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    const auto temporary = path.string() + ".tmp";
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // rename below sees the whole text.
    std::ofstream(temporary, std::ios::binary) << text;
    std::filesystem::rename(temporary, path);
}

// What a resumed run needs. generation counts the finished generations and is also the index of
// the next one to run; theta is the current centre of the search, and best is the centre that
// scored highest so far, with its score in bestFitness.
struct SavedState {
    int generation = 0;
    std::vector<float> theta;
    std::vector<float> best;
    float bestFitness = -1e30f;
    Adam adam;
    std::vector<GenerationRecord> curve;
};

// Writes the value's bytes as they lie in memory, so T must be trivially copyable and the file
// takes the machine's byte order. The width follows the argument's type, hence the casts to
// fixed-width types at the calls.
template <class T> void Put(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(T));
}
template <class T> bool Get(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof(T)));
}
void PutVector(std::ostream& out, const std::vector<float>& v) {
    Put(out, static_cast<uint64_t>(v.size()));
    out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(float)));
}
// Succeeds only if the stored length is the expected one. The comparison comes before the resize,
// so a file for a network of another size, or a damaged length, is refused before memory is taken
// for it.
bool GetVector(std::istream& in, std::vector<float>& v, size_t expected) {
    uint64_t size = 0;
    if (!Get(in, size) || size != expected) {
        return false;
    }
    v.resize(size);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(size * 4)));
}

/// The state file: "VXTS", version 1, then the fields in order. Version history: 1 = this layout.
void SaveState(const std::filesystem::path& dir, const SavedState& s, const TrainingSettings& settings) {
    // The whole state is built in memory first and reaches the disk through WriteFile in one go.
    std::ostringstream out;
    out.write("VXTS", 4);
    Put(out, uint32_t{1});
    Put(out, settings.seed);
    Put(out, static_cast<int32_t>(s.generation));
    PutVector(out, s.theta);
    PutVector(out, s.best);
    Put(out, s.bestFitness);
    Put(out, static_cast<int32_t>(s.adam.t));
    PutVector(out, s.adam.m);
    PutVector(out, s.adam.v);
    Put(out, static_cast<uint64_t>(s.curve.size()));
    // Records are stored as raw structs, so a change to GenerationRecord's fields changes the file
    // layout and needs a new version number.
    for (const GenerationRecord& r : s.curve) {
        Put(out, r);
    }
    WriteFile(dir / "state.bin", out.str());
}

// Returns false if the file is absent, cut short, of another version, or made with another seed or
// parameter count; Train then starts afresh. The seed and the count are the only settings
// compared, so a run can be resumed with a higher number of generations.
bool LoadState(const std::filesystem::path& dir, SavedState& s, const TrainingSettings& settings, size_t count) {
    std::ifstream in(dir / "state.bin", std::ios::binary);
    char magic[4];
    uint32_t version = 0, seed = 0;
    int32_t generation = 0, t = 0;
    if (!in.read(magic, 4) || std::memcmp(magic, "VXTS", 4) != 0 || !Get(in, version) || version != 1 ||
        !Get(in, seed) || seed != settings.seed || !Get(in, generation)) {
        return false;
    }
    // Filled apart from s and moved over at the end, so a failure halfway leaves the caller's
    // state untouched.
    SavedState loaded;
    loaded.generation = generation;
    if (!GetVector(in, loaded.theta, count) || !GetVector(in, loaded.best, count) || !Get(in, loaded.bestFitness) ||
        !Get(in, t) || !GetVector(in, loaded.adam.m, count) || !GetVector(in, loaded.adam.v, count)) {
        return false;
    }
    loaded.adam.t = t;
    uint64_t records = 0;
    // Bounds the curve's length before the resize below, since a damaged count could ask for any
    // amount of memory.
    if (!Get(in, records) || records > 1000000) {
        return false;
    }
    loaded.curve.resize(records);
    for (GenerationRecord& r : loaded.curve) {
        if (!Get(in, r)) {
            return false;
        }
    }
    s = std::move(loaded);
    return true;
}

/// The held-out best: "VXHO", version 2, the generation it was scored after, its score, whether it met the
/// held-out rule's bar (stalls and share finished) and its parameters. Version history: 1 = without the bar
/// (read as met), 2 = this layout.
struct HoldoutBest {
    // The start values lose to any real score: generation -1 means nothing has been scored yet,
    // and with clean false even a checkpoint that misses the bar replaces them.
    int generation = -1;
    float fitness = -1e30f;
    bool clean = false;
    std::vector<float> theta;
};

void SaveHoldout(const std::filesystem::path& dir, const HoldoutBest& h) {
    std::ostringstream out;
    out.write("VXHO", 4);
    Put(out, uint32_t{2});
    Put(out, static_cast<int32_t>(h.generation));
    Put(out, h.fitness);
    Put(out, static_cast<int32_t>(h.clean ? 1 : 0));
    PutVector(out, h.theta);
    WriteFile(dir / "holdout.bin", out.str());
}

// Like LoadState, it fills a copy and changes h only on success. The parameter count must match,
// but no seed is stored or compared.
bool LoadHoldout(const std::filesystem::path& dir, HoldoutBest& h, size_t count) {
    std::ifstream in(dir / "holdout.bin", std::ios::binary);
    char magic[4];
    uint32_t version = 0;
    // clean starts at 1 because version 1 files have no such field, and the read below is skipped
    // for them.
    int32_t generation = 0, clean = 1;
    HoldoutBest loaded;
    if (!in.read(magic, 4) || std::memcmp(magic, "VXHO", 4) != 0 || !Get(in, version) ||
        (version != 1 && version != 2) || !Get(in, generation) || !Get(in, loaded.fitness) ||
        (version == 2 && !Get(in, clean)) || !GetVector(in, loaded.theta, count)) {
        return false;
    }
    loaded.generation = generation;
    loaded.clean = clean != 0;
    h = std::move(loaded);
    return true;
}

// Rewrites both files from the full curve each time, so after a resume they also cover the
// generations of the earlier run.
void WriteCurve(const std::filesystem::path& dir, const std::vector<GenerationRecord>& curve) {
    std::ostringstream csv;
    csv << "generation,mean_fitness,best_fitness,centre_fitness,agent_steps,seconds\n";
    for (const GenerationRecord& r : curve) {
        csv << r.generation << ',' << r.meanFitness << ',' << r.bestFitness << ',' << r.centreFitness << ','
            << r.agentSteps << ',' << r.seconds << '\n';
    }
    WriteFile(dir / "curve.csv", csv.str());

    // The curve as a picture: mean (blue), best (orange) and centre (green) fitness per generation.
    const float w = 640.0f, h = 360.0f, pad = 40.0f;
    // The vertical range needs no other terms: the best is never below the mean, so the low end
    // can only come from the mean or the centre and the high end from the best or the centre.
    float lo = 1e30f, hi = -1e30f;
    for (const GenerationRecord& r : curve) {
        lo = std::min({lo, r.meanFitness, r.centreFitness});
        hi = std::max({hi, r.bestFitness, r.centreFitness});
    }
    // A flat curve, such as a first generation in which all scores are equal, would make the range
    // zero and the division in y impossible, so it is widened to 1.
    if (curve.empty() || hi <= lo) {
        hi = lo + 1.0f;
    }
    // Spreads the records evenly between the margins: the first is at 40 and the last at 600. A
    // single record sits at the left margin, which avoids dividing by size - 1 = 0.
    const auto x = [&](size_t i) {
        return pad + (w - 2 * pad) * (curve.size() > 1 ? static_cast<float>(i) / (curve.size() - 1) : 0.0f);
    };
    // SVG's y axis points down, so the fitness is subtracted from the bottom: lo lands at 320 and
    // hi at 40.
    const auto y = [&](float f) { return h - pad - (h - 2 * pad) * (f - lo) / (hi - lo); };
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "'>"
        << "<rect width='100%' height='100%' fill='white'/>"
        << "<text x='" << pad << "' y='24' font-family='sans-serif' font-size='14'>Fitness per generation (" << lo
        << " .. " << hi << "): mean blue, best orange, centre green</text>";
    const auto line = [&](auto value, const char* colour) {
        svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='2' points='";
        for (size_t i = 0; i < curve.size(); ++i) {
            svg << x(i) << ',' << y(value(curve[i])) << ' ';
        }
        svg << "'/>";
    };
    line([](const GenerationRecord& r) { return r.meanFitness; }, "#3060c0");
    line([](const GenerationRecord& r) { return r.bestFitness; }, "#e08020");
    line([](const GenerationRecord& r) { return r.centreFitness; }, "#30a050");
    svg << "</svg>\n";
    WriteFile(dir / "curve.svg", svg.str());
}

// Starts with a carriage return and ends without a newline, so each call overwrites the last line
// on the terminal. done must not exceed total, or the count of dashes would turn negative and wrap
// to a huge size.
void ProgressBar(int done, int total, const GenerationRecord& r, double secondsLeft) {
    const int width = 30;
    // Integer division rounds down: 7 of 20 generations fill 7 x 30 / 20 = 10 places. With a total
    // of zero the bar is shown full.
    const int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r[%s%s] gen %d/%d  best %.3f  mean %.3f  centre %.3f  left %dm%02ds ",
                 std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), '-').c_str(), done, total, r.bestFitness,
                 r.meanFitness, r.centreFitness, static_cast<int>(secondsLeft) / 60,
                 static_cast<int>(secondsLeft) % 60);
    std::fflush(stderr);
}

} // namespace

namespace {
/// The network of the initial model file, which must have the policy's shape.
DenseNetwork LoadNetwork(const TrainingSettings& settings, size_t count) {
    // Other callers reuse this for the clone driver and the teacher model by passing a copy of the
    // settings with initialModel replaced, so the errors below name the file that was really read.
    const auto bytes = engine::ReadFileBytes(settings.initialModel);
    // A file that could not be read goes on as an empty byte vector and so takes the same path as
    // a malformed one.
    const auto read = engine::ml::ReadModel(bytes.value_or(std::vector<uint8_t>()));
    if (!read.model) {
        throw std::runtime_error(settings.initialModel + ": " + read.error);
    }
    // Callers use the flat parameter vector with count entries and feed OBS values in, so a model
    // that differs in any of the three figures is refused here rather than failing later.
    if (read.model->network.ParameterCount() != count || read.model->observationSize != OBS ||
        read.model->actionSize != ACT) {
        throw std::runtime_error(settings.initialModel + ": not of the policy's shape");
    }
    return read.model->network;
}
} // namespace

// Builds the starting network with OBS inputs, the given hidden widths and ACT outputs. Callers
// also build one merely to learn the parameter count for a list of hidden widths.
DenseNetwork MakePolicyNetwork(const std::vector<int>& hidden) {
    std::vector<int> widths = {OBS};
    widths.insert(widths.end(), hidden.begin(), hidden.end());
    widths.push_back(ACT);
    DenseNetwork network = DenseNetwork::Create(widths, Activation::Tanh, Activation::Tanh);
    // Scale of the inputs into the tanh range: speeds and spins run to tens of m/s and rad/s.
    network.inputMean.assign(OBS, 0.0f);
    network.inputScale.assign(OBS, 1.0f);
    // An 8 m/s speed enters as 0.8 and, in the next group, a spin of 20 rad/s as 1. The other
    // inputs pass unscaled.
    for (int i : {2, 3, 4}) {
        network.inputScale[static_cast<size_t>(i)] = 0.1f;
    }
    for (int i : {5, 6, 7}) {
        network.inputScale[static_cast<size_t>(i)] = 0.05f;
    }
    // The seed is fixed and does not come from the settings, so the same widths give the same
    // starting weights in every call.
    std::mt19937 rng(12345u);
    for (auto& layer : network.layers) {
        // A spread of 1 / sqrt(inputs) keeps a unit's sum near unit size however wide the layer
        // before it is, so tanh does not start out saturated: 64 inputs give a spread of 0.125.
        std::normal_distribution<float> normal(0.0f, 1.0f / std::sqrt(static_cast<float>(layer.inputs)));
        for (float& w : layer.weights) {
            w = normal(rng);
        }
    }
    // Cloning relies on these weights starting at zero: it only blocks their gradient, so whatever
    // they start with is what they keep.
    MaskIgnoredInputs(network);
    return network;
}

std::shared_ptr<engine::ml::Model> MakeModel(const DenseNetwork& network) {
    auto model = std::make_shared<engine::ml::Model>();
    model->observationSize = OBS;
    model->actionSize = ACT;
    model->network = network;
    return model;
}

// Sets the weights of all six ignored inputs to zero, the two about the player included, so those
// inputs cannot affect the output. It must not be applied to a network that was trained to read
// the player.
void MaskIgnoredInputs(DenseNetwork& network) {
    for (size_t index : IgnoredWeightIndices(network)) {
        network.layers.front().weights[index] = 0.0f;
    }
}

void LineTeacher(std::span<const float> o, std::span<float> actions, float pull, float brake, float ease) {
    // Along the path at the guide (19, 21) at full force, drawn back onto the line by the part of the direction
    // to the guide (15, 17) across the path, braked across the path by the ball's own drift (2, 4).
    const float px = o[19], pz = o[21];
    const float pathLength = std::sqrt(px * px + pz * pz);
    // Without a usable path direction the division below would blow up, so the scripted follower
    // decides instead.
    if (pathLength < 1e-5f) {
        ScriptedFollower::Act(o, actions);
        return;
    }
    const float ux = px / pathLength, uz = pz / pathLength;
    // (-uz, ux) is the path direction turned by a quarter, and both sums are projections onto it.
    // For a path straight along z, ux is 0 and uz is 1, so across is -o[15] and drift is -o[2].
    const float across = o[15] * -uz + o[17] * ux; // direction to the guide across the path (left of it positive)
    const float drift = o[2] * -uz + o[4] * ux;
    const float side = pull * across - brake * drift;
    // f is the z part and r the x part of the path direction plus side times its perpendicular. On
    // a path straight along z with o[15] = 0.2, o[2] = 1, pull 2 and brake 0.1, side is -0.4 + 0.1
    // = -0.3, so f = 1 and r = 0.3: towards the line, less what the drift already does.
    float f = uz + side * ux;
    float r = ux + side * -uz;
    // Scales the pair so that its larger part is exactly 1 in size while the direction stays:
    // (0.5, 0.25) becomes (1, 0.5).
    const float larger = std::max(std::fabs(f), std::fabs(r));
    if (larger > 1e-5f) {
        f /= larger;
        r /= larger;
    }
    // Eases the force off as entry 18 falls below 1: with ease 0.5 and a value of 0.4 the factor
    // is 1 - 0.5 x 0.6 = 0.7. An ease of 0 keeps full force.
    const float k = 1.0f - ease * (1.0f - std::clamp(o[18], 0.0f, 1.0f));
    actions[0] = f * k;
    actions[1] = r * k;
}

// Starts from a driving action, either the one given in base or LineTeacher's, and then reduces
// only its forward part. The sideways part is left alone, so the ball still steers along the line
// while it is held back.
void FollowTeacher(std::span<const float> o, std::span<float> actions, float offset, std::span<const float> base) {
    if (base.size() >= 2) {
        actions[0] = base[0];
        actions[1] = base[1];
    } else {
        LineTeacher(o, actions);
    }
    // Where the ball is along the course relative to the player, metres: the lead ahead; behind, the distance the
    // closeness gives (closeness = 1 - d^2 x 0.025), or far behind when the player is out of its range.
    const float ahead01 = o[9];
    const float closeness = o[0];
    // The lead is tested first, so closeness only matters when the ball is not ahead. A lead entry
    // of 0.2 gives 5 m; no lead and a closeness of 0.6 gives -sqrt(0.4 / 0.025) = -4 m; neither
    // gives -10 m.
    const float at = ahead01 > 0.0f     ? 25.0f * ahead01
                     : closeness > 0.0f ? -std::sqrt(std::max(0.0f, (1.0f - closeness) / 0.025f))
                                        : -10.0f;
    // 0: drive; 1: hold back. Easing starts 2 m short of the place it wants and is whole 1 m past it.
    float hold = std::clamp((at - offset + 2.0f) / 3.0f, 0.0f, 1.0f);
    // The release is a ramp over the last metre: a lead entry of 0.96 (24 m) still holds fully,
    // 0.98 holds half and 1 not at all.
    hold *= std::clamp((1.0f - ahead01) / 0.04f, 0.0f, 1.0f); // about 25 m ahead: let go
    // Held back, it brakes against its speed along the course but keeps FOLLOW_HOLD of the line's force: within
    // reach of the player it creeps on at a walking pace, further ahead it is held to HELD_SPEED, so a player who
    // stands still (or none, whose place is the origin) is left behind in time and let go of 25 m on.
    const float floor = closeness > 0.0f ? 0.0f : HELD_SPEED;
    // Below the floor speed the term turns positive and pushes the ball on. Near the player, with
    // a full forward action of 1, braking and the kept 0.15 cancel where 0.5 x v / 8 = 0.15, at
    // 2.4 m/s, which is the creeping pace.
    const float brake = -0.5f * std::clamp((o[4] - floor) / 8.0f, -1.0f, 1.0f);
    actions[0] = (1.0f - hold) * actions[0] + hold * (brake + FOLLOW_HOLD * actions[0]);
}

// Works in three stages: it drives a set of rollouts and records what the agents observe, asks the
// chosen teacher for an action on each recorded observation, and fits a network to those pairs.
// The driver's own actions are not used as targets.
DenseNetwork CloneScriptedFollower(const TrainingSettings& settings) {
    // Observations of the scripted follower's own runs, with the action it takes on each.
    std::vector<float> inputs;
    std::vector<RolloutSettings> rollouts;
    for (int level : settings.levels) {
        // A window of -1 marks a career run on a level; the race rollouts below give a window of 0
        // or more, and the scoring code tells the two apart by that sign.
        rollouts.push_back(RolloutSettings{level, -1, 2, settings.agentsPerRollout, settings.maxSeconds, 10.0f,
                                           RolloutSeed(settings.seed, -1, level)});
    }
    for (int version : settings.raceVersions) {
        // Every window of the set once, so the warm start has seen every race segment.
        for (int window = 0; window < RaceSetOf(version).Windows(); ++window) {
            rollouts.push_back(RolloutSettings{0, window, version, RacesRules::OPPONENTS, settings.raceSeconds, 10.0f,
                                               RolloutSeed(settings.seed, -2 - version, window)});
        }
    }
    if (settings.teacher == Teacher::Follow) {
        // Races with the mock player, two seeds of every window: the lead over it and the closeness to it vary.
        for (int version : settings.raceVersions) {
            // The remainder picks the window while the full index goes into the seed: with 5
            // windows, indices 3 and 8 race window 3 under different seeds.
            for (int window = 0; window < 2 * RaceSetOf(version).Windows(); ++window) {
                RolloutSettings rollout{0,
                                        window % RaceSetOf(version).Windows(),
                                        version,
                                        RacesRules::OPPONENTS,
                                        settings.raceSeconds * 1.5f,
                                        10.0f,
                                        RolloutSeed(settings.seed, -5 - version, window)};
                rollout.withPlayer = true;
                rollout.trainingScene = true;
                rollouts.push_back(rollout);
            }
        }
    }
    // The data's driver: the scripted follower, or a network of the policy's shape (the observations of its own
    // driving, labelled by the teacher).
    std::shared_ptr<engine::ml::Model> driver;
    // Training on the states a network itself reaches shows it the teacher's answer to its own
    // mistakes, which the scripted follower's runs might never visit. When the setting is empty
    // the driver stays null.
    if (!settings.cloneDriver.empty()) {
        TrainingSettings from = settings;
        from.initialModel = settings.cloneDriver;
        driver = MakeModel(LoadNetwork(from, MakePolicyNetwork(settings.hidden).ParameterCount()));
    }
    for (const RolloutSettings& rollout : rollouts) {
        RunRollout(rollout, driver, [&](std::span<const float> observation, std::span<const float>) {
            // Observations made up of zeros alone are not taken as samples.
            if (std::any_of(observation.begin(), observation.end(), [](float v) { return v != 0.0f; })) {
                inputs.insert(inputs.end(), observation.begin(), observation.end());
            }
        });
    }
    size_t samples = inputs.size() / OBS;
    std::mt19937 rng(settings.seed);
    if (samples > MAX_CLONE_SAMPLES) {
        // Keep an even spread over the runs.
        std::vector<float> kept;
        // The samples lie in the order of the rollouts, so cutting off the tail would drop whole
        // courses. 75000 samples give a stride of 2.5 and keep 0, 2, 5, 7 and so on; as the stride
        // is above 1, no sample is taken twice.
        const double stride = static_cast<double>(samples) / MAX_CLONE_SAMPLES;
        for (size_t k = 0; k < MAX_CLONE_SAMPLES; ++k) {
            const size_t i = static_cast<size_t>(static_cast<double>(k) * stride);
            kept.insert(kept.end(), inputs.begin() + static_cast<std::ptrdiff_t>(i * OBS),
                        inputs.begin() + static_cast<std::ptrdiff_t>((i + 1) * OBS));
        }
        inputs = std::move(kept);
        samples = MAX_CLONE_SAMPLES;
    }
    std::vector<float> targets(samples * ACT);
    std::vector<float> baseActions;
    // A teacher model applies to the Follow teacher only. Its actions are worked out for all
    // samples at once, and FollowTeacher then uses them as its base in place of LineTeacher's; if
    // baseActions stays empty, it gets an empty span and falls back.
    if (settings.teacher == Teacher::Follow && !settings.teacherModel.empty()) {
        // The teacher's own driving: the given network's actions on every sample.
        TrainingSettings base = settings;
        base.initialModel = settings.teacherModel;
        DenseNetwork driver = LoadNetwork(base, MakePolicyNetwork(settings.hidden).ParameterCount());
        baseActions.resize(samples * ACT);
        driver.Evaluate(inputs, static_cast<int>(samples), baseActions);
    }
    for (size_t s = 0; s < samples; ++s) {
        const std::span<const float> observation(inputs.data() + s * OBS, OBS);
        const std::span<float> action(targets.data() + s * ACT, ACT);
        if (settings.teacher == Teacher::Follower) {
            ScriptedFollower::Act(observation, action);
        } else if (settings.teacher == Teacher::Follow) {
            FollowTeacher(observation, action, settings.followOffset,
                          baseActions.empty() ? std::span<const float>()
                                              : std::span<const float>(baseActions.data() + s * ACT, ACT));
        } else {
            // Serves the line teacher and is also the first half of Blend, which mixes in the
            // follower below.
            LineTeacher(observation, action, settings.linePull, settings.lineBrake, settings.lineEase);
        }
        if (settings.teacher == Teacher::Blend) {
            float follower[ACT] = {};
            ScriptedFollower::Act(observation, follower);
            // w runs from 0 at BLEND_FROM, where the follower's action counts alone, to 1 at
            // BLEND_TO, where the line teacher's does. It goes by entry 21, the z part of the path
            // direction.
            const float w = std::clamp((observation[21] - BLEND_FROM) / (BLEND_TO - BLEND_FROM), 0.0f, 1.0f);
            for (int a = 0; a < ACT; ++a) {
                action[static_cast<size_t>(a)] = w * action[static_cast<size_t>(a)] + (1.0f - w) * follower[a];
            }
        }
        // The teacher pushes teacherGain times as hard as the follower (within the action range).
        const float limit = settings.teacherGain > 1.0f ? 0.99f : 0.95f;
        for (int a = 0; a < ACT; ++a) {
            float& target = targets[s * ACT + static_cast<size_t>(a)];
            target = std::clamp(target * settings.teacherGain, -limit, limit);
        }
    }

    // Mean-squared error by minibatch gradient descent (Adam), backpropagated through the tanh layers.
    DenseNetwork network = MakePolicyNetwork(settings.hidden);
    std::vector<float> theta;
    network.GetParameters(theta);
    Adam adam;
    std::vector<size_t> order(samples);
    std::iota(order.begin(), order.end(), 0);
    const size_t batch = 64;
    const size_t layers = network.layers.size();
    std::vector<std::vector<float>> activations(layers + 1);
    std::vector<std::vector<float>> deltas(layers);
    const bool readsPlayer = settings.teacher == Teacher::Follow;
    // Weights listed here get no gradient during the fit. With the Follow teacher only the
    // rotation is listed, so the weights for the lead and the closeness can grow from zero.
    const auto ignored = IgnoredWeightIndices(network, readsPlayer);
    // Without any samples the loop is skipped and the starting network comes back unfitted.
    for (int epoch = 0; epoch < settings.cloneEpochs && samples > 0; ++epoch) {
        std::shuffle(order.begin(), order.end(), rng);
        for (size_t start = 0; start < samples; start += batch) {
            // The passes below read the weights from the layers, while Adam changes theta, so the
            // layers must be refreshed before each batch.
            network.SetParameters(theta);
            std::vector<float> gradient(theta.size(), 0.0f);
            const size_t end = std::min(samples, start + batch);
            for (size_t k = start; k < end; ++k) {
                const size_t s = order[k];
                auto& a0 = activations[0];
                a0.assign(inputs.begin() + static_cast<std::ptrdiff_t>(s * OBS),
                          inputs.begin() + static_cast<std::ptrdiff_t>((s + 1) * OBS));
                // The forward pass is written out here because the backward pass needs every
                // layer's activations, not just the output. The scaling must be the one stored in
                // the network, or the fitted weights would not suit its later use.
                for (int i = 0; i < OBS; ++i) {
                    a0[static_cast<size_t>(i)] =
                        (a0[static_cast<size_t>(i)] - network.inputMean[static_cast<size_t>(i)]) *
                        network.inputScale[static_cast<size_t>(i)];
                }
                for (size_t l = 0; l < layers; ++l) {
                    const auto& layer = network.layers[l];
                    auto& out = activations[l + 1];
                    out.assign(static_cast<size_t>(layer.outputs), 0.0f);
                    for (int o = 0; o < layer.outputs; ++o) {
                        float sum = layer.biases[static_cast<size_t>(o)];
                        for (int i = 0; i < layer.inputs; ++i) {
                            sum += layer.weights[static_cast<size_t>(o * layer.inputs + i)] *
                                   activations[l][static_cast<size_t>(i)];
                        }
                        out[static_cast<size_t>(o)] = std::tanh(sum);
                    }
                }
                // Output error, then back through each layer (tanh' = 1 - a^2).
                deltas[layers - 1].assign(ACT, 0.0f);
                for (int a = 0; a < ACT; ++a) {
                    // With an output of 0.5 and a target of 0.8 the delta is 2 x -0.3 x 0.75 =
                    // -0.45, and the negative sign means the sum should rise.
                    const float y = activations[layers][static_cast<size_t>(a)];
                    deltas[layers - 1][static_cast<size_t>(a)] =
                        2.0f * (y - targets[s * ACT + static_cast<size_t>(a)]) * (1.0f - y * y);
                }
                // Runs down to layer 1 only, since layer 0 has no layer before it. activations[l]
                // holds both the inputs of layer l and the outputs of layer l - 1, which is why
                // its slope enters deltas[l - 1].
                for (size_t l = layers - 1; l > 0; --l) {
                    const auto& layer = network.layers[l];
                    deltas[l - 1].assign(static_cast<size_t>(layer.inputs), 0.0f);
                    for (int i = 0; i < layer.inputs; ++i) {
                        float sum = 0.0f;
                        for (int o = 0; o < layer.outputs; ++o) {
                            sum += layer.weights[static_cast<size_t>(o * layer.inputs + i)] *
                                   deltas[l][static_cast<size_t>(o)];
                        }
                        const float a = activations[l][static_cast<size_t>(i)];
                        deltas[l - 1][static_cast<size_t>(i)] = sum * (1.0f - a * a);
                    }
                }
                // The walk must follow the parameter vector's order: for each layer all weights,
                // row by row, then all biases. With 3 inputs and 2 outputs the weights take places
                // 0 to 5, the biases 6 and 7, and the next layer starts at 8.
                size_t at = 0;
                for (size_t l = 0; l < layers; ++l) {
                    const auto& layer = network.layers[l];
                    for (int o = 0; o < layer.outputs; ++o) {
                        for (int i = 0; i < layer.inputs; ++i) {
                            gradient[at++] +=
                                deltas[l][static_cast<size_t>(o)] * activations[l][static_cast<size_t>(i)];
                        }
                    }
                    for (int o = 0; o < layer.outputs; ++o) {
                        gradient[at++] += deltas[l][static_cast<size_t>(o)];
                    }
                }
            }
            // Divides by the true batch size, as the last batch may hold fewer than 64, and flips
            // the sign because Adam adds its step.
            const float scale = -1.0f / static_cast<float>(end - start); // descent
            for (float& g : gradient) {
                g *= scale;
            }
            // Clearing the gradient before the step also keeps Adam's means for these weights at
            // zero, so they never move from their masked start.
            for (size_t index : ignored) {
                gradient[index] = 0.0f;
            }
            adam.Step(theta, gradient, 0.01f);
        }
    }
    // theta is one step ahead of the layers after the last batch, so it is copied back once more.
    network.SetParameters(theta);
    // The mask would wipe out what a Follow network has learnt about the player, so it is left out
    // there.
    if (!readsPlayer) {
        MaskIgnoredInputs(network);
    }
    return network;
}

namespace {

// A negative careerTimeWeight means it is not set, and career runs then use timeWeight as races
// do.
float TimeWeightOf(const TrainingSettings& settings, const RolloutSettings& rollout) {
    return rollout.raceWindow < 0 && settings.careerTimeWeight >= 0.0f ? settings.careerTimeWeight
                                                                       : settings.timeWeight;
}

/// A race with a player on a window of the set drawn from the seed.
RolloutSettings RaceWithPlayer(const TrainingSettings& settings, int version, uint32_t seed) {
    // The set must have at least one window, as the remainder below divides by their number.
    // Callers check this or run inside a loop over the windows.
    const RaceSet set = RaceSetOf(version);
    RolloutSettings rollout{0,
                            static_cast<int>(seed % static_cast<uint32_t>(set.Windows())),
                            version,
                            RacesRules::OPPONENTS,
                            settings.raceSeconds * 1.5f,
                            10.0f,
                            seed};
    rollout.withPlayer = true;
    return rollout;
}

/// A race as played, drawn from its seed: the player's steady pace and the handicap of a race score.
RolloutSettings PacedRace(const TrainingSettings& settings, int version, uint32_t seed) {
    RolloutSettings rollout = RaceWithPlayer(settings, version, seed);
    // The draws come from the race's own seed, in a fixed order: pace first, then handicap. The
    // same seed thus gives every candidate the same race, and swapping the two draws would change
    // every race.
    std::mt19937 rng(seed);
    rollout.raceOnAfterPlayer = true;
    rollout.playerSpeed = std::uniform_real_distribution<float>(6.0f, 10.0f)(rng);
    const RacesCourse course = RacesRules::CourseFor(version == 3 ? GameAnalyticsController::RacesVersions::v20
                                                                  : GameAnalyticsController::RacesVersions::none);
    rollout.handicap = RacesRules::OpponentHandicap(course, std::uniform_real_distribution<float>(0.0f, 1.0f)(rng));
    return rollout;
}

/// A training-scene race drawn from its seed: the agents follow the scene's mock player on a window of the set.
RolloutSettings FollowRace(const TrainingSettings& settings, int version, uint32_t seed) {
    // The window follows from the seed; a caller that needs a certain one sets raceWindow
    // afterwards, as ScoreHoldout does.
    RolloutSettings rollout = RaceWithPlayer(settings, version, seed);
    rollout.trainingScene = true;
    return rollout;
}

/// A rollout's share of the fitness.
float FitnessOf(const TrainingSettings& settings, const RolloutSettings& rollout, const RolloutResult& result) {
    // For rewards the weight depends on the kind of run: following a player counts in full, and
    // every other course, career runs included, counts soloWeight times. The other objectives use
    // the time-weighted fitness instead.
    if (settings.objective == Objective::Rewards) {
        return result.MeanReward() * (rollout.withPlayer && rollout.following ? 1.0f : settings.soloWeight);
    }
    return result.Fitness(rollout.maxSeconds, TimeWeightOf(settings, rollout));
}

/// Rewards: every course is an episode of the training scene.
void AsTrainingScene(const TrainingSettings& settings, std::vector<RolloutSettings>& courses) {
    if (settings.objective != Objective::Rewards) {
        return;
    }
    for (RolloutSettings& rollout : courses) {
        rollout.trainingScene = true;
    }
}

} // namespace

// Builds the course list from the settings and the seed alone, runs the model over it and returns
// the mean fitness. Two models given the same seed meet the same courses, so their scores can be
// compared. Steps are added to agentSteps, not assigned, so the caller must start it at zero.
float EvaluateFitness(const TrainingSettings& settings, const std::shared_ptr<engine::ml::Model>& model, uint32_t seed,
                      long long* agentSteps) {
    std::vector<RolloutSettings> courses;
    const int careerRuns = std::max(1, settings.careerRuns);
    for (auto at = settings.levels.begin(); at != settings.levels.end(); ++at) {
        // A level listed again runs on seeds of its own: the list weighs the levels.
        const auto repeat = static_cast<int>(std::count(settings.levels.begin(), at, *at));
        // repeat counts the earlier entries with the same level. For levels 1, 1, 2 and two career
        // runs, the first 1 takes runs 0 and 1, the second runs 2 and 3, and level 2 runs 0 and 1.
        for (int run = repeat * careerRuns; run < (repeat + 1) * careerRuns; ++run) {
            courses.push_back(
                RolloutSettings{*at, -1, 2, settings.agentsPerRollout, settings.maxSeconds, 10.0f,
                                seed + static_cast<uint32_t>(*at) * 7919u + static_cast<uint32_t>(run) * 104729u});
        }
    }
    for (auto at = settings.raceVersions.begin(); at != settings.raceVersions.end(); ++at) {
        // A set listed again races windows and paced races on seeds of their own: the list weighs the sets.
        const int version = *at;
        const auto repeat = static_cast<int>(std::count(settings.raceVersions.begin(), at, version));
        const RaceSet set = RaceSetOf(version);
        // Each kind of race below mixes the seed with its own pair of multipliers and its own
        // factor on the version, to keep their seeds apart. An empty set is skipped, which also
        // protects the remainder by its window count.
        for (int k = repeat * settings.raceWindows; k < (repeat + 1) * settings.raceWindows && set.Windows() > 0; ++k) {
            const uint32_t raceSeed = seed * 2246822519u + static_cast<uint32_t>(version * 101 + k) * 3266489917u;
            const int window = static_cast<int>(raceSeed % static_cast<uint32_t>(set.Windows()));
            courses.push_back(
                RolloutSettings{0, window, version, RacesRules::OPPONENTS, settings.raceSeconds, 10.0f, raceSeed});
        }
        // Paced races belong to the Time objective alone, while the follow, solo and behind races
        // further down belong to Rewards alone; a count of zero switches off the loop.
        const int paced = settings.objective == Objective::Time ? settings.pacedRaces : 0;
        for (int k = repeat * paced; k < (repeat + 1) * paced && set.Windows() > 0; ++k) {
            courses.push_back(PacedRace(settings, version,
                                        seed * 3266489917u + static_cast<uint32_t>(version * 211 + k) * 2654435761u));
        }
        const int follow = settings.objective == Objective::Rewards ? settings.followRaces : 0;
        for (int k = repeat * follow; k < (repeat + 1) * follow && set.Windows() > 0; ++k) {
            courses.push_back(FollowRace(settings, version,
                                         seed * 2654435761u + static_cast<uint32_t>(version * 307 + k) * 2246822519u));
        }
        // With the mock player too, not following it: the lead over a player and the closeness to one vary as in a
        // race, and the non-following rewards ask for the finish all the same.
        const int solo = settings.objective == Objective::Rewards ? settings.soloMockRaces : 0;
        for (int k = repeat * solo; k < (repeat + 1) * solo && set.Windows() > 0; ++k) {
            RolloutSettings race =
                FollowRace(settings, version, seed * 40503u + static_cast<uint32_t>(version * 401 + k) * 3266489917u);
            race.following = false;
            courses.push_back(race);
        }
        const int behind = settings.objective == Objective::Rewards ? settings.behindRaces : 0;
        for (int k = repeat * behind; k < (repeat + 1) * behind && set.Windows() > 0; ++k) {
            const uint32_t raceSeed = seed * 3266489917u + static_cast<uint32_t>(version * 503 + k) * 40503u;
            RolloutSettings race{0,
                                 static_cast<int>(raceSeed % static_cast<uint32_t>(set.Windows())),
                                 version,
                                 RacesRules::OPPONENTS,
                                 settings.raceSeconds,
                                 10.0f,
                                 raceSeed};
            // Only the place of the course differs from a plain window race.
            race.courseZ = BEHIND_Z;
            courses.push_back(race);
        }
    }
    // Done once the list is complete, so career runs and plain windows are turned into training
    // episodes too.
    AsTrainingScene(settings, courses);
    float sum = 0.0f;
    for (const RolloutSettings& rollout : courses) {
        const RolloutResult result = RunRollout(rollout, model);
        sum += FitnessOf(settings, rollout, result);
        if (agentSteps != nullptr) {
            *agentSteps += result.agentSteps;
        }
    }
    return courses.empty() ? 0.0f : sum / static_cast<float>(courses.size());
}

// Scores a model on a course list that depends on neither the training seed nor the generation, so
// figures from different checkpoints and runs can be compared. Besides the mean fitness it counts
// finishes and stalls, separately for races and career runs.
HoldoutScore ScoreHoldout(const TrainingSettings& settings, const std::shared_ptr<engine::ml::Model>& model) {
    std::vector<RolloutSettings> courses;
    const int seeds = std::max(1, settings.holdoutSeeds);
    // Each level and race set once, however the training weighs them.
    const auto unique = [](std::vector<int> values) {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    };
    const std::vector<int> levels = unique(settings.levels);
    const std::vector<int> versions = unique(settings.raceVersions);
    // With k = 0 the offset is 0, so raising holdoutSeeds adds courses and leaves the first ones
    // as they were.
    for (int k = 0; k < seeds; ++k) {
        // The first seed of each course is the one a single-seed held-out set has always used.
        const uint32_t offset = static_cast<uint32_t>(k) * 15485863u;
        for (int level : levels) {
            courses.push_back(RolloutSettings{level, -1, 2, settings.agentsPerRollout, settings.maxSeconds, 10.0f,
                                              HOLDOUT_SEED + static_cast<uint32_t>(level) * 7919u + offset});
        }
        for (int version : versions) {
            for (int window = 0; window < RaceSetOf(version).Windows(); ++window) {
                courses.push_back(
                    RolloutSettings{0, window, version, RacesRules::OPPONENTS, settings.raceSeconds, 10.0f,
                                    HOLDOUT_SEED + static_cast<uint32_t>(version * 1000 + window) * 104729u + offset});
                if (settings.objective == Objective::Rewards && settings.followRaces > 0) {
                    RolloutSettings follow = FollowRace(
                        settings, version, HOLDOUT_SEED + static_cast<uint32_t>(version * 1000 + window) * 7u + offset);
                    // Replaces the window drawn from the seed, so that every window is followed
                    // once per held-out seed instead of some by chance twice and others not at
                    // all.
                    follow.raceWindow = window;
                    courses.push_back(follow);
                }
            }
        }
    }
    AsTrainingScene(settings, courses);
    // Per course: fitness, then per agent finished, seconds, stalled.
    const auto results = RunInWorkers(static_cast<int>(courses.size()), settings.workers, [&](int i) {
        const RolloutSettings& rollout = courses[static_cast<size_t>(i)];
        const RolloutResult result = RunRollout(rollout, model);
        std::vector<float> out{FitnessOf(settings, rollout, result)};
        // The finished share and stalls count the agents racing on their own, as the races' evaluation does.
        for (const AgentOutcome& a :
             rollout.withPlayer&& rollout.following ? std::vector<AgentOutcome>() : result.agents) {
            out.insert(out.end(), {a.finished ? 1.0f : 0.0f, a.finishSeconds, a.stalled ? 1.0f : 0.0f});
        }
        return out;
    });
    HoldoutScore score;
    float sum = 0.0f;
    for (size_t c = 0; c < courses.size(); ++c) {
        const std::vector<float>& r = results[c];
        sum += r[0];
        HoldoutScore::Tally& tally = courses[c].raceWindow >= 0 ? score.races : score.career;
        // Two agents give 7 values, read in threes from 1 and 4. A following race has only its
        // fitness, so the loop does not run: it counts in the mean but not in the tallies.
        for (size_t k = 1; k + 2 < r.size(); k += 3) {
            ++tally.runs;
            tally.stalls += r[k + 2] != 0.0f ? 1 : 0;
            // Seconds are added for finishers only, so the mean time is not affected by agents
            // that ran out of time.
            if (r[k] != 0.0f) {
                ++tally.finished;
                tally.seconds += r[k + 1];
            }
        }
    }
    score.fitness = courses.empty() ? 0.0f : sum / static_cast<float>(courses.size());
    return score;
}

// Without holdoutNoStalls every score passes. Otherwise a single stall fails it, in races or
// career, and so does too small a finished share in the races: with a minimum of 0.95, 39 of 40
// passes and 37 of 40 does not. With no race runs the share is not asked for.
bool CleanHoldout(const TrainingSettings& settings, const HoldoutScore& score) {
    return !settings.holdoutNoStalls ||
           (score.races.stalls == 0 && score.career.stalls == 0 &&
            (score.races.runs == 0 || score.races.Finished() >= settings.holdoutMinFinished));
}

float HoldoutFitness(const TrainingSettings& settings, const std::shared_ptr<engine::ml::Model>& model) {
    return ScoreHoldout(settings, model).fitness;
}

// Runs fn for each index from 0 to count - 1 and returns the results in index order, whichever
// worker made them. With several workers fn runs in forked children that see a copy of the
// caller's memory, so only the returned floats come back and side effects are lost. fn must return
// at least one value, as an empty result is taken as a failed job.
std::vector<std::vector<float>> RunInWorkers(int count, int workers, const std::function<std::vector<float>(int)>& fn) {
    std::vector<std::vector<float>> results(static_cast<size_t>(count));
    // There are never more workers than jobs. A single one runs in this process, without fork or
    // pipes.
    workers = std::clamp(workers, 1, std::max(1, count));
    if (workers == 1) {
        for (int i = 0; i < count; ++i) {
            results[static_cast<size_t>(i)] = fn(i);
        }
        return results;
    }
    // A child inherits text still waiting in the stdio buffers and could print it a second time,
    // so they are emptied before the fork.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<pid_t> children;
    std::vector<int> pipes;
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("RunInWorkers: pipe failed");
        }
        const pid_t pid = fork();
        if (pid < 0) {
            throw std::runtime_error("RunInWorkers: fork failed");
        }
        if (pid == 0) {
            close(fds[0]);
            // Jobs are dealt out in turn: with 7 jobs and 3 workers, the first takes 0, 3 and 6,
            // the second 1 and 4, the third 2 and 5.
            for (int i = w; i < count; i += workers) {
                const std::vector<float> values = fn(i);
                // Each result is sent as its index and length, then the values, so the parent can
                // place it without knowing how the jobs were dealt.
                const int32_t header[2] = {i, static_cast<int32_t>(values.size())};
                [[maybe_unused]] ssize_t n = write(fds[1], header, sizeof(header));
                n = write(fds[1], values.data(), values.size() * sizeof(float));
            }
            close(fds[1]);
            // Ends the child at once, without the parent's exit handlers or buffer flushes and
            // without returning into the caller's code.
            _exit(0);
        }
        // The parent must give up its copy of the write end, or its reads would never see the end
        // of the stream. Doing so before the next fork also keeps later children from holding this
        // pipe open.
        close(fds[1]);
        children.push_back(pid);
        pipes.push_back(fds[0]);
    }
    // A read from a pipe may return fewer bytes than asked for, so it goes on until the block is
    // complete. It returns false at the end of the stream or on an error.
    const auto readAll = [](int fd, void* data, size_t size) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = read(fd, bytes, size);
            if (n <= 0) {
                return false;
            }
            bytes += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    };
    bool ok = true;
    // The pipes are drained one after another. A later worker whose pipe fills up waits in its
    // write until its turn comes, so results are delayed but not lost.
    for (size_t w = 0; w < pipes.size(); ++w) {
        int32_t header[2];
        while (readAll(pipes[w], header, sizeof(header))) {
            // An index or length outside these bounds means the stream is out of step; it is
            // checked before it is used as a position or a size.
            if (header[0] < 0 || header[0] >= count || header[1] < 0 || header[1] > 1 << 20) {
                ok = false;
                break;
            }
            std::vector<float> values(static_cast<size_t>(header[1]));
            if (!readAll(pipes[w], values.data(), values.size() * sizeof(float))) {
                ok = false;
                break;
            }
            results[static_cast<size_t>(header[0])] = std::move(values);
        }
        close(pipes[w]);
    }
    // Waiting comes after the reading, since a child blocked on a full pipe would never exit.
    // Every child is waited for even after an error, so none is left behind as a zombie.
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Catches a job that never reported, for instance when its worker ended early and its stream
    // just stopped.
    for (const auto& r : results) {
        ok = ok && !r.empty();
    }
    if (!ok) {
        throw std::runtime_error("RunInWorkers: a worker failed");
    }
    return results;
}

DenseNetwork Train(const TrainingSettings& settings, std::vector<GenerationRecord>& curve) {
    // Candidates come in mirrored pairs, so the number must be even, and the rank formula divides
    // by population - 1.
    if (settings.population < 2 || settings.population % 2 != 0) {
        throw std::invalid_argument("population must be even and at least 2");
    }
    DenseNetwork network = MakePolicyNetwork(settings.hidden);
    const size_t count = network.ParameterCount();
    const std::filesystem::path dir = settings.stateDir;
    SavedState state;
    // With a state directory a matching state.bin wins over both the initial model and cloning,
    // which are used only for a fresh start.
    if (dir.empty() || !LoadState(dir, state, settings, count)) {
        network = settings.initialModel.empty() ? CloneScriptedFollower(settings) : LoadNetwork(settings, count);
        state = {};
        network.GetParameters(state.theta);
        // Gives best a valid value from the start, so even a run of zero generations has
        // parameters to return.
        state.best = state.theta;
    }
    if (!dir.empty()) {
        std::filesystem::create_directories(dir);
    }
    // The held-out rule: the parameters at generation 0 and after every holdoutEvery-th generation are scored on
    // the held-out courses; the highest score (the earliest on a tie) is handed back.
    // With holdoutNoStalls a checkpoint that stalls an agent on a held-out course or finishes too few of the races'
    // agents is not clean, and a clean one beats every one that is not. Each scored checkpoint is also kept as a model
    // file (holdout-G.vxnn) with its figures in holdout-detail.csv.
    HoldoutBest holdout;
    // Always scores state.theta, the current centre, so it must be called after the Adam step of
    // the generation it is named for.
    const auto scoreHoldout = [&](int generation) {
        DenseNetwork candidate = network;
        candidate.SetParameters(state.theta);
        const HoldoutScore score = ScoreHoldout(settings, MakeModel(candidate));
        const bool clean = CleanHoldout(settings, score);
        if (settings.progress) {
            std::fprintf(stderr,
                         "\nheld-out after generation %d: fitness %.4f, races %.1f%% %.2f s %d stalls, career "
                         "%.1f%% %.2f s %d stalls%s\n",
                         generation, score.fitness, 100.0f * score.races.Finished(), score.races.MeanSeconds(),
                         score.races.stalls, 100.0f * score.career.Finished(), score.career.MeanSeconds(),
                         score.career.stalls, clean ? "" : " (not clean)");
        }
        // Cleanness is compared first, fitness only between equals. A clean 0.6 replaces an
        // unclean 0.9, and an unclean 0.95 later does not win it back. The strict comparison keeps
        // the earlier checkpoint on a tie.
        if ((clean && !holdout.clean) || (clean == holdout.clean && score.fitness > holdout.fitness)) {
            holdout = {generation, score.fitness, clean, state.theta};
        }
        if (!dir.empty()) {
            SaveHoldout(dir, holdout);
            std::ofstream(dir / "holdout.csv", std::ios::app) << generation << ',' << score.fitness << '\n';
            // Has to be asked before the stream below is opened, because opening in append mode
            // creates the file and the header would then never be written.
            const bool fresh = !std::filesystem::exists(dir / "holdout-detail.csv");
            std::ofstream detail(dir / "holdout-detail.csv", std::ios::app);
            if (fresh) {
                detail << "generation,fitness,races_finished,races_seconds,races_stalls,career_finished,"
                          "career_seconds,career_stalls\n";
            }
            detail << generation << ',' << score.fitness << ',' << score.races.Finished() << ','
                   << score.races.MeanSeconds() << ',' << score.races.stalls << ',' << score.career.Finished() << ','
                   << score.career.MeanSeconds() << ',' << score.career.stalls << '\n';
            const auto bytes = engine::ml::WriteModel(*MakeModel(candidate));
            WriteFile(dir / ("holdout-" + std::to_string(generation) + ".vxnn"),
                      std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    };
    // If a held-out best is on file it is taken over and nothing is scored here. Otherwise the old
    // tables are removed, as they belong to another run, and the current parameters are scored
    // first, so there is a best even if no generation follows.
    if (settings.holdoutEvery > 0 && (dir.empty() || !LoadHoldout(dir, holdout, count))) {
        if (!dir.empty()) {
            std::filesystem::remove(dir / "holdout.csv");
            std::filesystem::remove(dir / "holdout-detail.csv");
        }
        scoreHoldout(state.generation);
    }
    const auto ignored = IgnoredWeightIndices(network, settings.objective == Objective::Rewards);
    const int pairs = settings.population / 2;
    const auto started = std::chrono::steady_clock::now();
    const int firstGeneration = state.generation;
    for (int g = state.generation; g < settings.generations; ++g) {
        const auto generationStart = std::chrono::steady_clock::now();
        // Seeded from the settings' seed and the generation number alone, so a resumed run draws
        // the same noise for a generation as an unbroken one would.
        std::mt19937 rng(settings.seed * 1000003u + static_cast<uint32_t>(g));
        std::normal_distribution<float> normal(0.0f, 1.0f);
        std::vector<std::vector<float>> noise(static_cast<size_t>(pairs), std::vector<float>(count));
        for (auto& eps : noise) {
            for (float& e : eps) {
                e = normal(rng);
            }
            // Without noise these weights are the same in all candidates and get no gradient. They
            // are cleared after the drawing, so the other weights' noise does not depend on the
            // mask.
            for (size_t index : ignored) {
                eps[index] = 0.0f;
            }
        }
        // Candidates 2k and 2k + 1 are theta + and - sigma x noise k; the last job scores the current theta.
        const uint32_t seed = settings.seed + static_cast<uint32_t>(g) * 131u;
        const auto results = RunInWorkers(settings.population + 1, settings.workers, [&](int i) {
            std::vector<float> theta = state.theta;
            if (i < settings.population) {
                // Candidates 6 and 7 both use noise 3, one added and one subtracted.
                const float sign = i % 2 == 0 ? 1.0f : -1.0f;
                const auto& eps = noise[static_cast<size_t>(i / 2)];
                for (size_t p = 0; p < count; ++p) {
                    theta[p] += sign * settings.sigma * eps[p];
                }
            }
            DenseNetwork candidate = network;
            candidate.SetParameters(theta);
            long long steps = 0;
            const float fitness = EvaluateFitness(settings, MakeModel(candidate), seed, &steps);
            return std::vector<float>{fitness, static_cast<float>(steps)};
        });
        GenerationRecord record;
        record.generation = g + 1;
        std::vector<float> fitness(static_cast<size_t>(settings.population));
        for (int i = 0; i < settings.population; ++i) {
            fitness[static_cast<size_t>(i)] = results[static_cast<size_t>(i)][0];
        }
        for (const auto& r : results) {
            record.agentSteps += static_cast<long long>(r[1]);
        }
        // The last job ran without noise, so this is the score of theta as it stands before this
        // generation's step.
        const float centre = results.back()[0];
        // Must come before the Adam step, as the score belongs to the parameters that were just
        // run and not to the updated ones.
        if (centre > state.bestFitness) {
            state.bestFitness = centre;
            state.best = state.theta;
        }
        // Centred ranks in [-0.5, 0.5], so the step does not depend on the fitness scale.
        std::vector<size_t> order(fitness.size());
        std::iota(order.begin(), order.end(), 0);
        // Equal scores are ordered by index, which makes the result the same on every run.
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return fitness[a] < fitness[b] || (fitness[a] == fitness[b] && a < b); });
        std::vector<float> rank(fitness.size());
        for (size_t r = 0; r < order.size(); ++r) {
            // Fitness 3, 1, 4, 1 gives ranks of about 0.17, -0.5, 0.5 and -0.17. One outlier
            // therefore weighs no more than any other first place.
            rank[order[r]] = static_cast<float>(r) / static_cast<float>(order.size() - 1) - 0.5f;
        }
        std::vector<float> gradient(count, 0.0f);
        for (int k = 0; k < pairs; ++k) {
            // The difference within a pair tells which direction along its noise did better: in
            // the example above the first pair gets 0.17 + 0.5 = 0.67, so the step leans towards
            // plus noise 0. Equally ranked neighbours add little.
            const float weight = rank[static_cast<size_t>(2 * k)] - rank[static_cast<size_t>(2 * k + 1)];
            const auto& eps = noise[static_cast<size_t>(k)];
            for (size_t p = 0; p < count; ++p) {
                gradient[p] += weight * eps[p];
            }
        }
        for (float& v : gradient) {
            v /= static_cast<float>(settings.population) * settings.sigma;
        }
        // The gradient points towards higher fitness and Adam adds its step, so this is ascent and
        // needs no change of sign.
        state.adam.Step(state.theta, gradient, settings.learningRate);
        // An initial model may have values in these weights that the missing gradient would leave
        // in place, so they are set to zero here.
        for (size_t index : ignored) {
            state.theta[index] = 0.0f;
        }
        record.meanFitness = std::accumulate(fitness.begin(), fitness.end(), 0.0f) / static_cast<float>(fitness.size());
        record.bestFitness = *std::max_element(fitness.begin(), fitness.end());
        record.centreFitness = centre;
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - generationStart).count();
        state.curve.push_back(record);
        // Set before saving, because a resumed run starts its loop at this number; saving the old
        // one would repeat the generation on parameters that were already updated.
        state.generation = g + 1;
        if (!dir.empty()) {
            SaveState(dir, state, settings);
            WriteCurve(dir, state.curve);
        }
        if (settings.holdoutEvery > 0 && state.generation % settings.holdoutEvery == 0) {
            scoreHoldout(state.generation);
        }
        if (settings.progress) {
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Only the generations of this run count for the estimate. Resumed at 20 and now at 25
            // after 60 s, it takes 12 s each and shows 15 minutes for the 75 left to 100.
            const int done = g + 1 - firstGeneration;
            ProgressBar(g + 1, settings.generations, record, elapsed / done * (settings.generations - g - 1));
        }
    }
    if (settings.progress) {
        std::fprintf(stderr, "\n");
    }
    curve = state.curve;
    if (settings.holdoutEvery > 0) {
        if (settings.progress) {
            std::fprintf(stderr, "held-out best: generation %d, fitness %.4f\n", holdout.generation, holdout.fitness);
        }
        // With the held-out rule on, its best checkpoint is returned and keepLast has no effect.
        network.SetParameters(holdout.theta);
        return network;
    }
    // Without that rule the choice is between the final centre and the centre with the highest
    // training score.
    network.SetParameters(settings.keepLast ? state.theta : state.best);
    return network;
}

} // namespace Vexa::Train
