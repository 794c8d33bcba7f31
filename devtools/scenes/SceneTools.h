#pragma once
// Small tools developers put in test scenes: a camera that rides a curve beside a ball, a test of the interface's
// show, hide and highlight on a list of elements, two buttons over the machine-learning training scene, the
// editor's icon utility (inert in the running game) and an empty placeholder component. No code of the game
// creates them; `vexa-dev --scene scene-tools-test` shows the curve camera and the highlight test at work, and the
// training scenes (`--scene ml-training`) carry the two buttons.

#include "devtools/scenes/DevGuiPanel.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Texture;
class Transform;
} // namespace engine

namespace Vexa {

class BezierCurve;
class UIItem;
class VXMLEnvironmentController;

/// Each frame puts the camera on the sample of the curve closest to the ball, facing along the curve.
class TestBezier : public engine::Behaviour {
public:
    /// Distance between samples along the curve, metres.
    static constexpr float SAMPLE_SPACING = 0.1f;
    /// Pieces per curve segment while sampling, and for the end points.
    static constexpr int FINE_RESOLUTION = 1000;
    static constexpr int COARSE_RESOLUTION = 10;

    engine::Ref<BezierCurve> curve;
    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::Transform> camera;
    /// World points about SAMPLE_SPACING apart along the curve, first and last end included.
    std::vector<engine::Vector3> points;
    /// Rebuild the samples in the next frame (then cleared).
    bool refreshPoints = true;
    /// Fraction step of GetDirection.
    float dStep = 0.01f;
    /// Fraction step of GetClosestFraction.
    float cStep = 0.1f;

    /// Samples the curve afresh (sets its resolution to FINE_RESOLUTION).
    void RefreshPoints();
    /// Index of the sample closest to a position (the first of equals); -1 without samples.
    int ClosestPointIndex(engine::Vector3 position) const;
    /// Unit direction along the curve at fraction t, zero where the curve does not move.
    engine::Vector3 GetDirection(float t);
    /// The fraction k x cStep (k = 0, 1 ... while at or below 1 - cStep) closest to a position, first of equals.
    float GetClosestFraction(engine::Vector3 position);
    void Update() override;
};

/// Shows, hides, starts or stops the highlight of every item when the matching flag is set, clearing the flag.
class HightlightTest : public engine::Behaviour {
public:
    bool doShow = false;
    bool doHide = false;
    bool doStartHightligth = false;
    bool doStopHightligth = false;
    std::vector<engine::Ref<UIItem>> items;

    void Update() override;
};

/// Two buttons over the training scene: ">>" resets its environment, "R!" respawns the player's ball.
class TestUserControls : public DevGuiBehaviour {
public:
    /// Button size and font size, pixels.
    static constexpr float BUTTON_SIZE = 70.0f;
    static constexpr float FONT_SIZE = 50.0f;
    /// Camera start-distance offset of the respawn, metres.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;

    engine::Ref<VXMLEnvironmentController> environment;

    void OnGUI(DevGuiPanel& panel) override;
    /// Resets the environment when there is one.
    void ResetEnvironment();
    /// Respawns the ball through the scene's gameplay rig when there is one.
    static void RespawnBall();
};

/// The editor's icon utility. The running game has no editor icons: SetIcon does nothing and GetTextures gives
/// empty entries.
class IconManager {
public:
    enum class LabelIcon { Gray = 0, Blue, Teal, Green, Yellow, Orange, Red, Purple };
    enum class Icon {
        CircleGray = 0,
        CircleBlue,
        CircleTeal,
        CircleGreen,
        CircleYellow,
        CircleOrange,
        CircleRed,
        CirclePurple,
        DiamondGray,
        DiamondBlue,
        DiamondTeal,
        DiamondGreen,
        DiamondYellow,
        DiamondOrange,
        DiamondRed,
        DiamondPurple
    };
    using TexturePtr = std::shared_ptr<engine::Texture>;

    static void SetIcon(engine::GameObject* object, LabelIcon icon);
    static void SetIcon(engine::GameObject* object, Icon icon);
    static void SetIcon(engine::GameObject* object, TexturePtr texture);
    /// The textures baseName + index + postFix for count indices from startIndex: count empty entries here
    /// (none for a count below 1).
    static std::vector<TexturePtr> GetTextures(const std::string& baseName, const std::string& postFix, int startIndex,
                                               int count);
    /// The eight label icons, made on first use.
    static const std::vector<TexturePtr>& LabelIcons();
    /// The sixteen large icons, made on first use.
    static const std::vector<TexturePtr>& LargeIcons();
};

/// A placeholder that does nothing.
class DeleteMe : public engine::Behaviour {};

/// Puts the two test buttons over a training scene, bound to its environment controller; null without one.
TestUserControls* AddTestUserControls(engine::Scene& scene);

/// The scene: a ball rolling along a curved track, the camera riding the curve beside it, and a row of buttons
/// whose show, hide and highlight the highlight test cycles (driven by itself with autoplay).
void BuildSceneToolsScene(engine::Scene& scene, bool autoplay);

} // namespace Vexa
