#pragma once
// Level objects built in code, addressed by the same resource paths as stored templates. The engine's templates
// keep only components with stored field lists, and the engine's renderers, colliders and bodies have none yet,
// so the level runtime builds its own small objects (gates, spawnpoints, pickups, portals, skins, test levels)
// directly: a builder fills a fresh object under an inactive holder, and only then is the object moved to its
// place and activated, so Awake and OnEnable see finished fields exactly as with a template copy. Paths without a
// builder fall back to the stored template of that path.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Vexa {

/// Registry of in-code level object builders.
class PrefabLibrary {
public:
    /// Fills the root of a new object; no hook of what it adds runs while it builds.
    using Builder = std::function<void(engine::GameObject& root)>;

    /// Registers (or replaces) the builder of a path.
    static void Register(std::string path, Builder builder);
    /// Forgets a builder.
    static void Unregister(std::string_view path);
    /// True when a builder or a stored template exists under the path; never logs.
    static bool Exists(std::string_view path);
    /// A new object of the path named after its last path element plus "(Clone)", at the scene root or under the
    /// parent; null (logged by the resource loader) when there is neither a builder nor a template.
    static engine::GameObject* Instantiate(std::string_view path, engine::Transform* parent = nullptr);
    /// Registers the builders of the game's level objects once.
    static void EnsureBuiltins();
};

} // namespace Vexa
