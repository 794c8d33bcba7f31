/*
 * Chooses the theme materials that stand in for a ground piece's renderer slots, in slot order.
 */
#include "devtools/editor/EditorThemePreview.h"

#include "level/LevelTheme.h"

namespace Vexa {

std::vector<std::shared_ptr<engine::Material>> ThemeGroundMaterials(const LevelTheme& theme, int32_t appearance,
                                                                    PreviewGround ground) {
    if (ground == PreviewGround::Pipe) {
        return {theme.pipe.main};
    }
    const MaterialsTerrain* set = ground == PreviewGround::Slippery ? &theme.terrainSlippery
                                  : ground == PreviewGround::Temporary
                                      ? &theme.terrainTemporary
                                      : theme.GetMaterialsTerrain(static_cast<TerrainAppearance>(appearance));
    // Only the lookup by appearance can give null; the slippery and temporary sets are members of
    // the theme, and the appearance is ignored for them.
    if (!set) {
        return {};
    }
    return {set->sides, set->topSides, set->top, set->bottom};
}

} // namespace Vexa
