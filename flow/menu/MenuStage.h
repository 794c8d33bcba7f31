#pragma once
// What stands behind the home screen: the world, the player's ball parked at the current career level's start
// under the menu camera, the loaded career levels reset and running, their environment portals and the gates'
// seasonal lights. The choices that depend only on numbers (which world to set up, which world the portals lead
// to) are static functions, tested without a scene; the rest acts on whatever of the scene exists.

#include "core/VexaSphere.h"

namespace Vexa {

class Level;
class LevelManager;
class SharedData;

/// The scene behind the menu.
class MenuStage {
public:
    explicit MenuStage(SharedData& shared);

    /// The career's level manager, null when the shared levels are not the career's.
    LevelManager* Levels() const;
    /// The career's current level, or null.
    Level* CurrentLevel() const;

    /// The ball stands still: normal time, no rolling sound, the music at its own pitch.
    static void Quiet();
    /// Sets up the world around the ball unless a world is being tried; a tried world lasts until the menu is
    /// entered from anything but a collection screen.
    void SetUpWorld(bool backFromCollectionScreen);
    /// Binds the pool's current view to the ball and respawns it at the current level's start under the menu
    /// camera, not steerable.
    void ParkBall();
    /// Resets the loaded career levels with their collectables and starts them.
    void StartLevels();
    /// Opens the portals between the world shown and the next one and lights the gates in the seasonal world.
    void ShowPortalsAndLights();
    /// Shows a ball model on the parked ball at once; its old view goes back to the pool.
    void ShowBall(VexaSphereModels model);

    /// The world to set up: the current level's own world when it has one, else the selected one.
    static int WorldFor(int levelWorld, int selectedWorld) { return levelWorld > 0 ? levelWorld : selectedWorld; }
    /// The world the portals lead to at a last unlocked level: the next one of the world order after the eight
    /// levels that end at the next portal level.
    static int NextPortalWorld(int lastUnlockedLevel);

private:
    SharedData& shared;
};

} // namespace Vexa
