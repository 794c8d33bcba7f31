#pragma once
// A scripted player's steering for tests over the headless game: it drives the ball through the swipe processor
// along a level's camera path, as a player's drags would.

#include "ball/GameInputProcessor.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/PointsPath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vexa::careertest {

using engine::Vector2;
using engine::Vector3;

/// Steers the ball as a player's drags would: each frame it wants a horizontal world push towards the camera path a
/// few metres ahead of the ball, and hands the swipe processor the screen vector that the processor turns into it.
class PathPilot {
public:
    static constexpr float SPEED = 8.0f;     ///< Cruise along the path, metres per second.
    static constexpr float LOOKAHEAD = 4.0f; ///< Metres ahead of the nearest path point.
    static constexpr float MAX_PUSH = 12.0f; ///< Longest steering vector handed over, reference pixels.

    /// Sideways push (right of the path, in the path's own frame) instead of following; zero to follow.
    float sideways = 0.0f;
    /// Cruise along the path, metres per second.
    float speed = SPEED;

    /// One frame of steering for the ball on the level; false while the ball or the level is missing.
    bool Steer(Gameplay& gameplay, const Level& level) {
        const std::optional<Vector2> push = ScreenPush(gameplay, level);
        if (!push) {
            return false;
        }
        gameplay.physicalSphere->Processor()->AppendInput(*push);
        return true;
    }

    /// The swipe (in the swipe processor's units, after its scaling) this frame's steering wants; none while the
    /// ball or the level is missing.
    std::optional<Vector2> ScreenPush(Gameplay& gameplay, const Level& level) const {
        if (const auto* composite = dynamic_cast<const CompositeLevel*>(&level);
            composite != nullptr && composite->cameraPaths.empty()) {
            // A chain of parts without a path of its own: follow the part whose path passes nearest to the ball.
            const Level* part = NearestPart(gameplay, *composite);
            return part != nullptr ? ScreenPush(gameplay, *part) : std::nullopt;
        }
        PhysicalSphere* sphere = gameplay.physicalSphere.Get();
        GameInputProcessor* processor = sphere ? sphere->Processor() : nullptr;
        engine::Rigidbody* body = sphere ? sphere->rigidBody.Get() : nullptr;
        if (!processor || !body || level.cameraPaths.empty()) {
            return std::nullopt;
        }
        const OrientedPoint pose = level.RootPose();
        const PointsPath& path = *level.cameraPaths[0];
        const Vector3 position = pose.InverseTransformPoint(body->GetPosition());
        const int last = static_cast<int>(path.points.size()) - 1;
        const int nearest = std::max(0, path.GetClosestPointIndex(position));
        const int ahead = std::min(last, nearest + static_cast<int>(LOOKAHEAD / std::max(path.pointsStep, 0.1f)));
        // Near the path's end the ball is led on past the finish point, where the gate or the roulette waits.
        const Vector3 target =
            ahead >= last ? level.pointFinish.TransformPoint({0.0f, 0.0f, LOOKAHEAD + 4.0f}) : path.points[ahead];
        Vector3 toTarget = target - position;
        toTarget.y = 0.0f;
        Vector3 wanted = toTarget.Normalized() * speed;
        if (sideways != 0.0f) {
            wanted = Vector3::Cross(Vector3::Up(), toTarget.Normalized()) * sideways;
        }
        Vector3 velocity = pose.InverseTransformDirection(body->GetVelocity());
        velocity.y = 0.0f;
        const Vector3 push = pose.TransformDirection(Vector3::ClampMagnitude((wanted - velocity) * 2.0f, MAX_PUSH));
        return ScreenFor(*processor, push);
    }

private:
    /// The part of the composite with a camera path whose nearest point lies closest to the ball, or null.
    static const Level* NearestPart(Gameplay& gameplay, const CompositeLevel& composite) {
        PhysicalSphere* sphere = gameplay.physicalSphere.Get();
        engine::Rigidbody* body = sphere ? sphere->rigidBody.Get() : nullptr;
        const Level* best = nullptr;
        float bestDistance = 0.0f;
        for (size_t i = 0; i < composite.levels.size(); ++i) {
            const Level* part = composite.levels[i];
            if (body == nullptr || part == nullptr || part->cameraPaths.empty()) {
                continue;
            }
            const PointsPath& path = *part->cameraPaths[0];
            const Vector3 position = part->RootPose().InverseTransformPoint(body->GetPosition());
            const int nearest = path.GetClosestPointIndex(position);
            const int last = static_cast<int>(path.points.size()) - 1;
            const bool past = Vector3::Dot(position - part->pointFinish.position, part->pointFinish.forward()) > 0.0f;
            if (nearest < 0 || nearest > last || ((nearest == last || past) && i + 1 < composite.levels.size())) {
                continue; // a part whose finish the ball has passed hands over to the next one at the join
            }
            const float distance = Vector3::Distance(path.points[static_cast<size_t>(nearest)], position);
            if (best == nullptr || distance < bestDistance) {
                best = part;
                bestDistance = distance;
            }
        }
        return best;
    }

    /// The screen vector the processor turns into the horizontal world vector: the same length, in the screen
    /// direction (searched every 2 degrees at the current camera) whose world direction lies closest to it.
    static Vector2 ScreenFor(GameInputProcessor& processor, Vector3 world) {
        const Vector3 flat(world.x, 0.0f, world.z);
        const float length = flat.Magnitude();
        if (length < 1e-4f) {
            return {};
        }
        Vector2 best;
        float bestDot = -2.0f;
        for (int degrees = 0; degrees < 360; degrees += 2) {
            const float a = static_cast<float>(degrees) * engine::Mathf::DEG2RAD;
            const Vector2 screen(std::cos(a) * 10.0f, std::sin(a) * 10.0f);
            const float dot = Vector3::Dot(processor.ScreenToWorld(screen).Normalized(), flat / length);
            if (dot > bestDot) {
                bestDot = dot;
                best = screen;
            }
        }
        return best * (length / best.Magnitude());
    }
};

} // namespace Vexa::careertest
