// Environment portals switching worlds as the camera passes, stencil references, and the environment setter.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSettings.h"
#include "level/LevelTheme.h"
#include "level/Environment.h"
#include "level/PortalAids.h"
#include "level/Portals.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vexa;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
// Scene with one portal between two environment ids that records the order of the portal's events.
// The members are destroyed after the destructor body, so the world still exists while the two
// event handlers are being removed.
struct PortalScene {
    LevelWorld world;
    EnvironmentPortal* portal = nullptr;
    std::vector<std::string> events;
    engine::EventToken changed, back;

    // The current environment lives in a shared setter, so it is put on id0 before the portal is
    // armed; Pass would otherwise report whatever id was in force earlier.
    PortalScene(int id0, int id1) {
        EnvironmentSetter::instance()->SetUpEnvironment(id0);
        portal = ResourceHandler::GetEnvironmentPortal();
        portal->Activate(id0, id1);
        // Both handlers capture this and write to events, which is why their tokens are kept for
        // the destructor. The portal argument is ignored: the tests compare only which events came
        // and in what order.
        changed =
            EnvironmentPortal::OnEnvironmentChanged.Add([this](EnvironmentPortal*) { events.push_back("changed"); });
        back =
            EnvironmentPortal::OnEnvironmentChangedBack.Add([this](EnvironmentPortal*) { events.push_back("back"); });
    }
    // The two events are static and outlive the scene. A handler left registered would push into a
    // destroyed vector as soon as a portal in a later test switched.
    ~PortalScene() {
        EnvironmentPortal::OnEnvironmentChanged.Remove(changed);
        EnvironmentPortal::OnEnvironmentChangedBack.Remove(back);
    }
    // Moves the viewpoint along the line x = 0, y = 1 by calling UpdatePortal directly, without
    // stepping the world, and returns the id in force afterwards. The portal remembers where
    // earlier calls were, so the order of passes within a test matters.
    int Pass(float z) {
        portal->UpdatePortal({0.0f, 1.0f, z}, nullptr);
        return EnvironmentSetter::instance()->environmentID;
    }
};
} // namespace

TEST(Portals, CrossingTheBandSwitchesWorldsAndComingBackUndoesIt) {
    // The samples fix the near edge of the band only roughly: -0.2 must count as inside and -1.0
    // as outside again.
    PortalScene s(1, 2);
    EXPECT_EQ(s.Pass(-5.0f), 1);
    EXPECT_EQ(s.Pass(-0.2f), 2); // entering the band from behind
    EXPECT_EQ(s.Pass(0.1f), 2);  // inside the band: no flicker
    EXPECT_EQ(s.Pass(-0.1f), 2);
    EXPECT_EQ(s.Pass(-1.0f), 1); // out again on the side it came from
    // Compared before the last pass, which switches once more. The two moves inside the band must
    // have added nothing to the list.
    EXPECT_EQ(s.events, (std::vector<std::string>{"changed", "back"}));
    // This jump from -1 to 3 has no sample within the band, so the switch has to come from the
    // change of side and not from having been seen inside.
    EXPECT_EQ(s.Pass(3.0f), 2); // straight through to the far side
    EXPECT_EQ(s.portal->GetGameObject()->GetName(), "EnvironmentPortal(Clone) (1 -> 2)");
}

TEST(Portals, EqualWorldsShowOffModeAndInactivePortalsNeverSwitch) {
    {
        // With equal ids the returned id is 3 whether or not the portal switches, so only the
        // empty event list can prove that nothing happened.
        PortalScene s(3, 3);
        s.Pass(-5.0f);
        s.Pass(5.0f);
        EXPECT_TRUE(s.events.empty());
    }
    {
        PortalScene s(1, 2);
        s.portal->SetShowOffMode(true);
        s.Pass(-5.0f);
        EXPECT_EQ(s.Pass(5.0f), 1);
        // Show-off mode is turned off before the portal is deactivated, so that inactivity alone
        // has to explain why the next crossing does nothing.
        s.portal->SetShowOffMode(false);
        s.portal->Deactivate();
        // Goes back behind the portal first, which makes the next pass a full crossing again.
        EXPECT_EQ(s.Pass(-5.0f), 1);
        EXPECT_EQ(s.Pass(5.0f), 1);
        EXPECT_TRUE(s.events.empty());
    }
}

TEST(Portals, StencilReferencesStayWithinEightBits) {
    // The counter is shared, so the count is only predictable after a reset: 255 calls then end on
    // 255, the largest eight-bit value.
    BonusLevelPortalController::ResetStencilCounter();
    int last = 0;
    for (int i = 0; i < 255; ++i) {
        last = BonusLevelPortalController::NextStencilId();
    }
    EXPECT_EQ(last, 255);
    // The 256th id wraps to 1. It must be neither 256, which does not fit in eight bits, nor 0,
    // which the sequence skips.
    EXPECT_EQ(BonusLevelPortalController::NextStencilId(), 1);
}

namespace {
// Compares by distance with a strict bound, since positions that went through rotations or easing
// rarely match to the last bit.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() < tolerance;
}

/// A level world that also feeds scripted input, on a 1280x720 screen, with a main camera at the pose.
struct AidScene {
    LevelWorld world;
    // Declared after world and therefore destroyed before it, so the destructor has to take it out
    // of the world's systems while both still exist.
    engine::InputSystem input;
    engine::Camera* camera = nullptr;

    AidScene(Vector3 cameraPosition, engine::Quaternion cameraRotation = engine::Quaternion::Identity()) {
        // Input state is global. It is reset here and in the destructor so that no key or running
        // script passes from one test to another.
        engine::Input::State().Reset();
        // Expected values depend on this size: (640, 360) is the middle of the screen, and portal
        // textures must come out 1280 wide.
        vexatest::SetScreen(1280, 720);
        world.Physics().World().AddSystem(&input);
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform()->SetPositionAndRotation(cameraPosition, cameraRotation);
        camera = object->AddComponent<engine::Camera>();
    }
    ~AidScene() {
        // The objects go first, while the input system is still registered; then the system is
        // removed, and last the global input state is cleared.
        world.Physics().World().DestroyScene();
        world.Physics().World().RemoveSystem(&input);
        engine::Input::State().Reset();
    }
};

// Sine ease in and out: t = 0 gives from, t = 1 gives to, and t = 0.5 the midpoint, with the
// slowest change at both ends. From -2 to 0 at t = 0.5 it returns -1.
float InOutSine(float from, float to, float t) {
    return from + (to - from) * 0.5f * (1.0f - std::cos(3.14159265f * t));
}
} // namespace

TEST(PortalAids, SecondParallaxImageSlidesAgainstTheGazeAndStepsToTheViewersSide) {
    struct Case {
        Vector3 camera;
        float zShift;
    };
    // The first camera lies within the easing ranges. The second exceeds both, with x = -30 below
    // -11 and a z distance of 25 above 20, so it checks the clamping.
    for (const Case& c : {Case{{3.0f, 3.0f, -10.0f}, 0.1f}, Case{{-30.0f, -1.0f, -25.0f}, -0.1f}}) {
        AidScene scene(c.camera);
        engine::GameObject* frame = engine::GameObject::Create("Frame");
        engine::GameObject* image = engine::GameObject::Create("Image", frame->GetTransform());
        image->GetTransform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
        engine::GameObject* cube = engine::GameObject::Create("Cube", frame->GetTransform());
        auto* rotate = image->AddComponent<RotatePortalImage>();
        rotate->DebugCube = cube->GetTransform();
        scene.world.Step(1);

        // Gaze point 5 ahead, dropped onto the image's plane (y = 2), seen from the frame.
        const float qx = c.camera.x;
        // For x = 3, t is 14/22 and dx about 4.57. For x = -30 the clamp gives t = 0 and dx = -11.
        const float dx = InOutSine(-11.0f, 11.0f, (std::clamp(qx, -11.0f, 11.0f) + 11.0f) / 22.0f);
        // Depends on the distance in z only: 10 gives t = 0.5 and dy = -1, while 25 is capped at
        // 20 and gives dy = 0.
        const float dy = InOutSine(-2.0f, 0.0f, std::min(std::fabs(c.camera.z), 20.0f) / 20.0f);
        // The offsets are subtracted from the image's starting place (1, 2, 0), so it moves
        // against the gaze: to about (-3.57, 3, 0.1) in the first case and (12, 2, -0.1) in the
        // second.
        const Vector3 expected(1.0f - dx, 2.0f - dy, c.zShift);
        EXPECT_TRUE(Near(image->GetTransform()->GetLocalPosition(), expected))
            << c.camera.x << " -> " << image->GetTransform()->GetLocalPosition().x;
        // The cube is a sibling of the image under the same frame, so equal local positions mean
        // equal places.
        EXPECT_TRUE(Near(cube->GetTransform()->GetLocalPosition(), expected));
    }
}

TEST(PortalAids, ReleasingATogglesTheTestersWindow) {
    AidScene scene({0.0f, 0.0f, -10.0f});
    engine::GameObject* root = engine::GameObject::Create("Bonus window");
    engine::GameObject* write = engine::GameObject::Create("Write", root->GetTransform());
    engine::GameObject* read = engine::GameObject::Create("Read", root->GetTransform());
    auto* controller = root->AddComponent<BonusLevelPortalController>();
    controller->WriteStencilTransform = write->GetTransform();
    controller->ReadStencilTransform = read->GetTransform();
    auto* tester = root->AddComponent<BonusPortalTester>();
    tester->bonusPortal = controller;
    // The window must start hidden, or the first release could not be told from a window that was
    // open all along.
    controller->SetActive(false, nullptr);
    scene.world.Step(1);
    ASSERT_FALSE(read->ActiveSelf());

    // Script frames count from the play call, starting at 0. The first three steps contain only
    // the press, the next two the first release, and the last three a second press and release.
    engine::InputScript script;
    script.At(1).KeyDown(engine::KeyCode::A);
    script.At(3).KeyUp(engine::KeyCode::A);
    script.At(5).KeyDown(engine::KeyCode::A);
    script.At(6).KeyUp(engine::KeyCode::A);
    engine::Input::State().PlayScript(script);
    scene.world.Step(3); // pressed and held: nothing yet
    EXPECT_FALSE(tester->isActive);
    scene.world.Step(2); // released once
    EXPECT_TRUE(tester->isActive);
    EXPECT_TRUE(controller->isActive);
    EXPECT_TRUE(read->ActiveSelf());
    EXPECT_TRUE(write->ActiveSelf());
    scene.world.Step(3); // released again
    EXPECT_FALSE(tester->isActive);
    EXPECT_FALSE(read->ActiveSelf());
}

TEST(PortalAids, MaskToolLiftsItsObjectsOnOwnCopiesAndFollowsTheMouse) {
    AidScene scene({0.0f, 0.0f, 0.0f});
    // The wall is 1 deep around z = 10, so the face towards the camera lies at z = 9.5.
    scene.world.Physics().CreateBox("Wall", {0.0f, 0.0f, 10.0f}, {4.0f, 4.0f, 1.0f});
    engine::GameObject* masked = engine::GameObject::Create("Masked");
    auto* renderer = masked->AddComponent<engine::MeshRenderer>();
    MaterialRef shared = MakeColorMaterial(engine::Color::White());
    // Noted before the mask runs, to show afterwards that the shared material kept its queue.
    const int sharedQueue = shared->GetRenderQueue();
    renderer->SetSharedMaterial(shared);
    auto* mask = engine::GameObject::Create("Mask")->AddComponent<MaskObject>();
    // The null entry checks that an empty slot in the list is skipped and does not stop the real
    // object from being handled.
    mask->ObjMasked = {masked, nullptr};

    engine::InputScript script;
    script.At(0).MouseMove({640.0f, 360.0f});
    engine::Input::State().PlayScript(script);
    scene.world.Step(2);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetRenderQueue(), MaskObject::MASKED_RENDER_QUEUE);
    // The raised queue must sit on a copy. Changing the shared material itself would shift every
    // other renderer that uses it.
    EXPECT_NE(renderer->GetSharedMaterial(), shared);
    EXPECT_EQ(shared->GetRenderQueue(), sharedQueue);
    // The mouse is at the screen's centre and the camera looks along z from the origin, so the
    // mask lands on the wall's near face at 9.5, not at its centre at 10.
    EXPECT_TRUE(Near(mask->GetTransform()->GetPosition(), {0.0f, 0.0f, 9.5f})) << mask->GetTransform()->GetPosition().z;
}

TEST(PortalAids, PortalCameraMirrorsThePlayerThroughThePair) {
    AidScene scene({0.0f, 0.0f, 0.0f});
    engine::GameObject* player = engine::GameObject::Create("Player camera");
    player->GetTransform()->SetPosition({1.0f, 2.0f, -3.0f});
    engine::GameObject* portal = engine::GameObject::Create("Portal");
    portal->GetTransform()->SetPositionAndRotation({10.0f, 0.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine::GameObject* other = engine::GameObject::Create("Other portal");
    auto* portalCamera = engine::GameObject::Create("Portal camera")->AddComponent<PortalCamera>();
    portalCamera->playerCamera = player->GetTransform();
    portalCamera->portal = portal->GetTransform();
    portalCamera->otherPortal = other->GetTransform();
    scene.world.Step(1);
    // The player's offset from the other portal, (1, 2, -3), is added to the portal's position as
    // it is. Turning it by the portal's 90 degrees as well would give (7, 2, -1).
    EXPECT_TRUE(Near(portalCamera->GetTransform()->GetPosition(), {11.0f, 2.0f, -3.0f}));
    // The direction does follow the rotation between the portals: the player looks along z, and
    // the 90 degree yaw turns that to x.
    EXPECT_TRUE(Near(portalCamera->GetTransform()->Forward(), {1.0f, 0.0f, 0.0f}));
}

TEST(PortalAids, TeleporterMovesThePlayerOnlyOnceItIsBehindThePortal) {
    AidScene scene({0.0f, 0.0f, 0.0f});
    engine::GameObject* portal = engine::GameObject::Create("Portal");
    auto* teleporter = portal->AddComponent<PortalTeleporter>();
    engine::GameObject* receiver = engine::GameObject::Create("Receiver");
    receiver->GetTransform()->SetPosition({0.0f, 0.0f, 20.0f});
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    auto* playerCollider = player->AddComponent<engine::BoxCollider>();
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::BoxCollider>();
    teleporter->player = player->GetTransform();
    teleporter->reciever = receiver->GetTransform();

    // A collider without the Player tag must not arm the teleporter. The trigger methods are
    // called directly, so no physics contact is needed.
    teleporter->OnTriggerEnter(*stranger);
    EXPECT_FALSE(teleporter->playerIsOverlapping);
    teleporter->OnTriggerEnter(*playerCollider);
    // The unrotated portal faces up its y axis: y = 0.5 counts as in front and y = -0.5 as behind.
    // While in front, the player stays put but the overlap stays armed.
    player->GetTransform()->SetPosition({1.0f, 0.5f, 0.0f}); // in front: stays
    scene.world.Step(1);
    EXPECT_TRUE(Near(player->GetTransform()->GetPosition(), {1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(teleporter->playerIsOverlapping);

    player->GetTransform()->SetPosition({1.0f, -0.5f, 0.0f}); // crossed to the back
    scene.world.Step(1);
    // The offset (1, -0.5, 0) from the portal is turned half a circle about the vertical to (-1,
    // -0.5, 0) and added to the receiver at z = 20. The player is turned by the same half circle
    // and now faces -z.
    EXPECT_TRUE(Near(player->GetTransform()->GetPosition(), {-1.0f, -0.5f, 20.0f}));
    EXPECT_TRUE(Near(player->GetTransform()->Forward(), {0.0f, 0.0f, -1.0f}));
    // Cleared by the teleport itself, without a trigger exit, so the next frame does not move the
    // player again.
    EXPECT_FALSE(teleporter->playerIsOverlapping);

    // Leaving without having crossed must disarm the teleporter as well.
    teleporter->OnTriggerEnter(*playerCollider);
    teleporter->OnTriggerExit(*playerCollider);
    EXPECT_FALSE(teleporter->playerIsOverlapping);
}

TEST(PortalAids, TextureSetupGivesEachCameraAFreshScreenTextureOnItsMaterial) {
    AidScene scene({0.0f, 0.0f, 0.0f});
    auto* a = engine::GameObject::Create("Camera A")->AddComponent<engine::Camera>();
    auto* b = engine::GameObject::Create("Camera B")->AddComponent<engine::Camera>();
    // Camera A starts with a small texture of its own, so the test can tell a replaced target from
    // one that was kept. Camera B starts with none.
    auto stale = std::make_shared<engine::RenderTexture>(8, 8);
    a->SetTargetTexture(stale);
    auto* setup = engine::GameObject::Create("Setup")->AddComponent<PortalTextureSetup>();
    setup->cameraA = a;
    setup->cameraB = b;
    setup->cameraMatA = MakeColorMaterial(engine::Color::White());
    setup->cameraMatB = MakeColorMaterial(engine::Color::White());
    // The cameras and materials are assigned before this step, because the setup component does
    // its work during it.
    scene.world.Step(1);
    for (auto [camera, material] : {std::pair{a, setup->cameraMatA}, std::pair{b, setup->cameraMatB}}) {
        ASSERT_NE(camera->GetTargetTexture(), nullptr);
        EXPECT_NE(camera->GetTargetTexture(), stale);
        EXPECT_EQ(camera->GetTargetTexture()->Width(), 1280);
        EXPECT_EQ(material->GetMainTexture(), camera->GetTargetTexture());
    }
    // With one texture for both, the cameras would draw over each other's picture.
    EXPECT_NE(a->GetTargetTexture(), b->GetTargetTexture());
}

TEST(Environments, ApplyingRebuildsTheLookButAnnouncesOnlyNewIds) {
    LevelWorld world;
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    std::vector<int> announced;
    auto token = EnvironmentSetter::OnEnvironmentChanged.Add([&](int id) { announced.push_back(id); });
    setter->SetUpEnvironment(4);
    // White acts as a marker: if the second call with the same id skipped the rebuild, the fog
    // would still be white.
    engine::RenderSettings::SetFogColor(engine::Color::White());
    setter->SetUpEnvironment(4);
    EXPECT_NE(engine::RenderSettings::GetFogColor(), engine::Color::White()); // rebuilt the second time too
    EXPECT_TRUE(engine::RenderSettings::GetFog());
    EXPECT_EQ(engine::RenderSettings::GetFogStartDistance(), 60.0f);
    EXPECT_EQ(engine::RenderSettings::GetFogEndDistance(), 300.0f);
    engine::LogCapture log;
    setter->SetUpEnvironment(9999);
    EXPECT_TRUE(log.Contains("Environment not found in Resources"));
    // The repeated 4 is announced once, whereas 9999 is announced although no asset was found for
    // it.
    EXPECT_EQ(announced, (std::vector<int>{4, 9999}));
    // The handler refers to the local list, so it has to go before the list does.
    EnvironmentSetter::OnEnvironmentChanged.Remove(token);
}

TEST(Environments, EveryWorldAndTheWinterWorldHaveAnAsset) {
    LevelWorld world;
    for (int id : {1, 5, 10, 11, 15, 20, 667}) {
        auto env = ResourceHandler::LoadEnvironment(id);
        // Stops the test on a missing asset, since the next line reads through the pointer.
        ASSERT_TRUE(env) << "world " << id;
        EXPECT_TRUE(env->skybox) << "world " << id;
    }
    for (int theme = 1; theme <= 6; ++theme) {
        auto t = ResourceHandler::LoadLevelTheme(theme);
        ASSERT_TRUE(t) << "theme " << theme;
        EXPECT_TRUE(t->terrainNormal.top);
        // A value without a material set must give null and not some other set.
        EXPECT_EQ(t->GetMaterialsTerrain(static_cast<TerrainAppearance>(11)), nullptr);
    }
}

TEST(Environments, SnowFollowsOnlyTheWinterWorld) {
    LevelWorld world;
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    setter->SetUpEnvironment(667);
    // Setting up an environment and refreshing the snow are separate calls, so the refresh is
    // repeated after each change of world.
    setter->RefreshSnow(nullptr, nullptr);
    FXSnowing* first = FXSnowing::Instance();
    EXPECT_NE(first, nullptr);
    setter->SetUpEnvironment(2);
    setter->RefreshSnow(nullptr, nullptr);
    // No frame is stepped in between: the instance must be gone as soon as the refresh returns.
    EXPECT_EQ(FXSnowing::Instance(), nullptr);
}
