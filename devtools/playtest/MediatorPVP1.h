#pragma once
// Free-for-all bomb tag: the player's ball and three AI opponents on one arena. Up to two bombs lie on fixed spots
// and are taken on contact; a ball carrying a bomb that touches another ball blows it up and scores a point. The
// blown-up ball comes back after a short while. Nothing in the game creates it; a test scene does.

#include "devtools/playtest/MediatorPVPBase.h"

namespace Vexa {

class MediatorPVP1 : public MediatorPVPBase {
public:
    /// At most this many bombs are in play.
    static constexpr size_t MAX_BOMBS = 2;
    /// The player's random spawn: whole-number x and z in [-8, 7].
    static constexpr int PLAYER_SPAWN_MIN = -8;
    static constexpr int PLAYER_SPAWN_MAX = 7;
    /// An opponent's random placement: whole-number x and z in [-5, 4].
    static constexpr int OPPONENT_SPAWN_MIN = -5;
    static constexpr int OPPONENT_SPAWN_MAX = 4;

    /// A random player spawn turned to look away from the origin (identity at the origin).
    static OrientedPoint RandomPlayerSpawn();

    static std::shared_ptr<MediatorPVP1> Create(SharedData& shared, engine::Canvas* canvas);

    /// The player's spawn (the ball is not moved), players, name generator, the three opponents, bindings.
    void Init(SharedData& shared, engine::Canvas* canvas);
    /// Tops the bombs up: with fewer than two in play, one new lying bomb on a random free spawn.
    void Step() override;
    std::string GetName() const override { return "MediatorPVP1"; }

    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidbody) override;
    void PhysicalOpponent_OnSphereCollision(PhysicalOpponent* opponent, const engine::Collision& collision,
                                            engine::Rigidbody* rigidbody) override;
    void Gameplay_OnSphereDeath() override;
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent* opponent) override;

    /// One AI opponent at a random place.
    void CreateOpponent(VexaSphereModels model);

protected:
    OrientedPoint OpponentReturnPose(VexaTarget* opponent) const override;
};

} // namespace Vexa
