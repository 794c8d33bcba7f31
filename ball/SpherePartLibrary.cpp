#include "ball/SpherePartLibrary.h"

#include "ball/SphereLabels.h"
#include "core/VexaSphere.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Vexa {

using engine::Color;
using engine::Mathf;
using engine::Vector3;

namespace {

using Painter = std::function<Color(Vector3 d)>;

Color Rgb(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

float Azimuth(Vector3 d) {
    return std::atan2(d.x, d.z); // -pi .. pi, 0 facing +z
}

/// Smooth 3D value noise in [0, 1], enough for speckles and continents.
float Hash(int x, int y, int z) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

float Noise(Vector3 p) {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y)),
              z = static_cast<int>(std::floor(p.z));
    const float fx = p.x - x, fy = p.y - y, fz = p.z - z;
    auto s = [](float t) { return t * t * (3.0f - 2.0f * t); };
    float result = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const int dx = i & 1, dy = (i >> 1) & 1, dz = (i >> 2) & 1;
        const float w = (dx ? s(fx) : 1.0f - s(fx)) * (dy ? s(fy) : 1.0f - s(fy)) * (dz ? s(fz) : 1.0f - s(fz));
        result += w * Hash(x + dx, y + dy, z + dz);
    }
    return result;
}

float Fbm(Vector3 p) {
    return 0.5f * Noise(p) + 0.3f * Noise(p * 2.1f) + 0.2f * Noise(p * 4.3f);
}

bool Disc(Vector3 d, Vector3 centre, float cosRadius) {
    return Vector3::Dot(d, centre.Normalized()) > cosRadius;
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

Color Stripes(Vector3 d, Color a, Color b, int count, float wobble) {
    const float az = Azimuth(d) + wobble * std::sin(d.y * 6.0f);
    return std::sin(az * static_cast<float>(count)) > 0.0f ? a : b;
}

/// A ring of the unit sphere: |dot(d, axis) - offset| < halfWidth.
bool Band(Vector3 d, Vector3 axis, float offset, float halfWidth) {
    return std::fabs(Vector3::Dot(d, axis.Normalized()) - offset) < halfWidth;
}

/// The 12 directions of an icosahedron's vertices: the soccer ball's black patches.
const std::vector<Vector3>& Icosahedron() {
    static const std::vector<Vector3> dirs = [] {
        const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
        std::vector<Vector3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
        for (Vector3& d : v) {
            d = d.Normalized();
        }
        return v;
    }();
    return dirs;
}

Color Melon(Vector3 d) {
    const Color light = Rgb(120, 190, 70), dark = Rgb(30, 95, 35);
    const float az = Azimuth(d) + 0.35f * std::sin(d.y * 9.0f) + 0.25f * (Fbm(d * 6.0f) - 0.5f);
    const float stripe = std::sin(az * 9.0f);
    Color c = stripe > 0.25f ? dark : light;
    if (d.y > 0.96f) {
        c = Rgb(150, 130, 60);
    }
    return Mix(c, dark, 0.15f * Fbm(d * 14.0f));
}

Color Ball8(Vector3 d) {
    const Vector3 front(0, 0.15f, 1);
    if (Disc(d, front, 0.93f)) {
        // The white disc with an "8": two stacked rings in its centre.
        const Vector3 f = front.Normalized();
        const Vector3 up = Vector3::Cross(f, Vector3::Right()).Normalized() * -1.0f;
        const Vector3 right = Vector3::Cross(up, f);
        const float x = Vector3::Dot(d, right), y = Vector3::Dot(d, up);
        auto ring = [&](float cy, float r) {
            const float dist = std::sqrt(x * x + (y - cy) * (y - cy));
            return std::fabs(dist - r) < 0.028f;
        };
        if (ring(0.075f, 0.06f) || ring(-0.075f, 0.075f)) {
            return Rgb(20, 20, 22);
        }
        return Rgb(245, 245, 240);
    }
    return Rgb(18, 18, 24);
}

Color Baseball(Vector3 d) {
    // The seam: the classic tennis-ball curve, drawn as a thin red line with stitches.
    const float az = Azimuth(d);
    const float seamY = 0.75f * std::sin(2.0f * az);
    const float gap = std::fabs(d.y - seamY * std::sqrt(std::max(0.0f, 1.0f - d.y * d.y)));
    if (gap < 0.035f) {
        return Rgb(200, 30, 35);
    }
    if (gap < 0.075f && std::fmod(std::fabs(az) * 30.0f, 1.0f) < 0.35f) {
        return Rgb(215, 60, 60);
    }
    return Mix(Rgb(250, 248, 238), Rgb(225, 220, 205), Fbm(d * 9.0f) * 0.5f);
}

Color Tomato(Vector3 d) {
    const Color red = Rgb(225, 45, 35);
    if (d.y > 0.8f) {
        // Green sepals: a five-pointed star around the top.
        const float az = Azimuth(d);
        const float star = 0.86f + 0.08f * std::cos(5.0f * az);
        if (d.y > star) {
            return Rgb(60, 150, 50);
        }
    }
    const float shade = 0.85f + 0.15f * d.y + 0.1f * std::sin(Azimuth(d) * 6.0f) * (1.0f - std::fabs(d.y));
    return Color(red.r * shade, red.g * shade, red.b * shade, 1.0f);
}

Color RoboBall(Vector3 d) {
    if (Band(d, Vector3::Up(), 0.0f, 0.09f)) {
        return Disc(d, Vector3(0, 0, 1), 0.9f) ? Rgb(80, 220, 255) : Rgb(40, 45, 55);
    }
    const float az = Azimuth(d);
    const bool seam = std::fabs(std::sin(az * 4.0f)) < 0.05f || std::fabs(std::sin(std::asin(d.y) * 4.0f)) < 0.05f;
    if (seam) {
        return Rgb(60, 65, 75);
    }
    if (Disc(d, Vector3(0.7f, 0.7f, 0.1f), 0.995f) || Disc(d, Vector3(-0.7f, 0.7f, -0.1f), 0.995f)) {
        return Rgb(250, 200, 40);
    }
    return Rgb(175, 185, 200);
}

Color Basketball(Vector3 d) {
    const Color orange = Rgb(230, 110, 30);
    const float az = Azimuth(d);
    if (Band(d, Vector3::Up(), 0.0f, 0.02f) || std::fabs(d.x) < 0.02f) {
        return Rgb(25, 20, 20);
    }
    const float curve = std::fabs(std::fabs(d.z) - 0.75f + 0.2f * d.y * d.y);
    if (curve < 0.02f) {
        return Rgb(25, 20, 20);
    }
    (void)az;
    return Mix(orange, Rgb(200, 85, 25), Fbm(d * 40.0f) * 0.6f);
}

Color Soccer(Vector3 d) {
    for (const Vector3& v : Icosahedron()) {
        if (Vector3::Dot(d, v) > 0.93f) {
            return Rgb(25, 25, 30);
        }
    }
    return Rgb(248, 248, 248);
}

Color Earth(Vector3 d) {
    const float land = Fbm(d * 2.6f + Vector3(3.1f, 0.7f, 1.9f));
    if (std::fabs(d.y) > 0.9f) {
        return Rgb(240, 245, 250);
    }
    if (land > 0.55f) {
        return Mix(Rgb(70, 150, 60), Rgb(160, 140, 80), (land - 0.55f) * 3.0f);
    }
    return Mix(Rgb(30, 80, 180), Rgb(50, 120, 210), land);
}

Color Eyeball(Vector3 d) {
    if (Disc(d, Vector3::Forward(), 0.985f)) {
        return Rgb(15, 15, 15);
    }
    if (Disc(d, Vector3::Forward(), 0.93f)) {
        return Mix(Rgb(40, 140, 200), Rgb(20, 80, 140), Fbm(d * 30.0f));
    }
    const float vein = Fbm(d * 12.0f);
    return vein > 0.68f && d.z < 0.7f ? Rgb(220, 90, 90) : Rgb(245, 242, 235);
}

Color Pumpkin(Vector3 d) {
    const float rib = 0.5f + 0.5f * std::cos(Azimuth(d) * 10.0f);
    if (d.y > 0.93f) {
        return Rgb(90, 120, 40);
    }
    return Mix(Rgb(170, 70, 10), Rgb(245, 135, 30), rib);
}

Color Halloween(Vector3 d) {
    // A carved face on the front.
    const float x = d.x, y = d.y;
    const bool front = d.z > 0.5f;
    const bool eye = front && y > 0.15f && y < 0.42f && std::fabs(std::fabs(x) - 0.28f) < 0.12f - (y - 0.15f) * 0.4f;
    const bool mouth =
        front && y < -0.05f && y > -0.35f + 0.15f * std::fabs(std::sin(x * 18.0f)) && std::fabs(x) < 0.45f;
    if (eye || mouth) {
        return Rgb(255, 220, 60);
    }
    return Pumpkin(d);
}

Color Apple(Vector3 d) {
    Color c = Mix(Rgb(200, 25, 35), Rgb(240, 70, 50), 0.5f + 0.5f * d.y);
    if (Fbm(d * 30.0f) > 0.72f) {
        c = Rgb(245, 210, 110);
    }
    return d.y > 0.95f ? Rgb(110, 70, 30) : c;
}

Color Candy(Vector3 d) {
    const float spiral = std::sin(Azimuth(d) * 3.0f + std::asin(d.y) * 8.0f);
    return spiral > 0.0f ? Rgb(250, 250, 250) : Rgb(235, 40, 90);
}

Color Lollipop(Vector3 d) {
    const float r = std::acos(std::clamp(d.z, -1.0f, 1.0f));
    const float swirl = std::sin(r * 10.0f + Azimuth(Vector3(d.x, d.z, d.y)) * 2.0f);
    return swirl > 0.0f ? Rgb(255, 120, 200) : Rgb(120, 220, 255);
}

Color Planet(Vector3 d) {
    const float band = std::sin(d.y * 14.0f + 1.5f * Fbm(d * 3.0f));
    return Mix(Rgb(220, 170, 110), Rgb(160, 100, 60), 0.5f + 0.5f * band);
}

Color Cat(Vector3 d) {
    return Stripes(d, Rgb(245, 150, 50), Rgb(180, 90, 25), 7, 0.4f);
}

Color Skull(Vector3 d) {
    const bool eye = d.z > 0.6f && d.y > 0.05f && d.y < 0.4f && std::fabs(std::fabs(d.x) - 0.3f) < 0.13f;
    const bool nose = d.z > 0.9f && d.y < 0.0f && d.y > -0.15f && std::fabs(d.x) < 0.06f;
    if (eye || nose) {
        return Rgb(25, 20, 20);
    }
    return Mix(Rgb(240, 232, 210), Rgb(205, 195, 170), Fbm(d * 8.0f));
}

Color Bomb(Vector3 d) {
    return d.y > 0.94f ? Rgb(120, 120, 130) : Mix(Rgb(25, 25, 32), Rgb(55, 55, 70), 0.5f + 0.5f * d.x);
}

Color Cop(Vector3 d) {
    if (Band(d, Vector3::Up(), 0.0f, 0.12f)) {
        return Rgb(250, 250, 250);
    }
    return d.y > 0 ? Rgb(30, 60, 170) : Rgb(20, 30, 90);
}

Color Money(Vector3 d) {
    const bool dollar = Disc(d, Vector3::Forward(), 0.9f) && !Disc(d, Vector3::Forward(), 0.95f);
    return dollar ? Rgb(250, 220, 80) : Mix(Rgb(60, 150, 70), Rgb(40, 110, 50), Fbm(d * 10.0f));
}

Color Football(Vector3 d) {
    if (std::fabs(d.x) < 0.03f && d.z > 0.4f && d.y > -0.3f && d.y < 0.3f) {
        return Rgb(250, 250, 250);
    }
    if (std::fabs(d.x) < 0.12f && d.z > 0.4f && std::fmod(std::fabs(d.y) * 20.0f, 1.0f) < 0.3f &&
        std::fabs(d.y) < 0.3f) {
        return Rgb(250, 250, 250);
    }
    return Rgb(130, 65, 30);
}

Color Generic(Vector3 d, Color a, Color b) {
    return Stripes(d, a, b, 4, 0.0f);
}

Painter PainterFor(VexaSphereModels model) {
    switch (model) {
    case VexaSphereModels::Melon:
        return Melon;
    case VexaSphereModels::Ball8:
        return Ball8;
    case VexaSphereModels::Baseball:
        return Baseball;
    case VexaSphereModels::Tomato:
        return Tomato;
    case VexaSphereModels::RoboBall:
    case VexaSphereModels::RoboBall2:
        return RoboBall;
    case VexaSphereModels::Basketball:
        return Basketball;
    case VexaSphereModels::SoccerBall:
        return Soccer;
    case VexaSphereModels::Earth:
        return Earth;
    case VexaSphereModels::Eyeball:
        return Eyeball;
    case VexaSphereModels::Pumpkin:
        return Pumpkin;
    case VexaSphereModels::Halloween:
        return Halloween;
    case VexaSphereModels::Apple:
        return Apple;
    case VexaSphereModels::Candy:
        return Candy;
    case VexaSphereModels::Lollipop:
        return Lollipop;
    case VexaSphereModels::Planet:
        return Planet;
    case VexaSphereModels::Cat:
        return Cat;
    case VexaSphereModels::Skull:
        return Skull;
    case VexaSphereModels::Bomb:
    case VexaSphereModels::WreckingBall:
        return Bomb;
    case VexaSphereModels::Cop:
        return Cop;
    case VexaSphereModels::Money:
        return Money;
    case VexaSphereModels::Football:
        return Football;
    default: {
        // Two-tone stripes in a colour pair drawn from the model number: a tidy default for the rest.
        const float hue = std::fmod(static_cast<float>(static_cast<int>(model)) * 0.137f, 1.0f);
        const Color a = Color::HSVToRGB(hue, 0.7f, 0.95f);
        const Color b = Color::HSVToRGB(std::fmod(hue + 0.5f, 1.0f), 0.4f, 1.0f);
        return [a, b](Vector3 d) { return Generic(d, a, b); };
    }
    }
}

std::optional<VexaSphereModels> ModelFromFolder(const std::string& folder) {
    if (folder == "Generic") {
        return VexaSphereModels::none;
    }
    for (int i = 1; i <= 39; ++i) {
        const auto model = static_cast<VexaSphereModels>(i);
        if (ToString(model) == folder) {
            return model;
        }
    }
    return std::nullopt;
}

std::shared_ptr<engine::Material> ShellMaterial(VexaSphereModels model, bool ghost) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Material>> cache;
    auto& slot = cache[{static_cast<int>(model), ghost}];
    if (slot) {
        return slot;
    }
    const int width = 256, height = 128;
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    const Painter paint = PainterFor(model);
    for (int y = 0; y < height; ++y) {
        const float polar = ((y + 0.5f) / height - 0.5f) * Mathf::PI;
        for (int x = 0; x < width; ++x) {
            const float azimuth = (x + 0.5f) / width * 2.0f * Mathf::PI;
            const Vector3 d(std::cos(polar) * std::sin(azimuth), std::sin(polar), std::cos(polar) * std::cos(azimuth));
            Color c = paint(d);
            if (ghost) {
                c.a = 0.45f;
            }
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    slot = engine::Material::Create(ghost ? "Standard/Transparent" : "Standard");
    if (!slot) {
        slot = engine::Material::Create("Standard");
    }
    slot->SetName("Sphere_" + ToString(model));
    slot->SetMainTexture(texture);
    slot->SetFloat("_Glossiness", 0.55f);
    return slot;
}

std::shared_ptr<engine::Material> Flat(Color colour) {
    auto material = engine::Material::Create("Standard");
    material->SetColor(colour);
    return material;
}

engine::GameObject* AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

const std::shared_ptr<engine::Mesh>& ShellMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(0.5f, 48, 24);
    return mesh;
}

engine::GameObject* Child(engine::GameObject* parent, const char* name, Vector3 localPosition, Vector3 scale) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    child->GetTransform()->SetLocalScale(scale);
    return child;
}

void BuildTire(engine::GameObject* part, VexaSphereModels model, bool ghost) {
    AddMesh(part, ShellMesh(), ShellMaterial(model, ghost));
    switch (model) {
    case VexaSphereModels::Bling: {
        // The ring the in-game controller counter-spins.
        engine::GameObject* ring = Child(part, "Ring", Vector3::Zero(), Vector3(1.12f, 0.12f, 1.12f));
        AddMesh(ring, engine::Primitives::Sphere(0.5f, 32, 8), Flat(Color(1.0f, 0.84f, 0.2f)));
        break;
    }
    case VexaSphereModels::Bomb: {
        engine::GameObject* fuse = Child(part, "Fuse", Vector3(0, 0.55f, 0), Vector3(0.08f, 0.18f, 0.08f));
        AddMesh(fuse, engine::Primitives::Cube(), Flat(Color(0.55f, 0.45f, 0.3f)));
        engine::GameObject* spark = Child(part, "Spark", Vector3(0, 0.68f, 0), Vector3(0.12f, 0.12f, 0.12f));
        AddMesh(spark, engine::Primitives::Sphere(0.5f, 12, 6), Flat(Color(1.0f, 0.7f, 0.1f)));
        break;
    }
    case VexaSphereModels::WreckingBall: {
        engine::GameObject* chain = Child(part, "Chain", Vector3::Zero(), Vector3::One());
        engine::GameObject* weight = Child(chain, "Weight", Vector3(0, 0.62f, 0), Vector3(0.15f, 0.25f, 0.15f));
        AddMesh(weight, engine::Primitives::Cube(), Flat(Color(0.3f, 0.3f, 0.35f)));
        break;
    }
    default:
        break;
    }
}

void BuildBody(engine::GameObject* part, VexaSphereModels model) {
    if (model == VexaSphereModels::Pumpkin || model == VexaSphereModels::Skull) {
        // A soft glow the view starts with its effects.
        engine::GameObject* glow = Child(part, "Glow", Vector3(0, 0.6f, 0), Vector3(0.1f, 0.1f, 0.1f));
        AddMesh(glow, engine::Primitives::Sphere(0.5f, 10, 5), Flat(Color(1.0f, 0.6f, 0.2f)));
        glow->SetActive(false);
    }
}

engine::GameObject* ShadowCaster(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::GameObject* blob = Child(object, "Blob", Vector3(0, -0.49f, 0), Vector3(0.8f, 0.01f, 0.8f));
    auto shade = engine::Material::Create("Unlit/Transparent");
    shade->SetColor(Color(0.05f, 0.05f, 0.08f, 0.35f));
    AddMesh(blob, engine::Primitives::Sphere(0.5f, 16, 4), shade);
    return object;
}

} // namespace

bool SpherePartLibrary::Exists(const std::string& path) {
    if (path == "SphereShadowCaster" || path == "SpherePlayerNameDisplay" || path == "SpherePlayerPositionDisplay") {
        return true;
    }
    const size_t slash = path.find('/');
    if (slash == std::string::npos) {
        return false;
    }
    std::string folder = path.substr(0, slash);
    if (folder.size() > 6 && folder.compare(folder.size() - 6, 6, " Ghost") == 0) {
        folder.resize(folder.size() - 6);
    }
    return ModelFromFolder(folder).has_value();
}

engine::GameObject* SpherePartLibrary::LoadSpherePart(const std::string& name, const std::string& path) {
    if (path == "SphereShadowCaster") {
        return ShadowCaster(name);
    }
    if (path == "SpherePlayerNameDisplay") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<PlayerNameSphereDisplay>();
        return object;
    }
    if (path == "SpherePlayerPositionDisplay") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<PlayerPositionSphereDisplay>();
        return object;
    }
    const size_t slash = path.find('/');
    if (slash == std::string::npos) {
        engine::Log::Warning("[ResourceHandler] Sphere part not found: Prefabs/_Spheres/", path);
        return nullptr;
    }
    std::string folder = path.substr(0, slash);
    const std::string part = path.substr(slash + 1);
    const bool ghost = folder.size() > 6 && folder.compare(folder.size() - 6, 6, " Ghost") == 0;
    if (ghost) {
        folder.resize(folder.size() - 6);
    }
    const std::optional<VexaSphereModels> model = ModelFromFolder(folder);
    if (!model) {
        engine::Log::Warning("[ResourceHandler] Sphere part not found: Prefabs/_Spheres/", path);
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create(name);
    if (part.rfind("Tire_", 0) == 0) {
        BuildTire(object, *model, ghost);
    } else if (part.rfind("Body_", 0) == 0) {
        BuildBody(object, *model);
    } else if (part.rfind("Core_", 0) != 0) {
        engine::Object::DestroyImmediate(object);
        engine::Log::Warning("[ResourceHandler] Sphere part not found: Prefabs/_Spheres/", path);
        return nullptr;
    }
    return object;
}

} // namespace Vexa
