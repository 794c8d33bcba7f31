/*
 * Fills a scene with an orthographic camera, one light and a grid of visual spheres, one for each
 * model number from 0 to detailsCount. The camera's size and the balls' positions both derive from
 * ROWS and SPACING, so the grid stays centred and framed when those change.
 */
#include "ball/BallModelsScene.h"

#include "ball/SphereManager.h"
#include "ball/VisualSphereView.h"
#include "core/VexaSphere.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void BuildBallModelsScene(engine::Scene& scene) {
    engine::Scene::SetCurrent(&scene);
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.52f, 0.58f));
    engine::RenderSettings::SetFog(false);

    constexpr int COLUMNS = 8;
    constexpr int ROWS = 5;
    constexpr float SPACING = 1.25f; // metres between ball centres; a ball is 1 m across
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the grid's height plus a margin: 5 * 1.25 * 0.5 + 0.1 = 3.225 m above and below the
    // centre.
    camera->SetOrthographicSize(ROWS * SPACING * 0.5f + 0.1f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.86f, 0.88f, 0.92f));
    cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -20.0f));

    GameObject* lightObject = scene.CreateGameObject("Main Light");
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(0.9f);
    lightObject->GetTransform()->SetEulerAngles(Vector3(35.0f, 25.0f, 0.0f));

    // The bound is inclusive because number 0 is the base ball. Models 1 to 39 then make 40 balls,
    // exactly 8 by 5; a longer catalogue needs more rows.
    for (int i = 0; i <= VexaSphereDetails::detailsCount; ++i) {
        const auto model = static_cast<VexaSphereModels>(i);
        VisualSphereView* view = SphereManager::CreateVisualSphere(model, false, "");
        view->SetActive(true);
        view->SetFXActive(true);
        const int column = i % COLUMNS, row = i / COLUMNS;
        engine::Transform* t = view->GetTransform();
        // Centres the grid on the origin: ball 0 lands at (-4.375, 2.5) and ball 39, in column 7
        // and row 4, at (4.375, -2.5).
        t->SetPosition(Vector3((column - (COLUMNS - 1) * 0.5f) * SPACING, ((ROWS - 1) * 0.5f - row) * SPACING, 0.0f));
        // Front (+z) toward the camera, tipped forward a little so the tops show.
        t->SetRotation(engine::Quaternion::Euler(15.0f, 180.0f, 0.0f));
    }
}

} // namespace Vexa
