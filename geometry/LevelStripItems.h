#pragma once
// The strip items: the terrain piece, its end cap and width link with their slippery and temporary variants, and
// the pipe. Each keeps its mesh state in the geometry part it derives from (LevelTerrainGeometry ...), generates
// its render and collider meshes into its generated object "LevelObject" (mesh holder, renderer with empty
// material slots the level theme fills at run time, triangle-mesh collider with the physics material of its
// kind), continues the texture of the piece it hangs on when the two surfaces meet, and bakes into a static
// run-time object with a fixed name ("Terrain Normal", "TerrainEdge", "TerrainSlipperyLink", "Pipe" ...).

#include "geometry/LevelItem.h"
#include "geometry/LevelPipeGeometry.h"
#include "geometry/LevelTerrainEdgeGeometry.h"
#include "geometry/LevelTerrainGeometry.h"
#include "geometry/LevelTerrainLinkGeometry.h"
#include "geometry/StripConnection.h"
#include "geometry/TerrainVariant.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class PhysicsMaterial;
} // namespace engine

namespace Vexa {

/// Shared wiring of the strip items: the generated object and its mesh components.
class LevelStripItem : public LevelItem {
public:
    /// The child "LevelObject", made when missing (on the static-terrain layer, the obstacle layer for pipes) and
    /// then carrying the editor's selection marker.
    engine::GameObject* levelObject() override;
    /// Gives the generated object (made when missing) its selection marker unless it has one.
    void EnsureSelectParent();
    engine::MeshFilter* meshFilter();
    engine::MeshRenderer* meshRenderer();
    engine::MeshCollider* meshCollider();

    /// Four empty slots (one for the pipe): the run-time part fills them from the level theme.
    virtual std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials();
    /// The collider's material, loaded by resource path.
    virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();
    /// Plain, slippery or temporary.
    virtual TerrainVariant Variant() const { return TerrainVariant::Plain; }
    /// Which piece this is, for the variant table.
    virtual TerrainPiece Piece() const { return TerrainPiece::Terrain; }

    static engine::FieldList<LevelStripItem> Fields();

protected:
    /// The anchoring's part of a render-mesh generation; pivotLimit is the highest pivot surface that connects.
    StripConnection ComputeConnection(ItemType parentType, int pivotLimit);
    /// Shows the render mesh and gives the collider its mesh (and, when setMaterial, the physics material).
    void ApplyMeshes(const std::shared_ptr<engine::Mesh>& render, const std::shared_ptr<engine::Mesh>& collider,
                     bool castShadows, bool useProbes, bool setMaterial);
    /// The item's name for its variant, and the variant's tag on the item and everything below it.
    void ApplyVariantNameAndTag();
    /// Moves the generated object out as a static terrain object and adds its run-time parts.
    void BakeTerrain(const std::string& runtimeName, int32_t appearance, bool ramp, float fadeTime);
    /// Resource path of the physics material of the item's variant.
    std::string PhysicsMaterialPath() const;
    /// Layer of a generated object the item makes.
    virtual int GeneratedLayer() const;

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshCollider> _meshCollider;
};

/// A piece of floating ground along a path.
class LevelTerrain : public LevelStripItem, public LevelTerrainGeometry {
public:
    void Init() override;
    void Refresh() override;
    void CalculateInversConnect();
    void RefreshShape();
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 3; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) override;

    static engine::FieldList<LevelTerrain> Fields();
};

/// Slippery ground: tagged "Slippery", its own physics material.
class LevelTerrainSlippery : public LevelTerrain {
public:
    TerrainVariant Variant() const override { return TerrainVariant::Slippery; }
    static engine::FieldList<LevelTerrainSlippery> Fields();
};

/// Ground that fades once touched.
class LevelTerrainTemporary : public LevelTerrain {
public:
    float fadeTime = 2.0f; ///< Seconds from the first touch until the piece is switched off.
    TerrainVariant Variant() const override { return TerrainVariant::Temporary; }
    static engine::FieldList<LevelTerrainTemporary> Fields();
};

class LevelTerrainTemporaryEdge;
class LevelTerrainTemporaryLink;

/// The end cap and the width link: a two-surface terrain piece whose mesh state is the geometry part Geometry;
/// Temporary is its fading variant, whose fade time the baked piece takes.
template <class Geometry, class Temporary> class LevelTerrainJoint : public LevelStripItem, public Geometry {
public:
    void Init() override;
    void Refresh() override;
    void CalculateInversConnect();
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 2; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) override;

protected:
    /// Start of the item's name ("Terrain Edge "), the highest pivot surface that connects, the baked object's name.
    LevelTerrainJoint(const char* namePrefix, int pivotLimit, const char* runtimeName)
        : _namePrefix(namePrefix), _pivotLimit(pivotLimit), _runtimeName(runtimeName) {}

private:
    const char* _namePrefix;
    int _pivotLimit;
    const char* _runtimeName;
};

/// The rounded cap closing a terrain piece's open end.
class LevelTerrainEdge : public LevelTerrainJoint<LevelTerrainEdgeGeometry, LevelTerrainTemporaryEdge> {
public:
    LevelTerrainEdge() : LevelTerrainJoint("Terrain Edge ", 0, "TerrainEdge") {}
    TerrainPiece Piece() const override { return TerrainPiece::Edge; }

    static engine::FieldList<LevelTerrainEdge> Fields();
};

class LevelTerrainSlipperyEdge : public LevelTerrainEdge {
public:
    TerrainVariant Variant() const override { return TerrainVariant::Slippery; }
    static engine::FieldList<LevelTerrainSlipperyEdge> Fields();
};

class LevelTerrainTemporaryEdge : public LevelTerrainEdge {
public:
    float fadeTime = 2.0f; ///< Seconds.
    TerrainVariant Variant() const override { return TerrainVariant::Temporary; }
    static engine::FieldList<LevelTerrainTemporaryEdge> Fields();
};

/// The join of two terrain widths.
class LevelTerrainLink : public LevelTerrainJoint<LevelTerrainLinkGeometry, LevelTerrainTemporaryLink> {
public:
    LevelTerrainLink() : LevelTerrainJoint("Terrain Link ", 1, "TerrainLink") {}
    TerrainPiece Piece() const override { return TerrainPiece::Link; }

    static engine::FieldList<LevelTerrainLink> Fields();
};

class LevelTerrainSlipperyLink : public LevelTerrainLink {
public:
    TerrainVariant Variant() const override { return TerrainVariant::Slippery; }
    static engine::FieldList<LevelTerrainSlipperyLink> Fields();
};

class LevelTerrainTemporaryLink : public LevelTerrainLink {
public:
    float fadeTime = 2.0f; ///< Seconds.
    TerrainVariant Variant() const override { return TerrainVariant::Temporary; }
    static engine::FieldList<LevelTerrainTemporaryLink> Fields();
};

/// A tube along a path that the ball rolls through.
class LevelPipe : public LevelStripItem, public LevelPipeGeometry {
public:
    void Init() override;
    void Refresh() override;
    void CalculateInversConnect();
    void RefreshShape();
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 3; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) override;
    std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
    std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

    static engine::FieldList<LevelPipe> Fields();

protected:
    int GeneratedLayer() const override;
};

/// Registers the strip items' component types with the template registry.
void RegisterStripItems();

} // namespace Vexa
