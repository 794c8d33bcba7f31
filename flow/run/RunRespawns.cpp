/*
 * Keeps the run's counters in step: a fall raises two of them, and Reset clears the one for the
 * spawnpoint while Restarted clears the one for the whole attempt.
 */
#include "flow/run/RunRespawns.h"

namespace Vexa {

void RunRespawns::Begin() {
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    countRespawns = countRestarts = 0;
}

void RunRespawns::Reset(float now) {
    // RestartBegins must have copied this number already, since it is lost here.
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    lastRespawnTime = now;
    lastLoggedSpawnpoint = -1;
    userUsedUIRespawnButton = false;
}

void RunRespawns::Fall(float now) {
    ++currentSpawnpointDeaths;
    ++countRespawns;
    lastRespawnTime = now;
    lastLoggedSpawnpoint = -1;
}

void RunRespawns::Restarted() {
    countRespawns = 0;
    ++countRestarts;
}

bool RunRespawns::PressRespawn(bool live, bool sphereStarted) {
    if (!live || !sphereStarted) {
        return false;
    }
    userUsedUIRespawnButton = true;
    return true;
}

} // namespace Vexa
