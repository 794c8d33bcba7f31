/*
 * Shows physics values as bars on screen and holds small scene helpers, an easing test and a curve
 * drawing. The force and speed gauges are fed through static calls that reach the instance which
 * registered itself in Start; without one, the calls do nothing. In the test scene a BallGauge
 * samples a rolling ball in each physics step and passes its speed and force to those calls, and
 * the gauges redraw at once. BuildVisualisersScene creates the world, the bars and the links
 * between them.
 */
#include "devtools/scenes/Visualizers.h"

#include "core/UserPrefs.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DemoScene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <cmath>
#include <cstdio>

namespace Vexa {

using engine::Color;
using engine::Vector3;

namespace {

/// Sets an image's width in pixels, keeping its height.
void SetWidth(engine::Image* image, float width) {
    if (image == nullptr) {
        return;
    }
    auto* rect = image->GetGameObject()->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({width, rect->GetSizeDelta().y});
}

std::string Fixed(float value, int decimals) {
    // Room for the longest float at six decimals: a sign, 39 digits, the point and 6 decimals make
    // 47 characters, plus the terminator.
    char text[48];
    // Adding zero turns a negative zero (an ease at its start) into the zero people read.
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value + 0.0f));
    return text;
}

} // namespace

// --- force bars ---

void VisualForce::Show(bool state) {
    if (engine::Image* bar = imageForce.Get()) {
        bar->SetEnabled(state);
    }
}

// Colors both bars by force type, the maximum in the same color at half opacity; a type other than
// air or ground leaves the colors as they were. Widths are one pixel per unit, so callers scale
// beforehand: a force of (3, 4, 0) gives a bar of 5 pixels.
void VisualForce::Set(const Force& force) {
    engine::Image* bar = imageForce.Get();
    engine::Image* max = imageMaxForce.Get();
    if (force.type == ForceType::air || force.type == ForceType::ground) {
        const Color c = force.type == ForceType::air ? AIR : GROUND;
        if (bar != nullptr) {
            bar->SetColor(c);
        }
        if (max != nullptr) {
            max->SetColor(Color(c.r, c.g, c.b, 0.5f));
        }
    }
    SetWidth(bar, force.force.Magnitude());
    SetWidth(max, force.maxMagnitude);
}

void ForceVisualizer::Add(Vector3 force, float maxMagnitude, VisualForce::ForceType type) {
    if (ForceVisualizer* v = instance.Get()) {
        v->AddForce(force, maxMagnitude, type);
    }
}

// Deactivating the object does not clear instance here, so a later call with true can bring the
// gauge back.
void ForceVisualizer::SetActive(bool state) {
    if (ForceVisualizer* v = instance.Get()) {
        v->GetGameObject()->SetActive(state);
    }
}

// Registers this gauge and collects its slots from the direct children of visualForcesParent, in
// child order; children without a VisualForce are passed over. The parent must therefore be set
// and filled before Start runs.
void ForceVisualizer::Start() {
    instance = this;
    forces.clear();
    visualForces.clear();
    if (engine::Transform* parent = visualForcesParent.Get()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (auto* slot = parent->GetChild(i)->GetGameObject()->GetComponent<VisualForce>()) {
                visualForces.emplace_back(slot);
                // One zero force per slot keeps both lists the same length from the beginning, so
                // each slot has an entry to draw.
                forces.push_back({Vector3::Zero(), 1.0f, VisualForce::ForceType::air});
            }
        }
    }
    Redraw();
}

void ForceVisualizer::AddForce(Vector3 force, float maxMagnitude, VisualForce::ForceType type) {
    forces.push_back({force, maxMagnitude, type});
    // The list works as a sliding window with the newest force in the last slot. With three slots,
    // adding a to [0, 0, 0] gives [0, 0, a], then adding b gives [0, a, b]. Each call adds one
    // entry, so dropping one is enough; with no slots the new entry itself is dropped.
    if (forces.size() > visualForces.size()) {
        forces.erase(forces.begin());
    }
    Redraw();
}

void ForceVisualizer::Redraw() {
    for (size_t i = 0; i < visualForces.size(); ++i) {
        VisualForce* slot = visualForces[i].Get();
        // A slot that no longer exists is skipped rather than removed, so the remaining slots
        // still match their forces by index.
        if (slot == nullptr) {
            continue;
        }
        slot->Show(i < forces.size());
        if (i < forces.size()) {
            slot->Set(forces[i]);
        }
    }
}

// --- speed bars ---

void SpeedVisualizer::Set(float newSpeed, float newSpeedMax, float newSpeedLimit) {
    // The three values are stored together before the redraw, so the bars and labels never mix old
    // and new readings.
    if (SpeedVisualizer* v = instance.Get()) {
        v->speed = newSpeed;
        v->speedMax = newSpeedMax;
        v->speedLimit = newSpeedLimit;
        v->Redraw();
    }
}

void SpeedVisualizer::SetActive(bool state) {
    if (SpeedVisualizer* v = instance.Get()) {
        v->GetGameObject()->SetActive(state);
    }
}

void SpeedVisualizer::Start() {
    instance = this;
    Redraw();
}

void SpeedVisualizer::Redraw() {
    // Both bars are measured against the limit, which must not be zero: at a limit of 30, a speed
    // of 15 fills half of maxSize. The ratio is not clamped, so a speed above the limit makes the
    // bar longer than maxSize.
    SetWidth(imageSpeed.Get(), speed / speedLimit * maxSize);
    SetWidth(imageSpeedMax.Get(), speedMax / speedLimit * maxSize);
    if (engine::Text* label = labelSpeed.Get()) {
        label->SetText(Fixed(speed, 2) + " / " + Fixed(speedMax, 2));
    }
    if (engine::Text* label = labelSpeedLimit.Get()) {
        label->SetText("limit: " + Fixed(speedLimit, 2));
    }
    if (engine::Image* max = imageSpeedMax.Get()) {
        max->SetColor(colorSpeedMax);
    }
    if (engine::Image* bar = imageSpeed.Get()) {
        // Below the maximum the color is blended by the share reached; equal to it, as when a new
        // top speed is set, the bar takes the maximum's color. With a maximum of 20 and a limit of
        // 30, speed 10 is a half blend, 20 shows colorSpeedMax, and a speed of 30 that is also the
        // maximum shows colorSpeedLimit.
        if (speed < speedMax) {
            bar->SetColor(Color::Lerp(colorSpeedFrom, colorSpeedTo, engine::Mathf::Clamp01(speed / speedMax)));
        } else if (speed < speedLimit) {
            bar->SetColor(colorSpeedMax);
        } else {
            bar->SetColor(colorSpeedLimit);
        }
    }
}

// --- easing test ---

void EaseRotate::BuildOutput() {
    output.clear();
    // A rotation this short leaves the output empty and keeps the division by rotateDuration below
    // from blowing up.
    if (rotateDuration <= 0.0001f) {
        return;
    }
    output = "Angles:";
    // Sample times k x interval, counted by k so the last sample is not lost to summed rounding.
    for (int k = 0;; ++k) {
        const float t = static_cast<float>(k) * outputInterval;
        // The small tolerance keeps the end sample when rounding puts it just past the total. With
        // a pause of 1, a rotation of 2 and an interval of 0.5, k runs from 0 to 6 and gives seven
        // samples.
        if (t > pauseDuration + rotateDuration + 1e-5f) {
            break;
        }
        output += "\n";
        if (t < pauseDuration) {
            output += "0";
        } else {
            // Progress counts from the end of the pause: with a pause of 1 and a rotation of 2,
            // time 2 gives 0.5, or 180 degrees under a linear ease. The clamp absorbs what the
            // tolerance lets through.
            const float x = engine::Mathf::Clamp01((t - pauseDuration) / rotateDuration);
            output += Fixed(360.0f * engine::EvaluateEase(easingFunction, x), 6);
        }
        // With an interval of zero or less the time would never pass the end, so the loop stops
        // after its first sample.
        if (outputInterval <= 0.0f) {
            break;
        }
    }
}

// Plays the pause and the turn in an endless cycle, but only once doRefresh has been set. Setting
// it again restarts the cycle from no rotation and rebuilds the text, which is how changed
// settings reach the output.
void EaseRotate::Update() {
    if (doRefresh) {
        doRefresh = false;
        playing = true;
        playTime = 0.0f;
        GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        BuildOutput();
    }
    // Negative durations count as zero here, and an empty period returns early because fmod by
    // zero would give no number.
    const float period = std::max(0.0f, pauseDuration) + std::max(0.0f, rotateDuration);
    if (!playing || period <= 0.0f) {
        return;
    }
    // Wrapping keeps the remainder instead of restarting at zero, so the rhythm does not drift:
    // with a period of 3, time 2.9 plus a frame of 0.2 continues at about 0.1.
    playTime = std::fmod(playTime + engine::Time::DeltaTime(), period);
    // Nothing is written during the pause, so the object keeps the pose of the last turning frame
    // until the next turn begins.
    if (playTime >= pauseDuration && rotateDuration > 0.0f) {
        const float value = engine::EvaluateEase(easingFunction, (playTime - pauseDuration) / rotateDuration);
        GetTransform()->SetLocalRotation(engine::Quaternion::Euler(Vector3(0.0f, 360.0f * value, 0.0f)));
    }
}

// --- arc ---

Vector3 Draw3DParametricEquations::ArcPoint(int i) {
    // Dividing by POINTS - 1 makes the last index reach the full 90 degrees. The curve therefore
    // runs from (0, 0, 0) at index 0 to (5, 10, 10) at index POINTS - 1.
    const float a = static_cast<float>(i) / static_cast<float>(POINTS - 1) * 90.0f * (3.14159265358979f / 180.0f);
    return Vector3(5.0f - 5.0f * std::cos(a), 10.0f - 10.0f * std::cos(a), 10.0f * std::sin(a));
}

// Quadratic ease in and out. The halves meet at 0.5, where both formulas give 0.5; 0.25 gives
// 0.125 and 0.75 gives 0.875.
float Draw3DParametricEquations::Ease1(float t) {
    return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
}

// The same shape with fifth powers, flatter at the ends: 0.25 gives about 0.016. The second half
// raises a negative base, which pow accepts because the exponent is a whole number.
float Draw3DParametricEquations::Ease2(float t) {
    return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 16.0f * std::pow(t - 1.0f, 5.0f) + 1.0f;
}

void Draw3DParametricEquations::Start() {
    engine::LineRenderer* line = GetGameObject()->GetOrAddComponent<engine::LineRenderer>();
    // The count is set before the points, so that every index written below exists.
    line->SetPositionCount(POINTS);
    line->SetStartWidth(0.1f);
    line->SetEndWidth(0.1f);
    for (int i = 0; i < POINTS; ++i) {
        line->SetPosition(i, ArcPoint(i));
    }
}

// --- small tools ---

void TransformSynchronizer::LateUpdate() {
    // Runs in LateUpdate so that it picks up the place the target reached in this frame's Update.
    // Rotation and scale are left alone.
    if (engine::Transform* t = target.Get()) {
        GetTransform()->SetPosition(t->GetPosition());
    }
}

void ClearPlayerPrefsOnAwake::Awake() {
    // Wipes everything UserPrefs holds, not just values of the current scene, whenever an object
    // with this component awakes.
    UserPrefs::DeleteAll();
}

void DestroyOnAwake::Awake() {
    engine::Object::Destroy(GetGameObject());
}

// Puts the object at its parent's origin, unrotated and at unit scale, then removes only this
// component. The reset happens once, and the object can be moved freely afterwards.
void ResetTransformOnAwake::Awake() {
    engine::Transform* t = GetTransform();
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(Vector3::One());
    engine::Object::Destroy(this);
}

void ShowMeshDetails::Awake() {
    // At run time the component only removes itself; its object stays.
    engine::Object::Destroy(this);
}

void SelectParent::Awake() {
    engine::Object::Destroy(this);
}

// --- the scene ---

namespace {

/// Feeds the bars from a ball: its speed against the fastest seen, and the force that changed its velocity in
/// each physics step (on the ground or in the air).
class BallGauge : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> body;
    static constexpr float SPEED_LIMIT = 30.0f; ///< m/s the speed bar's full width stands for.
    static constexpr float FORCE_SCALE = 4.0f;  ///< Bar pixels per newton.

    // Turns the change in velocity over one physics step into a force, mass times change divided
    // by the step time. At mass 1 and a step of 0.02 s, a change of 0.5 m/s is 25 N, drawn as 100
    // pixels; the maximum of 120 pixels stands for 30 N.
    void FixedUpdate() override {
        engine::Rigidbody* b = body.Get();
        if (b == nullptr) {
            return;
        }
        const Vector3 v = b->GetVelocity();
        const float dt = engine::Time::FixedDeltaTime();
        // Only every sixth step adds a force, so the few slots do not scroll past too fast to
        // read. A step time of zero is ruled out before the division.
        if (dt > 0.0f && ++steps % 6 == 0) {
            const Vector3 force = (v - lastVelocity) * (b->GetMass() / dt);
            // The ball counts as grounded when a ray straight down from its position hits
            // something within 0.7 units.
            const bool grounded = engine::Physics::Raycast(b->GetPosition(), Vector3::Down(), 0.7f);
            ForceVisualizer::Add(force * FORCE_SCALE, 120.0f,
                                 grounded ? VisualForce::ForceType::ground : VisualForce::ForceType::air);
        }
        // Updated in every step, also those that add no force, so the next difference spans a
        // single step and not six.
        lastVelocity = v;
        fastest = std::max(fastest, v.Magnitude());
        SpeedVisualizer::Set(v.Magnitude(), fastest, SPEED_LIMIT);
    }

private:
    Vector3 lastVelocity;
    // Starts at 1 rather than 0, so the speed gauge gets a usable maximum while the ball is still
    // at rest.
    float fastest = 1.0f;
    int steps = 0;
};

} // namespace

// Builds the demo world first, then the slope and ball, the gauges on a canvas, and finally the
// spinning cube and the arc. The gauge components get their references here, before their Start
// methods use them.
void BuildVisualisersScene(engine::Scene& scene) {
    using engine::Anchor;
    using engine::UiBuilder::CreateImage;
    using engine::UiBuilder::CreateText;
    engine::BuildDemoScene(scene);
    // A slope and a ball rolling down it.
    engine::GameObject* slope = scene.CreateGameObject("Slope");
    slope->GetTransform()->SetPosition({0.0f, 2.0f, 6.0f});
    slope->GetTransform()->SetLocalEulerAngles({-12.0f, 0.0f, 0.0f});
    slope->GetTransform()->SetLocalScale({4.0f, 0.3f, 14.0f});
    slope->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
    slope->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
    slope->AddComponent<engine::BoxCollider>();
    engine::GameObject* ball = scene.CreateGameObject("Ball");
    ball->GetTransform()->SetPosition({0.0f, 4.5f, 0.5f});
    ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Sphere());
    ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
    ball->AddComponent<engine::SphereCollider>();
    // Only the ball gets a Rigidbody; the slope has just a collider and stays in place while the
    // ball moves on it.
    auto* body = ball->AddComponent<engine::Rigidbody>();

    engine::GameObject* canvas = engine::UiBuilder::CreateCanvas("VisualisersCanvas", {1920, 1080}, 0.5f);
    // Speed bars, left to right from one edge: limit (full width), maximum, speed.
    engine::GameObject* speedRoot =
        engine::UiBuilder::CreateRect(canvas, "SpeedVisualizer", Anchor::TopLeft, {40, -40}, {600, 200});
    auto* speed = speedRoot->AddComponent<SpeedVisualizer>();
    // All three bars start 300 wide and share a left edge; SpeedVisualizer resizes the speed and
    // maximum bars on each redraw, and the limit bar keeps its width as the reference.
    const auto bar = [&](const char* name, float y, Color c) {
        return CreateImage(speedRoot, name, Anchor::TopLeft, {0, y}, {300, 30}, c);
    };
    speed->imageSpeedLimit = bar("SpeedLimit", 0, Color(1.0f, 1.0f, 1.0f, 0.25f));
    speed->imageSpeedMax = bar("SpeedMax", -40, speed->colorSpeedMax);
    speed->imageSpeed = bar("Speed", -80, speed->colorSpeedFrom);
    speed->labelSpeed = CreateText(speedRoot, "LabelSpeed", Anchor::TopLeft, {0, -120}, {500, 40}, "", 32);
    speed->labelSpeedLimit = CreateText(speedRoot, "LabelSpeedLimit", Anchor::TopLeft, {0, -160}, {500, 40}, "", 32);
    // Three force slots under it.
    engine::GameObject* forceRoot =
        engine::UiBuilder::CreateRect(canvas, "ForceVisualizer", Anchor::TopLeft, {40, -260}, {600, 200});
    engine::GameObject* slots = engine::UiBuilder::CreateRect(forceRoot, "Slots", Anchor::TopLeft, {0, 0}, {600, 200});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = engine::UiBuilder::CreateRect(slots, "Slot" + std::to_string(i), Anchor::TopLeft,
                                                                 {0, -50.0f * i}, {600, 40});
        auto* force = slot->AddComponent<VisualForce>();
        // Created before the force bar, so it lies behind it and shows as the paler remainder.
        // Both starting widths last only until ForceVisualizer redraws.
        force->imageMaxForce = CreateImage(slot, "Max", Anchor::TopLeft, {0, 0}, {100, 30}, VisualForce::AIR);
        force->imageForce = CreateImage(slot, "Force", Anchor::TopLeft, {0, 0}, {50, 30}, VisualForce::AIR);
    }
    auto* forces = forceRoot->AddComponent<ForceVisualizer>();
    // Start reads the slots through this parent, so the three slots are created first.
    forces->visualForcesParent = slots->GetTransform();
    scene.CreateGameObject("BallGauge")->AddComponent<BallGauge>()->body = body;

    // The easing test spins a cube beside the slope; the arc is drawn in front of it.
    engine::GameObject* spinner = scene.CreateGameObject("EaseRotate");
    spinner->GetTransform()->SetPosition({-4.0f, 1.0f, 4.0f});
    spinner->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
    spinner->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
    // Without this flag the cube would stay still, since Update plays nothing until a refresh is
    // requested.
    spinner->AddComponent<EaseRotate>()->doRefresh = true;
    engine::GameObject* arc = scene.CreateGameObject("Arc");
    arc->GetTransform()->SetPosition({3.0f, 0.0f, 2.0f});
    arc->AddComponent<Draw3DParametricEquations>();
}

} // namespace Vexa
