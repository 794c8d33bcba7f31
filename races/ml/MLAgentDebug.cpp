/*
 * Supplies the agents' debug drawing: markers built from primitive meshes, and a pool of line
 * renderers reused from step to step. Ray fills pool slots in order and advances count, and
 * LateUpdate hides the slots from count upwards.
 */
#include "races/ml/MLAgentDebug.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <map>
#include <tuple>

namespace Vexa {

// Callers asking for the same colour share one material, so changing it afterwards would recolour
// all its users. The static cache keeps each material alive, and the key compares the four
// channels exactly.
std::shared_ptr<engine::Material> MLAgentDebug::Colour(engine::Color colour) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> cache;
    auto& material = cache[{colour.r, colour.g, colour.b, colour.a}];
    if (!material) {
        material = engine::Material::Create("Unlit/Color");
        material->SetColor(colour);
    }
    return material;
}

engine::GameObject* MLAgentDebug::CreateMarker(const std::string& name, Shape shape, engine::Transform* parent,
                                               std::shared_ptr<engine::Material> material) {
    engine::GameObject* marker = engine::GameObject::Create(name);
    if (parent != nullptr) {
        marker->GetTransform()->SetParent(parent, false);
    }
    marker->AddComponent<engine::MeshFilter>()->SetSharedMesh(shape == Shape::Sphere ? engine::Primitives::Sphere()
                                                                                     : engine::Primitives::Cube());
    marker->AddComponent<engine::MeshRenderer>();
    SetMaterial(*marker, std::move(material));
    return marker;
}

void MLAgentDebug::SetMaterial(engine::GameObject& marker, std::shared_ptr<engine::Material> material) {
    if (auto* renderer = marker.GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(std::move(material));
    }
}

void MLDebugLines::Ray(engine::Vector3 from, engine::Vector3 direction, float length, engine::Color colour) {
    // Tests the squared length, so directions shorter than 1e-5 are dropped before they use up a
    // slot.
    if (direction.SqrMagnitude() < 1e-10f) {
        return;
    }
    // The pool grows only when the current step needs more lines than any step before it.
    if (static_cast<size_t>(count) >= lines.size()) {
        engine::GameObject* object = engine::GameObject::Create("Debug Line");
        object->GetTransform()->SetParent(GetTransform(), false);
        auto* line = object->AddComponent<engine::LineRenderer>();
        line->SetUseWorldSpace(true);
        line->SetWidth(WIDTH);
        // One white material serves the whole pool; each line's own colour is set through its
        // start and end colours below.
        line->SetSharedMaterial(MLAgentDebug::Colour(engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
        lines.emplace_back(line);
    }
    engine::LineRenderer* line = lines[static_cast<size_t>(count)].Get();
    // Advances even if the slot's renderer has been destroyed, so the next call moves on to
    // another slot.
    ++count;
    if (line == nullptr) {
        return;
    }
    // LateUpdate may have switched this object off in an earlier frame.
    line->GetGameObject()->SetActive(true);
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    // Normalizing makes length alone decide the reach: direction (0, 0, 4) with length 2 ends 2 m
    // from the start.
    line->SetPosition(1, from + direction.Normalized() * length);
    line->SetStartColor(colour);
    line->SetEndColor(colour);
}

// Since count changes only in Begin and Ray, a frame without a new step keeps the last lines
// visible.
void MLDebugLines::LateUpdate() {
    for (size_t i = static_cast<size_t>(count); i < lines.size(); ++i) {
        if (engine::LineRenderer* line = lines[i].Get()) {
            line->GetGameObject()->SetActive(false);
        }
    }
}

} // namespace Vexa
