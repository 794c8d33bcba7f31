#include "tools/bake/CourseGenerator.h"

#include "tools/bake/LevelDesigner.h"

#include "core/EconomySettings.h"
#include "geometry/LevelController.h"
#include "geometry/LevelItem.h"
#include "level/ResourceHandler.h"

#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>

namespace Vexa {

namespace {

using Ground = LevelDesigner::Ground;

// Numbers of theme templates the levels can name ("LevelTheme_01" .. "LevelTheme_06").
constexpr int THEME_COUNT = 6;
// Career levels per world of the economy's world order: 84 levels over its ten worlds.
constexpr int LEVELS_PER_WORLD = 9;
// Hand-made career levels end here; the generated ones start their curve after it.
constexpr int LAST_HAND_MADE_LEVEL = 12;
// Narrowest and widest track a recipe may ask for, metres.
constexpr float MIN_WIDTH = 3.0f;
constexpr float MAX_WIDTH = 14.0f;
// Width of the races' race segments, where one joins the next, metres.
constexpr float RACE_SEGMENT_WIDTH = 8.0f;
// Longest step between two camera path points of a sound course, metres (a piece's quarter, or a jump).
constexpr float MAX_CAMERA_STEP = 10.0f;
// Camera points (four a piece) between two stretches of track before they count as different stretches.
constexpr size_t NEIGHBOUR_POINTS = 12;
// Height between two stretches of track above which they pass over each other freely, metres.
constexpr float CLEAR_HEIGHT = 5.0f;

// SplitMix64: a small generator whose sequence is fixed by the seed on every platform (the standard library's
// distributions are not), so that a recipe gives the same level everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    /// Uniform in [low, high), rounded to a step so that the sources hold tidy numbers.
    float Range(float low, float high, float step = 0.5f) {
        return std::round((low + (high - low) * Unit()) / step) * step;
    }
    int Int(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }
    bool Chance(float p) { return Unit() < p; }
    float Sign() { return Chance(0.5f) ? 1.0f : -1.0f; }

private:
    std::uint64_t state;
};

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

constexpr const char* OBSTACLE_NAMES[] = {
    "SpeedBump",       "Hammer",         "PushBox",           "SmallBoxes",     "Conveyor",
    "Roadblock",       "MovingPlatform", "BalancePlatform",   "PushBall",       "Trampoline",
    "ObjectSpawner",   "HingePlatform",  "SkinableBox",       "SkinableCrate",  "SkinableWall",
    "SkinableBarrier", "SkinableHammer", "SkinablePropeller", "SkinableSlider", "SkinableSpike",
};
static_assert(std::size(OBSTACLE_NAMES) == OBSTACLE_KINDS);

enum class Beat { Rest, Bend, Descent, Climb, Narrowing, Drop, Pipe, Slippery, Fading, SetPiece };

bool IsHard(Beat beat) {
    return beat == Beat::Drop || beat == Beat::Slippery || beat == Beat::Fading || beat == Beat::SetPiece;
}

// Lays one course: the track beat by beat, then the obstacles on the pieces the set pieces laid.
class CourseBuilder {
public:
    CourseBuilder(const CourseRecipe& recipe, LevelDesigner& designer)
        : recipe(recipe), d(designer), dice(recipe.seed), difficulty(std::clamp(recipe.difficulty, 0.0f, 1.0f)),
          baseWidth(StartWidth(recipe)), kinds(ObstacleKindsAt(difficulty)) {}

    void Build() {
        if (auto* controller = d.Root().GetComponent<LevelController>()) {
            controller->levelTheme = recipe.theme;
            if (recipe.bananas || recipe.bananaField) {
                controller->collectableGroupsTypes.resize(LevelController::GROUP_COUNT, CollectableTypes::coin);
                controller->collectableGroupsTypes[1] = CollectableTypes::banana;
            }
        }
        if (recipe.bonus) {
            d.appearance = recipe.theme % 2 == 0 ? TerrainAppearance::BonusNew : TerrainAppearance::Bonus;
        }
        travelled = FIRST_LENGTH;
        startHeight = d.EndOfTrack().position.y;
        if (recipe.startSpawnpoint) {
            Spawnpoint(0.5f);
        }
        PlanKeys();
        mustPlace.assign(recipe.obstacles.begin(), recipe.obstacles.end());
        Beat previous = Beat::Rest;
        Beat beforePrevious = Beat::Rest;
        int beats = 0;
        while (travelled < recipe.length) {
            const Beat beat = beats == 0 ? Beat::Rest : Choose(previous, beforePrevious);
            Lay(beat);
            if (beats == 0 && recipe.worldGate) {
                d.WorldGate(0.5f);
            }
            beforePrevious = previous;
            previous = beat;
            ++beats;
            if (IsHard(beat)) {
                // A rest after every hard beat.
                Lay(Beat::Rest);
                beforePrevious = previous;
                previous = Beat::Rest;
            }
        }
        while (!mustPlace.empty()) {
            LaySetPiece();
            Lay(Beat::Rest);
        }
        if (recipe.bananas) {
            LayBananas();
        }
        if (recipe.bonusPortal) {
            d.Straight(12.0f);
            d.BonusPortal(0.5f);
        }
        if (recipe.segment) {
            LevelOut();
        }
        if (d.width < baseWidth) {
            d.Narrow(baseWidth);
        }
        const float endWidth = EndWidth();
        if (std::fabs(d.width - endWidth) > 0.01f) {
            d.Narrow(endWidth);
        }
        // A career level's finish stretch lies level across: a skip from its last spawnpoint puts the ball just
        // before the finish point, where it must stay without a touch. (The side modes' templates keep their
        // recorded runs.)
        if (!recipe.segment && !recipe.roulette && !recipe.name.empty() &&
            std::isdigit(static_cast<unsigned char>(recipe.name[0])) != 0) {
            d.Unroll(UNROLL_LENGTH);
        }
        d.Straight(14.0f);
        Coins(4, 0.2f, 0.6f);
        PlaceRemainingKeys();
        if (recipe.roulette) {
            d.Roulette();
        } else if (recipe.segment) {
            // The run-out past the finish point, a little lower than the track, so that the next segment's first
            // piece lies over it (a last segment keeps it under its finish gate).
            d.Gap(0.0f, -RUN_OUT_DROP);
            d.Straight(RUN_OUT);
            d.Finish(false, RUN_OUT_DROP);
        } else {
            d.Finish();
        }
        PlaceObstacles(d, placements);
    }

    /// Track width at the start: the recipe's, else a bonus course's broad one, else the difficulty's.
    static float StartWidth(const CourseRecipe& recipe) {
        if (recipe.width > 0.0f) {
            return recipe.width;
        }
        return recipe.bonus ? 7.0f : Lerp(6.0f, 4.0f, std::clamp(recipe.difficulty, 0.0f, 1.0f));
    }

    static constexpr float FIRST_LENGTH = 12.0f;
    /// Chance that a set piece shows the newest kind the difficulty has brought in.
    static constexpr float NEWEST_KIND_CHANCE = 0.45f;
    /// Chance, times the difficulty, of a prop by the edge of a rest.
    static constexpr float SIDE_PROP_CHANCE = 0.8f;
    /// Narrowest track under slippery ground, metres (a little wider than the hand-made icy stretches).
    static constexpr float SLIPPERY_WIDTH = 5.5f;
    /// Widest track through a finish gate, metres: the gate's trigger is 4.6 m across.
    static constexpr float GATE_WIDTH = 5.0f;
    /// A segment's stretch past its finish point, metres, and how much lower it lies than the track.
    static constexpr float RUN_OUT = 6.0f;
    static constexpr float RUN_OUT_DROP = 0.03f;
    /// Length of the straight that takes a tilted track back to level before the finish stretch, metres.
    static constexpr float UNROLL_LENGTH = 6.0f;
    /// Sharpest turn a segment's track takes away from its start's heading, degrees.
    static constexpr float SEGMENT_MAX_HEADING = 50.0f;

private:
    // Track width at the end: the recipe's, else the start's; a course that ends in a finish gate narrows to the
    // gate.
    float EndWidth() const {
        if (recipe.endWidth > 0.0f) {
            return recipe.endWidth;
        }
        if (recipe.segment || recipe.roulette) {
            return baseWidth;
        }
        return d.width > GATE_WIDTH + 1.0f ? GATE_WIDTH : d.width;
    }

    // Heading of the track's end against the start's (positive turned right), degrees, and its height over the
    // start's, metres.
    float Heading() {
        const LevelDesigner::End end = d.EndOfTrack();
        return std::atan2(end.ahead.x, end.ahead.z) * 57.29578f;
    }
    float Height() { return d.EndOfTrack().position.y - startHeight; }

    // A segment's end: bends back to the start's heading (and, should it have strayed, slopes back to its height).
    void LevelOut() {
        // A few pieces at most; what is left over shows in the course's check.
        constexpr int MOST_PIECES = 6;
        for (int i = 0; i < MOST_PIECES && std::fabs(Heading()) > 0.5f; ++i) {
            d.Curve(std::clamp(-Heading(), -60.0f, 60.0f), 14.0f);
        }
        for (int i = 0; i < MOST_PIECES && std::fabs(Height()) > 0.02f; ++i) {
            d.Straight(12.0f, std::clamp(-Height(), -1.0f, 1.0f));
        }
    }

    // The beat after the two before: hard beats grow likelier with the difficulty and through the course (the
    // hardest in its last third); never the same beat three times running, never two hard beats in a row.
    Beat Choose(Beat previous, Beat beforePrevious) {
        const float progress = travelled / recipe.length;
        const float hard = recipe.bonus ? 0.1f : Lerp(0.35f, 0.6f, difficulty) * (progress > 0.66f ? 1.3f : 1.0f);
        for (int attempt = 0; attempt < 16; ++attempt) {
            Beat beat;
            if (!IsHard(previous) && dice.Chance(hard)) {
                const float r = dice.Unit();
                if (recipe.bonus) {
                    beat = Beat::SetPiece;
                } else if (r < 0.55f) {
                    beat = Beat::SetPiece;
                } else if (r < 0.7f && difficulty > 0.15f) {
                    beat = Beat::Drop;
                } else if (r < 0.85f) {
                    beat = Beat::Slippery;
                } else {
                    beat = Beat::Fading;
                }
            } else {
                // Bends are the commonest calm beat: a course that winds reads as a course.
                static constexpr Beat CALM[] = {Beat::Rest,    Beat::Bend,      Beat::Bend, Beat::Bend, Beat::Bend,
                                                Beat::Descent, Beat::Narrowing, Beat::Pipe, Beat::Climb};
                beat = CALM[dice.Int(0, static_cast<int>(std::size(CALM)) - 1)];
                if (recipe.bonus && (beat == Beat::Narrowing || beat == Beat::Climb)) {
                    beat = Beat::Bend;
                }
            }
            if (!(beat == previous && beat == beforePrevious)) {
                return beat;
            }
        }
        return Beat::Rest;
    }

    // Coins on the safe line early in the career; later they lean towards the edges (risk for reward).
    void Coins(int count, float from, float to) {
        const CollectableGroups group = recipe.bananaField ? CollectableGroups::Group1 : CollectableGroups::Group0;
        if (recipe.bonus) {
            d.Coins(count + 2, from, to, 0.3f, group);
            d.Coins(count + 2, from, to, 0.7f, group);
            d.Coins(count, from, to, 0.5f, group);
            return;
        }
        const float lean = difficulty > 0.4f && dice.Chance(0.5f) ? dice.Sign() * Lerp(0.0f, 0.25f, difficulty) : 0.0f;
        d.Coins(count, from, to, std::round((0.5f + lean) * 20.0f) / 20.0f, group);
        if (recipe.bananaField) {
            // A field of bananas: rows by both edges too, so that the ghosts leave some for the player.
            d.Coins(count - 1, from, to, 0.2f, group);
            d.Coins(count - 1, from, to, 0.8f, group);
        }
    }

    // A straight of a length drawn from the range with three coins from the fraction on to 0.8; the course
    // counts it and the metres laid before it in the beat.
    void CoinStraight(float shortest, float longest, float coinsFrom, float before) {
        const float length = dice.Range(shortest, longest);
        d.Straight(length);
        Coins(3, coinsFrom, 0.8f);
        Advance(length + before);
    }

    // A run-up of the length with a spawnpoint at the fraction along it, then a stretch of the ground, its length
    // drawn from the range, with three coins; the course counts the stretch and the metres before it.
    void GroundStretch(Ground ground, float runUp, float spawnAlong, float shortest, float longest, float before) {
        d.Straight(runUp);
        Spawnpoint(spawnAlong);
        const float length = dice.Range(shortest, longest);
        d.Straight(length, 0.0f, ground);
        Coins(3, 0.3f, 0.7f);
        Advance(length + before);
    }

    void Spawnpoint(float along) { d.Spawnpoint(along); }

    void Lay(Beat beat) {
        switch (beat) {
        case Beat::Rest: {
            if (d.width < baseWidth - 0.5f && dice.Chance(0.5f)) {
                d.Narrow(baseWidth);
            }
            const float length = dice.Range(10.0f, 14.0f);
            LevelItem* piece = d.Straight(length);
            Coins(4, 0.2f, 0.8f);
            Advance(length);
            MaybeKey();
            MaybeSideProp(piece);
            return;
        }
        case Beat::Bend: {
            float angle = dice.Range(Lerp(40.0f, 60.0f, difficulty), Lerp(70.0f, 90.0f, difficulty), 5.0f);
            const float radius = dice.Range(Lerp(14.0f, 11.0f, difficulty), Lerp(16.0f, 13.0f, difficulty));
            // Bends alternate more often than not, so the course does not curl back onto itself.
            turn = dice.Chance(0.7f) ? -turn : turn;
            if (recipe.segment) {
                // A segment turns back towards its start's heading and never far from it.
                const float heading = Heading();
                if (std::fabs(heading) > 1.0f) {
                    turn = heading > 0.0f ? -1.0f : 1.0f;
                }
                angle = std::min(angle, SEGMENT_MAX_HEADING + turn * -heading);
            }
            // A segment stays level: a piece anchored on a sloping one carries its slope on.
            const float rise = dice.Chance(0.3f) && !recipe.segment ? -1.0f : 0.0f;
            d.Curve(turn * angle, radius, rise);
            Coins(3, 0.2f, 0.8f);
            Advance(radius * angle * 0.01745f);
            return;
        }
        case Beat::Descent: {
            if (recipe.segment) {
                Lay(Beat::Rest);
                return;
            }
            const float length = dice.Range(14.0f, 18.0f);
            d.Straight(length, -dice.Range(1.5f, Lerp(2.5f, 4.0f, difficulty)));
            Coins(4, 0.2f, 0.9f);
            Spawnpoint(0.95f);
            Advance(length);
            return;
        }
        case Beat::Climb: {
            if (recipe.segment) {
                Lay(Beat::Rest);
                return;
            }
            const float length = dice.Range(12.0f, 16.0f);
            d.Straight(length, 1.0f);
            Coins(3, 0.3f, 0.8f);
            Advance(length);
            return;
        }
        case Beat::Narrowing: {
            const float narrowest = recipe.bonus ? 6.0f : Lerp(4.5f, 3.0f, difficulty);
            const float width = std::max(narrowest, d.width - dice.Range(0.5f, 1.5f));
            if (width < d.width) {
                d.Narrow(width);
            }
            CoinStraight(10.0f, 14.0f, 0.2f, 2.0f);
            return;
        }
        case Beat::Drop: {
            if (recipe.segment) {
                Lay(Beat::Fading);
                return;
            }
            d.Straight(8.0f);
            Spawnpoint(0.6f);
            d.Gap(dice.Range(1.0f, Lerp(1.0f, 1.4f, difficulty), 0.1f), -1.5f);
            CoinStraight(12.0f, 16.0f, 0.3f, 9.0f);
            return;
        }
        case Beat::Pipe: {
            const float length = dice.Range(14.0f, 18.0f);
            d.Pipe(length, recipe.segment ? 0.0f : -2.0f);
            Advance(length);
            return;
        }
        case Beat::Slippery:
            // Ice is short and crossed on a broad track, from a standing start at the spawnpoint.
            if (d.width < SLIPPERY_WIDTH) {
                d.Narrow(SLIPPERY_WIDTH);
            }
            GroundStretch(Ground::Slippery, 8.0f, 0.6f, 10.0f, 12.0f, 10.0f);
            return;
        case Beat::Fading:
            // Fading ground drops soon after the ball touches it: the spawnpoint leaves a 9 m run-up so that a
            // ball put back there crosses at speed, and the stretch stays short.
            GroundStretch(Ground::Temporary, 12.0f, 0.25f, 8.0f, 12.0f, 12.0f);
            return;
        case Beat::SetPiece:
            LaySetPiece();
            return;
        }
    }

    // A straight with one or two obstacles of a kind; a kind the course has not placed yet comes alone.
    void LaySetPiece() {
        if (!recipe.bonus) {
            d.Straight(8.0f);
            Spawnpoint(0.6f);
            Advance(8.0f);
        }
        const float length = dice.Range(14.0f, 18.0f);
        LevelItem* piece = d.Straight(length);
        Advance(length);
        const Obstacle kind = PickKind();
        const bool seen = std::find(placed.begin(), placed.end(), kind) != placed.end();
        placed.push_back(kind);
        const int count = recipe.bonus || !seen ? 1 : (dice.Chance(Lerp(0.2f, 0.7f, difficulty)) ? 2 : 1);
        const char* pieceName = Name(piece);
        for (int i = 0; i < count; ++i) {
            const float along = count == 1 ? 0.5f : (i == 0 ? 0.3f : 0.75f);
            placements.push_back(Placement(kind, pieceName, along, i));
        }
        if (recipe.bonus) {
            Coins(4, 0.1f, 0.9f);
        }
    }

    // The newest kind the course's difficulty has brought in often, so that each gets its levels; else any.
    Obstacle PickKind() {
        if (!mustPlace.empty()) {
            const Obstacle kind = mustPlace.front();
            mustPlace.pop_front();
            return kind;
        }
        if (dice.Chance(NEWEST_KIND_CHANCE)) {
            return kinds.back();
        }
        return kinds[static_cast<size_t>(dice.Int(0, static_cast<int>(kinds.size()) - 1))];
    }

    // One of the kinds that stand by the edge, beside a rest on harder courses.
    void MaybeSideProp(LevelItem* piece) {
        static constexpr Obstacle SIDE_KINDS[] = {
            Obstacle::SkinableWall,      Obstacle::SkinableBox,   Obstacle::SkinableCrate,  Obstacle::SkinableBarrier,
            Obstacle::SkinablePropeller, Obstacle::SkinableSpike, Obstacle::SkinableSlider, Obstacle::Trampoline};
        if (recipe.bonus || !dice.Chance(difficulty * SIDE_PROP_CHANCE)) {
            return;
        }
        std::vector<Obstacle> open;
        for (Obstacle kind : SIDE_KINDS) {
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
                open.push_back(kind);
            }
        }
        if (!open.empty()) {
            const Obstacle kind = open[static_cast<size_t>(dice.Int(0, static_cast<int>(open.size()) - 1))];
            placements.push_back(Placement(kind, Name(piece), dice.Range(0.3f, 0.7f, 0.05f), dice.Int(0, 1)));
        }
    }

    ObstaclePlacement Placement(Obstacle kind, const char* piece, float along, int index) {
        ObstaclePlacement o{.kind = kind, .piece = piece, .along = along};
        const float side = index % 2 == 0 ? 0.15f : 0.85f;
        const float edge = index % 2 == 0 ? 0.06f : 0.94f;
        switch (kind) {
        case Obstacle::SpeedBump:
            o.length = std::min(4.0f, d.width - 0.5f);
            break;
        case Obstacle::Hammer:
            o.across = d.width < 4.0f ? 0.0f : 0.15f;
            o.angle = dice.Range(35.0f, Lerp(40.0f, 45.0f, difficulty), 5.0f);
            o.duration = dice.Range(Lerp(1.6f, 1.2f, difficulty), 1.6f, 0.1f);
            o.startT = index % 2 == 0 ? 0.0f : 1.0f;
            break;
        case Obstacle::PushBox:
            o.across = index % 2 == 0 ? 0.3f : 0.7f;
            o.size = 1.0f;
            break;
        case Obstacle::SmallBoxes:
            o.across = 0.2f;
            o.size = 2.0f;
            break;
        case Obstacle::Conveyor:
            o.length = 6.0f;
            o.width = std::max(2.5f, d.width - 1.5f);
            o.speed = dice.Range(2.0f, Lerp(3.0f, 4.0f, difficulty));
            break;
        case Obstacle::Roadblock:
            // By the edge, clear of the metre either side of the centre line a rolling ball wanders over.
            o.across = edge;
            o.size = std::min(1.4f, d.width * 0.25f);
            break;
        case Obstacle::MovingPlatform:
            o.across = 0.15f;
            o.size = 2.5f;
            o.length = 3.0f;
            o.duration = dice.Range(Lerp(1.6f, 1.3f, difficulty), 1.6f, 0.1f);
            break;
        case Obstacle::BalancePlatform:
            o.length = 8.0f;
            o.width = std::min(4.0f, d.width - 1.0f);
            o.angle = 4.0f;
            break;
        case Obstacle::PushBall:
            o.across = index % 2 == 0 ? 0.25f : 0.75f;
            o.size = 1.0f;
            break;
        case Obstacle::Trampoline:
            o.across = edge;
            o.size = 1.2f;
            o.speed = 8.0f;
            break;
        case Obstacle::ObjectSpawner:
            o.across = edge;
            o.size = 0.6f;
            o.duration = dice.Range(2.5f, 4.0f);
            o.startT = dice.Unit();
            break;
        case Obstacle::HingePlatform:
            o.across = side < 0.5f ? 0.0f : 1.0f;
            // The plank lies flat along the edge (a quarter turn from standing), tipping under a ball that rolls
            // onto it.
            o.width = 1.0f;
            o.length = 2.0f;
            o.angle = 90.0f;
            break;
        case Obstacle::SkinableBox:
        case Obstacle::SkinableCrate:
            o.across = edge;
            o.size = 0.8f;
            // Every prop of a kind shows the level's skin; the draw each prop's own skin once took stays, so the
            // course's later draws (and its layout) are as they were.
            (void)dice.Int(1, 3);
            o.skin = CourseSkin(recipe, kind);
            break;
        case Obstacle::SkinableWall:
            o.across = edge;
            o.size = 1.5f;
            (void)dice.Int(1, 4);
            o.skin = CourseSkin(recipe, kind);
            break;
        case Obstacle::SkinableBarrier:
        case Obstacle::SkinableHammer:
        case Obstacle::SkinablePropeller:
            o.across = side < 0.5f ? 0.0f : 1.0f;
            o.length = 1.2f;
            o.angle = dice.Range(30.0f, 60.0f, 5.0f);
            o.duration = dice.Range(1.2f, 2.0f, 0.1f);
            (void)dice.Int(1, kind == Obstacle::SkinableBarrier ? 2 : 3);
            o.skin = CourseSkin(recipe, kind);
            break;
        case Obstacle::SkinableSlider:
        case Obstacle::SkinableSpike:
            o.across = edge;
            o.size = 0.6f;
            o.length = 0.6f;
            o.duration = dice.Range(1.0f, 1.6f, 0.1f);
            (void)dice.Int(1, kind == Obstacle::SkinableSlider ? 3 : 2);
            o.skin = CourseSkin(recipe, kind);
            break;
        }
        return o;
    }

    // A banana run in collectable group 1 on an open, broad stretch.
    void LayBananas() {
        if (d.width < baseWidth) {
            d.Narrow(baseWidth);
        }
        d.Straight(16.0f);
        for (float across : {0.3f, 0.5f, 0.7f}) {
            d.Coins(5, 0.1f, 0.9f, across, CollectableGroups::Group1);
        }
    }

    // Keys sit where the level's difficulty says: late in the course on harder levels.
    void PlanKeys() {
        const float from = Lerp(0.3f, 0.6f, difficulty);
        for (int i = 0; i < recipe.keys; ++i) {
            keyAt.push_back(recipe.length *
                            (from + (0.95f - from) * static_cast<float>(i + 1) / static_cast<float>(recipe.keys + 1)));
        }
    }
    void MaybeKey() {
        if (!keyAt.empty() && travelled >= keyAt.front()) {
            d.Key(keysPlaced++, 0.6f, dice.Chance(0.5f) ? 0.3f : 0.7f);
            keyAt.pop_front();
        }
    }
    void PlaceRemainingKeys() {
        for (float along = 0.8f; !keyAt.empty(); along -= 0.15f) {
            d.Key(keysPlaced++, along, 0.35f);
            keyAt.pop_front();
        }
    }

    void Advance(float metres) { travelled += metres; }

    // The piece's name outlives the placements that point at it.
    const char* Name(LevelItem* piece) {
        names.push_back(piece->GetGameObject()->GetName());
        return names.back().c_str();
    }

    const CourseRecipe& recipe;
    LevelDesigner& d;
    Dice dice;
    float difficulty;
    float baseWidth;
    std::vector<Obstacle> kinds;
    std::vector<Obstacle> placed;
    std::vector<ObstaclePlacement> placements;
    std::deque<std::string> names;
    std::deque<float> keyAt;
    std::deque<Obstacle> mustPlace;
    float travelled = 0.0f;
    float startHeight = 0.0f;
    float turn = 1.0f;
    int keysPlaced = 0; ///< A level's keys carry the difficulties 0, 1 ... once each.
};

template <class T> bool ReadField(const nlohmann::json& json, const char* key, T& out, std::string& errors) {
    if (!json.contains(key)) {
        return true;
    }
    try {
        out = json.at(key).get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        errors += std::string("\"") + key + "\" has the wrong type; ";
        return false;
    }
}

} // namespace

int CourseSkin(const CourseRecipe& recipe, Obstacle kind) {
    const int id = ResourceHandler::ExtractLevelID(recipe.name);
    const int progress = id >= 0 ? id : static_cast<int>(recipe.seed % 1000u);
    switch (kind) {
    case Obstacle::SkinableBox:
        return static_cast<int>(EconomySettings::GetSkinBox(progress));
    case Obstacle::SkinableCrate:
        return static_cast<int>(EconomySettings::GetSkinCrate(progress));
    case Obstacle::SkinableWall:
        return static_cast<int>(EconomySettings::GetSkinWall(progress));
    case Obstacle::SkinableBarrier:
        return static_cast<int>(EconomySettings::GetSkinBarrier(progress));
    case Obstacle::SkinableHammer:
        return static_cast<int>(EconomySettings::GetSkinHammer(progress));
    case Obstacle::SkinablePropeller:
        return static_cast<int>(EconomySettings::GetSkinPropeller(progress));
    case Obstacle::SkinableSlider:
        return static_cast<int>(EconomySettings::GetSkinSlider(progress));
    case Obstacle::SkinableSpike:
        return static_cast<int>(EconomySettings::GetSkinSpike(progress));
    default:
        return 0;
    }
}

const char* ObstacleName(Obstacle kind) {
    return OBSTACLE_NAMES[static_cast<size_t>(kind)];
}

std::vector<Obstacle> ObstacleKindsAt(float difficulty) {
    // The order the career brings the kinds in, and the difficulty each arrives at.
    static constexpr std::pair<Obstacle, float> ARRIVALS[] = {
        {Obstacle::SpeedBump, 0.0f},
        {Obstacle::Hammer, 0.0f},
        {Obstacle::Roadblock, 0.05f},
        {Obstacle::PushBox, 0.15f},
        {Obstacle::Conveyor, 0.25f},
        {Obstacle::SmallBoxes, 0.3f},
        {Obstacle::MovingPlatform, 0.4f},
        {Obstacle::BalancePlatform, 0.5f},
        // The later kinds stand by the edges, off the line a careful player takes.
        {Obstacle::SkinableWall, 0.0f},
        {Obstacle::SkinableBox, 0.1f},
        {Obstacle::SkinableCrate, 0.2f},
        {Obstacle::Trampoline, 0.2f},
        {Obstacle::PushBall, 0.3f},
        {Obstacle::SkinableBarrier, 0.35f},
        {Obstacle::SkinablePropeller, 0.4f},
        {Obstacle::SkinableHammer, 0.45f},
        {Obstacle::ObjectSpawner, 0.5f},
        {Obstacle::SkinableSlider, 0.55f},
        {Obstacle::SkinableSpike, 0.6f},
        {Obstacle::HingePlatform, 0.65f},
    };
    std::vector<std::pair<Obstacle, float>> arrived;
    for (const auto& [kind, from] : ARRIVALS) {
        if (difficulty >= from) {
            arrived.emplace_back(kind, from);
        }
    }
    std::stable_sort(arrived.begin(), arrived.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Obstacle> kinds;
    for (const auto& [kind, from] : arrived) {
        kinds.push_back(kind);
    }
    return kinds;
}

std::optional<CourseRecipe> ReadCourseRecipe(const std::string& text, std::string& errors) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        errors = "not a JSON object";
        return std::nullopt;
    }
    CourseRecipe recipe;
    errors.clear();
    std::int64_t seed = recipe.seed;
    bool ok =
        ReadField(json, "name", recipe.name, errors) && ReadField(json, "seed", seed, errors) &&
        ReadField(json, "difficulty", recipe.difficulty, errors) && ReadField(json, "length", recipe.length, errors) &&
        ReadField(json, "theme", recipe.theme, errors) && ReadField(json, "keys", recipe.keys, errors) &&
        ReadField(json, "bonus", recipe.bonus, errors) && ReadField(json, "bonusPortal", recipe.bonusPortal, errors) &&
        ReadField(json, "bananas", recipe.bananas, errors) && ReadField(json, "width", recipe.width, errors) &&
        ReadField(json, "endWidth", recipe.endWidth, errors) && ReadField(json, "roulette", recipe.roulette, errors) &&
        ReadField(json, "worldGate", recipe.worldGate, errors) && ReadField(json, "segment", recipe.segment, errors) &&
        ReadField(json, "startSpawnpoint", recipe.startSpawnpoint, errors) &&
        ReadField(json, "bananaField", recipe.bananaField, errors);
    if (!ok) {
        return std::nullopt;
    }
    // Bounds: a course the ball can finish and the bake can hold (the longest hand-made level is about 150 m).
    if (json.contains("obstacles")) {
        const nlohmann::json& list = json.at("obstacles");
        if (!list.is_array()) {
            errors = "\"obstacles\" must be a list of obstacle kinds";
            return std::nullopt;
        }
        for (const nlohmann::json& entry : list) {
            const auto* name = entry.get_ptr<const std::string*>();
            const auto* found = name ? std::find(std::begin(OBSTACLE_NAMES), std::end(OBSTACLE_NAMES), *name)
                                     : std::end(OBSTACLE_NAMES);
            if (found == std::end(OBSTACLE_NAMES)) {
                errors = "\"obstacles\" names no obstacle kind " + entry.dump();
                return std::nullopt;
            }
            recipe.obstacles.push_back(static_cast<Obstacle>(found - std::begin(OBSTACLE_NAMES)));
        }
    }
    if (seed < 0 || seed > 0xFFFFFFFFll) {
        errors = "\"seed\" must be a whole number 0..4294967295";
        return std::nullopt;
    }
    recipe.seed = static_cast<unsigned>(seed);
    if (recipe.name.empty() ||
        recipe.name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
            std::string::npos) {
        errors = "\"name\" must be a plain level name";
    } else if (!(recipe.difficulty >= 0.0f && recipe.difficulty <= 1.0f)) {
        errors = "\"difficulty\" must lie in 0..1";
    } else if (!(recipe.length >= 20.0f && recipe.length <= 1000.0f)) {
        errors = "\"length\" must lie in 20..1000 metres";
    } else if (recipe.theme < 1 || recipe.theme > THEME_COUNT) {
        errors = "\"theme\" must name one of the themes 1.." + std::to_string(THEME_COUNT);
    } else if (recipe.keys < 0 || recipe.keys > 5) {
        errors = "\"keys\" must lie in 0..5";
    } else if (!(recipe.width == 0.0f || (recipe.width >= MIN_WIDTH && recipe.width <= MAX_WIDTH)) ||
               !(recipe.endWidth == 0.0f || (recipe.endWidth >= MIN_WIDTH && recipe.endWidth <= MAX_WIDTH))) {
        errors = "\"width\" and \"endWidth\" must lie in 3..14 metres (or be left out)";
    } else if (recipe.roulette && recipe.segment) {
        errors = "a \"segment\" joins the next one and cannot end at a \"roulette\"";
    }
    if (!errors.empty()) {
        return std::nullopt;
    }
    return recipe;
}

std::string WriteCourseRecipe(const CourseRecipe& recipe) {
    nlohmann::ordered_json json;
    json["name"] = recipe.name;
    json["seed"] = recipe.seed;
    // Written as the short decimals they were chosen as, not as the nearest float's long expansion.
    json["difficulty"] = std::round(static_cast<double>(recipe.difficulty) * 1000.0) / 1000.0;
    json["length"] = std::round(static_cast<double>(recipe.length) * 10.0) / 10.0;
    json["theme"] = recipe.theme;
    json["keys"] = recipe.keys;
    for (const auto& [key, value] : {std::pair{"width", recipe.width}, {"endWidth", recipe.endWidth}}) {
        if (value > 0.0f) {
            json[key] = std::round(static_cast<double>(value) * 10.0) / 10.0;
        }
    }
    for (const auto& [key, value] : {std::pair{"bonus", recipe.bonus},
                                     {"bonusPortal", recipe.bonusPortal},
                                     {"bananas", recipe.bananas},
                                     {"roulette", recipe.roulette},
                                     {"worldGate", recipe.worldGate},
                                     {"segment", recipe.segment},
                                     {"startSpawnpoint", recipe.startSpawnpoint},
                                     {"bananaField", recipe.bananaField}}) {
        if (value) {
            json[key] = true;
        }
    }
    if (!recipe.obstacles.empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (Obstacle kind : recipe.obstacles) {
            list.push_back(ObstacleName(kind));
        }
        json["obstacles"] = list;
    }
    return json.dump() + "\n";
}

static std::string CheckCourse(const CourseRecipe& recipe, LevelDesigner& designer) {
    std::string problems;
    const std::vector<engine::Vector3>& points = designer.CameraPoints();
    for (size_t i = 1; i < points.size(); ++i) {
        if (engine::Vector3::Distance(points[i - 1], points[i]) > MAX_CAMERA_STEP) {
            problems += "the camera path jumps " + std::to_string(engine::Vector3::Distance(points[i - 1], points[i])) +
                        " m after its point " + std::to_string(i - 1) + "\n";
            break;
        }
    }
    // The track runs into itself where two stretches a few pieces apart come within a track's width of each
    // other, at about the same height.
    const float apart = std::max(recipe.width, 7.0f) + 1.0f;
    for (size_t i = 0; i < points.size() && problems.find("itself") == std::string::npos; ++i) {
        for (size_t j = i + NEIGHBOUR_POINTS; j < points.size(); ++j) {
            const engine::Vector3 gap = points[j] - points[i];
            if (std::fabs(gap.y) < CLEAR_HEIGHT && std::hypot(gap.x, gap.z) < apart) {
                problems += "the track runs into itself near camera points " + std::to_string(i) + " and " +
                            std::to_string(j) + "\n";
                break;
            }
        }
    }
    return problems;
}

CourseRecipe CareerCourseRecipe(int levelID, bool bonus) {
    CourseRecipe recipe;
    // Bonus template n first plays at career level 4n.
    const int careerLevel = bonus ? levelID * 4 : levelID;
    recipe.name = ResourceHandler::GetLevelResourceName(levelID, 1, bonus ? "bonus" : "");
    recipe.seed = static_cast<unsigned>(careerLevel);
    const int world = EconomySettings::environments[static_cast<size_t>(std::min<int>(
        (careerLevel - 1) / LEVELS_PER_WORLD, static_cast<int>(EconomySettings::environments.size()) - 1))];
    recipe.theme = (world - 1) % THEME_COUNT + 1;
    // The catalogue's three-star times grow from 23 s at level 1 to 72 s at level 83: the difficulty and the
    // length follow the level number, with a dip right after each bonus level.
    const float t = static_cast<float>(careerLevel - LAST_HAND_MADE_LEVEL) /
                    static_cast<float>(EconomySettings::actualLevelsCount - LAST_HAND_MADE_LEVEL);
    const bool afterBonus = careerLevel % 4 == 1;
    if (bonus) {
        recipe.bonus = true;
        recipe.difficulty = std::round(Lerp(0.0f, 0.3f, t) * 100.0f) / 100.0f;
        recipe.length = 60.0f;
        return recipe;
    }
    recipe.difficulty =
        std::round(std::clamp(0.1f + 0.9f * t - (afterBonus ? 0.08f : 0.0f), 0.0f, 1.0f) * 100.0f) / 100.0f;
    recipe.length = std::round(Lerp(90.0f, 160.0f, t) / 5.0f) * 5.0f;
    recipe.keys = careerLevel % 4 == 2 ? 2 : 1;
    // Each level features one kind, cycling through every kind in the order they arrive (the newest one arrived
    // where the cycle is ahead of the difficulty), so that the career shows them all.
    const std::vector<Obstacle> all = ObstacleKindsAt(1.0f);
    const std::vector<Obstacle> arrived = ObstacleKindsAt(recipe.difficulty);
    const int generated = careerLevel - LAST_HAND_MADE_LEVEL - 1 - (careerLevel - LAST_HAND_MADE_LEVEL - 1) / 4;
    const Obstacle featured = all[static_cast<size_t>(generated) % all.size()];
    recipe.obstacles = {std::find(arrived.begin(), arrived.end(), featured) != arrived.end() ? featured
                                                                                             : arrived.back()};
    recipe.bonusPortal = careerLevel % 6 == 5;
    recipe.bananas = careerLevel % 9 == 0;
    return recipe;
}

LevelDesign GenerateCourse(const CourseRecipe& recipe) {
    LevelDesign design;
    design.name = recipe.name;
    design.firstLength = CourseBuilder::FIRST_LENGTH;
    design.width = CourseBuilder::StartWidth(recipe);
    design.capStart = !recipe.segment;
    design.build = [recipe](LevelDesigner& designer) { CourseBuilder(recipe, designer).Build(); };
    design.check = [recipe](LevelDesigner& designer) { return CheckCourse(recipe, designer); };
    return design;
}

std::optional<CourseRecipe> ReseedUntilSound(CourseRecipe recipe, std::string& problems,
                                             const std::function<std::string(const CourseRecipe&)>& test) {
    const unsigned first = recipe.seed;
    for (int attempt = 0; attempt <= COURSE_RESEEDS; ++attempt) {
        recipe.seed = first + static_cast<unsigned>(attempt);
        WriteDesignSource(GenerateCourse(recipe), problems);
        if (problems.empty() && test) {
            problems = test(recipe);
        }
        if (problems.empty()) {
            return recipe;
        }
    }
    return std::nullopt;
}

const std::vector<ModeTemplates>& SideModeTemplates() {
    static const std::vector<ModeTemplates> families = {
        {"race", 1, 8, 1},   {"Bananas", 1, 4, 1}, {"sbl", 1, 9, 1},    {"newbonus", 1, 31, 1},
        {"dif01", 1, 14, 1}, {"dif02", 1, 21, 1},  {"dif03", 1, 18, 1}, {"dif04", 1, 17, 1},
        {"dif05", 1, 19, 1}, {"races0", 1, 1, 1},  {"races", 1, 35, 2}, {"races", 1, 15, 3},
    };
    return families;
}

std::optional<CourseRecipe> ModeCourseRecipe(const std::string& prefix, int id, int version) {
    const auto family = std::find_if(SideModeTemplates().begin(), SideModeTemplates().end(), [&](const auto& f) {
        return prefix == f.prefix && version == f.version && id >= f.first && id <= f.last;
    });
    if (family == SideModeTemplates().end()) {
        return std::nullopt;
    }
    CourseRecipe recipe;
    recipe.name = ResourceHandler::GetLevelResourceName(id, version, prefix);
    recipe.theme = (id - 1) % THEME_COUNT + 1;
    // Where in its family the template stands, 0 for the first to 1 for the last.
    const float t = family->last > family->first
                        ? static_cast<float>(id - family->first) / static_cast<float>(family->last - family->first)
                        : 0.0f;
    const auto round2 = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    if (prefix == "race") {
        // Ghost races: long and broad, a steady climb in difficulty over the eight.
        recipe.seed = 1000u + static_cast<unsigned>(id);
        recipe.difficulty = round2(Lerp(0.1f, 0.45f, t));
        recipe.length = 150.0f + 5.0f * static_cast<float>(id);
        recipe.width = 8.0f;
    } else if (prefix == "Bananas") {
        // A banana hunt of 30 s: an open, broad course whose every row is bananas.
        recipe.seed = 2000u + static_cast<unsigned>(id);
        recipe.difficulty = round2(Lerp(0.05f, 0.2f, t));
        recipe.length = 170.0f;
        recipe.width = 9.0f;
        recipe.bananaField = true;
    } else if (prefix == "sbl") {
        // Super bonus levels: coin lanes ending at a roulette.
        recipe.seed = 3000u + static_cast<unsigned>(id);
        recipe.bonus = true;
        recipe.roulette = true;
        recipe.difficulty = round2(Lerp(0.0f, 0.25f, t));
        recipe.length = 70.0f + 5.0f * static_cast<float>(id % 4);
    } else if (prefix == "newbonus") {
        // Bonus-portal detour segments: short coin runs of one width that join in any order.
        recipe.seed = 4000u + static_cast<unsigned>(id);
        recipe.bonus = true;
        recipe.segment = true;
        recipe.difficulty = round2(Lerp(0.0f, 0.2f, static_cast<float>((id - 1) % 10) / 9.0f));
        recipe.length = 40.0f;
    } else if (prefix.rfind("dif", 0) == 0) {
        // Portal-run segments: five groups of rising difficulty, one width throughout so that they chain.
        const int group = prefix.back() - '0';
        recipe.seed = 5000u + static_cast<unsigned>(group * 100 + id);
        recipe.segment = true;
        recipe.difficulty = round2(0.1f + 0.15f * static_cast<float>(group - 1) + 0.1f * t);
        recipe.length = 50.0f + 5.0f * static_cast<float>(group);
        recipe.width = 5.0f;
        recipe.theme = group;
    } else if (prefix == "races0") {
        // The races' start: a broad, flat straight for nine balls abreast, narrowing to the race segments' width.
        recipe.seed = 6001u;
        recipe.segment = true;
        recipe.length = 20.0f;
        recipe.width = 12.0f;
        recipe.endWidth = RACE_SEGMENT_WIDTH;
    } else {
        // Race segments of one width; the later version's fifteen are a little harder.
        recipe.seed = 7000u + static_cast<unsigned>(version * 100 + id);
        recipe.segment = true;
        recipe.startSpawnpoint = true;
        recipe.difficulty = round2(Lerp(0.1f, 0.35f, t) + (version == 3 ? 0.1f : 0.0f));
        recipe.length = 55.0f;
        recipe.width = RACE_SEGMENT_WIDTH;
    }
    return recipe;
}

} // namespace Vexa
