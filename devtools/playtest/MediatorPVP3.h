#pragma once
// The play-test's one-on-one arena prototype: the player's ball and one AI opponent (the controller's opponent
// model) push the arena ball; every goal scores and play restarts at once, with no countdown, pause or end. The
// play-test game state makes it after each level load when the controller's arena option is set, steps it each
// frame and destroys it when the level changes or the state ends, so its static handlers never outlive it.

#include "core/MediatorManager.h"
#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Canvas;
}

namespace Vexa {

class AIInputProcessorPVP;
class DebugController;
class Gameplay;
class PhysicalOpponent;
class SharedData;
class VexaTarget;
class VisualSphereView;

class MediatorPVP3 : public BaseMediator {
public:
    /// A goal trigger beyond this |z| belongs to a side, metres.
    static constexpr float GOAL_SIDE_Z = 10.0f;
    /// Camera start-distance offset of the player's respawn after a goal, metres.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;
    static constexpr const char* PLAYER_NAME = "ME";

    /// The player's spawn (0, 0.5, -11) facing +z and the opponent's (0, 0.5, 11) facing -z.
    static OrientedPoint PlayerSpawn();
    static OrientedPoint OpponentSpawn();

    static std::shared_ptr<MediatorPVP3> Create(SharedData& shared, engine::Canvas* canvas,
                                                DebugController& debugController);
    ~MediatorPVP3() override;

    void Init(SharedData& shared, engine::Canvas* canvas, DebugController& debugController);
    /// The per-frame step: the prototype has nothing to do each frame.
    void Step() {}
    void OnDestroyMediator() override;
    std::string GetName() const override { return "MediatorPVP3"; }

    /// +z goals score for the player, -z goals for the opponent; then ball, player and opponent start again.
    void GoalCollider_OnGoal(engine::Vector3 goalPosition);
    /// A fall of the arena ball: at z > 10 the opponent would score, at z < -10 the player. Not bound.
    void PVPBall_OnDie(engine::Vector3 deathPosition);
    /// A fallen opponent goes back on its spawn pose.
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent* sphere);
    void SetActiveListeners(bool state);

    SharedData* shared = nullptr;
    engine::Canvas* multiplayerCanvas = nullptr;
    DebugController* debugController = nullptr;
    VexaTarget* mainVexaTarget = nullptr;
    /// The player first, then the opponent.
    std::vector<VexaTarget*> players;

    PhysicalOpponent* opponent = nullptr;
    AIInputProcessorPVP* opponentAI = nullptr;
    VisualSphereView* opponentView = nullptr;

private:
    Gameplay* gameplay() const;
    void CreateOpponent(VexaSphereModels model, const OrientedPoint& spawnPoint);
    void ResetOpponent();
    void DestroyOpponent();
    std::vector<std::function<void()>> unbind;
};

} // namespace Vexa
