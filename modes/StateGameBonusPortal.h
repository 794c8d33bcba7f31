#pragma once
// The short detour a career run takes through its bonus portal. The career run has closed its economy session,
// stored where it stood (level, world, nearest spawnpoint, the coins and keys taken) in the shared context and
// faded to black; Enter raises the player's bonus-portal counter, empties the career window and builds a composite
// of two or three "newbonus" segments drawn by a generator seeded from the counter, dressed with the counter's
// theme, world and skins, between a closed start gate and an open finish gate. The economy's run starts as soon
// as the composite has loaded; a fall opens the revive screen (a ticket or a rewarded ad respawns at the last
// checkpoint); the finish gate or a declined revive ends the detour: its coins go to the shared context, the career
// window is rebuilt with the coins and keys taken before the portal collected again, the ball stands at the
// recorded spawnpoint and the career run is entered again. When no segment template can be loaded the detour is
// skipped and the same way back is taken at once, so the career run is never lost. Only a deep link leaves for the
// menu.

#include "engine/scene/Ref.h"
#include "flow/StateGameBase.h"
#include "modes/CompositeRun.h"
#include "modes/ReviveFlow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace Vexa {

class CompositeLevel;
class FinishGate;
class Level;

/// The bonus-portal detour out of a career run and back into it.
class StateGameBonusPortal : public StateGameBase {
    CompositeRun course{*this};
    ReviveFlow revive;

public:
    /// Template prefix of the bonus segments.
    static constexpr const char* SEGMENT_PREFIX = "newbonus";
    /// Below this last unlocked level the detour has two segments instead of three.
    static constexpr int THREE_SEGMENTS_FROM_LEVEL = 20;

    StateGameBonusPortal(StateMachine& stateMachine, SharedData& shared);

    /// The detour's composite (held by its course part).
    engine::Ref<CompositeLevel>& currentLevel = course.currentLevel;
    /// A rewarded video for the revive is being shown (the revive part's).
    bool& waitingForRevive = revive.waitingForRevive;
    /// The bonus-portal counter before this entry raised it: it picks the seed, theme, world and skins.
    int progress = 0;
    /// The "newbonus" numbers drawn for this entry, in course order (also those whose template was missing).
    std::vector<int> segmentNumbers;

    /// Draws the segment numbers for a counter value with the global generator seeded from it, calling onDrawn
    /// after each draw (before the next one, as loading a segment may draw too), and restores the generator.
    static std::vector<int> ChooseSegments(int progress, int lastUnlockedLevel,
                                           const std::function<void(int)>& onDrawn = nullptr);

    void Enter() override;
    void CurrentLevel_OnLoaded();
    /// The run timer starts as soon as the composite has loaded, not at the first touch.
    void Start() override;
    /// Only the composite's own checkpoints count, without the no-internet lock and with no skip to refresh.
    void Gameplay_OnSpawnpointReached(engine::Collider* collider) override;
    /// Ends the detour: hands the coins over and takes the way back into the career run.
    void FinishGame();
    /// Once the career window is loaded again: rebuilds the run as it stood and enters the career run.
    void OnFinishGameLevelsLoaded();

    void ScreenRevive_OnRevive() { revive.ScreenRevive_OnRevive(); }
    void ScreenRevive_OnContinue() { revive.ScreenRevive_OnContinue(); }
    void OnRewardedSuccess_Revive() { revive.OnRewardedSuccess_Revive(); }

protected:
    /// No keys and no start help; the coin counter and the exit button.
    RunPolicy Policy() const override;
    /// A fall suspends the detour behind the revive screen.
    void OnFall() override { revive.OnFall(); }
    void OnFinishGateReached(FinishGate*) override { course.BrakeAtFinish(); }
    void FinishRun(bool atGate) override;
    void OnRewardedResult(const Dromel::AdViewInfo& adViewInfo) override { revive.OnRewardedResult(adViewInfo); }
    void OnListeners(bool active) override;
    /// A quit to the menu drops the interrupted career run: its pickups must not count in a fresh one.
    void OnQuit() override;
    void OnLeaving() override { revive.OnLeaving(); }

private:
    /// The detour's analytics action (a BonusPortalLevelAction value).
    void LogAction(int action);
    /// A closed start gate and an open finish gate around the segments, in the counter's theme.
    void PlaceGates();
};

} // namespace Vexa
