#pragma once
// The developer scenes of the early prototype: "prototype" (vexa --scene prototype), its courses played one after
// another with respawns, pause and level loading, and "zado-test", the minimal ball test.

#include <string>

namespace engine {
class Scene;
}

namespace Vexa::Prototype {

/// Number of prototype courses registered as level templates.
constexpr int COURSE_COUNT = 3;

/// Registers the prototype's courses under "LevelPrefabs/Level.01/Level.01" ... (once per process).
void RegisterPrototypeLevels();

/// Builds the prototype scene with the first course in it as "LEVEL"; with autoplay scripted drags steer the
/// ball (for offscreen runs and screenshots).
void BuildPrototypeScene(engine::Scene& scene, bool autoplay);

/// Builds the minimal ball test scene; with autoplay a scripted drag pushes the ball.
void BuildZadoTestScene(engine::Scene& scene, bool autoplay);

/// True for "prototype" and "zado-test".
bool IsPrototypeDeveloperScene(const std::string& name);

/// Builds the named scene; false (and nothing built) for another name.
bool BuildPrototypeDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa::Prototype
