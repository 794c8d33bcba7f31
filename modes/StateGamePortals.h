#pragma once
// The portal run: nine segment templates of rising difficulty ("dif01" to "dif05", two from each of the first four
// groups and one from the last) chained into one composite course with an environment portal at each of the eight
// joins. Every portal the camera passes switches the scene to the next world of the world table and counts one,
// the finish gate counts one more (nine for a complete run). Its course and its falls are the bonus-portal detour's
// parts: the economy's run starts as soon as the composite has loaded, and a fall opens the revive screen.
// Declining the revive, or the finish gate, ends the run in the portal-run finish flow, which pays by the portals
// reached; then the career window is rebuilt and the menu returns. The player record's portal-run counter rises on
// every entry, so each group's templates rotate from run to run.

#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "modes/CompositeRun.h"
#include "modes/ReviveFlow.h"
#include "modes/SideModeSteps.h"

#include <string>
#include <utility>
#include <vector>

namespace Vexa {

class CompositeLevel;
class EnvironmentPortal;
class Level;

/// The portal run mode.
class StateGamePortals : public StateGameBase {
    CompositeRun course{*this};
    ReviveFlow revive;

public:
    /// One segment of the course: its template prefix and number.
    using Segment = std::pair<std::string, int>;
    /// Template groups in course order with their sizes.
    struct Group {
        const char* prefix;
        int count;
    };
    static constexpr Group GROUPS[] = {{"dif01", 14}, {"dif02", 21}, {"dif03", 18}, {"dif04", 17}, {"dif05", 19}};
    /// Segments in a run.
    static constexpr int SEGMENTS_COUNT = 9;
    /// The draw r that picks each group's second segment lies in [R_MIN, R_MAX].
    static constexpr int R_MIN = 2;
    static constexpr int R_MAX = 11;
    /// How far past a crossed portal a revive puts the ball, and how high, metres.
    static constexpr float PORTAL_RESPAWN_AHEAD = 4.0f;
    static constexpr float PORTAL_RESPAWN_UP = 0.5f;
    /// Wait before the finish window after the finish gate, seconds; and before the gate's chest opens.
    static constexpr float FINISH_GATE_SCREEN_DELAY = 2.2f;
    static constexpr float CHEST_OPEN_DELAY = 0.6f;

    StateGamePortals(StateMachine& stateMachine, SharedData& shared);

    /// The run's composite (held by its course part).
    engine::Ref<CompositeLevel>& currentLevel = course.currentLevel;
    /// A rewarded video for the revive is being shown (the revive part's).
    bool& waitingForRevive = revive.waitingForRevive;
    /// The portal-run counter before this entry raised it.
    int progress = 0;

    /// Portals passed plus one for the finish gate; 0 on enter.
    int portalsReached = 0;
    /// The segments of this entry, in course order.
    std::vector<Segment> segments;

    /// The nine segments for the counter value L and the draw r: per group L mod size + 1, then (L + r) mod size + 1.
    static std::vector<Segment> ChooseSegments(int lastPortalRunLevel, int r);
    /// Playable when every segment template of every group is in the content.
    bool IsPlayable() const override;

    void Enter() override;
    void CurrentLevel_OnLoaded();
    /// The run timer starts as soon as the composite has loaded, not at the first touch.
    void Start() override;
    /// A portal crossed into its second world: counted once, the next one armed, the respawn moved past it.
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);
    /// Segment spawnpoints are ignored: only the portals move the respawn point.
    void Gameplay_OnSpawnpointReached(engine::Collider*) override {}
    /// A declined revive: the run ends with the portals counted so far, at once.
    void FinishGame();
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue() { LeaveAfterFinish(*this); }

    void ScreenRevive_OnRevive() { revive.ScreenRevive_OnRevive(); }
    void ScreenRevive_OnContinue() { revive.ScreenRevive_OnContinue(); }
    void OnRewardedSuccess_Revive() { revive.OnRewardedSuccess_Revive(); }

protected:
    /// Loads one segment's template; null when the content has none.
    virtual Level* LoadSegment(const Segment& segment);
    /// No keys, no coins and no start help; the pause screen quits.
    RunPolicy Policy() const override;
    /// A fall suspends the run behind the revive screen.
    void OnFall() override { revive.OnFall(); }
    void OnFinishGateReached(FinishGate*) override { course.BrakeAtFinish(); }
    void FinishRun(bool atGate) override;
    /// The composite's reset, and the portal count on screen back to 0.
    void ResetRunLevel() override;
    void OnRewardedResult(const Dromel::AdViewInfo& adViewInfo) override { revive.OnRewardedResult(adViewInfo); }
    void OnListeners(bool active) override;
    void OnLeaving() override { revive.OnLeaving(); }
    void OnExit() override;
    void DestroyRunLevel() override;

private:
    /// Hides the run's HUD and hands the count to the portal-run finish flow after screenDelay seconds.
    void FinishPortalRun(float screenDelay);
    engine::Tween chestCall;
};

} // namespace Vexa
