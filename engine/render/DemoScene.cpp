/*
 * Fills a scene in code, with its textures generated pixel by pixel instead of loaded. The
 * environment is set first through the static RenderSettings, then the camera, light, ground,
 * spheres and cubes are created in the scene passed in. AddMesh is the common step that turns a
 * mesh, a material and a position into an object, which the caller may then scale or turn. Meshes
 * and materials are passed as shared pointers, so repeated objects can use the same ones.
 */
#include "engine/render/DemoScene.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {

// Integer division turns a pixel into a cell index, and the parity of the two indices' sum picks
// the colour. With size 256 and 8 cells a cell is 32 pixels, so pixel (40, 10) lies in cell (1, 0)
// and gets b. The number of cells must be from 1 to size, or a division by zero follows.
std::shared_ptr<Texture2D> Checker(int size, int cells, Color a, Color b) {
    auto texture = std::make_shared<Texture2D>(size, size);
    const int cell = size / cells;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            texture->SetPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> Stripes(int size, Color a, Color b) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplying before dividing gives eight bands even when size isn't a multiple of
            // eight. At size 64, x = 20 falls in band 2 and takes a, while x = 8 falls in band 1
            // and takes b.
            texture->SetPixel(x, y, ((x * 8 / size) % 2 == 0) ? a : b);
        }
    }
    texture->Apply();
    return texture;
}

// The pointers arrive by value and are moved on, so a caller that passes its own variable keeps
// its reference and can use the same mesh again.
GameObject* AddMesh(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                    Vector3 position) {
    GameObject* object = scene.CreateGameObject(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

} // namespace

void BuildDemoScene(Scene& scene) {
    RenderSettings::SetAmbientLight(Color(0.36f, 0.39f, 0.45f));
    RenderSettings::SetFog(true);
    // The same colour as the sky's horizon below, so that distant objects fade into the sky
    // without a visible edge. Change the two together.
    RenderSettings::SetFogColor(Color(0.80f, 0.87f, 0.95f));
    RenderSettings::SetFogStartDistance(15.0f);
    RenderSettings::SetFogEndDistance(70.0f);
    auto sky = Material::Create("Skybox/Gradient");
    sky->SetColor("_SkyColor", Color(0.22f, 0.48f, 0.88f));
    sky->SetColor("_HorizonColor", Color(0.80f, 0.87f, 0.95f));
    sky->SetColor("_GroundColor", Color(0.55f, 0.58f, 0.62f));
    RenderSettings::SetSkybox(sky);

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetFarClipPlane(200.0f);
    cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 4.0f, -11.0f));
    // Aiming comes after placing, because the direction to the target depends on where the camera
    // stands.
    cameraObject->GetTransform()->LookAt(Vector3(0.0f, 0.8f, 2.0f));

    GameObject* lightObject = scene.CreateGameObject("Main Light");
    auto* light = lightObject->AddComponent<Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(0.8f);
    light->SetShadows(LightShadows::Hard);
    light->SetShadowStrength(0.6f);
    lightObject->GetTransform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));

    auto ground = Material::Create("Standard");
    ground->SetMainTexture(Checker(256, 8, Color(0.88f, 0.88f, 0.85f), Color(0.62f, 0.72f, 0.66f)));
    // Eight repeats of the eight-cell picture make 64 cells along each unit of texture coordinate.
    ground->SetMainTextureScale(Vector2(8.0f, 8.0f));
    ground->SetFloat("_Glossiness", 0.05f);
    AddMesh(scene, "Ground", Primitives::Plane(120.0f, 4), ground, Vector3::Zero());

    auto sphereMesh = Primitives::Sphere(1.0f, 48, 24);
    // Textured spheres in bright colours.
    const Color colours[] = {Color(1.0f, 0.45f, 0.35f), Color(1.0f, 0.80f, 0.25f), Color(0.35f, 0.75f, 1.0f),
                             Color(0.55f, 0.90f, 0.45f)};
    // The spheres stand at x = -4.5, -1.5, 1.5 and 4.5, with z alternating between 2 and 4.5. They
    // share one mesh, but each has its own material for its colour.
    for (int i = 0; i < 4; ++i) {
        auto material = Material::Create("Standard");
        material->SetColor(colours[i]);
        material->SetMainTexture(Stripes(64, Color::White(), Color(0.8f, 0.8f, 0.85f)));
        material->SetFloat("_Glossiness", 0.6f);
        const float x = -4.5f + 3.0f * static_cast<float>(i);
        AddMesh(scene, "Sphere", sphereMesh, material, Vector3(x, 1.0f, 2.0f + (i % 2) * 2.5f));
    }
    // A sphere coloured per vertex: hue around, brightness by height.
    auto rainbow = std::make_shared<Mesh>(*sphereMesh);
    std::vector<Color32> vertexColors;
    for (const Vector3& v : rainbow->GetVertices()) {
        // atan2 returns -pi to pi, which maps to a hue from 0 to 1: a vertex at x = 1, z = 0 gives
        // 0.25 + 0.5 = 0.75.
        const float hue = (std::atan2(v.x, v.z) / (2.0f * Mathf::PI)) + 0.5f;
        vertexColors.push_back(Color32(Color::HSVToRGB(hue, 0.75f, 0.75f + 0.25f * v.y)));
    }
    // There must be one colour per vertex, in vertex order, because the device ignores a colour
    // channel of another length. The colours go on the copied mesh, so the four spheres above stay
    // untinted.
    rainbow->SetColors32(std::move(vertexColors));
    auto vertexMaterial = Material::Create("Standard");
    vertexMaterial->SetFloat("_Glossiness", 0.7f);
    GameObject* big = AddMesh(scene, "Vertex Colour Sphere", rainbow, vertexMaterial, Vector3(0.0f, 2.0f, 8.0f));
    big->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    // A row of cubes fading into the fog.
    auto cubeMaterial = Material::Create("Standard");
    cubeMaterial->SetColor(Color(0.95f, 0.55f, 0.75f));
    auto cube = Primitives::Cube();
    for (int i = 0; i < 6; ++i) {
        // z runs from 4 to 49, which is 15 to 60 metres beyond the camera's z of -11 and so within
        // the fog's range of 15 to 70. The height of 0.75 is half the scale below, which rests a
        // unit cube on the ground.
        GameObject* c = AddMesh(scene, "Cube", cube, cubeMaterial, Vector3(7.0f, 0.75f, 4.0f + 9.0f * i));
        c->GetTransform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        c->GetTransform()->SetEulerAngles(Vector3(0.0f, 20.0f * i, 0.0f));
    }
}

} // namespace engine
