#pragma once
// The materials a level theme gives the ground, for the editor's preview of pieces whose run-time part (which
// fills the slots in the game) does not exist while editing. Kept apart from the authoring headers: it speaks
// only the level runtime's types, with the appearance as its stored number.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace Vexa {

class LevelTheme;

/// Kinds of previewed ground.
enum class PreviewGround { Plain, Slippery, Temporary, Pipe };

/// The renderer slots of a piece of the ground ([sides, topSides, top, bottom], or [main] for a pipe); empty for
/// an appearance the theme does not know.
std::vector<std::shared_ptr<engine::Material>> ThemeGroundMaterials(const LevelTheme& theme, int32_t appearance,
                                                                    PreviewGround ground);

} // namespace Vexa
