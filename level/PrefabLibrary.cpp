/*
 * Maps resource paths to builder functions and creates level objects from them, with stored
 * templates as the fallback. Lookups first make sure the built-in builders are registered, while
 * Register and Unregister touch the map directly. The map is shared by the whole program and has
 * no locking, so calls belong on one thread.
 */
#include "level/PrefabLibrary.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "level/LevelFields.h"
#include "level/LevelPrefabs.h"

#include <map>

namespace Vexa {

namespace {
std::map<std::string, PrefabLibrary::Builder, std::less<>>& Builders() {
    // Built on first use, so registering works even during static initialisation. The transparent
    // std::less<> lets find take a string_view without making a string.
    static std::map<std::string, PrefabLibrary::Builder, std::less<>> builders;
    return builders;
}

std::string LastElement(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
} // namespace

void PrefabLibrary::Register(std::string path, Builder builder) {
    Builders()[std::move(path)] = std::move(builder);
}

void PrefabLibrary::Unregister(std::string_view path) {
    auto& builders = Builders();
    if (auto it = builders.find(path); it != builders.end()) {
        builders.erase(it);
    }
}

bool PrefabLibrary::Exists(std::string_view path) {
    EnsureBuiltins();
    return Builders().find(path) != Builders().end() || engine::Resources::Exists(path);
}

engine::GameObject* PrefabLibrary::Instantiate(std::string_view path, engine::Transform* parent) {
    EnsureBuiltins();
    auto& builders = Builders();
    auto it = builders.find(path);
    if (it == builders.end()) {
        std::shared_ptr<engine::Template> stored = engine::Resources::Load<engine::Template>(path);
        return stored ? engine::Instantiate(stored, parent) : nullptr;
    }
    engine::GameObject* holder = engine::GameObject::Create("PrefabBuild");
    holder->SetActive(false);
    engine::GameObject* root = engine::GameObject::Create(LastElement(path) + "(Clone)", holder->GetTransform());
    it->second(*root);
    // Must precede destroying the holder, or the new object would go with it. False keeps the
    // local pose the builder set.
    root->GetTransform()->SetParent(parent, false);
    engine::Object::DestroyImmediate(holder);
    return root;
}

void PrefabLibrary::EnsureBuiltins() {
    static bool registered = false;
    if (!registered) {
        // Set before registering, so a nested call returns at once.
        registered = true;
        RegisterLevelComponents();
        RegisterLevelPrefabs();
    }
}

} // namespace Vexa
