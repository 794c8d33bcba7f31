#pragma once
// The career run's skip forward. After a fall the skip button is offered where a spawnpoint one or two numbers on
// is available, or on the level's last spawnpoint (whose skip lands 6 units before the finish point). The first
// skip a player ever makes is free (the stored "SkipsCount" is 0, and then the help screen comes up from the third
// fall on); later ones spend an RV ticket or wait for the skip_RV video. StateGame owns one; CareerScene hosts it.

#include "core/OrientedPoint.h"
#include "flow/career/CareerHost.h"

#include <optional>

namespace Vexa {

/// The skip button, its help screen and the skip itself.
class CareerSkip {
public:
    /// Falls at one spawnpoint from which a first skip's help screen shows.
    static constexpr int HELP_FALLS = 3;

    /// What the skip reads and moves: the level's spawnpoints, the run's place on them, the HUD and the ball.
    class Host : public CareerHost {
    public:
        /// Whether the run level has a spawnpoint of that number the ball may be put on (false without a level).
        virtual bool SpawnpointAvailable(int number) const = 0;
        /// The run level's last available spawnpoint number; null when there is no level.
        virtual std::optional<int> LastAvailableSpawnpoint() const = 0;
        /// The spawnpoint's pose in world space.
        virtual OrientedPoint SpawnpointPose(int number) const = 0;
        /// The landing before the finish in world space (upside down, as the ball arrives), or none.
        virtual OrientedPoint BeforeFinishPose() const = 0;
        /// The run's last spawnpoint number and the falls since it.
        virtual int& SpawnpointNumber() = 0;
        virtual int& SpawnpointDeaths() = 0;
        virtual int RunLevelID() const = 0;
        virtual void ShowSkipButton(bool shown, bool instant, bool free) = 0;
        virtual void ShowSkipHelp(bool shown) = 0;
        /// The ball carried to target: its skip animation, the respawn point moved there and a respawn.
        virtual void SkipBallTo(const OrientedPoint& target) = 0;
        /// The skip's rewarded video is being waited on.
        virtual bool& SkipWaiting() = 0;
        virtual void LogSkipForward(int levelID, int spawnpointNumber, int skipsCount) = 0;
    };

    explicit CareerSkip(Host& host) : host(host) {}

    /// Whether a skip is offered from where the run stands.
    bool Wanted();
    /// The button shown or hidden (instant or animated); true when the help screen showed with it.
    bool RefreshSkipForwardButton(bool instant);
    /// The skip button pressed: logged, then paid (free the first time).
    void OnSkipForward();
    /// The skip paid: the ball carried on, the skip counted.
    void OnRewardedSuccess_SkipForward();

private:
    Host& host;
};

} // namespace Vexa
