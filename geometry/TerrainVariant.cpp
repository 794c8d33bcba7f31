/*
 * Derives the names, tag, physics material and fading flag of a terrain piece from its kind and
 * variant.
 */
#include "geometry/TerrainVariant.h"

namespace Vexa {

TerrainVariantInfo TerrainVariantInfo::Of(TerrainPiece piece, TerrainVariant variant) {
    const char* pieceName = piece == TerrainPiece::Edge ? "Edge" : piece == TerrainPiece::Link ? "Link" : "";
    // Carries its own trailing space, so prefixes join without doubled blanks: a slippery edge
    // gets "Terrain Slippery Edge " as prefix and "TerrainSlipperyEdge" as baked name, while a
    // slippery terrain piece gets "Terrain Slippery ".
    const std::string pieceSpaced = piece == TerrainPiece::Terrain ? "" : std::string(pieceName) + " ";
    TerrainVariantInfo info;
    // There is no default case, so a variant added without a case here returns the info with its
    // default values.
    switch (variant) {
    case TerrainVariant::Plain:
        // The plain terrain piece is baked under its appearance's name ("Terrain Normal"); that name is the bake's.
        info.itemNamePrefix = "Terrain " + pieceSpaced;
        info.physicsMaterial = "PhysicsMaterials/Terrain";
        info.bakedName = piece == TerrainPiece::Terrain ? "Terrain" : std::string("Terrain") + pieceName;
        break;
    case TerrainVariant::Slippery:
        info.itemNamePrefix = "Terrain Slippery " + pieceSpaced;
        info.tag = "Slippery";
        info.physicsMaterial = "PhysicsMaterials/TerrainSlippery";
        info.bakedName = std::string("TerrainSlippery") + pieceName;
        break;
    case TerrainVariant::Temporary:
        info.itemNamePrefix = "Terrain Temporary " + pieceSpaced;
        info.physicsMaterial = "PhysicsMaterials/TerrainTemporary";
        info.bakedName = std::string("TerrainTemporary") + pieceName;
        info.addsTemporaryTerrain = true;
        break;
    }
    return info;
}

} // namespace Vexa
