#pragma once
// The play-test's one-on-one arena prototype: the player's ball and one AI opponent (the controller's opponent
// model) push the arena ball; every goal scores and play restarts at once, with no countdown, pause or end. It
// keeps the pass-the-bomb contact rules, but no round ever starts, so no bomb exists. The play-test game state
// makes it after each level load when the controller's arena option is set, steps it each frame and destroys it
// when the level changes or the state ends; being made again and again, it also removes the balls and markers it
// made when it goes.

#include "devtools/playtest/MediatorPVP2.h"

namespace Vexa {

class DebugController;

class MediatorPVP3 : public MediatorPVP2 {
public:
    /// A goal trigger beyond this |z| belongs to a side, metres.
    static constexpr float GOAL_SIDE_Z = 10.0f;

    /// The player's spawn (0, 0.5, -11) facing +z and the opponent's (0, 0.5, 11) facing -z.
    static OrientedPoint PlayerSpawn();
    static OrientedPoint OpponentSpawn();

    static std::shared_ptr<MediatorPVP3> Create(SharedData& shared, engine::Canvas* canvas,
                                                DebugController& debugController);

    void Init(SharedData& shared, engine::Canvas* canvas, DebugController& debugController);
    /// The prototype has nothing to do each frame.
    void Step() override {}
    void OnDestroyMediator() override;
    std::string GetName() const override { return "MediatorPVP3"; }

    /// +z goals score for the player, -z goals for the opponent; then ball, player and opponent start again.
    void GoalCollider_OnGoal(engine::Vector3 goalPosition);
    /// A fall of the arena ball: at z > 10 the opponent would score, at z < -10 the player. Not bound.
    void PVPBall_OnDie(engine::Vector3 deathPosition);
    /// The shared bindings and the goal event.
    void SetActiveListeners(bool state) override;

    DebugController* debugController = nullptr;
    /// The opponent's body, while it exists.
    engine::Ref<PhysicalOpponent> opponent;
};

} // namespace Vexa
