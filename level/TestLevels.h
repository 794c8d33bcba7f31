#pragma once
// Test level templates built in code ("LevelPrefabs/test_00N_v01/test_00N_v01"), so that every level object can
// be seen working before baked levels exist: a straight course with spawnpoints, coins and a key; a gap crossed
// on a moving platform, a hammer and a trampoline; temporary terrain, a conveyor, explosive boxes and a ball
// spawner; and a balance platform on a level with a world of its own.
#include <string>

namespace Vexa {

/// Registers the test level builders with PrefabLibrary.
void RegisterTestLevels();

/// Serves the level template of that resource name ("newbonus_003_v01" ...) from test level testLevel (1 to
/// TEST_LEVEL_COUNT) and returns the resource path it was registered under, for PrefabLibrary::Unregister.
std::string RegisterTestLevelAs(int testLevel, const std::string& templateName);

} // namespace Vexa
