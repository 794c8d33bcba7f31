#pragma once
// A pilot that plays as a person does. It looks only at what the screen shows: the ball as drawn (its view, which
// the game camera projects onto the screen) and the course ahead of it (the level's camera path, the line down the
// middle of the track, projected through the same camera). It judges the ball's speed as an eye does, from how far
// the drawn ball moved over the last tenth of a second; it never reads the ball's velocity, the forces on it or the
// physics world. It acts only through the input script, as a finger on the screen: one drag at a time, at most one
// every dragInterval seconds, each made of what it saw reaction seconds before, with chance (a share noise) on the
// drag's length and direction. The chance comes from a fixed seed, so a run is the same every time.
//
//     e2e::HumanPilot pilot(seed);
//     every frame, before the game runs it:  pilot.Frame(*Vexa::Gameplay::Instance(), level);

#include "tests/flow/career/PathPilot.h"

#include "ball/GameInputProcessor.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "level/Level.h"
#include "level/PointsPath.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace e2e {

class HumanPilot {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    /// Shortest time from the start of one drag to the start of the next, seconds.
    static constexpr float DRAG_INTERVAL = 0.3f;
    /// Time from what the pilot saw to the drag it makes of it, seconds.
    static constexpr float REACTION = 0.15f;
    /// Share of each drag's length (and, in radians, of its direction) left to chance, either way.
    static constexpr float NOISE = 0.1f;
    /// Over how long the pilot watches the drawn ball to judge its speed, seconds.
    static constexpr float WATCH = 0.1f;
    /// The drawn ball moving farther than this in one frame was put back somewhere: the pilot looks afresh, metres.
    static constexpr float JUMP = 2.5f;
    /// What a pilot has learnt of the game's feel: a drag of a tenth of the screen's height changes the ball's speed
    /// by about this much, metres per second.
    static constexpr float SPEED_PER_TENTH_OF_HEIGHT = 1.4f;

    /// Cruising speed on a straight and through a bend, metres per second.
    float straightSpeed = 7.0f;
    float bendSpeed = 5.0f;
    /// How much of the speed change it judges it wants each drag asks for (a person under-steers a little rather
    /// than swing from side to side).
    float gain = 0.7f;
    /// What the pilot has learnt of the game's feel: a drag of a tenth of the screen's height changes the ball's
    /// speed by about this much, metres per second.
    float speedPerTenthOfHeight = SPEED_PER_TENTH_OF_HEIGHT;
    /// A change it wants smaller than this is not worth a drag, metres per second.
    float smallestChange = 0.35f;
    /// Longest drag, share of the screen's height.
    float longestDrag = 0.3f;
    /// Metres to the right of the course (left when negative) the pilot aims for: zero follows the course, a few
    /// metres is a player who rolls the ball off the track on purpose (still only by drags).
    float aside = 0.0f;
    /// The hand of this pilot: DRAG_INTERVAL, REACTION and NOISE unless a slower or less steady player is wanted
    /// (a first-time player drags every half second, reacts in a quarter and is off by up to 30 %).
    float dragInterval = DRAG_INTERVAL;
    float reaction = REACTION;
    float noise = NOISE;

    explicit HumanPilot(unsigned seed) : dice(seed) {}

    /// Drags played so far.
    int Drags() const { return drags; }

    // The pieces of the eye and the hand, for the pilots of other games to share.

    /// The camera the game draws the player's ball through; null while there is none.
    static engine::Camera* GameCamera(Vexa::Gameplay& gameplay) {
        Vexa::PhysicalSphere* sphere = gameplay.physicalSphere.Get();
        Vexa::GameInputProcessor* processor = sphere ? sphere->Processor() : nullptr;
        return processor ? processor->GetGameCamera() : nullptr;
    }
    /// The player's ball as drawn; null while there is none or it is hidden.
    static Vexa::VisualSphereView* DrawnBall(Vexa::Gameplay& gameplay) {
        Vexa::VisualSphereGameController* controller = gameplay.visualSphereGameController.Get();
        Vexa::VisualSphereView* view = controller ? controller->view.Get() : nullptr;
        return view != nullptr && view->GetGameObject()->ActiveInHierarchy() ? view : nullptr;
    }
    /// Where the world point lies on the screen, pixels from the screen point from.
    static engine::Vector2 ScreenOffset(const engine::Camera& camera, engine::Vector3 from, engine::Vector3 world) {
        const engine::Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x - from.x, p.y - from.y};
    }
    /// The latest of the time-ordered sights (anything with a time) not newer than the time; null when none is.
    template <class S> static const S* SightAt(const std::deque<S>& sights, float at) {
        const S* found = nullptr;
        for (const S& s : sights) {
            if (s.time <= at + 1e-4f) {
                found = &s;
            }
        }
        return found;
    }
    /// The hand's chance on a drag of the given pixels along the unit screen direction: its length and then its
    /// direction (in radians) each off by up to the share noise, either way.
    static engine::Vector2 Shaken(engine::Vector2 direction, float pixels, std::mt19937& dice, float noise) {
        std::uniform_real_distribution<float> share(-noise, noise);
        pixels *= 1.0f + share(dice);
        const float turn = share(dice);
        const engine::Vector2 drag(direction.x * std::cos(turn) - direction.y * std::sin(turn),
                                   direction.x * std::sin(turn) + direction.y * std::cos(turn));
        return drag * pixels;
    }
    /// The finger lands a little below the middle of the screen (clear of the HUD), moves through the drag in even
    /// steps of a frame each (about a tenth of the screen's height a tenth of a second, as a quick swipe goes) and
    /// lifts.
    static void Play(engine::Vector2 drag, float width, float height) {
        const int steps = std::clamp(static_cast<int>(std::ceil(drag.Magnitude() / (0.025f * height))), 2, 8);
        const engine::Vector2 from = engine::Vector2(0.5f * width, 0.45f * height) - drag * 0.5f;
        engine::InputScript script;
        script.At(0).TouchDown(FINGER, from);
        for (int i = 1; i <= steps; ++i) {
            script.At(i).TouchMove(FINGER, from + drag * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        script.At(steps + 1).TouchUp(FINGER, from + drag);
        engine::Input::State().PlayScript(script);
    }

    /// One frame: looks at the screen and, when a drag is due, plays it through the input script. Call it before
    /// the game runs the frame. False while there is no ball, camera or course to look at.
    bool Frame(Vexa::Gameplay& gameplay, const Vexa::Level& level) {
        time += FRAME_SECONDS;
        const std::optional<Sight> sight = Look(gameplay, level);
        if (!sight) {
            sights.clear();
            return false;
        }
        if (!sights.empty() && engine::Vector3::Distance(sights.back().ball, sight->ball) > JUMP) {
            sights.clear(); // put back at a spawnpoint (or a level change): the course is found afresh
            progress.reset();
        }
        sights.push_back(*sight);
        while (!sights.empty() && sights.front().time < time - reaction - WATCH - 0.1f) {
            sights.pop_front();
        }
        if (time - lastDrag < dragInterval || engine::Input::State().ScriptPlaying()) {
            return true;
        }
        // What it saw reaction seconds ago, and WATCH seconds before that.
        const Sight* seen = SightAt(time - reaction);
        const Sight* before = SightAt(time - reaction - WATCH);
        if (seen == nullptr || before == nullptr || seen == before) {
            return true;
        }
        Drag(*seen, *before, level);
        return true;
    }

private:
    // What the screen showed in one frame: the drawn ball (in the level's own space, as the eye places it on the
    // course), where it was on the screen, and the camera it was seen through (to turn a direction on the course
    // into a direction on the screen).
    struct Sight {
        float time = 0.0f;
        engine::Vector3 ball;
        engine::Vector3 ballWorld;
        engine::Vector3 screen;
        // Where a metre along the level's x and z axes from the ball lies on the screen, pixels from the ball.
        engine::Vector2 screenX;
        engine::Vector2 screenZ;
    };

    std::optional<Sight> Look(Vexa::Gameplay& gameplay, const Vexa::Level& level) {
        engine::Camera* camera = GameCamera(gameplay);
        Vexa::VisualSphereView* view = DrawnBall(gameplay);
        if (camera == nullptr || view == nullptr) {
            return std::nullopt;
        }
        if (&level != courseOf || course.points.empty()) {
            const std::optional<Vexa::PointsPath> path = Vexa::careertest::PathPilot::Course(level);
            if (!path || path->points.size() < 2) {
                return std::nullopt;
            }
            course = *path;
            courseOf = &level;
            along.assign(course.points.size(), 0.0f);
            for (size_t i = 1; i < course.points.size(); ++i) {
                along[i] = along[i - 1] + engine::Vector3::Distance(course.points[i - 1], course.points[i]);
            }
            progress.reset();
            sights.clear();
        }
        Sight sight;
        sight.time = time;
        sight.ballWorld = view->GetTransform()->GetPosition();
        sight.ball = level.RootPose().InverseTransformPoint(sight.ballWorld);
        sight.screen = camera->WorldToScreenPoint(sight.ballWorld);
        if (sight.screen.z <= 0.0f) {
            return std::nullopt; // behind the camera: not on the screen
        }
        const auto onScreen = [&](engine::Vector3 local) {
            return ScreenOffset(*camera, sight.screen, level.RootPose().TransformPoint(sight.ball + local));
        };
        sight.screenX = onScreen({1.0f, 0.0f, 0.0f});
        sight.screenZ = onScreen({0.0f, 0.0f, 1.0f});
        return sight;
    }

    // The latest sight not newer than the time.
    const Sight* SightAt(float at) const { return SightAt(sights, at); }

    // Where along the course (metres from its first point) the ball is: the nearest point of the course near where
    // it was last (anywhere on a fresh look), so that a stretch of the course passing close by is not taken for it.
    float Progress(engine::Vector3 ball) {
        size_t first = 0, last = course.points.size() - 1;
        if (progress) {
            while (first + 1 < course.points.size() && along[first + 1] < *progress - 4.0f) {
                ++first;
            }
            while (last > first && along[last] > *progress + 15.0f) {
                --last;
            }
        }
        size_t nearest = first;
        float best = 1e30f;
        for (size_t i = first; i <= last; ++i) {
            const float d = (course.points[i] - ball).SqrMagnitude();
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        progress = along[nearest];
        return along[nearest];
    }

    // The course's point the given metres along it (its last point past the end).
    engine::Vector3 PointAlong(float metres) const {
        const auto it = std::lower_bound(along.begin(), along.end(), metres);
        if (it == along.end()) {
            return course.points.back();
        }
        const size_t i = static_cast<size_t>(it - along.begin());
        if (i == 0) {
            return course.points.front();
        }
        const float t = (metres - along[i - 1]) / std::max(1e-4f, along[i] - along[i - 1]);
        return engine::Vector3::Lerp(course.points[i - 1], course.points[i], t);
    }

    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

    // How far the course turns over the stretch ahead, degrees.
    float TurnAhead(float from, float metres) const {
        float turned = 0.0f;
        engine::Vector3 previous = Flat(PointAlong(from + 1.0f) - PointAlong(from)).Normalized();
        for (float at = from + 2.0f; at <= from + metres; at += 2.0f) {
            const engine::Vector3 next = Flat(PointAlong(at) - PointAlong(at - 2.0f)).Normalized();
            turned = std::max(turned, engine::Vector3::Angle(previous, next));
        }
        return turned;
    }

    void Drag(const Sight& seen, const Sight& before, const Vexa::Level& level) {
        const float s = Progress(seen.ball);
        // The speed it sees: how far the drawn ball went on the course over the watch.
        const engine::Vector3 seenVelocity = Flat(seen.ball - before.ball) / std::max(1e-3f, seen.time - before.time);
        const float speed = seenVelocity.Magnitude();
        const float lookahead = std::clamp(speed * 0.8f, 3.5f, 7.0f);
        const bool nearEnd = s + lookahead >= along.back();
        // Past the course's end the gate (or the roulette) waits just beyond the finish point.
        engine::Vector3 target = nearEnd && level.pointFinish.position != engine::Vector3::Zero()
                                     ? level.pointFinish.TransformPoint({0.0f, 0.0f, lookahead + 4.0f})
                                     : PointAlong(s + lookahead);
        if (aside != 0.0f) {
            const engine::Vector3 ahead = Flat(PointAlong(s + 1.0f) - PointAlong(s)).Normalized();
            target += engine::Vector3::Cross(engine::Vector3::Up(), ahead) * aside;
        }
        const float cruise = TurnAhead(s, 12.0f) > 25.0f ? bendSpeed : straightSpeed;
        const engine::Vector3 toTarget = Flat(target - seen.ball);
        if (toTarget.SqrMagnitude() < 1e-4f) {
            return;
        }
        const engine::Vector3 change = toTarget.Normalized() * cruise - seenVelocity;
        const float wanted = change.Magnitude() * gain;
        if (wanted < smallestChange) {
            return;
        }
        // The direction on the screen: from the drawn ball towards where the change would carry it, as the camera
        // that showed it projected the course round the ball.
        const engine::Vector3 unit = change.Normalized();
        engine::Vector2 direction = seen.screenX * unit.x + seen.screenZ * unit.z;
        if (direction.SqrMagnitude() < 1e-6f) {
            return;
        }
        direction = direction.Normalized();
        const float height = static_cast<float>(engine::Input::ScreenHeight());
        const float width = static_cast<float>(engine::Input::ScreenWidth());
        const float pixels = std::min(wanted / speedPerTenthOfHeight * 0.1f * height, longestDrag * height);
        Play(Shaken(direction, pixels, dice, noise), width, height);
        lastDrag = time;
        ++drags;
    }

    static constexpr int FINGER = 0;

    std::mt19937 dice;
    float time = 0.0f;
    float lastDrag = -1000.0f;
    int drags = 0;
    std::deque<Sight> sights;
    const Vexa::Level* courseOf = nullptr;
    Vexa::PointsPath course;
    std::vector<float> along;
    std::optional<float> progress;
};

} // namespace e2e
