#pragma once
// The interface test scene: the UI root over the demo scene with a row of buttons that drive every kind of
// element: windows opening over each other with the underlay (closing by button or by a click outside), counters
// counting up, coins flying to their counter, the start countdown, the transition fade, labels and the vignette.
// The executable opens it with --scene ui-test.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Vexa {

class UI;
class UIWindow;

/// Builds the test scene into the scene (the demo scene's world, the UI root and the driver).
void BuildUITestScene(engine::Scene& scene);

/// The driver of the test scene's buttons.
class UITestScene : public engine::Behaviour {
public:
    UI* root = nullptr;

    /// Builds the driver's buttons and the test windows under the root.
    void Build();
    void OpenDialog();
    void OpenBubble();
    void OpenScreen();
    void CountUp();
    void FlyCoins();
    void Countdown();
    void Fade();
    void Notify();

    void OnDestroy() override;

private:
    UIWindow* dialog = nullptr;
    UIWindow* bubble = nullptr;
    int coins = 12480;
    engine::Sequence countdown;
};

} // namespace Vexa
