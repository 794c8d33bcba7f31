#pragma once
// The course generator: composes a level out of the authoring kit's track pieces and the obstacle items from a
// small recipe (a seed, a difficulty, a length, a theme and what the course must hold), so that the career's
// levels past the hand-made ones are a few hundred bytes in the repository each and the build bakes them. The same
// recipe always gives the same level source, byte for byte. A recipe is stored as a small JSON object:
//
//     {"name": "013_v01", "seed": 13, "difficulty": 0.12, "length": 110, "theme": 2, "keys": 1}
//
// with the optional flags "bonus" (a short, broad, coin-rich course), "bonusPortal" and "bananas" (a banana run in
// collectable group 1), and "obstacles", the names of obstacle kinds the course must hold. The side modes' courses
// add "width" and "endWidth" (track width at the start and at the end, metres), "roulette" (the course ends at a
// roulette instead of a finish gate), "worldGate" (the place of the world gate, the environment portal),
// "segment" (a piece of a chained course: open ends, and it ends at the height and heading it starts with, so that
// segments join in any order), "startSpawnpoint" (a spawnpoint on the first piece) and "bananaField" (every
// collectable row is bananas, collectable group 1). The course is a sequence of
// beats (rests, bends, slopes, narrowings, drops, pipes, slippery and fading stretches, obstacle set pieces) paced
// as a designer would: a rest first, a spawnpoint before every hard beat, a rest after it, the hardest beats in
// the last third and never the same beat three times running.

#include "tools/bake/LevelDesigns.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vexa {

/// Bonus templates the career plays ("bonus_001_v01" .. "bonus_007_v01").
inline constexpr int CAREER_BONUS_TEMPLATES = 7;

/// What a generated course is made from.
struct CourseRecipe {
    std::string name;         ///< Template name ("013_v01").
    unsigned seed = 1;        ///< Seeds every choice the generator makes.
    float difficulty = 0.0f;  ///< 0 (wide and gentle) to 1 (narrow, busy, with drops).
    float length = 100.0f;    ///< Track length to aim for, metres (the course ends at the first beat past it).
    int theme = 1;            ///< Level theme index ("LevelTheme_NN").
    int keys = 0;             ///< Keys placed along the course.
    bool bonus = false;       ///< A bonus course: short, broad, coin-rich and forgiving.
    bool bonusPortal = false; ///< Holds the place of the bonus-level portal.
    bool bananas = false;     ///< Holds a banana run in collectable group 1.
    /// Obstacle kinds the course must hold, each in a set piece of its own ("obstacles": ["Hammer", ...]).
    std::vector<Obstacle> obstacles;
    float width = 0.0f;           ///< Track width at the start, metres; 0 for the difficulty's own.
    float endWidth = 0.0f;        ///< Track width at the end, metres; 0 for the start's.
    bool roulette = false;        ///< Ends at a roulette, not at a finish gate.
    bool worldGate = false;       ///< Holds the place of the world gate (the environment portal).
    bool segment = false;         ///< Joins other segments at both ends: open ends, level and straight at the end.
    bool startSpawnpoint = false; ///< A spawnpoint on the first piece.
    bool bananaField = false;     ///< Every collectable row is bananas (collectable group 1).
};

/// A family of side-mode templates: "{prefix}_{id:000}_v{version:00}" for the ids first..last.
struct ModeTemplates {
    const char* prefix;
    int first;
    int last;
    int version;
};
/// Every side-mode template family the game loads by name: the race level, the banana hunt, the super bonus level,
/// the bonus-portal detour's segments, the portal run's five groups and the races' start and race segments.
const std::vector<ModeTemplates>& SideModeTemplates();

/// Most seeds tried after a recipe's own when its course fails its checks.
inline constexpr int COURSE_RESEEDS = 40;

/// Reads a recipe; none (the reason in errors) when the text is not a recipe or a value is out of range.
std::optional<CourseRecipe> ReadCourseRecipe(const std::string& text, std::string& errors);
/// The recipe as stored (keys in a fixed order, flags only when set), ending in a newline.
std::string WriteCourseRecipe(const CourseRecipe& recipe);

/// The recipe of a career level the hand-made ones do not cover: difficulty and length from the level number
/// (bonus levels from their template number), theme by the world order, keys and portals as the career spaces
/// them. levelID is a career number (1 to 84), or with bonus set the bonus template number (1 to 7).
CourseRecipe CareerCourseRecipe(int levelID, bool bonus);

/// The recipe of one side-mode template (its prefix, id and version among SideModeTemplates) with its first seed;
/// none for a name the game does not load.
std::optional<CourseRecipe> ModeCourseRecipe(const std::string& prefix, int id, int version);

/// The design the recipe lays out: its track script and obstacles, ready for WriteDesignSource. Its check finds
/// a camera path with a hole in it, a track that runs into itself and a segment that ends off its start's height
/// or heading.
LevelDesign GenerateCourse(const CourseRecipe& recipe);

/// The recipe with the first seed from its own on (at most COURSE_RESEEDS more) whose course passes its checks and
/// the extra test (the path pilot rolling it, say; none for the checks alone); none when no seed passes, with the
/// last problems in problems.
std::optional<CourseRecipe> ReseedUntilSound(CourseRecipe recipe, std::string& problems,
                                             const std::function<std::string(const CourseRecipe&)>& test = {});

/// The skin every prop of a skinable kind shows on the course (its kind's skin enum value; 0 for other kinds): the
/// career's own skin sequences at the level's number (at the seed for a name without one), so the looks change
/// from level to level and every skin comes round. The bake hands it to the level as its choice for the kind.
int CourseSkin(const CourseRecipe& recipe, Obstacle kind);

/// The kind's name in recipes ("MovingPlatform").
const char* ObstacleName(Obstacle kind);

/// The obstacle kinds the course at this difficulty may place, in the order the career brings them in.
std::vector<Obstacle> ObstacleKindsAt(float difficulty);

} // namespace Vexa
