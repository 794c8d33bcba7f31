#pragma once
// A loaded level brought up the way the level manager brings up the current level, for tests that play one level.

#include "level/Level.h"
#include "tests/support/PhysicsFixture.h"

namespace vexatest {

/// Places the level (its Init), steps the world until it reports itself initialized (at most ten steps), then the
/// manager's order: physics on, reset, start. True when it initialized, and so was started.
inline bool StartAsCurrentLevel(PhysicsFixture& world, Vexa::Level& level, engine::Vector3 position,
                                engine::Quaternion rotation, bool pointStartIsPivot) {
    level.Init(position, rotation, pointStartIsPivot);
    for (int i = 0; i < 10 && !level.initialized; ++i) {
        world.Step();
    }
    if (!level.initialized) {
        return false;
    }
    level.SetEnablePhysics(true);
    level.ResetLevel();
    level.StartLevel();
    return true;
}

} // namespace vexatest
