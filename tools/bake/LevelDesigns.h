#pragma once
// The authored career levels: the first twelve career levels (levels 4, 8 and 12 play the bonus templates 1 to 3)
// as authoring scripts on LevelDesigner. The bake tool writes each as a level source under content/levels/.

#include <functional>
#include <string>
#include <vector>

namespace Vexa {

class LevelDesigner;

/// One authored level: its template name and the script that lays it out.
struct LevelDesign {
    std::string name;                          ///< Template name ("001_v01", "bonus_001_v01").
    std::function<void(LevelDesigner&)> build; ///< Lays the track after the first piece.
    float firstLength = 12.0f;                 ///< Length of the first flat piece, metres.
    float width = 5.0f;                        ///< Starting width, metres.
};

/// Every authored level, in career order.
std::vector<LevelDesign> CareerDesigns();

} // namespace Vexa
