#pragma once
// The races mode: the player against eight opponent balls driven by the machine-learned agents, over a course
// joined for the race from the start segment and three or five race segments. The menu's races lobby pays and
// changes here; the state builds the course (the next window of segments by the races finished), the race finish
// platform and the opponents on the nine start slots, counts down, runs the race with the standings of the nine
// balls recomputed every frame, times each segment between its spawnpoints, and at the player's finish hands the
// place to MediatorGameFinishRaces, then fades out, rebuilds the career window and returns to the menu.
//
// Nothing is charged for a race that cannot start: IsPlayable (asked by the menu before it takes anything) checks
// that every template of the next course and the opponents' environment can be loaded, and a course that still
// fails while entering gives back what the lobby took and returns to the menu. A race left before the finish
// (pause screen, background and quit, a deep link) pays nothing and counts as not played.

#include "core/OrientedPoint.h"
#include "core/utils/GameTimer.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "level/CompositeLevel.h"
#include "level/PointsPath.h"
#include "races/ml/RacesRules.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class FinishPlatformRaces;
class MediatorGameFinishRaces;
class VXMLEnvironmentModel;
class VisualSphereGameController;
class VisualSphereView;

/// The races mode state.
class StateGameRaces : public StateGameBase {
public:
    /// Countdown: lead-in and each step, seconds.
    static constexpr float COUNTDOWN_LEAD = 0.5f;
    static constexpr float COUNTDOWN_STEP = 0.8f;
    /// Delay before a paused countdown plays on, real seconds.
    static constexpr float COUNTDOWN_RESUME_DELAY = 0.2f;
    /// Camera start-distance offset of every respawn, metres.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;
    /// Where a finishing opponent's view and the ghosts go, in the finish point's own frame, metres.
    static constexpr engine::Vector3 FINISH_ANIMATION_POINT{0.0f, 1.0f, 4.0f};
    /// Where the player's ball is stopped, in the finish point's own frame, metres.
    static constexpr engine::Vector3 FINISH_STOP_POINT{0.0f, 0.5f, 6.0f};
    /// Shown on the menu's notification line when a race cannot start.
    static constexpr const char* RACE_CANNOT_START_TEXT = "RACE CANNOT START";

    StateGameRaces(StateMachine& stateMachine, SharedData& shared);

    engine::Ref<CompositeLevel> currentLevel;
    /// The player's start slot, 0 to 8.
    int playerStartPos = RacesRules::DEFAULT_PLAYER_SLOT;
    engine::Ref<FinishPlatformRaces> finishPlatform;
    engine::Sequence countdownSequence;
    /// Time on the current segment: reset and started at every spawnpoint in order, seconds.
    engine::Ref<DromelX::GameTimer> cpTimer;
    /// Score range handed to the finish: (0, 1).
    engine::Vector2 opponentsScoreMinMax{0.0f, 1.0f};
    /// Countdown position when it was paused, seconds.
    float elapsed = 0.0f;
    /// The race environment while the opponents are loaded.
    VXMLEnvironmentModel* model = nullptr;
    /// The player's ball first, then the eight opponents'; sorted by progress every frame.
    std::vector<engine::Ref<VexaTarget>> allVexaTargets;
    /// Each opponent's start pose.
    std::map<VexaTarget*, OrientedPoint> opponentsStartLocations;
    /// The opponents' ball views (destroyed on leaving) and their controllers, by opponent index.
    std::vector<engine::Ref<VisualSphereView>> opponentsViews;
    std::vector<engine::Ref<VisualSphereGameController>> opponentsControllers;
    /// The segment ids of this race in course order, and their template version.
    std::vector<int> chosenSegments;
    int segmentVersion = 2;
    /// The handicap and fuzziness the opponents got.
    float opponentsHandicap = 1.0f;

    /// True when the next race can start: every template of its course and the opponents' environment exist.
    bool IsPlayable() const override;
    /// The segment ids and version the next race draws from (by the races finished and the races version).
    std::vector<int> NextSegmentCandidates() const;
    /// Start slot pos in world space: the course's start spawn point composed with (1.2 pos - 4.8, 0, 0).
    OrientedPoint GetStartLocation(int pos) const;

    void Enter() override;
    void Update() override;
    void Pause(bool state) override;
    void PauseContinue(bool state) override;
    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus) override;
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) override;
    void Gameplay_OnSpawnpointReached(engine::Collider* collider) override;
    bool RefreshSkipForwardButton(bool instant) override;

    void CurrentLevel_OnLoaded();
    void LoadOpponents();
    void UnloadOpponents();
    void Reset() override;
    void ShowOpponentsAtStart();
    void StartCountdown(bool longCountdown);
    void Start() override;
    /// Standings: every ball's progress (1 once an opponent finished) and its place.
    void UpdateTargetsProgress();
    void Model_OnAgentFinished(VexaTarget* target);
    void Gameplay_OnFinishReached();
    void OnFinishContinue();
    /// Hides the restart-level button (the races offer none).
    void RefreshRestartLevelButton(bool instant);
    /// The finish flow of this race, or null.
    MediatorGameFinishRaces* FinishRaces() const { return finishRaces.get(); }

protected:
    RunPolicy Policy() const override;
    Level* RunLevel() const override;
    OrientedPoint StartPose() const override;
    void OnFall() override;
    bool RunTimerStartCounts() override;
    /// The run starts at "GO!", never at a push.
    void StartRunOnPush() override {}
    void OnRunStarted() override;
    void OnListeners(bool active) override;
    void OnQuit() override;
    void DestroyRunLevel() override;
    void OnExit() override;

private:
    /// Gives back what the lobby took for a race that could not start, says so and returns to the menu.
    void FailToStart(const std::string& reason);
    /// Gives back what the lobby took for this race.
    void RefundEntry();
    void StopCountdown();
    /// The finish point composed with a local point, in world space, with the finish point's rotation.
    OrientedPoint FinishPose(engine::Vector3 local) const;
    /// Records the time on segment `segment` (1..d): the course part at that index.
    void RecordSegmentTime(int segment);

    std::shared_ptr<MediatorGameFinishRaces> finishRaces;
    std::vector<PointsPath> worldCameraPaths;
    std::function<void()> levelUnbind;
    engine::Tween countdownResume;
    /// The lobby's payment taken over on entry, given back by FailToStart.
    int paidTickets = 0;
    int paidRVTickets = 0;
    /// The player reached the finish in this visit (a quit before it is logged as a quit).
    bool raceFinished = false;
    /// The race could not start on entry: the first frame goes back to the menu (nothing was built).
    bool returnToMenu = false;
    /// The cpTimer, made when first needed (a scene must exist).
    DromelX::GameTimer* Timer();
};

} // namespace Vexa
