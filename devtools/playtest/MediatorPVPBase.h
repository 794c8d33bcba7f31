#pragma once
// What the arena prototypes share: the player's ball and AI opponents on one arena, bombs that lie on fixed spots,
// ride above a ball or blow one up, the markers that follow each ball on the prototype's canvas, and the binding
// of every ball event the games answer. MediatorPVP1 (bomb tag), MediatorPVP2 (timed pass-the-bomb rounds) and
// MediatorPVP3 (the play-test's one-on-one goal match) derive it and set their own rules.
//
// Every handler is bound through SetActiveListeners and unbound by OnDestroyMediator and by the destructor, and
// the delayed steps of a kill are cancelled with them, so nothing reaches a mediator that is gone. The balls,
// markers, bombs and the "NameGen" object are scene objects the mediator does not destroy.

#include "core/MediatorManager.h"
#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Collider;
class Collision;
class GameObject;
class Rigidbody;
} // namespace engine

namespace Vexa {

class FantasyNameGenerator;
class Gameplay;
class PhysicalOpponent;
class PowerBomb;
class SharedData;
class VexaTarget;

class MediatorPVPBase : public BaseMediator {
public:
    static constexpr const char* PLAYER_NAME = "ME";
    /// Camera start-distance offset of every respawn of the player's ball, metres.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;
    /// A bomb received less than this long ago cannot be passed on, seconds.
    static constexpr float PASS_BLOCK_TIME = 0.5f;
    /// From a kill to the victim's explosion (and, for an opponent, its return), seconds.
    static constexpr float KILL_EXPLOSION_DELAY = 1.5f;
    /// From the player's explosion to its revival, seconds.
    static constexpr float PLAYER_REVIVAL_DELAY = 1.0f;
    /// A bomb spawn is taken when a bomb is closer than this, squared metres.
    static constexpr float SPAWN_TAKEN_SQR_DISTANCE = 1.0f;

    using BallList = std::vector<engine::Ref<VexaTarget>>;
    using BombList = std::vector<engine::Ref<PowerBomb>>;

    /// The opponents' roaming points: x and z in {-10, -5, 0, 5, 10} (x in the outer loop), y 0.
    static std::vector<engine::Vector3> RoamingPoints();
    /// A pose at (x, y, z) with whole-number x and z drawn uniformly from [lo, hi], identity rotation.
    static OrientedPoint RandomGridPose(int lo, int hi, float y);

    ~MediatorPVPBase() override;

    /// Base step, then every handler unbound and the pending kill steps cancelled.
    void OnDestroyMediator() override;
    /// The per-frame step; the owner calls it.
    virtual void Step() {}

    // --- bombs ---
    /// A new bomb from its template, added to nothing yet; null (logged) when it cannot be made.
    PowerBomb* CreatePowerBomb();
    bool HasPowerBomb(const VexaTarget* vexaTarget) const;
    /// The carried bomb and the bomb that killed the ball leave play: out of the list, object destroyed, cleared.
    void RemovePlayersBombs(VexaTarget* vexaTarget);
    /// A lying bomb is taken by a ball that lives and carries none.
    void PhysicalSphere_OnPowerBombReached(engine::Collider* collider);
    void PhysicalOpponent_OnPowerBombReached(PhysicalOpponent* opponent, engine::Collider* collider);
    /// The killer's bomb blows the victim up; explosion after 1.5 s, then the victim comes back.
    void Kill(VexaTarget* victim, VexaTarget* killer);
    /// The bomb goes over when from has held it over 0.5 s and to carries none.
    void TryPassBomb(VexaTarget* from, VexaTarget* to);

    // --- ball events (each game has its rules) ---
    virtual void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidbody) = 0;
    virtual void PhysicalOpponent_OnSphereCollision(PhysicalOpponent* opponent, const engine::Collision& collision,
                                                    engine::Rigidbody* rigidbody) = 0;
    virtual void Gameplay_OnSphereDeath() = 0;
    virtual void PhysicalOpponent_OnSphereDeath(PhysicalOpponent* opponent) = 0;

    /// Binds (true) or unbinds (false) every handler; binding twice keeps one binding.
    virtual void SetActiveListeners(bool state);

    /// The ball at index i of players (the player is 0), or null.
    VexaTarget* Player(size_t i) const;
    /// True while the handlers are bound.
    bool ListenersBound() const { return !unbind.empty(); }

    SharedData* shared = nullptr;
    engine::Canvas* multiplayerCanvas = nullptr;
    engine::Ref<Gameplay> gameplay;
    engine::Ref<VexaTarget> mainVexaTarget;
    /// Every bomb in play (carried, lying or exploding); the opponents' AI shares the list.
    std::shared_ptr<BombList> currentPowerBombs = std::make_shared<BombList>();
    /// The player first, then the opponents in creation order; the opponents' AI shares the list.
    std::shared_ptr<BallList> players = std::make_shared<BallList>();
    engine::Ref<FantasyNameGenerator> namegen;
    std::array<engine::Vector3, 4> bombSpawns = {engine::Vector3(-3.0f, 0.8f, 0.0f), engine::Vector3(3.0f, 0.8f, 0.0f),
                                                 engine::Vector3(0.0f, 0.8f, 3.0f), engine::Vector3(0.0f, 0.8f, -3.0f)};

protected:
    /// Registration with the manager, the fields, players = [player] named "ME" with no points, the name generator.
    void InitCommon(SharedData& sharedData, engine::Canvas* canvas, Gameplay* gameplayFacade);
    /// The gameplay facade of the shared context, else the one in the scene.
    static Gameplay* FindGameplay(SharedData& sharedData);
    /// One AI opponent: body, view, AI, marker and name, made steerable on its pose, appended to players.
    /// withSpawnPose: the pose is stored as its spawn point and a progress marker is made too.
    PhysicalOpponent* CreateOpponentBall(VexaSphereModels model, const OrientedPoint& pose, bool withSpawnPose,
                                         const std::string& name);
    /// A progress marker for the ball under the canvas, stored in its playerProgress.
    void CreatePlayerProgress(VexaTarget* vexaTarget);
    /// A name from the name generator.
    std::string NextName() const;
    /// Where an opponent goes back to after a kill: its spawn pose unless a game says otherwise.
    virtual OrientedPoint OpponentReturnPose(VexaTarget* opponent) const;
    /// Reset and placed on the pose.
    static void ResetOpponent(VexaTarget* opponent, const OrientedPoint& pose);
    /// The ball's view shown or hidden.
    static void ShowView(VexaTarget* vexaTarget, bool shown);
    /// An explosion effect at the ball.
    static void Explode(const VexaTarget* vexaTarget);
    /// The ball of another object when it is this game's opponent, else null.
    VexaTarget* OpponentOf(const engine::GameObject* object) const;
    VexaTarget* OpponentOf(const PhysicalOpponent* opponent) const;
    /// True when the object is the player's ball.
    bool IsPlayerBall(const engine::GameObject* object) const;
    /// A call after the delay that is cancelled with the handlers.
    void After(float seconds, std::function<void()> action);
    /// Binds one event for the lifetime of the binding.
    template <class Event, class Action> void Bind(Event& event, Action action) {
        auto token = event.Add(std::move(action));
        Event* e = &event;
        unbind.push_back([e, token] { e->Remove(token); });
    }
    /// Puts a UI object from a template under the canvas: local position zero, identity, scale one.
    engine::GameObject* AddToCanvas(const char* path);
    /// Notes a scene object this mediator made (balls, views, markers, timer, name generator).
    void Track(engine::GameObject* object);
    /// Destroys every noted object that still exists; for an owner that makes the game again and again.
    void DestroyCreatedObjects();

private:
    void CancelPending();
    std::vector<std::function<void()>> unbind;
    std::vector<engine::Ref<engine::GameObject>> created;
    std::vector<engine::Tween> pending;
};

} // namespace Vexa
