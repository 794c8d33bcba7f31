#pragma once
// The run frame of the side modes that play one level of their own. The caller has opened an economy session
// (level -1, no mission) and faded the transition screen in; Enter empties the career window, loads the mode's
// template, places it with its finish point 100 units above the world origin and, once the level has set itself
// up, puts the ball 2 ahead of its start spawn point with a push of 250. The run is the career run's without
// lives or skips: the economy's run starts at the first push, spawnpoints only move the respawn point, a fall
// respawns there (or, where a mode asks for it, restarts the whole run), and the mode's own finish gate or a
// roulette ends the run in the mode's finish flow. Every way out (the flow's continuation, the exit button, a
// deep link, a missing template) destroys the level, rebuilds the career window and returns to the menu.
// The challenge, super bonus and wheel-of-fortune level modes derive from it and fill in the hooks.

#include "core/OrientedPoint.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "level/PointsPath.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class Level;
class MediatorGameFinish;

/// Base of the single-level side modes.
class StateGameSingleLevel : public StateGameBase {
public:
    /// Push given to the ball when the level has loaded (the career run uses 400).
    static constexpr float START_PUSH = 250.0f;
    /// Height of the mode level's finish point above the world origin, metres.
    static constexpr float LEVEL_HEIGHT = 100.0f;
    /// Distance of the ball's start ahead of the level's start spawn point, metres.
    static constexpr float START_AHEAD = 2.0f;

    explicit StateGameSingleLevel(StateMachine& stateMachine, SharedData& shared);
    /// Playable when the level the next entry would load has a template.
    bool IsPlayable() const override;

    engine::Ref<Level> currentLevel;
    int currentLevelID = -1;

    void Enter() override;
    void CurrentLevel_OnLoaded();
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue();

protected:
    // --- What each mode decides ---
    /// The frame's policy: gates, progress bar, exit button, roulette; a mode adjusts it.
    RunPolicy Policy() const override;
    /// The level id to load this entry (also kept as currentLevelID).
    virtual int ChooseLevelID() const = 0;
    /// Template prefix: empty for career templates.
    virtual std::string LevelPrefix() const { return ""; }
    /// Template version (the "_vNN" of its name).
    virtual int LevelVersion() const { return 1; }
    /// Collectable set-up on the fresh level, before its Init (the frame's: group 0 as coins).
    virtual void PrepareCollectables(Level& level);
    /// The start label: its localised text, or the fallback.
    virtual std::string StartLabel() const;
    /// Rolling-sound pitch factor while the mode runs.
    virtual float RollingPitch() const { return 1.0f; }
    /// The mode's start event to analytics.
    void LogStart() override = 0;
    /// The mode's finish flow with the run's result.
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override = 0;
    /// The class name for log lines.
    virtual const char* LogName() const = 0;
    /// Names the fresh level (the frame's: id -1, "Single Level " and the template name).
    virtual void NameLevel(Level& level);
    /// Places the fresh level (the frame's: its finish point LEVEL_HEIGHT above the world origin, facing forward).
    virtual void PlaceLevel(Level& level);
    /// The level has set itself up, before the run is reset and started.
    virtual void OnLevelReady(Level&) {}
    /// The run's displays once the level has loaded (the frame's: progress bar and exit button, or the coin counter).
    virtual void ShowRunDisplays();

    /// The challenge start event ("CLStart"), which the wheel's level mode sends too.
    void LogChallengeStart();

    Level* RunLevel() const override { return currentLevel.Get(); }
    int RunLevelID() const override { return currentLevelID; }
    /// A fall respawns at the last spawnpoint, or restarts the run where the policy asks for it.
    void OnFall() override;
    void ResetRunLevel() override;
    /// START_AHEAD in front of the level's start spawn point.
    OrientedPoint StartPose() const override;
    void DestroyRunLevel() override;
    void OnExit() override;

private:
    void PlaceGates(Level& level);
    void ReleaseGates();

    /// World copies of the level's camera paths, handed to the camera while the level lives.
    std::vector<PointsPath> worldCameraPaths;
    engine::Tween coinsCountTween;
};

} // namespace Vexa
