#pragma once
// A scripted arena player: each frame it wants a horizontal world push for its ball that takes it behind the arena
// ball (as seen from the goal it attacks), round the ball's side when it stands between the ball and that goal, and
// then through the ball towards the goal. The push is handed over as the swipe the ball's swipe processor turns
// into it, so the player session plays it with a finger as a player would.

#include "tests/flow/career/PathPilot.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "races/arena/ArenaPrefabs.h"
#include "races/arena/PVPBall.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace e2e {

class ArenaPilot {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    /// Cruise towards the point it heads for, metres per second.
    static constexpr float SPEED = 9.0f;
    /// Speed it drives through the ball with, metres per second.
    static constexpr float STRIKE_SPEED = 12.0f;
    /// Longest steering vector handed over, reference pixels.
    static constexpr float MAX_PUSH = 14.0f;
    /// The player's ball radius, metres.
    static constexpr float OWN_RADIUS = 0.5f;
    /// Seconds of the arena ball's travel the pilot leads its aim by.
    static constexpr float LEAD = 0.25f;

    /// The goal attacked: inside the player's target goal, behind the far end line.
    Vector3 goal = Vexa::ArenaPrefabs::GoalTriggerPosition(1);

    /// The vector on the floor plane.
    static Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

    /// The point the ball heads for from self with the arena ball at ball; the strike flag tells whether it is
    /// lined up to drive through the ball.
    Vector3 Aim(Vector3 self, Vector3 ball, bool& strike) const {
        self = Flat(self);
        ball = Flat(ball);
        const Vector3 toGoal = (Flat(goal) - ball).Normalized();
        const Vector3 side = Vector3::Cross(Vector3::Up(), toGoal); // to the right of the ball-goal line
        const float reach = Vexa::ArenaPrefabs::BALL_RADIUS + OWN_RADIUS;
        const Vector3 offset = self - ball;
        const float along = Vector3::Dot(offset, toGoal);
        const float lateral = Vector3::Dot(offset, side);
        const Vector3 behind = ClampToPitch(ball - toGoal * (reach + 0.6f));
        strike = false;
        if (along > -reach * 0.5f) {
            // Level with the ball or beyond it: round its side, clear of it, to come in from behind.
            const float s = lateral >= 0.0f ? 1.0f : -1.0f;
            return ClampToPitch(ball + side * (s * (reach + 1.2f)) - toGoal * (reach + 0.8f));
        }
        if (std::fabs(lateral) > 0.45f * reach || Vector3::Distance(self, behind) > 2.5f) {
            return behind; // behind the ball but off the line: onto the line first
        }
        strike = true;
        return ball + toGoal * reach;
    }

    /// The horizontal world push this frame wants; none while a ball is missing.
    std::optional<Vector3> WorldPush(Vexa::Gameplay& gameplay) const {
        Vexa::PhysicalSphere* sphere = gameplay.physicalSphere.Get();
        engine::Rigidbody* body = sphere ? sphere->rigidBody.Get() : nullptr;
        Vexa::PVPBall* arenaBall = Vexa::PVPBall::instance;
        if (body == nullptr || arenaBall == nullptr) {
            return std::nullopt;
        }
        Vector3 ball = arenaBall->GetTransform()->GetPosition();
        if (arenaBall->rigidbody != nullptr) {
            ball = ball + Flat(arenaBall->rigidbody->GetVelocity()) * LEAD;
        }
        const Vector3 self = body->GetPosition();
        bool strike = false;
        const Vector3 target = Aim(self, ball, strike);
        const Vector3 toTarget = Flat(target - self);
        const float distance = toTarget.Magnitude();
        // Slow down into the point behind the ball, so it is not overrun into the ball from the side.
        const float speed = strike ? STRIKE_SPEED : std::min(SPEED, 1.0f + 2.5f * distance);
        const Vector3 wanted = distance > 1e-3f ? toTarget / distance * speed : Vector3::Zero();
        return Vector3::ClampMagnitude((wanted - Flat(body->GetVelocity())) * 2.0f, MAX_PUSH);
    }

    /// The swipe (in the swipe processor's units) this frame wants; none while a ball or the processor is missing.
    std::optional<Vector2> ScreenPush(Vexa::Gameplay& gameplay) const {
        Vexa::PhysicalSphere* sphere = gameplay.physicalSphere.Get();
        Vexa::GameInputProcessor* processor = sphere ? sphere->Processor() : nullptr;
        const std::optional<Vector3> push = WorldPush(gameplay);
        if (processor == nullptr || !push) {
            return std::nullopt;
        }
        return Vexa::careertest::PathPilot::ScreenFor(*processor, *push);
    }

private:
    /// Keeps a point on the pitch, a ball's radius off the side walls and end lines.
    static Vector3 ClampToPitch(Vector3 p) {
        const float x = Vexa::ArenaPrefabs::PITCH_HALF_WIDTH - OWN_RADIUS - 0.3f;
        const float z = Vexa::ArenaPrefabs::PITCH_HALF_LENGTH - OWN_RADIUS - 0.3f;
        return {std::clamp(p.x, -x, x), p.y, std::clamp(p.z, -z, z)};
    }
};

} // namespace e2e
