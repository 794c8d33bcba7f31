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
#include <vector>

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
    /// The line kept: metres right of the path (left when negative), in the path's own frame.
    float lane = 0.0f;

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
        PhysicalSphere* sphere = gameplay.physicalSphere.Get();
        GameInputProcessor* processor = sphere ? sphere->Processor() : nullptr;
        engine::Rigidbody* body = sphere ? sphere->rigidBody.Get() : nullptr;
        if (!processor || !body) {
            return std::nullopt;
        }
        const OrientedPoint pose = level.RootPose();
        const std::optional<PointsPath> course = Course(level);
        if (!course) {
            return std::nullopt;
        }
        const PointsPath& path = *course;
        const Vector3 position = pose.InverseTransformPoint(body->GetPosition());
        const int last = static_cast<int>(path.points.size()) - 1;
        const int nearest = std::max(0, path.GetClosestPointIndex(position));
        const int ahead = std::min(last, nearest + static_cast<int>(LOOKAHEAD / std::max(path.pointsStep, 0.1f)));
        // Near the path's end the ball is led on past the finish point, where the gate or the roulette waits.
        Vector3 target =
            ahead >= last ? level.pointFinish.TransformPoint({0.0f, 0.0f, LOOKAHEAD + 4.0f}) : path.points[ahead];
        if (lane != 0.0f && ahead < last) {
            Vector3 along = path.points[std::min(last, ahead + 1)] - path.points[std::max(0, ahead - 1)];
            along.y = 0.0f;
            target = target + Vector3::Cross(Vector3::Up(), along.Normalized()) * lane;
        }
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

    /// The path to follow, in the level's own space: its first camera path; for a course chained from parts that
    /// carry none of their own, the parts' first paths one after the other, and where no part has one, the
    /// straight line from the start to the finish (1 m steps). None for a plain level without a camera path.
    static std::optional<PointsPath> Course(const Level& level) {
        if (!level.cameraPaths.empty()) {
            return *level.cameraPaths[0];
        }
        const auto* chained = dynamic_cast<const CompositeLevel*>(&level);
        if (chained == nullptr || chained->levels.empty()) {
            return std::nullopt;
        }
        const OrientedPoint pose = level.RootPose();
        PointsPath joined;
        for (const Level* part : chained->levels) {
            if (part == nullptr || part->cameraPaths.empty()) {
                continue;
            }
            const OrientedPoint partPose = part->RootPose();
            // A part's path may begin behind its start, over the end of the part before: those points would lead
            // the ball back, so the part's points join only once they are ahead of the path so far.
            const size_t before = joined.points.size();
            const Vector3 end = before > 0 ? joined.points[before - 1] : Vector3::Zero();
            const Vector3 along = before > 1 ? (end - joined.points[before - 2]).Normalized() : Vector3::Zero();
            for (const Vector3& own : part->cameraPaths[0]->points) {
                const Vector3 p = pose.InverseTransformPoint(partPose.TransformPoint(own));
                if (joined.points.size() > before || before < 2 || Vector3::Dot(p - end, along) > 0.0f) {
                    joined.points.push_back(p);
                }
            }
        }
        float length = 0.0f;
        for (size_t i = 1; i < joined.points.size(); ++i) {
            length += Vector3::Distance(joined.points[i - 1], joined.points[i]);
        }
        // The parts' spacings differ: the pilot's look-ahead counts points at the mean spacing.
        joined.pointsStep = joined.points.size() > 1 ? length / static_cast<float>(joined.points.size() - 1) : 0.0f;
        if (joined.points.empty()) {
            const Vector3 from = level.pointStart.position, to = level.pointFinish.position;
            const int count = std::max(2, static_cast<int>(Vector3::Distance(from, to)) + 1);
            for (int i = 0; i < count; ++i) {
                joined.points.push_back(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1)));
            }
            joined.pointsStep = Vector3::Distance(from, to) / static_cast<float>(count - 1);
        }
        joined.isOnGround.assign(joined.points.size(), 1);
        return joined;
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
