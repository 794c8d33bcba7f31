#pragma once
// Timed pass-the-bomb rounds: the player's ball and three AI opponents. Each 15 s round hands a bomb to every
// second ball (alternating halves from round to round); touching another ball passes a bomb on, though not within
// 0.5 s of receiving it and never to a ball that has one. When the time runs out every bomb carrier explodes and
// every other ball scores a point; the next round follows 2 s later. The last 3 s of a round flash a red alert.
// Nothing in the game creates it; a test scene does. MediatorPVP3 shares its contact rules.

#include "devtools/playtest/MediatorPVPBase.h"

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace DromelX {
class GameTimer;
}

namespace Vexa {

class MediatorPVP2 : public MediatorPVPBase {
public:
    static constexpr const char* TIMER_NAME = "GameTimer MediatorPVP2";
    /// The alert starts when this little of the round is left, seconds.
    static constexpr float RED_ALERT_TIME = 3.0f;
    /// Peak alpha and half period of the alert's flash, seconds.
    static constexpr float RED_ALERT_ALPHA = 0.3f;
    static constexpr float RED_ALERT_HALF_PERIOD = 0.5f;
    /// From the end of a round to the start of the next, seconds.
    static constexpr float ROUND_BREAK = 2.0f;

    /// The player's spawn (-3, 0.5, 0) facing +x and the opponents' in creation order.
    static OrientedPoint PlayerSpawn();
    static std::array<OrientedPoint, 3> OpponentSpawns();

    static std::shared_ptr<MediatorPVP2> Create(SharedData& shared, engine::Canvas* canvas);

    /// Timer, time bar, alert, the player's spawn and marker, the three opponents, bindings, first round.
    void Init(SharedData& shared, engine::Canvas* canvas);
    /// The round clock: time bar and markers, the alert, the end of the round.
    void Step() override;
    std::string GetName() const override { return "MediatorPVP2"; }

    /// Every ball back in play; the balls of one half (by roundCount) get a new bomb each.
    void RoundStart();
    /// Carriers explode, the others score; the next round starts after the break.
    void RoundFinish();
    void ShowRedAlert();
    void HideRedAlert();
    /// The alert's colour kept, its alpha set.
    void SetRedAlertAlpha(float value);
    /// 1 at a round's start down to 0 at its end; 1 when the timer reads less than zero.
    float RemainingFraction();

    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidbody) override;
    void PhysicalOpponent_OnSphereCollision(PhysicalOpponent* opponent, const engine::Collision& collision,
                                            engine::Rigidbody* rigidbody) override;
    /// The player comes back at the next round.
    void Gameplay_OnSphereDeath() override {}
    /// A fallen opponent goes back on its spawn pose.
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent* opponent) override;

    /// One AI opponent on its spawn pose.
    void CreateOpponent(VexaSphereModels model, const OrientedPoint& spawnPoint, const std::string& name);

    engine::Slider* timeSlider = nullptr;
    engine::Ref<DromelX::GameTimer> runTimer;
    engine::Image* redAlert = nullptr;
    int roundTime = 15; ///< Seconds.
    bool roundFinished = false;
    int roundCount = 0;
    engine::Sequence tweenRedAlert;

    void OnDestroyMediator() override;
    ~MediatorPVP2() override;

protected:
    /// Timer, the player's spawn pose and marker, respawn; shared with the play-test match.
    void InitPlayer(SharedData& shared, engine::Canvas* canvas, Gameplay* gameplayFacade, const OrientedPoint& spawn);
};

} // namespace Vexa
