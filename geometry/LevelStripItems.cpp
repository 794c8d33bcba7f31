/*
 * Builds the meshes of terrain and pipe pieces while a level is being authored, and turns them
 * into run-time objects when the level is prepared for play. Init leads to Refresh, which sets
 * type and name, works out the inverse-connection flag, generates the meshes, then places the
 * item; terrain variants get their name and tag last. The flag must come before the meshes because
 * ComputeConnection copies it into the StripConnection handed to the geometry part, along with a
 * slice asked of the anchor parent. ApplyMeshes passes the geometry part's meshes to components
 * created on first use. PrepareForGame detaches the generated object and adds its run-time parts.
 */
#include "geometry/LevelStripItems.h"

#include "geometry/LevelController.h"
#include "geometry/RuntimeParts.h"
#include "geometry/SelectParent.h"

#include "core/GameConfig.h"
#include "core/utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::GameObject;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

// A text shorter than the prefix compares unequal rather than failing, so "err" does not start
// with "error", and an empty text is accepted as input.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// --- Shared wiring --------------------------------------------------------------------------------------------------

GameObject* LevelStripItem::levelObject() {
    // An object that is found is returned as it stands. Layer and selection marker are set here
    // for a newly made one, so EnsureSelectParent covers a found object that lacks the marker.
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    GameObject* object = GameObject::Create("LevelObject");
    object->SetLayer(GeneratedLayer());
    object->GetTransform()->SetParent(transform(), true);
    object->AddComponent<SelectParent>();
    _levelObject = object;
    return object;
}

void LevelStripItem::EnsureSelectParent() {
    levelObject()->GetOrAddComponent<SelectParent>();
}

// Virtual because levelObject() asks for the layer at the moment it creates the object; pipes
// answer with the obstacle layer instead.
int LevelStripItem::GeneratedLayer() const {
    return Layers::TerrainStatic();
}

// The component is looked up once and then kept in the reference. The lookup goes through
// levelObject(), so calling this accessor can create the generated object as well as the
// component; the renderer and collider accessors work the same way.
engine::MeshFilter* LevelStripItem::meshFilter() {
    if (!_meshFilter) {
        _meshFilter = levelObject()->GetOrAddComponent<engine::MeshFilter>();
    }
    return _meshFilter.Get();
}

engine::MeshRenderer* LevelStripItem::meshRenderer() {
    if (!_meshRenderer) {
        _meshRenderer = levelObject()->GetOrAddComponent<engine::MeshRenderer>();
    }
    return _meshRenderer.Get();
}

engine::MeshCollider* LevelStripItem::meshCollider() {
    if (!_meshCollider) {
        _meshCollider = levelObject()->GetOrAddComponent<engine::MeshCollider>();
    }
    return _meshCollider.Get();
}

// The vector is sized but not filled, so it holds four null pointers. ApplyMeshes assigns it on
// each call, which replaces whatever materials the renderer held before.
std::vector<std::shared_ptr<engine::Material>> LevelStripItem::GetRendererMaterials() {
    return std::vector<std::shared_ptr<engine::Material>>(4);
}

// Piece() and Variant() are virtual, so a slippery edge finds its own table row here without
// overriding this method.
std::string LevelStripItem::PhysicsMaterialPath() const {
    return TerrainVariantInfo::Of(Piece(), Variant()).physicsMaterial;
}

// A missing material is logged and returned as null; ApplyMeshes hands that null on to the
// collider.
std::shared_ptr<engine::PhysicsMaterial> LevelStripItem::GetPhysicsMaterial() {
    const std::string path = PhysicsMaterialPath();
    std::shared_ptr<engine::PhysicsMaterial> material = engine::PhysicsMaterial::Find(path);
    if (!material) {
        engine::Log::Warning("[LevelItem] Physics material not found: ", path);
    }
    return material;
}

// Each early return leaves a connection carrying just the pivot index. Terrain, edge and link all
// set their type to terrain, so any of them can continue another. The limit decides which pivot
// surfaces may connect: an edge passes 0, so pivot 1 fails the test 1 > 0 and stays unconnected,
// while a link passes 1 and accepts both 0 and 1.
StripConnection LevelStripItem::ComputeConnection(ItemType parentType, int pivotLimit) {
    StripConnection connection;
    connection.pivotSurfaceIndex = pivotSurfaceIndex;
    LevelItem* parent = anchorParent.Get();
    if (!parent || parent->type != parentType || pivotSurfaceIndex < 0 || pivotSurfaceIndex > pivotLimit) {
        return connection;
    }
    if (!StripConnection::SurfacesMeet(GetConnectDisplacement())) {
        return connection;
    }
    connection.connected = true;
    connection.connectSlice = parent->GetSurfaceSlice(anchorSurfaceIndex);
    // Copied from the item, not computed here, so CalculateInversConnect has to run first or the
    // mesh is generated with the flag of the previous refresh.
    connection.inverseConnect = terrainInversConnect;
    connection.cumulatedDisplacementX = GetCumulatedConnectDisplacement().x;
    return connection;
}

void LevelStripItem::ApplyMeshes(const std::shared_ptr<engine::Mesh>& render,
                                 const std::shared_ptr<engine::Mesh>& collider, bool castShadows, bool,
                                 bool setMaterial) {
    meshFilter()->SetSharedMesh(render);
    engine::MeshRenderer* renderer = meshRenderer();
    renderer->SetSharedMaterials(GetRendererMaterials());
    renderer->SetReceiveShadows(true);
    renderer->SetShadowCastingMode(castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
    // Without a collider mesh this block is skipped: no collider component is created, and an
    // existing one keeps the mesh it had.
    if (collider) {
        engine::MeshCollider* meshColliderComponent = meshCollider();
        meshColliderComponent->SetMesh(collider->GetVertices(), collider->GetAllTriangles());
        if (setMaterial) {
            meshColliderComponent->SetSharedMaterial(GetPhysicsMaterial());
        }
    }
}

// A plain item returns at once, keeping the name Refresh gave it and whatever tag it has. For
// other variants the tag also reaches the generated object, since that is a child of the item;
// this is why Refresh calls it after the meshes are applied, when that child exists.
void LevelStripItem::ApplyVariantNameAndTag() {
    if (Variant() == TerrainVariant::Plain) {
        return;
    }
    const TerrainVariantInfo info = TerrainVariantInfo::Of(Piece(), Variant());
    GetGameObject()->SetName(info.itemNamePrefix + std::to_string(instanceId));
    if (!info.tag.empty()) {
        DromelX::Utils::SetTagWithChildren(transform(), info.tag);
    }
}

void LevelStripItem::BakeTerrain(const std::string& runtimeName, int32_t appearanceValue, bool ramp, float fadeTime) {
    // Fetched before the detach. Afterwards an uncached lookup would go through levelObject(),
    // which makes a new child when it finds none, and the run-time parts would get the wrong
    // renderer.
    engine::MeshRenderer* renderer = meshRenderer();
    GameObject* object = DetachLevelObject(runtimeName);
    // When there is nothing to detach, the run-time parts are skipped but the base preparation
    // below still runs.
    if (object) {
        const TerrainVariantInfo info = TerrainVariantInfo::Of(Piece(), Variant());
        RuntimeParts::AddTerrain(*object, appearanceValue, renderer, ramp, info.addsTemporaryTerrain, fadeTime,
                                 GetGameObject()->CompareTag("BonusPortalPlatform"));
        // A variant's baked name from the table replaces the runtimeName the object was detached
        // with; plain pieces keep runtimeName.
        if (Variant() != TerrainVariant::Plain) {
            object->SetName(info.bakedName);
        }
    }
    LevelItem::PrepareForGame();
}

engine::FieldList<LevelStripItem> LevelStripItem::Fields() {
    return engine::FieldList<LevelStripItem>("LevelStripItem").Base<LevelItem>();
}

// --- Terrain --------------------------------------------------------------------------------------------------------

void LevelTerrain::Init() {
    if (!AuthoringHost::editing) {
        return;
    }
    EnsureSelectParent();
    if (levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    EnsureBackbone();
    Refresh();
}

// The flag is cleared first so that a piece moved off its parent does not keep an old value. A
// connected piece hanging on the parent's surface 0 is inverted, one on surface 1 is not. The
// parent's own flag plays no part, unlike for pipes.
void LevelTerrain::CalculateInversConnect() {
    terrainInversConnect = false;
    LevelItem* parent = anchorParent.Get();
    if (parent && parent->type == ItemType::terrain && (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) &&
        StripConnection::SurfacesMeet(GetConnectDisplacement())) {
        terrainInversConnect = anchorSurfaceIndex == 0;
    }
}

void LevelTerrain::RefreshShape() {
    const std::string name = GetGameObject()->GetName();
    // Read before the geometry call, which may create the collider mesh; read afterwards, it would
    // be true even for the first mesh and the physics material would be left unset.
    const bool hadCollider = static_cast<bool>(meshForCollider);
    // A false result leaves the components as they are, with the meshes of the last successful
    // generation.
    if (LevelTerrainGeometry::RefreshShape(name, ComputeConnection(ItemType::terrain, 1), meshStats, colliderStats)) {
        // The terrain piece sets its collider's material only when the collider mesh is first made.
        ApplyMeshes(meshForRenderer, meshForCollider, false, false, !hadCollider);
    }
}

void LevelTerrain::Refresh() {
    type = ItemType::terrain;
    // A name starting with "error" is left alone here. Otherwise instance 12 becomes "Terrain 12",
    // also for variants, so the geometry is given that name and the variant's own name follows at
    // the end.
    if (!StartsWith(GetGameObject()->GetName(), "error")) {
        GetGameObject()->SetName("Terrain " + std::to_string(instanceId));
    }
    CalculateInversConnect();
    RefreshShape();
    RefreshLocation();
    ApplyVariantNameAndTag();
}

OrientedPoint LevelTerrain::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    const OrientedPoint self =
        LevelTerrainGeometry::GetSurfacePoint(surfaceIndex, relativePosition, GetGameObject()->GetName());
    if (colliderNodes.empty() || relativeTo != Space::World) {
        return self; // A path never valid answers the zero pose, untransformed.
    }
    return TransformOrientedPoint(self);
}

// The class qualifier is needed: the geometry method has the same name as this override, so an
// unqualified call would recurse without end. Child pieces reach this through ComputeConnection to
// continue the texture.
std::shared_ptr<Slice3D> LevelTerrain::GetSurfaceSlice(int surfaceIndex) {
    return LevelTerrainGeometry::GetSurfaceSlice(surfaceIndex);
}

void LevelTerrain::PrepareForGame() {
    float fade = 0.0f;
    // The fade time exists just on the temporary class, so the cast finds it; plain and slippery
    // ground bake with 0.
    if (const auto* temporary = dynamic_cast<const LevelTerrainTemporary*>(this)) {
        fade = temporary->fadeTime;
    }
    BakeTerrain("Terrain " + TerrainAppearanceName(appearance), static_cast<int32_t>(appearance),
                IsRampAppearance(appearance), fade);
}

engine::FieldList<LevelTerrain> LevelTerrain::Fields() {
    return engine::FieldList<LevelTerrain>("LevelTerrain").Base<LevelStripItem>().Base<LevelTerrainGeometry>();
}

engine::FieldList<LevelTerrainSlippery> LevelTerrainSlippery::Fields() {
    return engine::FieldList<LevelTerrainSlippery>("LevelTerrainSlippery").Base<LevelTerrain>();
}

engine::FieldList<LevelTerrainTemporary> LevelTerrainTemporary::Fields() {
    return engine::FieldList<LevelTerrainTemporary>("LevelTerrainTemporary")
        .Base<LevelTerrain>()
        .Add("fadeTime", &LevelTerrainTemporary::fadeTime);
}

// --- Edge and link ---------------------------------------------------------------------------------------------------

template <class Geometry, class Temporary> void LevelTerrainJoint<Geometry, Temporary>::Init() {
    if (!AuthoringHost::editing) {
        return;
    }
    EnsureSelectParent();
    if (levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

template <class Geometry, class Temporary> void LevelTerrainJoint<Geometry, Temporary>::CalculateInversConnect() {
    terrainInversConnect = false;
    LevelItem* parent = anchorParent.Get();
    if (parent && parent->type == ItemType::terrain && (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) &&
        StripConnection::SurfacesMeet(GetConnectDisplacement())) {
        terrainInversConnect = anchorSurfaceIndex == 0;
    }
}

// Unlike the terrain piece, this replaces any name, regenerates both meshes and sets the physics
// material on each refresh.
template <class Geometry, class Temporary> void LevelTerrainJoint<Geometry, Temporary>::Refresh() {
    type = ItemType::terrain;
    GetGameObject()->SetName(_namePrefix + std::to_string(instanceId));
    CalculateInversConnect();
    const std::string name = GetGameObject()->GetName();
    meshStats = Geometry::RefreshRendererMesh(name, ComputeConnection(ItemType::terrain, _pivotLimit));
    colliderStats = Geometry::RefreshColliderMesh(name);
    // The meshes belong to a template-dependent base, so they need "this->" to be found.
    ApplyMeshes(this->meshForRenderer, this->meshForCollider, false, true, true);
    LevelItem::Refresh();
    ApplyVariantNameAndTag();
}

// The relative position is ignored: an edge or link answers one point per surface index.
template <class Geometry, class Temporary>
OrientedPoint LevelTerrainJoint<Geometry, Temporary>::GetSurfacePoint(int surfaceIndex, Vector2, Space relativeTo) {
    const OrientedPoint self = Geometry::GetSurfacePoint(surfaceIndex);
    return relativeTo == Space::World ? TransformOrientedPoint(self) : self;
}

template <class Geometry, class Temporary>
std::shared_ptr<Slice3D> LevelTerrainJoint<Geometry, Temporary>::GetSurfaceSlice(int surfaceIndex) {
    return Geometry::GetSurfaceSlice(surfaceIndex);
}

// The cast target is the template's Temporary parameter, so an edge tests for the fading edge and
// a link for the fading link. A joint is baked as no ramp, whatever its appearance.
template <class Geometry, class Temporary> void LevelTerrainJoint<Geometry, Temporary>::PrepareForGame() {
    float fade = 0.0f;
    if (const auto* temporary = dynamic_cast<const Temporary*>(this)) {
        fade = temporary->fadeTime;
    }
    BakeTerrain(_runtimeName, static_cast<int32_t>(this->appearance), false, fade);
}

// The member definitions live in this source file, so each pair of geometry and fading variant has
// to be instantiated here; a new kind of joint needs its own line or it fails to link.
template class LevelTerrainJoint<LevelTerrainEdgeGeometry, LevelTerrainTemporaryEdge>;
template class LevelTerrainJoint<LevelTerrainLinkGeometry, LevelTerrainTemporaryLink>;

// LevelTerrainJoint is left out of the field list because its three members are fixed by the
// constructor and need no storing.
engine::FieldList<LevelTerrainEdge> LevelTerrainEdge::Fields() {
    return engine::FieldList<LevelTerrainEdge>("LevelTerrainEdge")
        .Base<LevelStripItem>()
        .Base<LevelTerrainEdgeGeometry>();
}

engine::FieldList<LevelTerrainSlipperyEdge> LevelTerrainSlipperyEdge::Fields() {
    return engine::FieldList<LevelTerrainSlipperyEdge>("LevelTerrainSlipperyEdge").Base<LevelTerrainEdge>();
}

engine::FieldList<LevelTerrainTemporaryEdge> LevelTerrainTemporaryEdge::Fields() {
    return engine::FieldList<LevelTerrainTemporaryEdge>("LevelTerrainTemporaryEdge")
        .Base<LevelTerrainEdge>()
        .Add("fadeTime", &LevelTerrainTemporaryEdge::fadeTime);
}

engine::FieldList<LevelTerrainLink> LevelTerrainLink::Fields() {
    return engine::FieldList<LevelTerrainLink>("LevelTerrainLink")
        .Base<LevelStripItem>()
        .Base<LevelTerrainLinkGeometry>();
}

engine::FieldList<LevelTerrainSlipperyLink> LevelTerrainSlipperyLink::Fields() {
    return engine::FieldList<LevelTerrainSlipperyLink>("LevelTerrainSlipperyLink").Base<LevelTerrainLink>();
}

engine::FieldList<LevelTerrainTemporaryLink> LevelTerrainTemporaryLink::Fields() {
    return engine::FieldList<LevelTerrainTemporaryLink>("LevelTerrainTemporaryLink")
        .Base<LevelTerrainLink>()
        .Add("fadeTime", &LevelTerrainTemporaryLink::fadeTime);
}

// --- Pipe -----------------------------------------------------------------------------------------------------------

int LevelPipe::GeneratedLayer() const {
    return Layers::Obstacle();
}

void LevelPipe::Init() {
    if (!AuthoringHost::editing) {
        return;
    }
    EnsureSelectParent();
    if (levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    EnsureBackbone();
    Refresh();
}

void LevelPipe::CalculateInversConnect() {
    terrainInversConnect = false;
    LevelItem* parent = anchorParent.Get();
    if (parent && parent->type == ItemType::pipe && (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) &&
        StripConnection::SurfacesMeet(GetConnectDisplacement())) {
        // The parent's flag is combined in, so inversion carries along a chain of pipes. Hanging
        // on surface 0 of an inverted parent gives true != true, which is not inverted; surface 1
        // of the same parent gives false != true, which is inverted. The parent's flag must
        // therefore be up to date before its children are refreshed.
        terrainInversConnect = (anchorSurfaceIndex == 0) != parent->terrainInversConnect;
    }
}

void LevelPipe::RefreshShape() {
    // Taken before the geometry call for the same reason as on terrain: the physics material is
    // set along with the first collider mesh.
    const bool hadCollider = static_cast<bool>(meshForCollider);
    if (LevelPipeGeometry::RefreshShape(GetGameObject()->GetName(), ComputeConnection(ItemType::pipe, 1), meshStats,
                                        colliderStats)) {
        ApplyMeshes(meshForRenderer, meshForCollider, true, false, !hadCollider);
    }
}

// Follows the terrain order without the variant step, so a pipe's tag is left untouched here.
void LevelPipe::Refresh() {
    type = ItemType::pipe;
    if (!StartsWith(GetGameObject()->GetName(), "error")) {
        GetGameObject()->SetName("Pipe " + std::to_string(instanceId));
    }
    CalculateInversConnect();
    RefreshShape();
    RefreshLocation();
}

OrientedPoint LevelPipe::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    const OrientedPoint self =
        LevelPipeGeometry::GetSurfacePoint(surfaceIndex, relativePosition, GetGameObject()->GetName());
    // With no collider nodes the point is returned untransformed even when world space was asked
    // for.
    if (colliderNodes.empty() || relativeTo != Space::World) {
        return self;
    }
    return TransformOrientedPoint(self);
}

std::shared_ptr<Slice3D> LevelPipe::GetSurfaceSlice(int surfaceIndex) {
    return LevelPipeGeometry::GetSurfaceSlice(surfaceIndex);
}

std::vector<std::shared_ptr<engine::Material>> LevelPipe::GetRendererMaterials() {
    return std::vector<std::shared_ptr<engine::Material>>(1);
}

std::shared_ptr<engine::PhysicsMaterial> LevelPipe::GetPhysicsMaterial() {
    std::shared_ptr<engine::PhysicsMaterial> material = engine::PhysicsMaterial::Find(PHYSICS_MATERIAL);
    if (!material) {
        engine::Log::Warning("[LevelPipe] Physics material not found: ", PHYSICS_MATERIAL);
    }
    return material;
}

void LevelPipe::PrepareForGame() {
    // Fetched ahead of the detach, as in BakeTerrain.
    engine::MeshRenderer* renderer = meshRenderer();
    if (GameObject* object = DetachLevelObject("Pipe")) {
        // Set again because an object that levelObject() found, rather than made, may carry
        // another layer.
        object->SetLayer(Layers::Obstacle());
        object->SetTag("Pipe");
        // The bonus-platform tag is read from the item itself, not from the detached object, whose
        // tag has just become "Pipe".
        RuntimeParts::AddPipe(*object, renderer, GetGameObject()->CompareTag("BonusPortalPlatform"));
    }
    LevelItem::PrepareForGame();
}

engine::FieldList<LevelPipe> LevelPipe::Fields() {
    return engine::FieldList<LevelPipe>("LevelPipe").Base<LevelStripItem>().Base<LevelPipeGeometry>();
}

// Lists the concrete types; the shared bases LevelStripItem and LevelTerrainJoint are not
// registered. The string is the key a type is registered under and is independent of the C++ name,
// so renaming a class does not change it.
void RegisterStripItems() {
    engine::ComponentRegistry::Register<LevelTerrain>("Vexa.LevelTerrain");
    engine::ComponentRegistry::Register<LevelTerrainSlippery>("Vexa.LevelTerrainSlippery");
    engine::ComponentRegistry::Register<LevelTerrainTemporary>("Vexa.LevelTerrainTemporary");
    engine::ComponentRegistry::Register<LevelTerrainEdge>("Vexa.LevelTerrainEdge");
    engine::ComponentRegistry::Register<LevelTerrainSlipperyEdge>("Vexa.LevelTerrainSlipperyEdge");
    engine::ComponentRegistry::Register<LevelTerrainTemporaryEdge>("Vexa.LevelTerrainTemporaryEdge");
    engine::ComponentRegistry::Register<LevelTerrainLink>("Vexa.LevelTerrainLink");
    engine::ComponentRegistry::Register<LevelTerrainSlipperyLink>("Vexa.LevelTerrainSlipperyLink");
    engine::ComponentRegistry::Register<LevelTerrainTemporaryLink>("Vexa.LevelTerrainTemporaryLink");
    engine::ComponentRegistry::Register<LevelPipe>("Vexa.LevelPipe");
}

} // namespace Vexa
