#pragma once
// A headless world with physics for level tests, and small levels built in code: a root with a Level, start
// and finish points 100 units apart, and parts that record the events they receive.
#include "engine/scene/GameObject.h"
#include "level/Level.h"
#include "level/LevelPart.h"
#include "level/ResourceHandler.h"
#include "tests/support/PhysicsFixture.h"

#include <string>
#include <vector>

namespace leveltest {

/// A part that writes every event it receives into a shared log with the frame it arrived in.
class RecordingPart : public Vexa::LevelPart {
public:
    std::vector<std::string>* log = nullptr;
    std::string name = "part";
    void Note(const std::string& what);
    void OnLevelInit() override { Note("init"); }
    void OnLevelReset() override { Note("reset"); }
    void OnLevelEnablePhysics(bool state) override { Note(state ? "physics on" : "physics off"); }
    void OnLevelStart() override { Note("start"); }
    void OnLevelPause(bool state) override { Note(state ? "pause" : "resume"); }
    void OnLevelDestroy() override { Note("destroy"); }
    void OnLevelThemeChanged(Vexa::LevelTheme* theme) override { Note(theme ? "theme" : "theme none"); }
};

/// One fixture per test: physics world, fresh pools.
class LevelWorld {
public:
    LevelWorld();
    ~LevelWorld();
    void Step(int frames = 1) { physics.Step(frames); }
    vexatest::PhysicsFixture& Physics() { return physics; }
    /// A level object with a Level whose start is at the origin and whose finish is length ahead.
    Vexa::Level* MakeLevel(const std::string& name, float length = 100.0f);
    /// Steps until the level reports loaded (at most 10 frames); false when it never does.
    bool StepUntilLoaded(Vexa::Level& level);

private:
    vexatest::PhysicsFixture physics;
};

/// Career templates served by in-code test levels: a straight level of the length, start at the origin.
void RegisterStraightCareerLevels(int highestLevelID, float length);
/// Removes what RegisterStraightCareerLevels added.
void UnregisterStraightCareerLevels(int highestLevelID);

} // namespace leveltest
