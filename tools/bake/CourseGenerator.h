#pragma once
// The course generator: composes a level out of the authoring kit's track pieces and the obstacle items from a
// small recipe (a seed, a difficulty, a length, a theme and what the course must hold), so that the career's
// levels past the hand-made ones are a few hundred bytes in the repository each and the build bakes them. The same
// recipe always gives the same level source, byte for byte. A recipe is stored as a small JSON object:
//
//     {"name": "013_v01", "seed": 13, "difficulty": 0.12, "length": 110, "theme": 2, "keys": 1}
//
// with the optional flags "bonus" (a short, broad, coin-rich course), "bonusPortal" and "bananas" (a banana run in
// collectable group 1), and "obstacles", the names of obstacle kinds the course must hold. The course is a sequence of
// beats (rests, bends, slopes, narrowings, drops, pipes, slippery and fading stretches, obstacle set pieces) paced
// as a designer would: a rest first, a spawnpoint before every hard beat, a rest after it, the hardest beats in
// the last third and never the same beat three times running.

#include "tools/bake/LevelDesigns.h"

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
};

/// Reads a recipe; none (the reason in errors) when the text is not a recipe or a value is out of range.
std::optional<CourseRecipe> ReadCourseRecipe(const std::string& text, std::string& errors);
/// The recipe as stored (keys in a fixed order, flags only when set), ending in a newline.
std::string WriteCourseRecipe(const CourseRecipe& recipe);

/// The recipe of a career level the hand-made ones do not cover: difficulty and length from the level number
/// (bonus levels from their template number), theme by the world order, keys and portals as the career spaces
/// them. levelID is a career number (1 to 84), or with bonus set the bonus template number (1 to 7).
CourseRecipe CareerCourseRecipe(int levelID, bool bonus);

/// The design the recipe lays out: its track script and obstacles, ready for WriteDesignSource.
LevelDesign GenerateCourse(const CourseRecipe& recipe);

/// The kind's name in recipes ("MovingPlatform").
const char* ObstacleName(Obstacle kind);

/// The obstacle kinds the course at this difficulty may place, in the order the career brings them in.
std::vector<Obstacle> ObstacleKindsAt(float difficulty);

} // namespace Vexa
