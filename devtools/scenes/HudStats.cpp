/*
 * Counts what the current scene holds and writes the result to a text element. Start schedules a
 * first count, and the button and the static flag lead to the same RefreshStats, which locks the
 * button and starts CountRoutine. The routine flattens the object tree, fills the `stats` map,
 * writes the text and unlocks the button. StringStats reads only that map, so it shows the last
 * count and not the live scene.
 */
#include "devtools/scenes/HudStats.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Vexa {

namespace {

// The keys are plain strings shared with CountRoutine and StringStats. A misspelt one there still
// compiles, but reads as 0 or adds a stray counter.
constexpr const char* COUNTER_NAMES[] = {"total",    "active",         "inactive",    "static",   "renderers",
                                         "vertices", "verticesStatic", "faces",       "cBox",     "cSphere",
                                         "cCapsule", "cMesh",          "rigidbodies", "kinematic"};

// Adds the object and then its descendants, depth first. Layers are tested later, object by
// object, so an ignored parent does not hide its children from the count.
void Gather(engine::GameObject* go, std::vector<engine::GameObject*>& out) {
    out.push_back(go);
    for (engine::GameObject* child : go->Children()) {
        Gather(child, out);
    }
}

} // namespace

void HudStats::Start() {
    stats.clear();
    if (engine::EventSystem::Current() == nullptr) {
        if (engine::GameObject* go = eventSystem.Get()) {
            go->SetActive(true);
        }
    }
    // The overlay may be destroyed during the second of waiting, so the callback holds a Ref and
    // checks it instead of using a bare `this`.
    engine::Ref<HudStats> self(this);
    engine::Tweens::DelayedCall(1.0f, [self] {
        if (HudStats* hud = self.Get()) {
            hud->RefreshStats();
        }
    });
}

void HudStats::Update() {
    if (refresh) {
        // Cleared before counting, so one request gives one count. The flag is static: with
        // several overlays, the first one to update takes the request.
        refresh = false;
        RefreshStats();
    }
}

bool HudStats::IsIgnored(const engine::Transform& tr) {
    return tr.GetGameObject()->GetLayer() == IGNORED_LAYER;
}

void HudStats::RefreshStats() {
    if (engine::Button* button = buttonRefresh.Get()) {
        button->SetInteractable(false);
    }
    StartRoutine(CountRoutine());
}

engine::Routine HudStats::CountRoutine() {
    std::vector<engine::GameObject*> objects;
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (engine::GameObject* root : scene->RootObjects()) {
            Gather(root, objects);
        }
    }
    stats.clear();
    for (const char* name : COUNTER_NAMES) {
        stats[name] = 0;
    }
    std::string listed;
    for (engine::GameObject* go : objects) {
        if (IsIgnored(*go->GetTransform())) {
            continue;
        }
        listed += go->GetName() + ", ";
        stats["total"] += 1;
        // An object that is switched on itself but sits under an inactive parent counts as
        // inactive.
        stats[go->ActiveInHierarchy() ? "active" : "inactive"] += 1;
        if (const auto* renderer = go->GetComponent<engine::Renderer>()) {
            stats["renderers"] += 1;
            const bool batched = isStaticBatched && isStaticBatched(*renderer);
            if (batched) {
                stats["static"] += 1;
            }
            const auto* filter = go->GetComponent<engine::MeshFilter>();
            const engine::Mesh* mesh = filter != nullptr ? filter->GetSharedMesh().get() : nullptr;
            if (mesh != nullptr) {
                if (batched) {
                    // Batched renderers share one combined mesh: count it once.
                    if (stats["verticesStatic"] == 0) {
                        stats["verticesStatic"] += mesh->VertexCount();
                    }
                } else {
                    stats["vertices"] += mesh->VertexCount();
                    // Three indices make a triangle, so 36 indices add 12 faces. The sub-mesh
                    // check keeps a mesh without sub-meshes from being asked for the index count
                    // of one; it adds 0.
                    stats["faces"] += mesh->SubMeshCount() > 0 ? mesh->GetIndexCount(0) / 3 : 0;
                }
            }
        }
        // Colliders are counted per component, so an object with two boxes adds 2, while renderers
        // and bodies add at most 1 per object.
        stats["cBox"] += static_cast<std::int32_t>(go->GetComponents<engine::BoxCollider>().size());
        stats["cSphere"] += static_cast<std::int32_t>(go->GetComponents<engine::SphereCollider>().size());
        stats["cCapsule"] += static_cast<std::int32_t>(go->GetComponents<engine::CapsuleCollider>().size());
        stats["cMesh"] += static_cast<std::int32_t>(go->GetComponents<engine::MeshCollider>().size());
        if (const auto* body = go->GetComponent<engine::Rigidbody>()) {
            stats["rigidbodies"] += 1;
            if (body->IsKinematic()) {
                stats["kinematic"] += 1;
            }
        }
    }
    engine::Log::Info("counted objects: ", listed);
    if (engine::Text* text = textStats.Get()) {
        text->SetText(StringStats());
    }
    if (engine::Button* button = buttonRefresh.Get()) {
        button->SetInteractable(true);
    }
    co_return;
}

// `stats[name]` would insert a missing key and cannot be used in a const method. A missing key
// reads as 0, so the text can be built even before the first count.
std::int32_t HudStats::Get(const char* name) const {
    auto it = stats.find(name);
    return it != stats.end() ? it->second : 0;
}

std::string HudStats::StringStats() const {
    auto n = [this](const char* name) { return std::to_string(Get(name)); };
    std::string s;
    s += " GameObjects: " + n("total");
    s += "\n      active: " + n("active");
    s += "\n             static: " + n("static");
    s += "\n    inactive: " + n("inactive") + "\n";
    s += "\n Renderers: " + n("renderers");
    s += "\n      Vertices: " + n("vertices");
    s += "\n      Faces: " + n("faces");
    if (Get("verticesStatic") > 0) {
        s += "\n      Static Vertices: " + n("verticesStatic");
    }
    s += "\n";
    s += "\n Colliders: " + std::to_string(Get("cBox") + Get("cSphere") + Get("cCapsule") + Get("cMesh"));
    const std::pair<const char*, const char*> kinds[] = {
        {"cBox", "Box"}, {"cSphere", "Sphere"}, {"cCapsule", "Capsule"}, {"cMesh", "Mesh"}};
    // A kind with no colliders gets no line of its own; the total above is shown even when it is
    // 0.
    for (const auto& [key, label] : kinds) {
        if (Get(key) > 0) {
            s += std::string("\n      ") + label + ": " + n(key);
        }
    }
    s += "\n";
    s += "\n Rigidbobies: " + n("rigidbodies");
    s += "\n      Kinematic: " + n("kinematic");
    s += "\n      Non-Kinematic: " + std::to_string(Get("rigidbodies") - Get("kinematic"));
    return s;
}

void HudParent::Awake() {
    engine::Object::Destroy(GetGameObject());
}

void HudParent::Start() {
    GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
}

} // namespace Vexa
