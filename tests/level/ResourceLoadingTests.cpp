// Level templates from bundle files, the loaders that reach into the ball, interface and authoring code, the race
// ticket shown on spawnpoints, and a shipped level taking its theme's look.
#include "ball/Gameplay.h"
#include "ball/SpherePartLibrary.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"
#include "geometry/LevelController.h"
#include "level/AssetBundlesHandler.h"
#include "level/LevelTheme.h"
#include "level/PrefabLibrary.h"
#include "level/SpawnerPool.h"
#include "level/TerrainPieces.h"
#include "level/TicketView.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vexa;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The bound is strict and measured as a distance, so small errors on several axes add up.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return Vector3::Distance(a, b) < tolerance;
}

/// A streaming-assets folder of its own with one level bundle, restored afterwards.
class BundleFolder {
public:
    // The object's address is part of the folder name, so two of these alive at once do not share
    // a folder. The streaming path is global, which makes every bundle lookup go here until the
    // destructor resets it.
    BundleFolder() {
        root = std::filesystem::temp_directory_path() /
               ("vexa-bundles-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(root / AssetBundlesHandler::FOLDER_LEVEL_BUNDLES);
        engine::Paths::SetStreamingAssetsPath(root.string());
    }
    // The handler's static state is cleared first, then all remaining bundles are unloaded, and
    // only then are the path reset and the files deleted. Otherwise a later test could find a
    // level or bundle still held from a folder that no longer exists.
    ~BundleFolder() {
        AssetBundlesHandler::UnloadLevelsCommon();
        AssetBundlesHandler::levelLoadedAssetBundle.reset();
        AssetBundlesHandler::levelLoadedGO = {};
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::Paths::SetStreamingAssetsPath("");
        std::filesystem::remove_all(root);
    }
    /// Writes a bundle of one level template (a Level with the id) under the template name.
    std::string WriteLevelBundle(const std::string& file, const std::string& templateName, int levelId) {
        // Builds a live object only to capture it, then destroys it at once, so the source never
        // stands in the scene when a test looks for the loaded level. The file name and template
        // name are separate, which lets a test write a bundle holding the wrong template.
        engine::GameObject* source = engine::GameObject::Create(templateName);
        source->AddComponent<Level>()->id = levelId;
        auto captured = engine::Template::Capture(*source);
        engine::Object::DestroyImmediate(source);
        const std::string path = Path(file);
        // A failed write is reported here, but the path is still returned and the test goes on.
        EXPECT_TRUE(engine::AssetBundle::Write(path, {{templateName, captured}}));
        return path;
    }
    // An empty file name yields the bundle folder itself with a trailing separator, which is how
    // one test passes the folder to the handler.
    std::string Path(const std::string& file) const {
        return (root / AssetBundlesHandler::FOLDER_LEVEL_BUNDLES / file).string();
    }

private:
    std::filesystem::path root;
};

} // namespace

// --- Bundles ------------------------------------------------------------------------------------------------------

TEST(AssetBundles, ALevelIsCopiedOutOfItsFileHeldAndUnloaded) {
    leveltest::LevelWorld world;
    BundleFolder folder;
    // The name is made from id and version, padded with zeros: level 3, version 1 becomes 003_v01.
    // File and template must both carry it for LoadLevel to succeed.
    folder.WriteLevelBundle("003_v01", "003_v01", 3);

    engine::GameObject* level = AssetBundlesHandler::LoadLevel(3, 1, "");
    ASSERT_NE(level, nullptr);
    // The copy is renamed from 003_v01 to a fixed name, which is also what the lookup after
    // unloading relies on.
    EXPECT_EQ(level->GetName(), "LEVEL");
    ASSERT_NE(level->GetComponent<Level>(), nullptr);
    EXPECT_EQ(level->GetComponent<Level>()->id, 3);
    EXPECT_TRUE(AssetBundlesHandler::IsLevelLoaded());
    // The bundle's data was dropped after the copy, so the same file loads again.
    EXPECT_FALSE(AssetBundlesHandler::levelLoadedAssetBundle->IsLoaded());

    engine::LogCapture log;
    AssetBundlesHandler::UnloadLevel();
    // Steps once before the lookup, so the level may be removed as late as the end of the frame.
    world.Step();
    EXPECT_TRUE(log.Contains("Level 3 unloaded"));
    EXPECT_EQ(engine::GameObject::Find("LEVEL"), nullptr);
    EXPECT_FALSE(AssetBundlesHandler::IsLevelLoaded());
    // Unloading with nothing loaded is allowed and only logs a message.
    AssetBundlesHandler::UnloadLevel();
    EXPECT_TRUE(log.Contains("Level not available for unloading"));
}

TEST(AssetBundles, MissingFilesTemplatesAndUnsafeNamesGiveNoLevel) {
    leveltest::LevelWorld world;
    BundleFolder folder;
    // The file has the name expected for level 4, but the template inside does not, so the load
    // has to fail after the file has been opened.
    folder.WriteLevelBundle("004_v01", "something_else", 4);
    engine::LogCapture log;
    EXPECT_EQ(AssetBundlesHandler::LoadLevel(7, 1, ""), nullptr);     // no file
    EXPECT_EQ(AssetBundlesHandler::LoadLevel(4, 1, ""), nullptr);     // file without that template
    // Joined into the name, this text would lead out of the bundle folder, so it is refused as a
    // name before any lookup. The log message tells this refusal from a file that is simply
    // absent.
    EXPECT_EQ(AssetBundlesHandler::LoadLevel(4, 1, "../x"), nullptr); // never reaches the file system
    EXPECT_TRUE(log.Contains("not a plain name"));
    EXPECT_FALSE(AssetBundlesHandler::IsLevelLoaded());
    EXPECT_EQ(engine::GameObject::Find("LEVEL"), nullptr);

    std::shared_ptr<engine::AssetBundle> bundle;
    engine::GameObject* object = nullptr;
    // Calls the lower-level loader directly, to show that it checks the name too and does not rely
    // on LoadLevel. Both results are passed by reference and must still be null afterwards.
    AssetBundlesHandler::LoadLevelFromFile(folder.Path(""), "../004_v01", "something_else", bundle, object, true);
    EXPECT_EQ(bundle, nullptr);
    EXPECT_EQ(object, nullptr);
}

TEST(AssetBundles, SharedBundleLoadsOnceAndAProbeDoesNotBlockIt) {
    leveltest::LevelWorld world;
    BundleFolder folder;
    // Without a file the probe says no, and loading leaves the handler's pointer null.
    EXPECT_FALSE(AssetBundlesHandler::IsAssetBundleAvailableForLoading(folder.Path("levels_common")));
    AssetBundlesHandler::LoadLevelsCommon();
    EXPECT_EQ(AssetBundlesHandler::levelsCommonAssetBundle, nullptr);

    folder.WriteLevelBundle("levels_common", "Common", 0);
    // The probe comes right before the real load: if it kept the file's bundle open, the load
    // after it would fail.
    EXPECT_TRUE(AssetBundlesHandler::IsAssetBundleAvailableForLoading(folder.Path("levels_common")));
    AssetBundlesHandler::LoadLevelsCommon();
    ASSERT_NE(AssetBundlesHandler::levelsCommonAssetBundle, nullptr);
    auto common = AssetBundlesHandler::levelsCommonAssetBundle;
    // Taken from the bundle before unloading, so that the effect on objects already handed out can
    // be seen at the end.
    auto taken = common->LoadTemplate("Common");
    engine::LogCapture log;
    // A second load is a logged no-op. The handler must keep the very same bundle, since replacing
    // it would cut off whatever was taken from the first.
    AssetBundlesHandler::LoadLevelsCommon();
    EXPECT_TRUE(log.Contains("levels_common asset bundle already loadded"));
    EXPECT_EQ(AssetBundlesHandler::levelsCommonAssetBundle, common);

    AssetBundlesHandler::UnloadLevelsCommon();
    EXPECT_EQ(AssetBundlesHandler::levelsCommonAssetBundle, nullptr);
    // The local pointer still holds the bundle, so the template is unloaded by the explicit call
    // and not because the last reference went away.
    EXPECT_TRUE(taken->IsUnloaded()); // unloaded together with what was taken from it
}

// --- Loaders of other parts of the game -----------------------------------------------------------------------------

TEST(Loaders, GameplayAndUIAreFoundBeforeTheyAreCopied) {
    leveltest::LevelWorld world;
    engine::GameObject* game = engine::GameObject::Create("Game");
    auto* gameplay = game->AddComponent<Gameplay>();
    // Counted after the Game object exists, so any root added by FindOrCreate shows up as a
    // difference.
    const size_t roots = engine::Scene::Current()->RootObjects().size();
    EXPECT_EQ(Gameplay::FindOrCreate(), gameplay);
    EXPECT_EQ(engine::Scene::Current()->RootObjects().size(), roots);
}

TEST(Loaders, BallPartsByPathAndWhatThisGameDoesNotHave) {
    leveltest::LevelWorld world;
    // The first argument names the resulting object, the second is its path below the sphere
    // prefabs.
    engine::GameObject* shadow = SpherePartLibrary::LoadPart("Shadow", "SphereShadowCaster");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetName(), "Shadow");
    engine::LogCapture log;
    EXPECT_EQ(SpherePartLibrary::LoadPart("Rim", "NoSuchModel/Tire_1"), nullptr);
    // The message carries both the part's name and the full path, which is built from a fixed
    // prefix and the path passed in.
    EXPECT_TRUE(log.Contains("PART 'Rim' NOT FOUND at Resources/Prefabs/_Spheres/NoSuchModel/Tire_1"));
    // The library is shared, so the entries are removed explicitly. The loaders then have to cope
    // with their absence, whatever was registered before.
    PrefabLibrary::Unregister("Prefabs/MLAgents/MLVXEnvironmentModel"); // as in a build without the races
    PrefabLibrary::Unregister(ResourceHandler::PVP_LEVEL_PATH);
    PrefabLibrary::Unregister(ResourceHandler::PVP_BALL_PATH);
    // As in a build without the developer tools.
    for (const char* path : {ResourceHandler::PLAYTEST_UI_PATH, ResourceHandler::DEBUG_CONTROLLER_PATH,
                             ResourceHandler::DEBUG_RESPAWNER_PATH, ResourceHandler::DEBUG_RACES_UI_PATH,
                             ResourceHandler::DEBUG_RACES_CONTROLLER_PATH}) {
        PrefabLibrary::Unregister(path);
    }
    EXPECT_EQ(ResourceHandler::LoadMLVXEnvironmentModel(), nullptr);
    EXPECT_TRUE(log.Contains("MLVXEnvironmentModel NOT FOUND in Resources/   !!!!"));
    // These loaders share one signature and can be called through a pointer. LoadPVPLevel returns
    // a Level and is therefore checked on its own below.
    for (auto* load : {&ResourceHandler::LoadPlaytestUI, &ResourceHandler::LoadDebugRacesUI,
                       &ResourceHandler::LoadDebugController, &ResourceHandler::LoadDebugRacesController,
                       &ResourceHandler::LoadDebugRespawner, &ResourceHandler::LoadPVPTheBall}) {
        EXPECT_EQ(load(), nullptr);
    }
    EXPECT_EQ(ResourceHandler::LoadPVPLevel(), nullptr);
}

TEST(Loaders, DeveloperAndArenaTemplatesLoadOnceRegistered) {
    leveltest::LevelWorld world;
    // One row per loader: the function, the path it reads, the name it must give its object, and
    // how it treats the scene.
    struct Case {
        engine::GameObject* (*load)();
        const char* path;
        const char* name;
        bool sceneObjectFirst; ///< an object of that name already in the scene is returned
        // Whether the loader moves its object to the front of the scene's root objects.
        bool firstInRoot;
    };
    const Case cases[] = {
        {&ResourceHandler::LoadPlaytestUI, ResourceHandler::PLAYTEST_UI_PATH, "PlayTestUI", true, false},
        {&ResourceHandler::LoadDebugRacesUI, ResourceHandler::DEBUG_RACES_UI_PATH, "DebugRacesUI", true, false},
        {&ResourceHandler::LoadDebugController, ResourceHandler::DEBUG_CONTROLLER_PATH, "DebugController", true, true},
        {&ResourceHandler::LoadDebugRacesController, ResourceHandler::DEBUG_RACES_CONTROLLER_PATH,
         "DebugRacesController", true, true},
        {&ResourceHandler::LoadDebugRespawner, ResourceHandler::DEBUG_RESPAWNER_PATH, "DEBUG Respawner", true, true},
        {&ResourceHandler::LoadPVPTheBall, ResourceHandler::PVP_BALL_PATH, "PVP_THEBALL", false, false},
    };
    // Takes up a place among the roots beforehand, so that index 0 has to be claimed by the loader
    // and is not simply the only place there is.
    engine::GameObject::Create("Something First");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template gives its root a different name, so the expected name can only come from
        // the loader.
        PrefabLibrary::Register(c.path, [](engine::GameObject& root) { root.SetName("template copy"); });
        engine::GameObject* made = c.load();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetName(), c.name);
        // Works both ways: objects that are not meant to be first must not end up at index 0
        // either.
        EXPECT_EQ(made->GetTransform()->GetSiblingIndex() == 0, c.firstInRoot);
        engine::GameObject* again = c.load();
        // With the first object still in the scene, the interface and debug loaders return it
        // again, while the ball loader makes a new copy.
        EXPECT_EQ(again == made, c.sceneObjectFirst);
        // Removed again so that the shared library does not offer this template to later tests.
        PrefabLibrary::Unregister(c.path);
    }
    // The arena level template must carry a level; one without is refused and leaves nothing behind.
    PrefabLibrary::Register(ResourceHandler::PVP_LEVEL_PATH, [](engine::GameObject&) {});
    engine::LogCapture log;
    EXPECT_EQ(ResourceHandler::LoadPVPLevel(), nullptr);
    EXPECT_TRUE(log.Contains("carries no level"));
    // Registering the same path again replaces the earlier builder, so the next load finds a
    // level.
    PrefabLibrary::Register(ResourceHandler::PVP_LEVEL_PATH,
                            [](engine::GameObject& root) { root.AddComponent<Level>(); });
    Level* level = ResourceHandler::LoadPVPLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameObject()->GetName(), "PVP_LEVEL");
    EXPECT_NE(ResourceHandler::LoadPVPLevel(), level); // a new copy each time
    PrefabLibrary::Unregister(ResourceHandler::PVP_LEVEL_PATH);
}

TEST(Loaders, AnAuthoredLevelIsBakedAndLosesItsController) {
    leveltest::LevelWorld world;
    EXPECT_EQ(LevelController::LoadExistingLevel(), nullptr); // nothing authored in the scene
    // The controller keeps shared state outside the scene. It is cleared before the setup and
    // again at the end, because it would outlive this world.
    LevelController::ResetShared();
    LevelController::InitialSetup();
    engine::GameObject* root = LevelController::parentLevelObject();
    ASSERT_NE(root, nullptr);
    // Baking happens on the authored object itself: the level returned sits on the same root, and
    // no copy is made.
    Level* level = LevelController::LoadExistingLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameObject(), root);
    // The controller is gone as soon as the call returns, with no frame in between.
    EXPECT_EQ(root->GetComponent<LevelController>(), nullptr);
    LevelController::ResetShared();
}

// --- Tickets on spawnpoints -----------------------------------------------------------------------------------------

namespace {
// Takes a view from the pool and joins it to a controller. A view that comes back from the pool
// may already have one, hence get-or-add. Returns null when no view can be had, so the tests
// assert on the result first.
TicketSpawnpointController* TakeTicket() {
    TicketView* view = TicketView::GetTicketView();
    if (!view) {
        return nullptr;
    }
    auto* controller = view->GetGameObject()->GetOrAddComponent<TicketSpawnpointController>();
    controller->SetView(view);
    return controller;
}
} // namespace

TEST(Tickets, ParkedOnTheLastSpawnpointAndSpinning) {
    leveltest::LevelWorld world;
    engine::GameObject* first = engine::GameObject::Create("Spawnpoint 1");
    engine::GameObject* second = engine::GameObject::Create("Spawnpoint 2");
    second->GetTransform()->SetPosition({4.0f, 0.0f, 9.0f});
    // The scale of 2 checks how the ticket is attached: its local scale must still be 1 and follow
    // the spawnpoint. Keeping its world size on attaching would give 0.5.
    second->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    TicketSpawnpointController* ticket = TakeTicket();
    ASSERT_NE(ticket, nullptr);
    ticket->SetOnSpawnpoint(first->GetTransform());
    // The second call must move the ticket and not add another, which is why the first spawnpoint
    // is checked for children below.
    ticket->SetOnSpawnpoint(second->GetTransform());
    ticket->Show();
    EXPECT_EQ(ticket->GetTransform()->GetParent(), second->GetTransform());
    EXPECT_TRUE(Near(ticket->GetTransform()->GetPosition(), {4.0f, 0.0f, 9.0f}));
    EXPECT_TRUE(Near(ticket->GetTransform()->GetLocalScale(), Vector3::One()));
    EXPECT_EQ(first->GetTransform()->ChildCount(), 0);
    world.Step(30); // half a second at 90 degrees per second
    // The angle between two rotations says nothing about the axis. The next check adds it: forward
    // has not moved, so the ticket spins about its own z axis.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), ticket->GetTransform()->GetLocalRotation()), 45.0f, 1.0f);
    EXPECT_TRUE(Near(ticket->GetTransform()->Forward(), Vector3::Forward()));

    // Start and end poses at and beyond both ends of the transition.
    ticket->ticketStartPosition = {1, 2, 3};
    ticket->ticketEndPosition = {0, 0.18f, 0.35f};
    ticket->ticketStartScale = Vector3::One();
    engine::Transform* part = ticket->view->ticketObject->GetTransform();
    // Progress is clamped: -1 acts like 0 and gives the start pose, and 2 acts like 1 and gives
    // the end position at a scale of 0.08.
    ticket->SetToFrontTransition(-1.0f);
    EXPECT_TRUE(Near(part->GetLocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(part->GetLocalScale(), Vector3::One()));
    ticket->SetToFrontTransition(2.0f);
    EXPECT_TRUE(Near(part->GetLocalPosition(), {0, 0.18f, 0.35f}));
    EXPECT_TRUE(Near(part->GetLocalScale(), {0.08f, 0.08f, 0.08f}));
}

TEST(Tickets, CollectFliesIntoTheCameraThenReturnsToThePool) {
    leveltest::LevelWorld world;
    engine::GameObject* cameraObject = engine::GameObject::Create("UI Transition Camera");
    // The layer is set on the camera only. The view and its particles have to take it over when
    // the flight begins.
    cameraObject->SetLayer(5);
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, -5.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Starts switched off, so the checks show that the animation turns the camera on for the
    // flight and off again at the end.
    camera->SetEnabled(false);
    engine::GameObject* spawnpoint = engine::GameObject::Create("Spawnpoint 1");

    TicketSpawnpointController* ticket = TakeTicket();
    ASSERT_NE(ticket, nullptr);
    TicketView* view = ticket->view.Get();
    engine::Transform* part = view->ticketObject->GetTransform();
    // Recorded before anything moves, as the pose the ticket must return to in the pool.
    const Vector3 initialLocal = part->GetLocalPosition();
    ticket->SetOnSpawnpoint(spawnpoint->GetTransform());
    ticket->Show();
    world.Step(10);
    const Vector3 screen{100.0f, 50.0f, 0.0f};
    ticket->StartCollectAnimation(camera, screen);
    EXPECT_TRUE(camera->IsEnabled());
    // Only the ticket part is attached to the camera. The view stays where it is and gets the part
    // back on arrival.
    EXPECT_EQ(part->GetParent(), cameraObject->GetTransform());
    EXPECT_EQ(view->GetGameObject()->GetLayer(), 5);
    EXPECT_EQ(view->particles->GetLayer(), 5);
    // The flight ends 1.5 units along the ray through the given screen point.
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    world.Step(12); // 0.2 s: under way, not yet there
    // The wider tolerance makes this check stricter: halfway, the ticket must be more than 0.05
    // away from its goal.
    EXPECT_FALSE(Near(part->GetPosition(), ray.origin + ray.direction * 1.5f, 0.05f));
    // With 24 steps in all, 0.4 s have passed, by which time the flight and the clean-up after it
    // must be over.
    world.Step(12);
    // Arrived: the view is back in its pool, the ticket back under it at its first pose, the camera off.
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(part->GetParent(), view->GetTransform());
    EXPECT_TRUE(Near(part->GetLocalPosition(), initialLocal));
    EXPECT_FALSE(ticket->rotating);
    // The next user gets the same view again.
    EXPECT_EQ(TicketView::GetTicketView(), view);
    // Still a single view in the pool: taking one again reused it and built no second.
    EXPECT_EQ(TicketView::Pool()->pool.size(), 1u);
}

TEST(Tickets, TheFlightEndsOnTheCameraRay) {
    leveltest::LevelWorld world;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // Moved and tilted on purpose: a mix-up of camera space and world space would go unnoticed
    // with a camera at the origin.
    cameraObject->GetTransform()->SetPositionAndRotation({3.0f, 2.0f, 1.0f}, Quaternion::Euler(20.0f, 30.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    TicketSpawnpointController* ticket = TakeTicket();
    ASSERT_NE(ticket, nullptr);
    const Vector3 screen{40.0f, 30.0f, 0.0f};
    ticket->StartCollectAnimation(camera, screen);
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    // Jumps straight to the end of the transition, so the end point is tested apart from timing
    // and easing.
    ticket->SetToFrontTransition(1.0f);
    EXPECT_TRUE(Near(ticket->view->ticketObject->GetTransform()->GetPosition(), ray.origin + ray.direction * 1.5f));
}

// --- Look of a shipped level --------------------------------------------------------------------------------------

TEST(ShippedLook, TerrainTakesItsThemeFaceByFace) {
    leveltest::LevelWorld world;
    Level* level = ResourceHandler::LoadLevel(1, 1, "");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->levelTheme);
    // The terrain is checked only after the level has been initialised and stepped until loaded,
    // because its look is not complete before that.
    level->Init(Vector3::Zero(), Quaternion::Identity(), true);
    ASSERT_TRUE(world.StepUntilLoaded(*level));
    const MaterialsTerrain& set = level->levelTheme->terrainNormal;
    const auto terrains = level->GetGameObject()->GetComponentsInChildren<Terrain>(true);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(terrains.empty());
    for (Terrain* terrain : terrains) {
        ASSERT_NE(terrain->theRenderer, nullptr);
        const auto& materials = terrain->theRenderer->GetSharedMaterials();
        // The slot order is fixed: sides, top sides, top, bottom. The count is asserted first
        // because the next lines index all four.
        ASSERT_EQ(materials.size(), 4u) << terrain->GetGameObject()->GetName();
        EXPECT_EQ(materials[0], set.sides);
        EXPECT_EQ(materials[1], set.topSides);
        EXPECT_EQ(materials[2], set.top);
        EXPECT_EQ(materials[3], set.bottom);
        // Slot 2 lies on the upward faces and slot 3 on the downward ones, so the colours land where they belong.
        auto mesh = terrain->GetComponent<engine::MeshFilter>()->GetSharedMesh();
        // Each material slot colours the submesh with the same number, so the counts have to
        // match.
        ASSERT_EQ(mesh->SubMeshCount(), 4);
        // Adds up the normals at every triangle corner of a submesh, so a vertex used by three
        // triangles counts three times, and scales the sum to length 1. The result is the
        // submesh's overall facing.
        auto meanNormal = [&](int subMesh) {
            Vector3 sum;
            for (uint32_t i : mesh->GetTriangles(subMesh)) {
                sum = sum + mesh->GetNormals()[i];
            }
            return sum.Normalized();
        };
        // A y above 0.9 allows the mean to tilt up to about 26 degrees from straight up, so gently
        // sloped or rounded tops still pass while swapped slots fail.
        EXPECT_GT(meanNormal(2).y, 0.9f);
        EXPECT_LT(meanNormal(3).y, -0.9f);
    }
}
