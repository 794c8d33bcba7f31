#pragma once
// The six slippery and temporary variants of the terrain-family pieces (terrain, edge, link) generate exactly
// their base's geometry; they differ in the names the item and its baked object take, the tag of the generated
// object, and the collider's physics material. This table is what the variant items and the bake read.

#include <string>

namespace Vexa {

/// The terrain-family piece a variant derives from.
enum class TerrainPiece { Terrain, Edge, Link };
/// Plain, slippery or temporary ground.
enum class TerrainVariant { Plain, Slippery, Temporary };

/// Names and resources of one piece and variant.
struct TerrainVariantInfo {
    std::string itemNamePrefix;        ///< The item's name before its instance id ("Terrain Slippery Edge ").
    std::string tag;                   ///< Tag of the item and its generated object; empty for none.
    std::string physicsMaterial;       ///< Resource path of the collider's physics material.
    std::string bakedName;             ///< Name of the baked run-time object ("TerrainSlipperyEdge").
    bool addsTemporaryTerrain = false; ///< The bake adds the fading run-time component.

    /// The entry of a piece and variant.
    static TerrainVariantInfo Of(TerrainPiece piece, TerrainVariant variant);
};

} // namespace Vexa
