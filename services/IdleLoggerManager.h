#pragma once
// Reports how long a player sits idle during a run: while armed, when neither a touch is released nor the ball
// moves, it sends the idle event after 10, 20, 30 and 60 seconds of unscaled time, each tagged with the last
// checkpoint. All thresholds count from the start of idleness. The career run arms and disarms it.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace DromelX {
class GameTimer;
}

namespace Vexa {

class SharedData;

/// Idle logger; a singleton on the object "IdleLoggerManager", created on first use.
class IdleLoggerManager : public engine::Behaviour {
public:
    enum class Source { unknown };
    /// Seconds of idleness of the events, in order.
    static constexpr float THRESHOLDS[] = {10.0f, 20.0f, 30.0f, 60.0f};
    /// The ball moves when its speed is above this, metres per second.
    static constexpr float MOVING_SPEED = 0.01f;

    static void SetSharedData(SharedData& shared);
    static void SetActive(bool state, Source source);
    static void Activate(bool state, const std::string& source);
    static void SetCheckpoint(int checkpoint);
    /// Where the main ball's speed comes from (metres per second); the ball rig installs it. Without one the
    /// ball counts as still.
    static void SetBallSpeedSource(std::function<float()> source);
    /// The logger, created on first use.
    static IdleLoggerManager* Instance();

    DromelX::GameTimer* timer = nullptr;
    SharedData* shared = nullptr;
    int checkpoint = 0;
    std::string source;
    bool isActive = false;
    float idleTimeStart = 0.0f; ///< Unscaled seconds.
    int logsCount = 0;

    void Update() override;
    void OnDestroy() override;

private:
    static bool PrimaryPointerReleased();
    void Restart();
    static inline std::function<float()> ballSpeed;
};

} // namespace Vexa
