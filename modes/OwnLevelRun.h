#pragma once
// The level of a side mode that plays one template of its own (the challenge, super bonus, wheel, race and banana
// levels), as a part the mode owns. The caller has opened an economy session (level -1, no mission) and faded the
// transition screen in; Enter empties the career window, loads the template the mode's layout names, names and
// places it, and puts the mode's gates around it. Once the level has set itself up (CurrentLevel_OnLoaded) the camera
// gets the level's paths, the state resets and starts the run, the ball is pushed off START_AHEAD ahead of the start
// spawn point, the run's displays and start label show, the handlers are bound and the fade lifts. As the state's
// run-level source it resets the level for every start and destroys it (its gates back to the pool) under the
// transition of the way out; the state's Exit takes the camera paths and the rolling pitch back.
// A template the content lacks sends the state back to the menu at once: nothing was taken or paid yet.

#include "core/CollectableTypes.h"
#include "core/Localization.h"
#include "core/OrientedPoint.h"
#include "engine/scene/Ref.h"
#include "flow/RunLevelSource.h"
#include "level/PointsPath.h"

#include <functional>
#include <string>
#include <vector>

namespace Vexa {

class GhostRun;
class Level;
class StateGameBase;

/// A side mode's own single level: loaded, placed, reset, destroyed.
class OwnLevelRun final : public RunLevelSource {
public:
    /// Push given to the ball when the level has loaded, and after a restart on a fall (the career run uses 400).
    static constexpr float START_PUSH = 250.0f;
    /// Height of the level's finish point above the world origin, metres (Placement::FinishAboveOrigin).
    static constexpr float LEVEL_HEIGHT = 100.0f;
    /// Distance of the ball's start ahead of the level's start spawn point, metres.
    static constexpr float START_AHEAD = 2.0f;
    /// The camera's start distance offset of a respawn after a fall.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;

    /// Where the level stands in the world.
    enum class Placement {
        /// Its finish point LEVEL_HEIGHT above the world origin, facing the world's forward axis.
        FinishAboveOrigin,
        /// Its own origin at the world origin, unturned (where the race levels' records were made).
        OriginAtOrigin,
        /// Its start point at the world origin, unturned (where the banana levels' records were made).
        StartAtOrigin,
    };

    /// What a mode plays and how its level is dressed; the mode's layout is read at every entry.
    struct Layout {
        /// The template's id (kept as the state's currentLevelID), version and prefix (empty: career templates).
        int id = 1;
        int version = 1;
        std::string prefix;
        Placement placement = Placement::FinishAboveOrigin;
        /// The level keeps its template's id and prefix, under which its records are filed; otherwise it gets id -1
        /// and is named "Single Level " followed by the template's name.
        bool keepsTemplateID = false;
        /// The containers that get collectables, and of which type.
        CollectableGroups collectableGroup = CollectableGroups::Group0;
        CollectableTypes collectable = CollectableTypes::coin;
        /// The level's first key is kept (every reset deactivates it again, so it is never taken).
        bool keepsKey = false;
        /// Rolling-sound pitch factor while the mode runs.
        float rollingPitch = 1.0f;
        /// The start label: its localised text, or the fallback when no localisation is loaded.
        const std::string Localization::*startLabel = &Localization::txtGo;
        const char* startLabelFallback = "GO!";
        /// The mode's class name for log lines.
        const char* logName = "StateGameBase";
    };

    /// What the mode adds at the level's moments.
    struct Hooks {
        /// The level has set itself up, before the run is reset and started (the ghosts are loaded here).
        std::function<void(Level&)> onLevelReady;
        /// The run's displays once the level has loaded; none given: ShowRunDisplays.
        std::function<void()> showRunDisplays;
        /// The ghosts racing on the level, driven with its run (reset, start, pause, exit); null: none.
        GhostRun* ghosts = nullptr;
    };

    /// The frame alone: the frame's displays, no ghosts.
    explicit OwnLevelRun(StateGameBase& state);
    OwnLevelRun(StateGameBase& state, Hooks hooks);

    /// The mode's level object, owned from load to the way out, and the id it was loaded by.
    engine::Ref<Level> currentLevel;
    int currentLevelID = -1;

    /// True when the layout's template is in the game's content.
    static bool Exists(const Layout& layout);
    /// The pose for Level::Init with the start as pivot that puts the finish LEVEL_HEIGHT above the origin facing
    /// forward: the start pose seen from the finish point, lifted (both points in the level's own space).
    static OrientedPoint FinishAboveOriginPose(const OrientedPoint& pointStart, const OrientedPoint& pointFinish);
    /// A pose metres ahead of start along its own forward axis, with its rotation.
    static OrientedPoint Ahead(const OrientedPoint& start, float metres);
    /// The level object's name for a layout that does not keep its template's id.
    static std::string LevelObjectName(const Layout& layout);

    /// The mode's entry: the career window emptied, the template loaded, named, placed and gated; Quit when the
    /// content lacks it.
    void Enter(const Layout& layout);
    /// The level has set itself up: the run begins on it.
    void CurrentLevel_OnLoaded();
    /// The frame's run displays: the coin counter where the mode's rules keep it on screen, else the progress bar
    /// and the exit button.
    void ShowRunDisplays();
    /// A fall's consequence after the state counted it: a respawn at the last spawnpoint, or a restart of the whole
    /// run where the mode's rules ask for it.
    void AfterFall();
    /// The layout of this entry.
    const Layout& CurrentLayout() const { return layout; }

    Level* RunLevel() const override { return currentLevel.Get(); }
    int RunLevelID() const override { return currentLevelID; }
    /// START_AHEAD in front of the level's start spawn point.
    OrientedPoint StartPose() const override;
    /// Collectables back, keys off, physics on, the level reset and started; the ghosts stopped.
    void ResetRunLevel() override;
    /// The ghosts' replay and the recording begin.
    void RunLevelStarted() override;
    /// The ghosts and the recording freeze or go on with play.
    void PauseRunLevel(bool state) override;
    void DestroyRunLevel() override;
    /// The camera paths handed back, the rolling pitch restored, the ghosts destroyed.
    void ExitRun() override;

private:
    void PlaceLevel(Level& level);
    void PlaceGates(Level& level);
    void ReleaseGates();

    StateGameBase& state;
    Hooks hooks;
    Layout layout;
    /// World copies of the level's camera paths, handed to the camera while the level lives.
    std::vector<PointsPath> worldCameraPaths;
};

} // namespace Vexa
