// The skin templates of the eight skinable obstacle kinds ("Prefabs/_Level/Skinable/<Prefix><Skin>"), built in
// code: each root carries its kind's sizing script and the models the script fits to the obstacle. Walls stand on
// their origin, 1 m high, along x; barriers reach along +z from their hub; sliders are centred on their origin.
// The textures of the walls are painted on first draw and repeat, so the sizing scripts tile them along a wall.
#include "level/LevelPrefabs.h"

#include "core/GameConfig.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "level/MaterialSets.h"
#include "level/PrefabLibrary.h"
#include "level/Skins.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// --- Meshes -------------------------------------------------------------------------------------------------------

/// Collects flat-shaded triangles, each wound to face its normal.
struct MeshBuilder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Vector2 ua, Vector2 ub, Vector2 uc) {
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        normals.insert(normals.end(), {normal, normal, normal});
        uvs.insert(uvs.end(), {ua, ub, uc});
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), normal) >= 0.0f) {
            indices.insert(indices.end(), {base, base + 1, base + 2});
        } else {
            indices.insert(indices.end(), {base, base + 2, base + 1});
        }
    }
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Vector2 ua, Vector2 ub, Vector2 uc,
              Vector2 ud) {
        Triangle(a, b, c, normal, ua, ub, uc);
        Triangle(a, c, d, normal, ua, uc, ud);
    }
    std::shared_ptr<engine::Mesh> Build(const std::string& name) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(0, std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

/// A box of the size around the centre whose texture runs along x on its front, back and top (u = 0 at the
/// left end, 1 at the right), so a texture scale on u repeats it along a wall; the ends take z for u.
std::shared_ptr<engine::Mesh> SlabMesh(Vector3 size, Vector3 center) {
    static const std::shared_ptr<engine::Mesh> cube = engine::Primitives::Cube();
    MeshBuilder b;
    const std::vector<Vector3>& corners = cube->GetVertices();
    const std::vector<Vector3>& faceNormals = cube->GetNormals();
    const std::vector<uint32_t> triangles = cube->GetAllTriangles();
    const auto uv = [](Vector3 unit, Vector3 n) {
        const Vector3 p = unit + Vector3(0.5f, 0.5f, 0.5f);
        if (std::fabs(n.y) > 0.5f) {
            return Vector2(p.x, p.z);
        }
        if (std::fabs(n.x) > 0.5f) {
            return Vector2(p.z, p.y);
        }
        return Vector2(p.x, p.y);
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 n = faceNormals[triangles[i]];
        Vector3 p[3];
        Vector2 t[3];
        for (int k = 0; k < 3; ++k) {
            const Vector3 unit = corners[triangles[i + static_cast<size_t>(k)]];
            p[k] = center + Vector3(unit.x * size.x, unit.y * size.y, unit.z * size.z);
            t[k] = uv(unit, n);
        }
        b.Triangle(p[0], p[1], p[2], n, t[0], t[1], t[2]);
    }
    return b.Build("Slab");
}

/// A cone standing on the origin: base radius 0.5, tip at y = 1.
std::shared_ptr<engine::Mesh> ConeMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        MeshBuilder b;
        const int segments = 10;
        const Vector3 tip(0.0f, 1.0f, 0.0f);
        for (int i = 0; i < segments; ++i) {
            const float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(i) / segments;
            const float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(i + 1) / segments;
            const Vector3 p0(0.5f * std::cos(a0), 0.0f, 0.5f * std::sin(a0));
            const Vector3 p1(0.5f * std::cos(a1), 0.0f, 0.5f * std::sin(a1));
            const Vector3 side = (p0 + p1).Normalized() + Vector3(0.0f, 0.25f, 0.0f);
            b.Triangle(p0, p1, tip, side.Normalized(), {0, 0}, {1, 0}, {0.5f, 1});
            b.Triangle(Vector3::Zero(), p1, p0, Vector3::Down(), {0.5f, 0.5f}, {0, 0}, {1, 0});
        }
        return b.Build("Cone");
    }();
    return mesh;
}

/// A disc about the x axis, thickness along x, its rim alternating between the outer and the inner radius in a
/// saw-tooth (equal radii give a plain many-sided disc).
std::shared_ptr<engine::Mesh> ToothedDiscMesh(int teeth, float outer, float inner, float thickness) {
    MeshBuilder b;
    const float h = 0.5f * thickness;
    std::vector<Vector3> rim;
    for (int i = 0; i < teeth; ++i) {
        const float step = 2.0f * engine::Mathf::PI / static_cast<float>(teeth);
        const float a = step * static_cast<float>(i);
        rim.emplace_back(0.0f, outer * std::cos(a), outer * std::sin(a));
        if (inner != outer) {
            rim.emplace_back(0.0f, inner * std::cos(a + 0.75f * step), inner * std::sin(a + 0.75f * step));
        }
    }
    const auto uv = [outer](Vector3 p) { return Vector2(0.5f + 0.5f * p.y / outer, 0.5f + 0.5f * p.z / outer); };
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vector3 p0 = rim[i], p1 = rim[(i + 1) % rim.size()];
        for (float x : {-h, h}) {
            const Vector3 n(x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
            const Vector3 c(x, 0.0f, 0.0f), a(x, p0.y, p0.z), d(x, p1.y, p1.z);
            b.Triangle(c, a, d, n, {0.5f, 0.5f}, uv(p0), uv(p1));
        }
        const Vector3 out = Vector3(0.0f, p0.y + p1.y, p0.z + p1.z).Normalized();
        b.Quad({-h, p0.y, p0.z}, {-h, p1.y, p1.z}, {h, p1.y, p1.z}, {h, p0.y, p0.z}, out, uv(p0), uv(p1), uv(p1),
               uv(p0));
    }
    return b.Build("Disc");
}

// --- Textures -----------------------------------------------------------------------------------------------------

/// A repeating texture painted on first draw from a colour at texture coordinates (u, v) in [0, 1).
std::shared_ptr<engine::Texture2D> Painted(const char* name, int width, int height,
                                           std::function<Color(float u, float v)> paint) {
    auto texture = engine::Texture2D::Deferred(width, height, [=](engine::Texture2D& t) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                t.SetPixel(x, y,
                           paint((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(height)));
            }
        }
    });
    texture->SetName(name);
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    texture->SetFilterMode(engine::FilterMode::Trilinear);
    return texture;
}

/// A small deterministic scatter in [0, 1) for cell (i, j).
float Scatter(int i, int j) {
    const uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u;
    return static_cast<float>((h ^ (h >> 13)) * 1274126177u % 1000u) / 1000.0f;
}

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

/// One tile of the brick wall's middle (2 m by 1 m): 8 bricks across in 8 courses, every other course offset by
/// half a brick, each brick a little lighter or darker, on light mortar.
const std::shared_ptr<engine::Texture2D>& BrickTexture() {
    static const auto texture = Painted("Bricks", 256, 128, [](float u, float v) {
        const float courseF = v * 8.0f;
        const int course = static_cast<int>(courseF);
        const float brickF = u * 8.0f + (course % 2 == 0 ? 0.0f : 0.5f);
        const int brick = static_cast<int>(brickF);
        const float bu = brickF - static_cast<float>(brick), bv = courseF - static_cast<float>(course);
        if (bu < 0.05f || bv < 0.1f) {
            return Color(0.83f, 0.8f, 0.74f, 1.0f);
        }
        const float tone = 0.85f + 0.3f * Scatter(brick % 8, course);
        const float edge = bv > 0.85f ? 0.9f : 1.0f; // a touch of shade under each brick's top edge
        return Shade(Color(0.74f, 0.3f, 0.22f, 1.0f), tone * edge);
    });
    return texture;
}

/// One tile of the wooden fence's boards (2 m by 1 m): 12 upright boards with a grain and dark gaps between.
const std::shared_ptr<engine::Texture2D>& PlankTexture() {
    static const auto texture = Painted("Planks", 256, 64, [](float u, float v) {
        const float boardF = u * 12.0f;
        const int board = static_cast<int>(boardF);
        const float bu = boardF - static_cast<float>(board);
        if (bu < 0.06f) {
            return Color(0.25f, 0.15f, 0.08f, 1.0f);
        }
        const float grain = 0.92f + 0.08f * std::sin(bu * 19.0f + v * 3.0f + 7.0f * Scatter(board, 1));
        const float tone = 0.88f + 0.2f * Scatter(board, 2);
        return Shade(Color(0.72f, 0.5f, 0.29f, 1.0f), tone * grain);
    });
    return texture;
}

/// One tile of the metal fence's mesh (2 m by 1 m): 16 upright bars and a middle rail on nothing (alpha 0).
const std::shared_ptr<engine::Texture2D>& BarsTexture() {
    static const auto texture = Painted("Bars", 256, 64, [](float u, float v) {
        const float barF = u * 16.0f;
        const float bu = barF - std::floor(barF);
        if (bu < 0.14f || std::fabs(v - 0.5f) < 0.035f) {
            return Color(0.7f, 0.74f, 0.78f, 1.0f);
        }
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    });
    return texture;
}

/// One tile of the road block's board (1 m by 0.36 m): red and white stripes at 45 degrees, four to a metre.
const std::shared_ptr<engine::Texture2D>& StripesTexture() {
    static const auto texture = Painted("Stripes", 128, 48, [](float u, float v) {
        const float metres = u + v * 0.36f;
        const int stripe = static_cast<int>(std::floor(metres / 0.25f));
        return stripe % 2 == 0 ? Color(0.86f, 0.16f, 0.14f, 1.0f) : Color(0.96f, 0.95f, 0.93f, 1.0f);
    });
    return texture;
}

// --- Parts --------------------------------------------------------------------------------------------------------

GameObject* Child(GameObject& parent, const std::string& name, Vector3 localPosition = Vector3::Zero()) {
    GameObject* child = GameObject::Create(name, parent.GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

/// Gives an object a mesh and a material.
engine::MeshRenderer* Model(GameObject& object, const std::shared_ptr<engine::Mesh>& mesh, MaterialRef material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

/// A material of the colour showing the texture tiled by scale.
MaterialRef Textured(Color color, const std::shared_ptr<engine::Texture2D>& texture, Vector2 scale = {1.0f, 1.0f},
                     const char* shader = "Standard") {
    MaterialRef material = MakeColorMaterial(color, shader);
    material->SetMainTexture(texture);
    material->SetMainTextureScale(scale);
    return material;
}

/// A textured slab on the object itself (name empty) or on a new child.
GameObject* Slab(GameObject& parent, const std::string& name, Vector3 size, Vector3 center, MaterialRef material) {
    GameObject* object = name.empty() ? &parent : Child(parent, name);
    Model(*object, SlabMesh(size, center), std::move(material));
    return object;
}

/// Gives a skin's unit box or unit sphere model the matching collider, so the obstacle stops the ball.
GameObject* Solid(GameObject* model) {
    if (model->GetComponent<engine::MeshFilter>() != nullptr &&
        model->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetName().starts_with("Sphere")) {
        model->AddComponent<engine::SphereCollider>();
    } else {
        model->AddComponent<engine::BoxCollider>();
    }
    return model;
}

/// The box collider of a wall on its root: its x is the wall's size, set by the sizing script.
engine::BoxCollider* WallCollider(GameObject& root, float height, float depth) {
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->SetCenter({0.0f, height / 2.0f, 0.0f});
    collider->SetSize({1.0f, height, depth});
    return collider;
}

const Color WOOD{0.6f, 0.4f, 0.2f, 1.0f}, METAL{0.6f, 0.65f, 0.7f, 1.0f}, RED{0.85f, 0.25f, 0.2f, 1.0f},
    CONE{1.0f, 0.5f, 0.1f, 1.0f}, CONCRETE{0.72f, 0.71f, 0.68f, 1.0f}, STEEL{0.78f, 0.8f, 0.84f, 1.0f},
    DARK_STEEL{0.3f, 0.32f, 0.36f, 1.0f}, GUNMETAL{0.45f, 0.47f, 0.53f, 1.0f};

// --- Walls --------------------------------------------------------------------------------------------------------

void BuildBrickwall(GameObject& root) {
    auto* skin = root.AddComponent<SkinWallBrickwall>();
    const float S = skin->initialSidesSize, M = skin->initialMiddleSize;
    skin->theCollider = WallCollider(root, 1.1f, 0.34f);
    skin->wallMiddle =
        Slab(root, "WallMiddle", {M, 1.0f, 0.3f}, {0.0f, 0.5f, 0.0f}, Textured(Color::White(), BrickTexture()));
    AddBox(*skin->wallMiddle, "Coping", {0.0f, 1.03f, 0.0f}, {M, 0.06f, 0.34f}, CONCRETE);
    // The pillars reach S outwards from their pivots, bricked at the middle's brick size.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* pillar = Child(root, side < 0.0f ? "WallLeft" : "WallRight");
        Slab(*pillar, "Pillar", {S, 1.15f, 0.4f}, {side * S / 2.0f, 0.575f, 0.0f},
             Textured(Color(0.85f, 0.85f, 0.85f, 1.0f), BrickTexture(), {S / M, 1.15f}));
        AddBox(*pillar, "Cap", {side * S / 2.0f, 1.19f, 0.0f}, {S, 0.08f, 0.46f}, CONCRETE);
        (side < 0.0f ? skin->wallLeft : skin->wallRight) = pillar;
    }
}

/// The fences' end pieces: modelled where they stand on a wall of size M + 2S, a post at the very end and the
/// fence's face filling the side between the post and the middle.
template <class Fence>
void BuildFenceEnds(Fence& skin, GameObject& root, const std::function<void(GameObject&, float, float)>& face,
                    const std::function<void(GameObject&, float)>& post) {
    const float S = skin.initialSidesSize, M = skin.initialMiddleSize;
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* end = Child(root, side < 0.0f ? "Left" : "Right");
        face(*end, side * (M / 2.0f + S / 2.0f), S);
        post(*end, side * (M / 2.0f + S));
        (side < 0.0f ? skin.left : skin.right) = end;
    }
}

void BuildWoodFence(GameObject& root) {
    auto* skin = root.AddComponent<SkinWallWoodFence>();
    const float M = skin->initialMiddleSize;
    skin->theCollider = WallCollider(root, 1.0f, 0.16f);
    const Color rail{0.48f, 0.31f, 0.16f, 1.0f};
    const auto face = [&](GameObject& parent, const std::string& name, float x, float width) {
        GameObject* boards = Slab(parent, name, {width, 0.9f, 0.05f}, {x, 0.5f, 0.0f},
                                  Textured(Color::White(), PlankTexture(), {width / M, 1.0f}));
        for (const float y : {0.25f, 0.75f}) {
            AddBox(*boards, "Rail", {x, y, -0.05f}, {width, 0.09f, 0.05f}, rail);
        }
        return boards;
    };
    skin->middle = face(root, "Middle", 0.0f, M);
    BuildFenceEnds(
        *skin, root, [&](GameObject& end, float x, float width) { face(end, "Boards", x, width); },
        [&](GameObject& end, float x) {
            const float inset = x < 0.0f ? 0.1f : -0.1f;
            AddBox(end, "Post", {x + inset, 0.55f, -0.02f}, {0.16f, 1.1f, 0.16f}, Color(0.4f, 0.26f, 0.13f, 1.0f));
            AddBox(end, "PostCap", {x + inset, 1.12f, -0.02f}, {0.2f, 0.04f, 0.2f}, rail);
        });
}

void BuildMetalFence(GameObject& root) {
    auto* skin = root.AddComponent<SkinWallMetalFence>();
    const float M = skin->initialMiddleSize;
    skin->theCollider = WallCollider(root, 1.0f, 0.08f);
    const auto face = [&](GameObject& parent, const std::string& name, float x, float width) {
        GameObject* mesh = Slab(parent, name, {width, 0.84f, 0.02f}, {x, 0.5f, 0.0f},
                                Textured(Color::White(), BarsTexture(), {width / M, 1.0f}, "Standard/Transparent"));
        for (const float y : {0.08f, 0.95f}) {
            AddBox(*mesh, "Tube", {x, y, 0.0f}, {width, 0.06f, 0.06f}, METAL);
        }
        return mesh;
    };
    skin->middle = face(root, "Middle", 0.0f, M);
    BuildFenceEnds(
        *skin, root, [&](GameObject& end, float x, float width) { face(end, "Mesh", x, width); },
        [&](GameObject& end, float x) {
            const float inset = x < 0.0f ? 0.05f : -0.05f;
            AddBox(end, "Post", {x + inset, 0.525f, 0.0f}, {0.1f, 1.05f, 0.1f}, DARK_STEEL);
            AddBox(end, "Foot", {x + 3.0f * inset, 0.02f, 0.0f}, {0.3f, 0.04f, 0.3f}, DARK_STEEL);
        });
}

void BuildRoadblock(GameObject& root) {
    auto* skin = root.AddComponent<SkinWallRoadblock>();
    skin->theCollider = WallCollider(root, 0.9f, 0.44f);
    // A concrete barrier of even section along x with a striped board on top, so stretching it keeps its shape.
    skin->block = Slab(*Child(root, "Block"), "", {1.0f, 0.36f, 0.14f}, {0.0f, 0.7f, 0.0f},
                       Textured(Color::White(), StripesTexture()));
    AddBox(*skin->block, "Base", {0.0f, 0.15f, 0.0f}, {1.0f, 0.3f, 0.44f}, CONCRETE);
    AddBox(*skin->block, "Neck", {0.0f, 0.41f, 0.0f}, {1.0f, 0.22f, 0.26f}, Shade(CONCRETE, 0.92f));
}

// --- Barrier and slider -------------------------------------------------------------------------------------------

void BuildBarrierSpike(GameObject& root) {
    auto* skin = root.AddComponent<SkinBarrierSpike>();
    skin->barrier = Child(root, "Barrier");
    // The hub: a steel post the arm turns about, its axle reaching to the first link.
    skin->hub = Child(*skin->barrier, "Hub");
    GameObject* post = Child(*skin->hub, "Post");
    post->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Model(*post, ToothedDiscMesh(12, 0.07f, 0.07f, 0.24f), MakeColorMaterial(DARK_STEEL));
    AddSphere(*skin->hub, "Cap", {0.0f, 0.09f, 0.0f}, 0.035f, RED);
    AddBox(*skin->hub, "Axle", {0.0f, 0.0f, 0.125f}, {0.05f, 0.05f, 0.25f}, DARK_STEEL);
    // One link of the spiked arm: its rod along its own x (the arm's axis once turned), a knot, and four points
    // around it; the copies alternate a quarter turn about the arm.
    skin->spike0 = Child(*skin->barrier, "spike 0");
    AddBox(*skin->spike0, "Rod", Vector3::Zero(), {0.26f, 0.05f, 0.05f}, DARK_STEEL);
    AddSphere(*skin->spike0, "Knot", Vector3::Zero(), 0.045f, RED);
    for (const Vector3 angles : {Vector3(0.0f, 0.0f, 0.0f), Vector3(180.0f, 0.0f, 0.0f), Vector3(90.0f, 0.0f, 0.0f),
                                 Vector3(-90.0f, 0.0f, 0.0f)}) {
        GameObject* point = Child(*skin->spike0, "Point");
        point->GetTransform()->SetLocalRotation(Quaternion::Euler(angles));
        point->GetTransform()->SetLocalPosition(Quaternion::Euler(angles) * Vector3(0.0f, 0.02f, 0.0f));
        point->GetTransform()->SetLocalScale({0.06f, 0.11f, 0.06f});
        Model(*point, ConeMesh(), MakeColorMaterial(GUNMETAL));
    }
    // Halved, so the collider's height and place (set in the arm's own units) cover the hub to the last point.
    GameObject* colliderObject = Child(*skin->barrier, "Collider");
    colliderObject->GetTransform()->SetLocalScale(Vector3::One() * 0.5f);
    skin->theCollider = colliderObject->AddComponent<engine::CapsuleCollider>();
    skin->theCollider->SetDirection(engine::CapsuleCollider::Z_AXIS);
}

void BuildSliderSawblade(GameObject& root) {
    auto* skin = root.AddComponent<SkinSliderSawblade>();
    // The slider carries its skin with local x standing up from the track, y across it (along the slide) and z
    // along it: the blade is turned a quarter about y, so that it stands upright across the track, facing the
    // ball, and rolls along its slide about its own x.
    GameObject* blade = Child(root, "Blade");
    blade->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    skin->blade = blade->GetTransform();
    Model(*blade, ToothedDiscMesh(24, 0.5f, 0.43f, 0.04f), MakeColorMaterial(STEEL));
    GameObject* hub = Child(*blade, "Hub");
    Model(*hub, ToothedDiscMesh(16, 0.12f, 0.12f, 0.08f), MakeColorMaterial(DARK_STEEL));
    // Three slots that show the blade turning.
    for (int i = 0; i < 3; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 3.0f;
        GameObject* slot =
            AddBox(*blade, "Slot", {0.0f, 0.26f * std::cos(a), 0.26f * std::sin(a)}, {0.05f, 0.05f, 0.16f}, DARK_STEEL);
        slot->GetTransform()->SetLocalRotation(Quaternion::Euler(engine::Mathf::RAD2DEG * a, 0.0f, 0.0f));
    }
    // The collider stands as the blade does but beside it, so the blade turns inside it.
    GameObject* still = Child(root, "BladeCollider");
    still->GetTransform()->SetLocalRotation(blade->GetTransform()->GetLocalRotation());
    auto* collider = still->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(ToothedDiscMesh(16, 0.47f, 0.47f, 0.08f));
    collider->SetConvex(true);
}

// --- Props with a look of their own -------------------------------------------------------------------------------
// Each keeps the placeholder's collider (so every skin of a kind stops the ball alike) with its renderer off, and
// shows its own shape in parts without colliders, in the collider's own space.

/// The collider of the placeholder's shape, unseen; the parts that show the skin go on it or beside it.
GameObject* Unseen(GameObject* model) {
    if (auto* renderer = model->GetComponent<engine::MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    return model;
}

/// A many-sided cylinder of the radius and height standing on its centre along y.
GameObject* Cylinder(GameObject& parent, const std::string& name, Vector3 center, float radius, float height,
                     Color color, int sides = 16, const char* shader = "Standard") {
    GameObject* object = Child(parent, name, center);
    object->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Model(*object, ToothedDiscMesh(sides, radius, radius, height), MakeColorMaterial(color, shader));
    return object;
}

const Color LEATHER{0.45f, 0.22f, 0.12f, 1.0f}, BRASS{0.85f, 0.68f, 0.25f, 1.0f}, CARDBOARD{0.78f, 0.6f, 0.38f, 1.0f},
    TAPE{0.9f, 0.82f, 0.62f, 1.0f}, SAFE{0.22f, 0.3f, 0.27f, 1.0f}, FABRIC{0.2f, 0.5f, 0.62f, 1.0f},
    CUSHION{0.3f, 0.62f, 0.74f, 1.0f}, RUBBER{0.12f, 0.12f, 0.13f, 1.0f}, PALE_WOOD{0.88f, 0.72f, 0.48f, 1.0f},
    SAUSAGE{0.72f, 0.3f, 0.2f, 1.0f}, MUSTARD{0.98f, 0.8f, 0.15f, 1.0f}, STRAW{0.93f, 0.8f, 0.4f, 1.0f},
    SUN{1.0f, 0.72f, 0.12f, 1.0f}, SUN_CORE{1.0f, 0.9f, 0.35f, 1.0f}, TOY_RED{0.95f, 0.2f, 0.25f, 1.0f},
    TOY_YELLOW{1.0f, 0.85f, 0.2f, 1.0f}, TOY_BLUE{0.2f, 0.45f, 0.95f, 1.0f};

// Boxes: a unit cube about the origin.

void BuildBoxCase(GameObject& root) {
    // A travel trunk: leather body, brass corners and straps, a handle on top and latches in front.
    root.AddComponent<SkinBox>();
    GameObject* model = Unseen(Solid(AddBox(root, "Model", Vector3::Zero(), Vector3::One(), LEATHER)));
    AddBox(*model, "Body", Vector3::Zero(), {0.96f, 0.9f, 0.96f}, LEATHER);
    AddBox(*model, "Lid", {0.0f, 0.38f, 0.0f}, {1.0f, 0.1f, 1.0f}, Shade(LEATHER, 0.8f));
    for (const float x : {-0.3f, 0.3f}) {
        AddBox(*model, "Strap", {x, 0.0f, 0.0f}, {0.1f, 0.94f, 1.0f}, Shade(LEATHER, 0.55f));
        AddBox(*model, "Latch", {x, 0.3f, -0.51f}, {0.12f, 0.14f, 0.04f}, BRASS);
    }
    for (const float x : {-0.46f, 0.46f}) {
        for (const float y : {-0.43f, 0.43f}) {
            AddBox(*model, "Corner", {x, y, 0.0f}, {0.1f, 0.1f, 1.02f}, BRASS);
        }
    }
    AddBox(*model, "Handle", {0.0f, 0.53f, 0.0f}, {0.36f, 0.06f, 0.1f}, Shade(LEATHER, 0.5f));
}

void BuildBoxCardbox(GameObject& root) {
    // A cardboard box taped shut: the flaps' seam across the top and the tape over it and down the sides.
    root.AddComponent<SkinBox>();
    GameObject* model = Unseen(Solid(AddBox(root, "Model", Vector3::Zero(), Vector3::One(), CARDBOARD)));
    AddBox(*model, "Box", Vector3::Zero(), {0.98f, 0.98f, 0.98f}, CARDBOARD);
    AddBox(*model, "Seam", {0.0f, 0.495f, 0.0f}, {0.02f, 0.01f, 0.98f}, Shade(CARDBOARD, 0.5f));
    AddBox(*model, "Tape", {0.0f, 0.5f, 0.0f}, {0.2f, 0.01f, 1.0f}, TAPE);
    for (const float z : {-0.5f, 0.5f}) {
        AddBox(*model, "TapeEnd", {0.0f, 0.35f, z}, {0.2f, 0.3f, 0.01f}, TAPE);
    }
    AddBox(*model, "Label", {0.25f, -0.1f, -0.495f}, {0.3f, 0.2f, 0.01f}, Color(0.96f, 0.95f, 0.9f, 1.0f));
    AddBox(*model, "Arrow", {-0.25f, 0.05f, -0.495f}, {0.06f, 0.3f, 0.012f}, Shade(CARDBOARD, 0.35f));
}

void BuildBoxSafebox(GameObject& root) {
    // A safe: dark steel with a door, a round dial, a handle and hinges, on little feet.
    root.AddComponent<SkinBox>();
    GameObject* model = Unseen(Solid(AddBox(root, "Model", Vector3::Zero(), Vector3::One(), SAFE)));
    AddBox(*model, "Body", {0.0f, 0.03f, 0.0f}, {1.0f, 0.94f, 1.0f}, SAFE);
    for (const float z : {-0.5f, 0.5f}) {
        const float out = z > 0.0f ? 1.0f : -1.0f;
        AddBox(*model, "Door", {0.0f, 0.03f, z + out * 0.01f}, {0.8f, 0.76f, 0.02f}, Shade(SAFE, 1.3f));
        GameObject* dial = Child(*model, "Dial", {-0.12f, 0.1f, z + out * 0.04f});
        dial->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        Model(*dial, ToothedDiscMesh(20, 0.13f, 0.12f, 0.05f), MakeColorMaterial(STEEL));
        AddBox(*model, "Handle", {0.22f, 0.1f, z + out * 0.05f}, {0.06f, 0.26f, 0.06f}, STEEL);
        AddBox(*model, "Hinge", {-0.42f, 0.25f, z + out * 0.03f}, {0.05f, 0.12f, 0.04f}, DARK_STEEL);
        AddBox(*model, "Hinge", {-0.42f, -0.2f, z + out * 0.03f}, {0.05f, 0.12f, 0.04f}, DARK_STEEL);
    }
    for (const float x : {-0.4f, 0.4f}) {
        for (const float z : {-0.4f, 0.4f}) {
            AddBox(*model, "Foot", {x, -0.47f, z}, {0.12f, 0.06f, 0.12f}, DARK_STEEL);
        }
    }
}

// Crates: a unit cube standing on the origin (its collider); the root is scaled to fit the obstacle.

void BuildCrateSofa(GameObject& root) {
    // A sofa facing -z (the way the ball comes from): a low seat with two cushions, a back rest along its back
    // and an arm rest at each end.
    root.AddComponent<SkinCrate>();
    GameObject* model = Unseen(Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, Vector3::One(), FABRIC)));
    AddBox(*model, "Seat", {0.0f, -0.3f, -0.05f}, {0.96f, 0.3f, 0.9f}, FABRIC);
    for (const float x : {-0.2f, 0.2f}) {
        AddBox(*model, "Cushion", {x, -0.1f, -0.1f}, {0.38f, 0.12f, 0.72f}, CUSHION);
    }
    AddBox(*model, "Back", {0.0f, 0.02f, 0.38f}, {0.96f, 0.76f, 0.22f}, FABRIC);
    for (const float x : {-0.43f, 0.43f}) {
        AddBox(*model, "Arm", {x, -0.13f, -0.05f}, {0.14f, 0.5f, 0.9f}, Shade(FABRIC, 0.85f));
        for (const float z : {-0.4f, 0.4f}) {
            AddBox(*model, "Leg", {x, -0.47f, z}, {0.08f, 0.06f, 0.08f}, Shade(WOOD, 0.6f));
        }
    }
}

void BuildCrateBookcase(GameObject& root) {
    // A bookcase open to -z (towards the coming ball): sides, top, back and three shelves, each holding a row of
    // coloured books.
    root.AddComponent<SkinCrate>();
    GameObject* model = Unseen(Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, Vector3::One(), WOOD)));
    for (const float x : {-0.47f, 0.47f}) {
        AddBox(*model, "Side", {x, 0.0f, 0.0f}, {0.06f, 1.0f, 1.0f}, WOOD);
    }
    AddBox(*model, "Back", {0.0f, 0.0f, 0.47f}, {0.94f, 1.0f, 0.06f}, Shade(WOOD, 0.7f));
    const Color books[] = {{0.75f, 0.2f, 0.2f, 1.0f},
                           {0.2f, 0.4f, 0.7f, 1.0f},
                           {0.25f, 0.6f, 0.3f, 1.0f},
                           {0.9f, 0.75f, 0.3f, 1.0f},
                           {0.5f, 0.3f, 0.6f, 1.0f}};
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = -0.47f + 0.313f * static_cast<float>(shelf);
        AddBox(*model, "Shelf", {0.0f, y, 0.0f}, {0.94f, 0.06f, 1.0f}, WOOD);
        if (shelf == 3) {
            break;
        }
        float x = -0.42f;
        for (int i = 0; x < 0.38f; ++i) {
            const float width = 0.07f + 0.03f * Scatter(shelf, i);
            const float height = 0.18f + 0.07f * Scatter(i, shelf + 5);
            AddBox(*model, "Book", {x + width / 2.0f, y + 0.03f + height / 2.0f, -0.05f}, {width, height, 0.7f},
                   books[(i + shelf * 2) % 5]);
            x += width + 0.01f;
        }
    }
}

void BuildCrateTire(GameObject& root) {
    // A stack of three tyres, each a black tread round a grey wheel rim.
    root.AddComponent<SkinCrate>();
    GameObject* model = Unseen(Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, Vector3::One(), RUBBER)));
    for (int i = 0; i < 3; ++i) {
        const float y = -0.5f + 0.333f * (static_cast<float>(i) + 0.5f);
        const float turn = 7.0f * static_cast<float>(i); // stacked by hand, not quite straight
        GameObject* tyre =
            Cylinder(*model, "Tyre", {0.03f * static_cast<float>(i % 2), y, 0.0f}, 0.48f, 0.31f, RUBBER, 24);
        tyre->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, turn, 90.0f));
        Cylinder(*model, "Rim", {0.03f * static_cast<float>(i % 2), y, 0.0f}, 0.26f, 0.33f, GUNMETAL, 12);
    }
    Cylinder(*model, "Hole", {0.0f, 0.5f, 0.0f}, 0.16f, 0.02f, Color(0.05f, 0.05f, 0.05f, 1.0f), 12);
}

// Barrier: an arm along +z from its hub (the barrier object is scaled to its thickness and length).

void BuildBarrierBaseballBat(GameObject& root) {
    // A baseball bat: a knob at the hub, a taped grip, then the barrel thickening to a rounded end.
    auto* skin = root.AddComponent<SkinBarrier>();
    skin->barrier = Child(root, "Barrier");
    Unseen(Solid(AddBox(*skin->barrier, "Bar", {0.0f, 0.0f, 0.5f}, {0.2f, 0.2f, 1.0f}, PALE_WOOD)));
    AddSphere(*skin->barrier, "Knob", {0.0f, 0.0f, 0.03f}, 0.07f, PALE_WOOD);
    AddBox(*skin->barrier, "Grip", {0.0f, 0.0f, 0.2f}, {0.08f, 0.08f, 0.32f}, RUBBER);
    AddBox(*skin->barrier, "Taper", {0.0f, 0.0f, 0.45f}, {0.12f, 0.12f, 0.2f}, PALE_WOOD);
    AddBox(*skin->barrier, "Barrel", {0.0f, 0.0f, 0.74f}, {0.19f, 0.19f, 0.4f}, PALE_WOOD);
    AddSphere(*skin->barrier, "End", {0.0f, 0.0f, 0.93f}, 0.1f, PALE_WOOD);
    AddBox(*skin->barrier, "Brand", {0.0f, 0.096f, 0.72f}, {0.06f, 0.005f, 0.16f}, Color(0.15f, 0.15f, 0.5f, 1.0f));
}

// Hammers: the handle reaches along -z (scaled to the length), the head is a unit cube at its end.

void BuildHammerNordic(GameObject& root) {
    // A northern war hammer: an iron head with flared faces and bronze bands on a leather-wrapped shaft.
    auto* skin = root.AddComponent<SkinHammer>();
    skin->handle = Child(root, "Handle");
    Solid(AddBox(*skin->handle, "Stick", {0.0f, 0.0f, -0.5f}, {0.13f, 0.13f, 1.0f}, Shade(WOOD, 0.7f)));
    for (const float z : {-0.2f, -0.5f, -0.8f}) {
        AddBox(*skin->handle, "Wrap", {0.0f, 0.0f, z}, {0.16f, 0.16f, 0.08f}, LEATHER);
    }
    skin->head = Unseen(Solid(AddBox(root, "Head", {0.0f, 0.0f, -1.5f}, Vector3::One(), GUNMETAL)));
    AddBox(*skin->head, "Core", Vector3::Zero(), {0.56f, 0.66f, 0.66f}, GUNMETAL);
    for (const float x : {-0.4f, 0.4f}) {
        AddBox(*skin->head, "Face", {x, 0.0f, 0.0f}, {0.2f, 1.0f, 1.0f}, Shade(GUNMETAL, 0.8f));
        AddBox(*skin->head, "Band", {x * 0.55f, 0.0f, 0.0f}, {0.06f, 0.72f, 0.72f}, BRASS);
    }
    AddBox(*skin->head, "Spike", {0.0f, 0.0f, -0.45f}, {0.2f, 0.2f, 0.2f}, DARK_STEEL);
}

void BuildHammerToy(GameObject& root) {
    // A squeaky toy mallet: a fat red drum with yellow ends on a blue stick.
    auto* skin = root.AddComponent<SkinHammer>();
    skin->handle = Child(root, "Handle");
    Solid(AddBox(*skin->handle, "Stick", {0.0f, 0.0f, -0.5f}, {0.16f, 0.16f, 1.0f}, TOY_BLUE));
    skin->head = Unseen(Solid(AddBox(root, "Head", {0.0f, 0.0f, -1.5f}, Vector3::One(), TOY_RED)));
    GameObject* drum = Child(*skin->head, "Drum");
    Model(*drum, ToothedDiscMesh(20, 0.45f, 0.45f, 0.8f), MakeColorMaterial(TOY_RED));
    for (const float x : {-0.45f, 0.45f}) {
        GameObject* end = Child(*skin->head, "End", {x, 0.0f, 0.0f});
        Model(*end, ToothedDiscMesh(20, 0.5f, 0.5f, 0.1f), MakeColorMaterial(TOY_YELLOW));
    }
}

// Propellers: a hub at the origin and blades along +z.

void BuildPropellerSweeper(GameObject& root) {
    // A street sweeper's arms: thin poles, each ending in a broom head whose straw bristles brush the track.
    auto* skin = root.AddComponent<SkinPropeller>();
    skin->hub = Solid(AddSphere(root, "Hub", Vector3::Zero(), 0.5f, DARK_STEEL));
    AddBox(*skin->hub, "Cap", {0.0f, 0.45f, 0.0f}, {0.5f, 0.2f, 0.5f}, RED);
    GameObject* blade = Child(root, "Blade");
    Unseen(Solid(AddBox(*blade, "Model", {0.0f, 0.0f, 0.5f}, {0.3f, 0.3f, 1.0f}, STRAW)));
    AddBox(*blade, "Pole", {0.0f, 0.05f, 0.4f}, {0.07f, 0.07f, 0.8f}, STEEL);
    AddBox(*blade, "Brush", {0.0f, 0.08f, 0.86f}, {0.3f, 0.1f, 0.28f}, WOOD);
    AddBox(*blade, "Bristles", {0.0f, -0.06f, 0.86f}, {0.34f, 0.2f, 0.26f}, STRAW);
    skin->blades.push_back(blade);
}

void BuildPropellerSausage(GameObject& root) {
    // Sausages round a bread bun: each blade a rounded sausage with a line of mustard along it.
    auto* skin = root.AddComponent<SkinPropeller>();
    skin->hub = Solid(AddSphere(root, "Hub", Vector3::Zero(), 0.5f, Color(0.86f, 0.62f, 0.32f, 1.0f)));
    GameObject* blade = Child(root, "Blade");
    Unseen(Solid(AddBox(*blade, "Model", {0.0f, 0.0f, 0.5f}, {0.3f, 0.3f, 1.0f}, SAUSAGE)));
    GameObject* body = Child(*blade, "Sausage", {0.0f, 0.0f, 0.5f});
    body->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Model(*body, ToothedDiscMesh(14, 0.15f, 0.15f, 0.7f), MakeColorMaterial(SAUSAGE));
    for (const float z : {0.15f, 0.85f}) {
        AddSphere(*blade, "End", {0.0f, 0.0f, z}, 0.15f, SAUSAGE);
    }
    AddSphere(*blade, "Tie", {0.0f, 0.0f, 0.99f}, 0.04f, Shade(SAUSAGE, 0.6f));
    AddBox(*blade, "Mustard", {0.0f, 0.15f, 0.5f}, {0.05f, 0.02f, 0.6f}, MUSTARD);
    skin->blades.push_back(blade);
}

// Sliders: a disc about the origin facing along z (the placeholder's flattened sphere is its collider).

GameObject* SliderCollider(GameObject& root) {
    GameObject* model = Unseen(Solid(AddSphere(root, "Model", Vector3::Zero(), 0.5f, METAL)));
    model->GetTransform()->SetLocalScale({1.0f, 1.0f, 0.15f});
    return model;
}

void BuildSliderSunDisk(GameObject& root) {
    // A sun: a golden disc with a ring of rays and a pale core.
    root.AddComponent<SkinSlider>();
    SliderCollider(root);
    GameObject* rays = Child(root, "Rays");
    rays->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Model(*rays, ToothedDiscMesh(12, 0.5f, 0.34f, 0.08f), MakeColorMaterial(SUN));
    GameObject* core = Child(*rays, "Core");
    Model(*core, ToothedDiscMesh(20, 0.27f, 0.27f, 0.12f), MakeColorMaterial(SUN_CORE));
}

void BuildSliderNinjaStar(GameObject& root) {
    // A throwing star: four hooked steel points round a ring with a hole.
    root.AddComponent<SkinSlider>();
    SliderCollider(root);
    GameObject* star = Child(root, "Star");
    star->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Model(*star, ToothedDiscMesh(4, 0.5f, 0.12f, 0.05f), MakeColorMaterial(STEEL));
    GameObject* ring = Child(*star, "Ring");
    Model(*ring, ToothedDiscMesh(12, 0.1f, 0.1f, 0.07f), MakeColorMaterial(DARK_STEEL));
}

// Spikes: rise from the track through their clip plane, so each is one clipped model standing on the origin.

void BuildSpikeShape(GameObject& root, const std::shared_ptr<engine::Mesh>& mesh, Vector3 scale, Color color,
                     const std::shared_ptr<engine::Texture2D>& texture) {
    auto* skin = root.AddComponent<SkinSpike>();
    GameObject* model = Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, {0.5f, 1.0f, 0.5f}, color));
    Unseen(model);
    GameObject* look = Child(root, "Look");
    look->GetTransform()->SetLocalScale(scale);
    MaterialRef material = MakeColorMaterial(color, "Standard/Clip");
    if (texture) {
        material->SetMainTexture(texture);
    }
    skin->clippingRenderer = Model(*look, mesh, material);
}

/// The road cone's paint: orange with two white bands (v runs from the base up to the tip).
const std::shared_ptr<engine::Texture2D>& ConeBandsTexture() {
    static const auto texture = Painted("ConeBands", 8, 64, [](float, float v) {
        const bool white = (v > 0.3f && v < 0.42f) || (v > 0.56f && v < 0.66f);
        return white ? Color(0.97f, 0.97f, 0.95f, 1.0f) : CONE;
    });
    return texture;
}

/// A round pillar standing on the origin: radius 0.5, height 1, with a darker top rim.
std::shared_ptr<engine::Mesh> PillarMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        MeshBuilder b;
        const int sides = 14;
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(i) / sides;
            const float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(i + 1) / sides;
            const Vector3 p0(0.5f * std::cos(a0), 0.0f, 0.5f * std::sin(a0));
            const Vector3 p1(0.5f * std::cos(a1), 0.0f, 0.5f * std::sin(a1));
            const Vector3 up(0.0f, 1.0f, 0.0f);
            const Vector3 out = (p0 + p1).Normalized();
            const float u0 = static_cast<float>(i) / sides, u1 = static_cast<float>(i + 1) / sides;
            b.Quad(p0, p1, p1 + up, p0 + up, out, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
            b.Triangle(up, p1 + up, p0 + up, Vector3::Up(), {0.5f, 1}, {u1, 1}, {u0, 1});
        }
        return b.Build("Pillar");
    }();
    return mesh;
}

/// The pillar's paint: concrete with a black and yellow warning band at the top (v from the base up).
const std::shared_ptr<engine::Texture2D>& PillarBandsTexture() {
    static const auto texture = Painted("PillarBands", 64, 64, [](float u, float v) {
        if (v > 0.78f) {
            const int stripe = static_cast<int>(std::floor((u * 8.0f + v * 4.0f)));
            return stripe % 2 == 0 ? Color(1.0f, 0.82f, 0.1f, 1.0f) : Color(0.12f, 0.12f, 0.12f, 1.0f);
        }
        return Shade(CONCRETE, 0.95f + 0.1f * Scatter(static_cast<int>(u * 16.0f), static_cast<int>(v * 16.0f)));
    });
    return texture;
}

} // namespace

void RegisterSkinTemplates() {
    const auto path = [](const std::string& name) { return "Prefabs/_Level/Skinable/" + name; };
    PrefabLibrary::Register(path("BoxPlaceHolder"), [](GameObject& root) {
        root.AddComponent<SkinBox>();
        Solid(AddBox(root, "Model", Vector3::Zero(), Vector3::One(), WOOD));
    });
    PrefabLibrary::Register(path("BoxCase"), BuildBoxCase);
    PrefabLibrary::Register(path("BoxCardbox"), BuildBoxCardbox);
    PrefabLibrary::Register(path("BoxSafebox"), BuildBoxSafebox);
    PrefabLibrary::Register(path("CratePlaceHolder"), [](GameObject& root) {
        root.AddComponent<SkinCrate>();
        Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, WOOD));
    });
    PrefabLibrary::Register(path("CrateSofa"), BuildCrateSofa);
    PrefabLibrary::Register(path("CrateBookcase"), BuildCrateBookcase);
    PrefabLibrary::Register(path("CrateTire"), BuildCrateTire);
    // The neutral wall fills the unit envelope (1 wide, 1 high, 0.3 deep, standing on the origin) that its script
    // scales; the others fit their end pieces and middle to the wall's size.
    PrefabLibrary::Register(path("WallPlaceHolder"), [](GameObject& root) {
        root.AddComponent<SkinWall>();
        Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.3f}, WOOD));
    });
    PrefabLibrary::Register(path("WallBrickwall"), BuildBrickwall);
    PrefabLibrary::Register(path("WallWoodFence"), BuildWoodFence);
    PrefabLibrary::Register(path("WallMetalFence"), BuildMetalFence);
    PrefabLibrary::Register(path("WallRoadblock"), BuildRoadblock);
    PrefabLibrary::Register(path("BarrierPlaceHolder"), [](GameObject& root) {
        auto* skin = root.AddComponent<SkinBarrier>();
        skin->barrier = Child(root, "Barrier");
        Solid(AddBox(*skin->barrier, "Bar", {0.0f, 0.0f, 0.5f}, {0.2f, 0.2f, 1.0f}, RED));
    });
    PrefabLibrary::Register(path("BarrierBaseballBat"), BuildBarrierBaseballBat);
    PrefabLibrary::Register(path("BarrierSpike"), BuildBarrierSpike);
    PrefabLibrary::Register(path("HammerPlaceHolder"), [](GameObject& root) {
        auto* skin = root.AddComponent<SkinHammer>();
        skin->handle = Child(root, "Handle");
        Solid(AddBox(*skin->handle, "Stick", {0.0f, 0.0f, -0.5f}, {0.15f, 0.15f, 1.0f}, WOOD));
        skin->head = Solid(AddBox(root, "Head", {0.0f, 0.0f, -1.5f}, Vector3::One(), METAL));
    });
    PrefabLibrary::Register(path("HammerNordic"), BuildHammerNordic);
    PrefabLibrary::Register(path("HammerToy"), BuildHammerToy);
    PrefabLibrary::Register(path("HammerMace"), [](GameObject& root) {
        // A ball of iron studded with six spikes on a wooden shaft.
        auto* skin = root.AddComponent<SkinHammer>();
        skin->handle = Child(root, "Handle");
        Solid(AddBox(*skin->handle, "Stick", {0.0f, 0.0f, -0.5f}, {0.12f, 0.12f, 1.0f}, WOOD));
        const Color iron{0.3f, 0.3f, 0.33f, 1.0f};
        skin->head = Solid(AddSphere(root, "Head", {0.0f, 0.0f, -1.5f}, 0.45f, iron));
        for (const Vector3 direction :
             {Vector3::Up(), Vector3::Down(), Vector3::Left(), Vector3::Right(), Vector3::Forward(), Vector3::Back()}) {
            const Vector3 along(std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z));
            AddBox(*skin->head, "Spike", direction * 0.55f, Vector3::One() * 0.16f + along * 0.1f, METAL);
        }
    });
    PrefabLibrary::Register(path("PropellerPlaceHolder"), [](GameObject& root) {
        auto* skin = root.AddComponent<SkinPropeller>();
        skin->hub = Solid(AddSphere(root, "Hub", Vector3::Zero(), 0.5f, METAL));
        GameObject* blade = Child(root, "Blade");
        Solid(AddBox(*blade, "Model", {0.0f, 0.0f, 0.5f}, {0.3f, 0.3f, 1.0f}, RED));
        skin->blades.push_back(blade);
    });
    PrefabLibrary::Register(path("PropellerSweeper"), BuildPropellerSweeper);
    PrefabLibrary::Register(path("PropellerSausage"), BuildPropellerSausage);
    PrefabLibrary::Register(path("PropellerTreeLog"), [](GameObject& root) {
        // A stump for the hub and a bark-brown log for the blade, its cut end pale.
        auto* skin = root.AddComponent<SkinPropeller>();
        const Color bark{0.36f, 0.24f, 0.13f, 1.0f};
        skin->hub = Solid(AddSphere(root, "Hub", Vector3::Zero(), 0.5f, bark));
        GameObject* blade = Child(root, "Blade");
        Solid(AddBox(*blade, "Model", {0.0f, 0.0f, 0.5f}, {0.36f, 0.36f, 1.0f}, bark));
        AddBox(*blade, "Cut", {0.0f, 0.0f, 1.0f}, {0.3f, 0.3f, 0.02f}, Color(0.85f, 0.7f, 0.45f, 1.0f));
        skin->blades.push_back(blade);
    });
    PrefabLibrary::Register(path("SliderPlaceHolder"), [](GameObject& root) {
        root.AddComponent<SkinSlider>();
        Solid(AddSphere(root, "Model", Vector3::Zero(), 0.5f, METAL))
            ->GetTransform()
            ->SetLocalScale({1.0f, 1.0f, 0.15f});
    });
    PrefabLibrary::Register(path("SliderSawblade"), BuildSliderSawblade);
    PrefabLibrary::Register(path("SliderSunDisk"), BuildSliderSunDisk);
    PrefabLibrary::Register(path("SliderNinjaStar"), BuildSliderNinjaStar);
    PrefabLibrary::Register(path("SpikePlaceHolder"), [](GameObject& root) {
        auto* skin = root.AddComponent<SkinSpike>();
        GameObject* model = Solid(AddBox(root, "Model", {0.0f, 0.5f, 0.0f}, {0.5f, 1.0f, 0.5f}, CONE));
        skin->clippingRenderer = model->GetComponent<engine::Renderer>();
        skin->clippingRenderer->SetSharedMaterial(MakeColorMaterial(CONE, "Standard/Clip"));
    });
    // A road cone (orange, white bands) and a round concrete pillar with a warning band, each filling the
    // placeholder's height.
    PrefabLibrary::Register(path("SpikeRoadcone"), [](GameObject& root) {
        BuildSpikeShape(root, ConeMesh(), {0.9f, 1.0f, 0.9f}, Color::White(), ConeBandsTexture());
    });
    PrefabLibrary::Register(path("SpikePillar"), [](GameObject& root) {
        BuildSpikeShape(root, PillarMesh(), {0.55f, 1.0f, 0.55f}, Color::White(), PillarBandsTexture());
    });
}

} // namespace Vexa
