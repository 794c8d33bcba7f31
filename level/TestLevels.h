#pragma once
// Test level templates built in code ("LevelPrefabs/test_00N_v01/test_00N_v01"), so that every level object can
// be seen working before baked levels exist: a straight course with spawnpoints, coins and a key; a gap crossed
// on a moving platform, a hammer and a trampoline; temporary terrain, a conveyor, explosive boxes and a ball
// spawner; and a balance platform on a level with a world of its own.
namespace Vexa {

/// Registers the test level builders with PrefabLibrary.
void RegisterTestLevels();

} // namespace Vexa
