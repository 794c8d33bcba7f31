#pragma once
// An authoring scene for the push-family item tests: a headless world with physics, the item types registered,
// the authoring host editing, and items made under the level root the way the editor makes them.

#include "geometry/LevelBaker.h"
#include "geometry/LevelController.h"
#include "geometry/LevelItem.h"
#include "geometry/RuntimeParts.h"

#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pushtest {

class PushScene : public ::testing::Test {
protected:
    PushScene() {
        Vexa::AuthoringHost::editing = true;
        Vexa::RuntimeParts::SetPartsPlaying(false);
        Vexa::LevelController::ResetShared();
        root = Vexa::LevelController::parentLevelObject();
    }
    ~PushScene() override {
        Vexa::AuthoringHost::editing = false;
        Vexa::RuntimeParts::SetPartsPlaying(true);
        Vexa::LevelController::ResetShared();
    }

    /// A new item of the kind under the level root, woken and refreshed as the editor does.
    template <class Item> Item* Make(const std::string& name = "item") {
        engine::GameObject* object = physics.World().CreateObject(name, root->GetTransform());
        Item* item = object->AddComponent<Item>();
        item->RefreshWithChildren();
        return item;
    }

    /// The level root's bake.
    void Bake() { root->GetComponent<Vexa::LevelController>()->PrepareForGame(); }

    /// The root's direct child of that name, or null.
    engine::GameObject* Baked(const std::string& name) {
        engine::Transform* found = root->GetTransform()->Find(name);
        return found ? found->GetGameObject() : nullptr;
    }

    vexatest::PhysicsFixture physics;
    engine::GameObject* root = nullptr;
};

inline bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    return (a - b).Magnitude() < tolerance;
}

} // namespace pushtest
