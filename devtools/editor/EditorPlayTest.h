#pragma once
// The editor's play-test: the baked template of the open level loaded through the level runtime as a run-time
// level, with the player's ball, its camera and its respawns, started from the level's start or from one of its
// spawnpoints. The authoring host sleeps while it runs; destroying the session removes everything it made.

#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Vexa {

class Gameplay;
class Level;

/// One play-test of a baked level.
class EditorPlayTest {
public:
    EditorPlayTest() = default;
    ~EditorPlayTest();
    EditorPlayTest(const EditorPlayTest&) = delete;
    EditorPlayTest& operator=(const EditorPlayTest&) = delete;

    /// Loads the template and starts the run (spawnpoint -1: the start; 1 ..: that spawnpoint number); false
    /// (logged) when the template does not load as a level.
    bool Start(const std::string& templateText, const std::string& name, int spawnpoint);
    /// The run-time level, or null.
    Level* GetLevel() const { return level.Get(); }
    /// The ball's rig, or null when it could not be made (the level still shows).
    Gameplay* GetGameplay() const { return gameplay.Get(); }
    /// True once the ball has been put on its spawn pose.
    bool BallStarted() const;

private:
    engine::Ref<Level> level;
    engine::Ref<Gameplay> gameplay;
    engine::Ref<engine::GameObject> director;
};

} // namespace Vexa
