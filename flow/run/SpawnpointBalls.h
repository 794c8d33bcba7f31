#pragma once
// The balls a run stands on its level's spawnpoints: one view of the player's model per spawnpoint, borrowed
// from the ball view pool and given back when the run resets or ends. The career run takes one off its
// spawnpoint when the ball arrives there (the checkpoint "gives" that ball).

#include "core/VexaSphere.h"

#include <map>
#include <vector>

namespace Vexa {

class Spawnpoint;
class SphereManager;
class VisualSphereSpawnpointController;

/// The spawnpoint balls of a run, by spawnpoint number.
class SpawnpointBalls {
public:
    /// The ball views standing on the level's spawnpoints, by spawnpoint number.
    std::map<int, VisualSphereSpawnpointController*> spawnpointSpheres;

    /// Gives every ball back to spheres (when there is a pool) and forgets them all.
    void Clear(SphereManager* spheres);
    /// Clear, then a ball of model from spheres on each of spawnpoints (nothing without a pool).
    void Reset(SphereManager* spheres, const std::vector<Spawnpoint*>& spawnpoints, VexaSphereModels model);
};

} // namespace Vexa
