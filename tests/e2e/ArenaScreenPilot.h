#pragma once
// An arena player that plays as a person does, with the eye and the hand of HumanPilot. It looks only at what the
// screen shows: its own ball as drawn (its view), the arena ball as drawn (its mesh) and the goal it shoots at (the
// goal box's posts), all seen through the game camera. It judges both balls' speeds from how far they moved on the
// screen's floor over the last tenth of a second; it never reads a body's position or velocity. From that it picks
// the point to head for as ArenaPilot does (behind the arena ball, round its side when it stands in the way, then
// through it towards the goal) and asks for the speed change with one drag at a time through the input script: at
// most one every dragInterval seconds, each made of what it saw reaction seconds before, with chance (a share noise)
// on its length and direction from a fixed seed. The goal may be its own, for a player who wants to lose.
//
//     e2e::ArenaScreenPilot pilot(seed);
//     every frame, before the game runs it:  pilot.Frame(*Vexa::Gameplay::Instance(), *arenaLevel, playOn);

#include "tests/e2e/ArenaPilot.h"
#include "tests/e2e/HumanPilot.h"

#include "ball/Gameplay.h"
#include "ball/VisualSphereView.h"
#include "level/Level.h"
#include "races/arena/PVPBall.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <random>
#include <string>

namespace e2e {

class ArenaScreenPilot {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    /// The goal it shoots at: +1 the far one (the opponent's), -1 its own.
    int goalSide = 1;
    /// The hand: HumanPilot's.
    float dragInterval = HumanPilot::DRAG_INTERVAL;
    float reaction = HumanPilot::REACTION;
    float noise = HumanPilot::NOISE;
    /// What the pilot has learnt of the game's feel, as HumanPilot: a drag of a tenth of the screen's height changes
    /// the ball's speed by about this much, metres per second.
    float speedPerTenthOfHeight = HumanPilot::SPEED_PER_TENTH_OF_HEIGHT;
    /// How much of the speed change it wants each drag asks for.
    float gain = 0.8f;
    /// A change it wants smaller than this is not worth a drag, metres per second.
    float smallestChange = 0.5f;
    /// Longest drag, share of the screen's height.
    float longestDrag = 0.3f;
    /// Seconds of the arena ball's seen travel it leads its aim by: its reaction, and a little more.
    float lead = 0.35f;

    explicit ArenaScreenPilot(unsigned seed) : dice(seed) {}

    /// Drags played so far.
    int Drags() const { return drags; }

    /// One frame: looks at the screen and, when play is on and a drag is due, plays it through the input script.
    /// Call it every frame before the game runs it (play off while a countdown or a goal's pause is shown). False
    /// while its ball, the arena ball or the camera is not to be seen.
    bool Frame(Vexa::Gameplay& gameplay, const Vexa::Level& arena, bool playOn) {
        time += HumanPilot::FRAME_SECONDS;
        const std::optional<Sight> sight = Look(gameplay, arena);
        if (!sight) {
            sights.clear();
            return false;
        }
        if (!sights.empty() && (Vector3::Distance(sights.back().self, sight->self) > HumanPilot::JUMP ||
                                Vector3::Distance(sights.back().ball, sight->ball) > HumanPilot::JUMP)) {
            sights.clear(); // a kick-off put the balls back: watched afresh
        }
        sights.push_back(*sight);
        while (!sights.empty() && sights.front().time < time - reaction - HumanPilot::WATCH - 0.1f) {
            sights.pop_front();
        }
        if (!playOn || time - lastDrag < dragInterval || engine::Input::State().ScriptPlaying()) {
            return true;
        }
        const Sight* seen = HumanPilot::SightAt(sights, time - reaction);
        const Sight* before = HumanPilot::SightAt(sights, time - reaction - HumanPilot::WATCH);
        if (seen == nullptr || before == nullptr || seen == before) {
            return true;
        }
        Drag(*seen, *before);
        return true;
    }

private:
    // What the screen showed in one frame: the two balls and the goal as the eye places them on the floor, where its
    // own ball was on the screen and where a metre along the floor's x and z axes from it lay, pixels from it.
    struct Sight {
        float time = 0.0f;
        Vector3 self;
        Vector3 ball;
        Vector3 goal;
        Vector2 screenX;
        Vector2 screenZ;
    };

    std::optional<Sight> Look(Vexa::Gameplay& gameplay, const Vexa::Level& arena) {
        engine::Camera* camera = HumanPilot::GameCamera(gameplay);
        Vexa::VisualSphereView* view = HumanPilot::DrawnBall(gameplay);
        const Vexa::PVPBall* arenaBall = Vexa::PVPBall::instance;
        const engine::Renderer* mesh = arenaBall != nullptr ? arenaBall->renderer : nullptr;
        if (camera == nullptr || view == nullptr || mesh == nullptr || !mesh->IsActiveAndEnabled()) {
            return std::nullopt;
        }
        Sight sight;
        sight.time = time;
        sight.self = view->GetTransform()->GetPosition();
        const Vector3 screen = camera->WorldToScreenPoint(sight.self);
        if (screen.z <= 0.0f) {
            return std::nullopt; // behind the camera: not on the screen
        }
        const Vector3 ball = mesh->GetGameObject()->GetTransform()->GetPosition();
        if (camera->WorldToScreenPoint(ball).z > 0.0f || sights.empty()) {
            sight.ball = ball;
        } else {
            sight.ball = sights.back().ball; // out of sight behind the camera: where it was last seen
        }
        // The goal's mouth: between its two side walls, as drawn. (Goals do not move; once seen at kick-off a
        // player knows where they are when the camera faces away.)
        const std::string name = goalSide > 0 ? "Goal Far" : "Goal Near";
        const engine::Transform* left = arena.GetTransform()->Find(name + " Left");
        const engine::Transform* right = arena.GetTransform()->Find(name + " Right");
        if (left == nullptr || right == nullptr) {
            return std::nullopt;
        }
        sight.goal = (left->GetPosition() + right->GetPosition()) * 0.5f;
        sight.screenX = HumanPilot::ScreenOffset(*camera, screen, sight.self + Vector3(1.0f, 0.0f, 0.0f));
        sight.screenZ = HumanPilot::ScreenOffset(*camera, screen, sight.self + Vector3(0.0f, 0.0f, 1.0f));
        return sight;
    }

    void Drag(const Sight& seen, const Sight& before) {
        const float watched = std::max(1e-3f, seen.time - before.time);
        const Vector3 velocity = ArenaPilot::Flat(seen.self - before.self) / watched;
        const Vector3 ballVelocity = ArenaPilot::Flat(seen.ball - before.ball) / watched;
        // Where the two balls are by now, as the eye carries on what it saw.
        const Vector3 self = seen.self + velocity * reaction;
        const Vector3 ball = seen.ball + ballVelocity * (reaction + lead);
        ArenaPilot plan;
        plan.goal = seen.goal;
        bool strike = false;
        const Vector3 toTarget = ArenaPilot::Flat(plan.Aim(self, ball, strike) - self);
        const float distance = toTarget.Magnitude();
        const float speed = strike ? ArenaPilot::STRIKE_SPEED : std::min(ArenaPilot::SPEED, 1.0f + 2.0f * distance);
        const Vector3 wanted = distance > 1e-3f ? toTarget / distance * speed : Vector3::Zero();
        const Vector3 change = wanted - velocity;
        const float asked = change.Magnitude() * gain;
        if (asked < smallestChange) {
            return;
        }
        // The direction on the screen: from the drawn ball towards where the change would carry it.
        const Vector3 unit = change.Normalized();
        Vector2 direction = seen.screenX * unit.x + seen.screenZ * unit.z;
        if (direction.SqrMagnitude() < 1e-6f) {
            return;
        }
        direction = direction.Normalized();
        const float height = static_cast<float>(engine::Input::ScreenHeight());
        const float width = static_cast<float>(engine::Input::ScreenWidth());
        const float pixels = std::min(asked / speedPerTenthOfHeight * 0.1f * height, longestDrag * height);
        HumanPilot::Play(HumanPilot::Shaken(direction, pixels, dice, noise), width, height);
        lastDrag = time;
        ++drags;
    }

    std::mt19937 dice;
    float time = 0.0f;
    float lastDrag = -1000.0f;
    int drags = 0;
    std::deque<Sight> sights;
};

} // namespace e2e
