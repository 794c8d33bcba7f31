#pragma once
// The developer scenes of the early prototype: "prototype" (vexa-dev --scene prototype), its courses played one after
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

/// Adds the prototype's objects to the current scene: tuning values, touch handler, "TheBall", its shell
/// "BallKavro", the orbit camera "Z Camera" with its light, and the controller "_GAME_" (whose start picks up a
/// "LEVEL" already in the scene). The controller's static state is reset first.
void BuildPrototypeRig();

/// Adds the scene's rules: the finish pad ends the level, the next course then loads and the ball spawns on it;
/// keys P (pause), R (restart) and N (next course); with autoplay, scripted drags.
void AddPrototypeDirector(bool autoplay);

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
