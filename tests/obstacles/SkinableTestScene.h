#pragma once
// An authoring scene with physics for the skinable item tests: items wake, refresh and bake as in the editor.

#include "geometry/LevelBaker.h"
#include "geometry/LevelController.h"
#include "geometry/RuntimeParts.h"

#include "level/PrefabLibrary.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace skinabletest {

inline bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() < tolerance;
}

inline bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    return std::fabs(engine::Quaternion::Dot(a, b)) > 0.9999f;
}

/// The direct child of an object with that name, or null.
inline engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
    engine::Transform* found = parent ? parent->GetTransform()->Find(name) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

class AuthoringScene : public ::testing::Test {
protected:
    AuthoringScene() {
        Vexa::AuthoringHost::editing = true;
        Vexa::RuntimeParts::SetPartsPlaying(false);
        Vexa::LevelController::ResetShared();
    }
    ~AuthoringScene() override {
        Vexa::AuthoringHost::editing = false;
        Vexa::RuntimeParts::SetPartsPlaying(true);
        Vexa::LevelController::ResetShared();
    }

    /// A new item woken as the editor wakes it: under the level root, initialised and refreshed.
    template <class T> T* Add(const std::string& name = "item") {
        engine::GameObject* object = physics.World().CreateObject(name);
        return object->AddComponent<T>();
    }
    engine::GameObject* Root() { return Vexa::LevelController::parentLevelObject(); }
    /// Drops the level root with everything under it; the next item makes a new one.
    void NewRoot() {
        engine::Object::DestroyImmediate(Root());
        Vexa::LevelController::ResetShared();
    }

    vexatest::PhysicsFixture physics;
};

} // namespace skinabletest
