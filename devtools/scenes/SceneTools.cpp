#include "devtools/scenes/SceneTools.h"

#include "ball/Gameplay.h"
#include "devtools/scenes/BezierCurve.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "races/ml/VXMLEnvironmentController.h"
#include "ui/UIHighlightAnimation.h"
#include "ui/UIItem.h"
#include "ui/UIShowHideTransition.h"

#include <cmath>
#include <limits>

namespace Vexa {

using engine::Vector3;

// --- curve camera ---

void TestBezier::RefreshPoints() {
    // Rebuilds the samples from nothing: the start, points at even distances, and the end. For a
    // length of 5 spacings, k runs from 1 to 4, giving six points. For 5.5 spacings k also stops
    // at 4, so the last gap is 1.5 spacings; it never falls noticeably below one.
    points.clear();
    BezierCurve* c = curve.Get();
    if (c == nullptr) {
        return;
    }
    // Resolution and dirty mark come before Length, so that the length is measured at the fine
    // resolution. The curve keeps this resolution afterwards, also for its other users.
    c->resolution = FINE_RESOLUTION;
    c->SetDirty();
    const float length = c->Length();
    points.push_back(c->GetPointAt(0.0f, COARSE_RESOLUTION));
    // A curve of no length would divide by zero below; it keeps just its two end points.
    if (length > 0.0f) {
        // Distances k x spacing, counted by k so that summed rounding neither drops nor adds the last one.
        for (int k = 1;; ++k) {
            const float d = static_cast<float>(k) * SAMPLE_SPACING;
            if (d > length - SAMPLE_SPACING + 1e-4f) {
                break;
            }
            points.push_back(c->GetPointAt(d / length, FINE_RESOLUTION));
        }
    }
    points.push_back(c->GetPointAt(1.0f, COARSE_RESOLUTION));
}

// Compares squared distances, which order the same way and need no root. On a tie the lower index
// wins, so where a closed curve's first and last samples coincide the first is chosen. Returns -1
// when there are no samples.
int TestBezier::ClosestPointIndex(Vector3 position) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        const float d = (points[i] - position).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Vector3 TestBezier::GetDirection(float t) {
    BezierCurve* c = curve.Get();
    if (c == nullptr) {
        return Vector3::Zero();
    }
    // Near the end a step forward would pass t = 1, so the last full step is used instead. With a
    // dStep of 0.01, t = 0.995 takes the direction from 0.99 to 1.
    if (t > 1.0f - dStep) {
        return (c->GetPointAt(1.0f) - c->GetPointAt(1.0f - dStep)).Normalized();
    }
    return (c->GetPointAt(t + dStep) - c->GetPointAt(t)).Normalized();
}

float TestBezier::GetClosestFraction(Vector3 position) {
    BezierCurve* c = curve.Get();
    // Written as a negated comparison so that NaN is refused along with zero and negative steps,
    // with which the loop below would never reach its exit.
    if (c == nullptr || !(cStep > 0.0f)) {
        return 0.0f;
    }
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int k = 0;; ++k) {
        const float t = static_cast<float>(k) * cStep;
        // The last fraction tried is one step short of 1: a cStep of 0.25 tries 0, 0.25, 0.5 and
        // 0.75. The small tolerance keeps rounding from dropping that last one.
        if (t > 1.0f - cStep + 1e-5f) {
            break;
        }
        const float d = (c->GetPointAt(t) - position).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

void TestBezier::Update() {
    engine::Transform* followed = ball.Get();
    engine::Transform* moved = camera.Get();
    if (curve.Get() == nullptr || followed == nullptr || moved == nullptr) {
        return;
    }
    // Samples are rebuilt only on request, so a change to the curve has no effect here until
    // refreshPoints is set again.
    if (refreshPoints) {
        RefreshPoints();
        refreshPoints = false;
    }
    const int i = ClosestPointIndex(followed->GetPosition());
    if (i < 0) {
        return;
    }
    const size_t at = static_cast<size_t>(i);
    // Faces the next sample; the last sample reuses the direction of the segment before it, and a
    // lone sample gives zero.
    const Vector3 direction =
        at + 1 < points.size() ? points[at + 1] - points[at] : (at > 0 ? points[at] - points[at - 1] : Vector3::Zero());
    moved->SetPosition(points[at]);
    // A zero direction (a curve that stands still there) leaves the camera's heading as it was.
    moved->SetForward(direction.Normalized());
}

// --- highlight test ---

void HightlightTest::Update() {
    // Items that no longer exist are skipped, so the list need not be tidied when one is
    // destroyed.
    const auto forEach = [this](auto&& act) {
        for (const engine::Ref<UIItem>& ref : items) {
            if (UIItem* item = ref.Get()) {
                act(*item);
            }
        }
    };
    // Each flag is a single request, cleared before it is carried out. Flags raised together are
    // served in a fixed order: show, hide, start, stop.
    if (doShow) {
        doShow = false;
        forEach([](UIItem& item) { item.Show(false); });
    }
    if (doHide) {
        doHide = false;
        forEach([](UIItem& item) { item.Hide(false); });
    }
    if (doStartHightligth) {
        doStartHightligth = false;
        forEach([](UIItem& item) { item.StartHightlight(); });
    }
    if (doStopHightligth) {
        doStopHightligth = false;
        forEach([](UIItem& item) { item.StopHightlight(); });
    }
}

// --- training scene buttons ---

void TestUserControls::OnGUI(DevGuiPanel& panel) {
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    panel.Button(
        {10.0f, 70.0f, BUTTON_SIZE, BUTTON_SIZE}, ">>", [this] { ResetEnvironment(); }, FONT_SIZE);
    panel.Button(
        {width - 80.0f, 70.0f, BUTTON_SIZE, BUTTON_SIZE}, "R!", [] { RespawnBall(); }, FONT_SIZE);
}

void TestUserControls::ResetEnvironment() {
    if (VXMLEnvironmentController* controller = environment.Get()) {
        controller->ResetEnvironment();
    }
}

void TestUserControls::RespawnBall() {
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->Respawn(RESPAWN_CAMERA_OFFSET);
    }
}

// Returns null and creates nothing when the scene has no environment controller to reset.
TestUserControls* AddTestUserControls(engine::Scene& scene) {
    auto* controller = scene.FindObjectOfType<VXMLEnvironmentController>(true);
    if (controller == nullptr) {
        return nullptr;
    }
    auto* controls = scene.CreateGameObject("TestUserControls")->AddComponent<TestUserControls>();
    controls->environment = controller;
    return controls;
}

// --- editor icons ---

void IconManager::SetIcon(engine::GameObject*, LabelIcon) {}
void IconManager::SetIcon(engine::GameObject*, Icon) {}
void IconManager::SetIcon(engine::GameObject*, TexturePtr) {}

std::vector<IconManager::TexturePtr> IconManager::GetTextures(const std::string&, const std::string&, int, int count) {
    // Yields count default entries, whatever the names ask for. A negative count is raised to 0
    // first, because converted to size_t it would become an enormous size.
    return std::vector<TexturePtr>(static_cast<size_t>(std::max(0, count)));
}

const std::vector<IconManager::TexturePtr>& IconManager::LabelIcons() {
    // Built at the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<TexturePtr> icons = GetTextures("LabelIcon_", "", 0, 8);
    return icons;
}

const std::vector<IconManager::TexturePtr>& IconManager::LargeIcons() {
    static const std::vector<TexturePtr> icons = GetTextures("DotIcon_", "_16", 0, 16);
    return icons;
}

// --- the scene ---

namespace {

/// Rolls the ball along the track at a steady speed, round and round.
class TrackRoller : public engine::Behaviour {
public:
    engine::Ref<BezierCurve> track;
    /// Metres per second along the track.
    float speed = 3.0f;
    /// Ball radius, metres: the ball's centre stands this high over the track.
    float radius = 0.5f;

    void Update() override {
        BezierCurve* curve = track.Get();
        if (curve == nullptr) {
            return;
        }
        const float length = curve->Length();
        if (length <= 0.0f) {
            return;
        }
        // Wrapping with fmod carries the overshoot past the seam: at length 50, a distance of
        // 50.04 becomes 0.04, so the ball does not pause or jump there.
        along = std::fmod(along + speed * engine::Time::DeltaTime(), length);
        const Vector3 point = curve->GetPointAt(along / length);
        GetTransform()->SetPosition(point + Vector3(0.0f, radius, 0.0f));
        // Rolling without slipping about the axis across the track.
        const Vector3 ahead = curve->GetPointAt(std::fmod(along + 0.1f, length) / length) - point;
        // For travel along +Z this gives +X, the axis across the track. It is zero when the track
        // runs straight up or down or the two points coincide, and the turn is then skipped.
        const Vector3 axis = Vector3::Cross(Vector3::Up(), ahead.Normalized());
        if (axis.SqrMagnitude() > 0.0f) {
            // Distance over radius is the angle in radians, then converted to degrees. At 3 m/s
            // and 1/60 s the ball moves 0.05 m; with radius 0.5 that is 0.1 rad, about 5.7
            // degrees.
            const float degrees = speed * engine::Time::DeltaTime() / radius * 57.29578f;
            GetTransform()->Rotate(axis, degrees, engine::Space::World);
        }
    }

private:
    float along = 0.0f;
};

/// The highlight test's flags as buttons, and with autoplay a cycle through them.
class HighlightTestPanel : public DevGuiBehaviour {
public:
    engine::Ref<HightlightTest> test;
    bool autoplay = false;
    /// Seconds between the steps of the cycle.
    static constexpr float STEP = 1.5f;

    // The buttons only raise flags; the items change when the test component next updates, as they
    // do under autoplay.
    void OnGUI(DevGuiPanel& panel) override {
        HightlightTest* t = test.Get();
        if (t == nullptr) {
            return;
        }
        panel.Box({20, 20, 260, 250}, "Highlight test");
        panel.Button({40, 60, 220, 40}, "Show", [t] { t->doShow = true; });
        panel.Button({40, 110, 220, 40}, "Hide", [t] { t->doHide = true; });
        panel.Button({40, 160, 220, 40}, "Start highlight", [t] { t->doStartHightligth = true; });
        panel.Button({40, 210, 220, 40}, "Stop highlight", [t] { t->doStopHightligth = true; });
    }

    void Update() override {
        // This override replaces the base class's Update, so the base work has to be called
        // explicitly.
        DevGuiBehaviour::Update();
        HightlightTest* t = test.Get();
        if (!autoplay || t == nullptr) {
            return;
        }
        clock += engine::Time::DeltaTime();
        if (clock < STEP) {
            return;
        }
        // Subtracting instead of zeroing keeps the excess, so the cycle does not drift: 1.53 s
        // leaves 0.03 s. After a long frame one step is taken per Update until the clock has
        // caught up.
        clock -= STEP;
        // Highlight, rest, hide, show again.
        switch (step++ % 4) {
        case 0:
            t->doStartHightligth = true;
            break;
        case 1:
            t->doStopHightligth = true;
            break;
        case 2:
            t->doHide = true;
            break;
        default:
            t->doShow = true;
            break;
        }
    }

private:
    float clock = 0.0f;
    int step = 0;
};

} // namespace

void BuildSceneToolsScene(engine::Scene& scene, bool autoplay) {
    using engine::Anchor;
    engine::BuildDemoScene(scene);
    // The track: a closed loop of four points around the demo objects, rounded by handles along the loop.
    engine::GameObject* trackObject = scene.CreateGameObject("Track");
    trackObject->GetTransform()->SetPosition({0.0f, 0.05f, 4.0f});
    auto* track = trackObject->AddComponent<BezierCurve>();
    track->closed = true;
    const float r = 9.0f, h = 4.97f; // loop radius and handle length (0.552 r: a near circle), metres
    // Each entry is a position followed by its handles towards the previous and the next point, as
    // offsets. From (9, 0, 0) the second handle leads to +Z, towards (0, 0, 9), whose first handle
    // points back along +X. Opposite handles of equal length keep the direction continuous at each
    // point; changing one alone makes a kink.
    track->points = {{{r, 0, 0}, {0, 0, -h}, {0, 0, h}},
                     {{0, 0, r}, {h, 0, 0}, {-h, 0, 0}},
                     {{-r, 0, 0}, {0, 0, h}, {0, 0, -h}},
                     {{0, 0, -r}, {-h, 0, 0}, {h, 0, 0}}};
    IconManager::SetIcon(trackObject, IconManager::Icon::DiamondYellow); // editor-only: nothing here
    trackObject->AddComponent<DeleteMe>();

    engine::GameObject* ball = scene.CreateGameObject("Ball");
    ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Sphere());
    std::shared_ptr<engine::Material> material = engine::Material::Create("Standard");
    material->SetColor("_Color", engine::Color(1.0f, 0.45f, 0.1f, 1.0f));
    ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    ball->AddComponent<TrackRoller>()->track = track;

    // The camera rides the track at the ball's nearest sample, from behind and above the rig it moves.
    engine::GameObject* rig = scene.CreateGameObject("CurveCamera");
    if (engine::Camera* main = engine::Camera::Main()) {
        engine::Transform* view = main->GetTransform();
        // The view becomes a child of the rig with a fixed offset. From 3 m up and 7 m back, a
        // tilt of 18 degrees looks about 0.7 m above the rig's origin, since 7 * tan 18° is
        // roughly 2.3.
        view->SetParent(rig->GetTransform(), false);
        view->SetLocalPosition({0.0f, 3.0f, -7.0f});
        view->SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
    }
    auto* follow = rig->AddComponent<TestBezier>();
    follow->curve = track;
    follow->ball = ball->GetTransform();
    // The rig is moved, not the camera itself; otherwise the offset set above would be overwritten
    // each frame.
    follow->camera = rig->GetTransform();

    // Three marks whose show, hide and highlight the test drives.
    engine::GameObject* canvas = engine::UiBuilder::CreateCanvas("SceneToolsCanvas", {1920, 1080}, 0.5f);
    auto* test = scene.CreateGameObject("HightlightTest")->AddComponent<HightlightTest>();
    const engine::Color colours[] = {{0.95f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.8f, 0.35f, 1.0f}, {0.3f, 0.5f, 0.95f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        // Centres lie at x = -220, 0 and 220; with a width of 160 that leaves gaps of 60. The
        // highlight delays of 0, 0.1 and 0.2 stagger the marks.
        engine::Image* mark = engine::UiBuilder::CreateImage(canvas, "Mark" + std::to_string(i), Anchor::Top,
                                                             {-220.0f + 220.0f * i, -80.0f}, {160, 160}, colours[i]);
        engine::GameObject* object = mark->GetGameObject();
        object->AddComponent<UISHTScaleWithAlpha>()->showDuration = 0.3f;
        object->AddComponent<UIHExclamation>()->delay = 0.1f * static_cast<float>(i);
        test->items.emplace_back(object->AddComponent<UIItem>());
    }
    auto* panel = scene.CreateGameObject("HighlightTestPanel")->AddComponent<HighlightTestPanel>();
    panel->test = test;
    panel->autoplay = autoplay;
}

} // namespace Vexa
