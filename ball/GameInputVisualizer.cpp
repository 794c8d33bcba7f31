/*
 * Marks screen points with a fixed pool of small spheres that is filled by Init and then used in
 * rotation by Show. The camera and the marker count have to be set before Init, and currIndex
 * names the marker to be placed next.
 */
#include "ball/GameInputVisualizer.h"

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cstdio>

namespace Vexa {

GameInputVisualizer* GameInputVisualizer::instance() {
    // The reference reads as empty once the object is gone, so the next call makes a new one,
    // which needs its camera, count and Init again.
    if (!current) {
        current = engine::GameObject::Create("GameInputVisualizer")->AddComponent<GameInputVisualizer>();
    }
    return current.Get();
}

void GameInputVisualizer::Init() {
    // Compares the count alone; any other size discards the old markers and builds the pool anew.
    if (static_cast<int>(positionsObjects.size()) == positionsCount) {
        return;
    }
    currIndex = 0;
    for (const auto& marker : positionsObjects) {
        if (engine::GameObject* object = marker.Get()) {
            engine::Object::Destroy(object);
        }
    }
    positionsObjects.clear();
    // The mesh and material are created once and shared by all markers.
    static const auto mesh = engine::Primitives::Sphere(0.5f, 12, 6);
    static const auto look = [] {
        auto material = engine::Material::Create("Unlit/Color");
        material->SetColor(engine::Color(1.0f, 0.2f, 0.6f));
        return material;
    }();
    for (int i = 0; i < positionsCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "pos %03d", i);
        engine::GameObject* marker = engine::GameObject::Create(name, cam ? cam->GetTransform() : nullptr);
        marker->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        marker->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
        marker->GetTransform()->SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
        marker->SetActive(false);
        positionsObjects.emplace_back(marker);
    }
}

void GameInputVisualizer::HideAll() {
    currIndex = 0;
    for (const auto& marker : positionsObjects) {
        if (engine::GameObject* object = marker.Get()) {
            object->SetActive(false);
        }
    }
}

void GameInputVisualizer::Show(engine::Vector3 screenPosition) {
    // An empty pool must stop here, since the index below is taken modulo its size.
    if (positionsObjects.empty() || cam == nullptr) {
        return;
    }
    if (engine::GameObject* marker = positionsObjects[currIndex].Get()) {
        marker->SetActive(true);
        marker->GetTransform()->SetPosition(cam->ScreenPointToRay(screenPosition).GetPoint(1.0f));
    }
    // With three markers the order is 0, 1, 2, 0. The index advances even when a marker has been
    // destroyed.
    currIndex = (currIndex + 1) % static_cast<int>(positionsObjects.size());
}

void GameInputVisualizer::OnDestroy() {
    // Only the registered instance clears the reference, so destroying another one leaves it
    // intact.
    if (current.Get() == this) {
        current = engine::Ref<GameInputVisualizer>();
    }
}

} // namespace Vexa
