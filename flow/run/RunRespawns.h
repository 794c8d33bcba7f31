#pragma once
// The falls-and-respawns bookkeeping of one run: which spawnpoint the ball reached and restarts from, how often it
// fell there and in the whole run, when it was last put back (for the continuous-play analytics), and whether the
// player asked for the last fall with the respawn button. Plain numbers with the few rules that move them; the run
// state does the scene's side (the checkpoint's activation, sounds, analytics) and reads the numbers.

namespace Vexa {

/// Spawnpoint numbers and fall counts of a run.
class RunRespawns {
public:
    /// Spawnpoint number that stands for the finish (a finished run, or a skip onto the finish).
    static constexpr int FINISH_SPAWNPOINT = 100;

    /// The spawnpoint the last restart began from (the one reached before it).
    int restartSpawnpointNumber = -1;
    /// The last spawnpoint reached: -1 before the run starts, 0 at the start, FINISH_SPAWNPOINT at the end.
    int currentSpawnpointNumber = -1;
    /// Falls since the current spawnpoint was reached.
    int currentSpawnpointDeaths = 0;
    /// Session play time at the last reset or respawn, seconds.
    float lastRespawnTime = 0.0f;
    /// The spawnpoint whose continuous-play time was logged last, -1 after a reset or respawn.
    int lastLoggedSpawnpoint = -1;
    /// Falls since the last restart.
    int countRespawns = 0;
    /// Restarts since the mode was entered.
    int countRestarts = 0;
    /// The last fall was asked for with the respawn button.
    bool userUsedUIRespawnButton = false;

    /// A mode entered: no spawnpoint, no falls, no restarts.
    void Begin();
    /// A (re)start from the level's start at session time now, seconds; the run-wide counts are kept.
    void Reset(float now);
    /// A restart begins (before its Reset): remembers the spawnpoint it leaves.
    void RestartBegins() { restartSpawnpointNumber = currentSpawnpointNumber; }
    /// A restart has reset and started the run: one more restart, no falls since.
    void Restarted();
    /// A fall at session time now, seconds.
    void Fall(float now);
    /// A checkpoint reached (its falls are cleared by the caller once the mode has seen them).
    void Reached(int number) { currentSpawnpointNumber = number; }
    /// The run timer started: the ball stands on the start.
    void Started() { currentSpawnpointNumber = 0; }
    /// The run reached its end.
    void Finished() { currentSpawnpointNumber = FINISH_SPAWNPOINT; }
    /// The respawn button: honoured (and remembered) only while the run is live and the ball has moved.
    bool PressRespawn(bool live, bool sphereStarted);
};

} // namespace Vexa
