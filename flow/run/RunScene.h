#pragma once
// Where a run finds the subsystems it drives: the shared context's interface, career window and ball view pool, and
// the scene's gameplay facade and sound controller. Each answer is null while its subsystem is absent (a test's bare
// scene, a build without an interface), and nothing is cached: a subsystem may be replaced between two calls.

namespace Vexa {

class Gameplay;
class LevelManager;
class SharedData;
class SoundController;
class SphereManager;
class UI;

struct RunScene {
    /// The scene's gameplay facade, or null.
    static Gameplay* FindGameplay();
    /// The career window behind the shared context's level manager, or the scene's, or null.
    static LevelManager* FindLevelManager(const SharedData& shared);
    /// The shared context's interface, or null.
    static UI* FindUI(const SharedData& shared);
    /// The shared context's ball view pool, or null.
    static SphereManager* FindSphereManager(const SharedData& shared);
    /// The scene's sound controller, or null.
    static SoundController* FindSoundController();
};

} // namespace Vexa
