// The level editor's commands without a window: items of every kind, duplicate, clone and delete with the identity
// rules, inspector edits with their refresh, re-anchoring, save and open of sources, the bake against the bake
// tool's own, and the play-test's round trip.

#include "devtools/editor/EditorInspector.h"
#include "devtools/editor/EditorPlayTest.h"
#include "devtools/editor/LevelEditor.h"

#include "geometry/LevelBaker.h"
#include "geometry/LevelController.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelStripItems.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "core/EconomySettings.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;
using Vexa::LevelEditor;
using Vexa::LevelItem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

/// Where two texts first differ, with some text of each around it ("" when they are equal); keeps failure logs
/// short for texts of several thousand lines.
std::string Difference(const std::string& a, const std::string& b) {
    if (a == b) {
        return "";
    }
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const size_t from = at > 200 ? at - 200 : 0;
    return "at offset " + std::to_string(at) + ":\n--- first\n" + a.substr(from, 400) + "\n--- second\n" +
           b.substr(from, 400);
}

/// Distance below which two authored positions count as the same, metres.
constexpr float NEAR = 1e-3f;

class LevelEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        editor = std::make_unique<LevelEditor>(project.Path().string());
    }
    void TearDown() override { editor.reset(); }

    /// A project folder holding one shipped source.
    void CopyShipped(const std::string& name) {
        fs::create_directories(project.Path() / "content" / "levels");
        fs::copy_file(Shipped(name), project.Path() / "content" / "levels" / (name + ".json"));
    }
    static fs::path Shipped(const std::string& name) {
        return fs::path(VEXA_SOURCE_DIR) / "content" / "levels" / (name + ".json");
    }
    LevelItem* Create(const std::string& type, LevelItem* parent = nullptr, int surface = 1) {
        const LevelEditor::ItemKind* kind = LevelEditor::FindKind(type);
        EXPECT_NE(kind, nullptr) << type;
        return kind ? editor->CreateItem(*kind, parent, surface) : nullptr;
    }
    static bool Lists(const LevelItem* parent, const LevelItem* child) {
        int count = 0;
        for (const auto& ref : parent->anchoredChildren) {
            count += ref.Get() == child ? 1 : 0;
        }
        return count == 1;
    }

    vexatest::PhysicsFixture world;
    vexatest::TempDir project;
    std::unique_ptr<LevelEditor> editor;
};

TEST_F(LevelEditorTest, EveryItemKindIsCreatedAsAnInitialisedItemWithItsOwnIdentity) {
    ASSERT_TRUE(editor->NewLevel("kinds"));
    const auto& kinds = LevelEditor::ItemKinds();
    for (const char* expected : {"Vexa.LevelTerrain", "Vexa.LevelPipe", "Vexa.LevelTerrainTemporaryLink",
                                 "Vexa.LevelSpawnpoint", "Vexa.LevelCollectable", "Vexa.LevelCameraPath"}) {
        EXPECT_NE(LevelEditor::FindKind(expected), nullptr) << expected;
    }
    for (const LevelEditor::ItemKind& kind : kinds) {
        LevelItem* item = editor->CreateItem(kind);
        ASSERT_NE(item, nullptr) << kind.label;
        EXPECT_TRUE(item->levelItemInitialized) << kind.label;
        // Made while editing: a run-time (negative) identity, taken as the item's own.
        EXPECT_LT(item->GetInstanceID(), 0) << kind.label;
        EXPECT_EQ(item->instanceId, item->GetInstanceID()) << kind.label;
        EXPECT_GE(item->GetSurfacesCount(), 1) << kind.label;
        EXPECT_EQ(item->GetTransform()->GetParent(), editor->Root()->GetTransform()) << kind.label;
        EXPECT_EQ(editor->Selected(), item);
    }
    EXPECT_EQ(editor->Items().size(), kinds.size());
}

TEST_F(LevelEditorTest, DuplicateCloneAndDeleteFollowTheIdentityRules) {
    ASSERT_TRUE(editor->NewLevel("identities"));
    LevelItem* ground = Create("Vexa.LevelTerrain");
    LevelItem* spawn = Create("Vexa.LevelSpawnpoint", ground, 2);
    ASSERT_TRUE(ground && spawn);
    ASSERT_TRUE(Lists(ground, spawn));

    // A duplicate of a child: same parent and offsets, listed once more, no children, one metre further.
    LevelItem* spawnCopy = editor->Duplicate(spawn);
    ASSERT_NE(spawnCopy, nullptr);
    EXPECT_NE(spawnCopy->instanceId, spawn->instanceId);
    EXPECT_EQ(spawnCopy->instanceId, spawnCopy->GetInstanceID());
    EXPECT_EQ(spawnCopy->anchorParent.Get(), ground);
    EXPECT_TRUE(Lists(ground, spawnCopy));
    EXPECT_TRUE(Lists(ground, spawn));
    EXPECT_LT(Vector3::Distance(spawnCopy->GetPosition(Vexa::EditSpace::World),
                                spawn->GetPosition(Vexa::EditSpace::World) + Vector3(1, 1, 1)),
              NEAR);

    // A duplicate of a parent takes none of its children.
    LevelItem* groundCopy = editor->Duplicate(ground);
    ASSERT_NE(groundCopy, nullptr);
    EXPECT_TRUE(groundCopy->anchoredChildren.empty());
    EXPECT_EQ(ground->anchoredChildren.size(), 2u);

    // A clone takes the branch: its copies hang on each other, marked cloned only until they wake.
    LevelItem* groundClone = editor->CloneWithChildren(ground);
    ASSERT_NE(groundClone, nullptr);
    ASSERT_EQ(groundClone->anchoredChildren.size(), 2u);
    for (const auto& ref : groundClone->anchoredChildren) {
        LevelItem* child = ref.Get();
        ASSERT_NE(child, nullptr);
        EXPECT_NE(child, spawn);
        EXPECT_NE(child, spawnCopy);
        EXPECT_EQ(child->anchorParent.Get(), groundClone);
        EXPECT_FALSE(child->cloned);
        EXPECT_EQ(child->instanceId, child->GetInstanceID());
    }
    EXPECT_FALSE(ground->cloned);
    EXPECT_EQ(ground->anchoredChildren.size(), 2u);
    EXPECT_LT(Vector3::Distance(groundClone->GetPosition(Vexa::EditSpace::World),
                                ground->GetPosition(Vexa::EditSpace::World) + Vector3(1, 1, 1)),
              NEAR);
    ASSERT_TRUE(editor->RefreshLevel()) << "the copies left the anchoring acyclic and consistent";

    // Deleting a child detaches it; deleting a parent leaves its children standing where they were.
    const size_t before = editor->Items().size();
    ASSERT_TRUE(editor->Delete(spawnCopy));
    EXPECT_EQ(ground->anchoredChildren.size(), 1u);
    const Vector3 spawnAt = spawn->GetPosition(Vexa::EditSpace::World);
    ASSERT_TRUE(editor->Delete(ground));
    EXPECT_EQ(editor->Items().size(), before - 2);
    EXPECT_EQ(spawn->anchorParent.Get(), nullptr);
    EXPECT_LT(Vector3::Distance(spawn->GetPosition(Vexa::EditSpace::World), spawnAt), NEAR);
    EXPECT_FALSE(editor->Delete(nullptr));
}

// The inspector shows a rotation's angles with three decimals in [0, 360): a zero turn that float arithmetic left
// a hair below a whole one reads 0, and angles near a whole turn but visibly short of it are kept.
TEST(InspectorAngles, AZeroTurnReadsZeroNot360) {
    const struct {
        engine::Quaternion rotation;
        engine::Vector3 shown;
    } cases[] = {
        {engine::Quaternion::Euler(-0.00001f, 0.0f, -0.00002f), {0.0f, 0.0f, 0.0f}},
        {engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * engine::Quaternion::Euler(0.0f, -90.0f, 0.0f),
         {0.0f, 0.0f, 0.0f}},
        {engine::Quaternion::Euler(0.0f, -0.01f, 0.0f), {0.0f, 359.99f, 0.0f}},
        {engine::Quaternion::Euler(10.0f, 200.0f, 30.0f), {10.0f, 200.0f, 30.0f}},
    };
    for (const auto& c : cases) {
        const engine::Vector3 shown = Vexa::InspectorEulerAngles(c.rotation);
        EXPECT_NEAR(shown.x, c.shown.x, 2e-3f);
        EXPECT_NEAR(shown.y, c.shown.y, 2e-3f);
        EXPECT_NEAR(shown.z, c.shown.z, 2e-3f);
        for (float a : {shown.x, shown.y, shown.z}) {
            char text[32];
            std::snprintf(text, sizeof(text), "%.3f", a);
            EXPECT_STRNE(text, "360.000");
        }
    }
}

TEST_F(LevelEditorTest, InspectorEditsChangeFieldsAndRefreshTheItemWithItsChildren) {
    ASSERT_TRUE(editor->NewLevel("inspector"));
    auto* ground = dynamic_cast<Vexa::LevelTerrain*>(Create("Vexa.LevelTerrain"));
    ASSERT_NE(ground, nullptr);
    LevelItem* cap = Create("Vexa.LevelTerrainEdge", ground, 1);
    ASSERT_NE(cap, nullptr);

    // Every stored field is listed, base fields first.
    const std::vector<Vexa::InspectorField> fields = Vexa::InspectorFields(*ground);
    ASSERT_EQ(fields.size(), engine::RecordOf<Vexa::LevelTerrain>().fields.size());
    EXPECT_EQ(fields.front().desc->name, "instanceId");

    const int verticesBefore = ground->meshStats.vertices;
    ASSERT_TRUE(Vexa::SetInspectorField(*ground, "meshLengthRezolution", "0.25"));
    EXPECT_FLOAT_EQ(ground->meshLengthRezolution, 0.25f);
    editor->FieldsChanged(*ground);
    EXPECT_GT(ground->meshStats.vertices, verticesBefore) << "the refresh regenerated the finer mesh";

    // A longer path moves the end surface, and the cap anchored there follows.
    const Vector3 capBefore = cap->GetPosition(Vexa::EditSpace::World);
    const float length = ground->backbone->zScale();
    ASSERT_TRUE(Vexa::SetInspectorField(*ground, "backbone", "{\"_zScale\":" + std::to_string(length * 2) + "}"));
    editor->FieldsChanged(*ground);
    const Vector3 end = ground->GetSurfacePoint(1, cap->anchorSurfacePoint, engine::Space::World).position;
    EXPECT_GT(Vector3::Distance(cap->GetPosition(Vexa::EditSpace::World), capBefore), 1.0f);
    EXPECT_LT(Vector3::Distance(cap->GetPosition(Vexa::EditSpace::World), end), NEAR);

    // A path of no length keeps the meshes and raises the warning the inspector shows.
    ASSERT_TRUE(Vexa::SetInspectorField(*ground, "backbone", "{\"_zScale\":0}"));
    editor->FieldsChanged(*ground);
    EXPECT_TRUE(ground->editorWarningInvalidBackbone);

    // What the field list refuses leaves the field as it was.
    EXPECT_FALSE(Vexa::SetInspectorField(*ground, "noSuchField", "1"));
    EXPECT_FALSE(Vexa::SetInspectorField(*ground, "meshLengthRezolution", "\"fine\""));
    EXPECT_FLOAT_EQ(ground->meshLengthRezolution, 0.25f);
}

TEST_F(LevelEditorTest, ReanchoringMovesTheItemOntoItsNewParentAndRefusesCycles) {
    ASSERT_TRUE(editor->NewLevel("anchoring"));
    LevelItem* first = Create("Vexa.LevelTerrain");
    LevelItem* second = Create("Vexa.LevelTerrain", first, 1);
    LevelItem* spawn = Create("Vexa.LevelSpawnpoint", first, 2);
    ASSERT_TRUE(first && second && spawn);

    ASSERT_TRUE(editor->Reanchor(spawn, second, 2, {0.5f, 0.25f}, false, false));
    EXPECT_FALSE(Lists(first, spawn));
    EXPECT_TRUE(Lists(second, spawn));
    const Vector3 anchor = second->GetSurfacePoint(2, {0.5f, 0.25f}, engine::Space::World).position;
    EXPECT_LT(Vector3::Distance(spawn->GetPosition(Vexa::EditSpace::World), anchor), NEAR);

    // Moving the root moves the whole chain.
    first->SetPosition(Vector3(3, 0, 0), Vexa::EditSpace::Parent);
    first->RefreshWithChildren();
    EXPECT_LT(Vector3::Distance(spawn->GetPosition(Vexa::EditSpace::World), anchor + Vector3(3, 0, 0)), NEAR);

    // With lockWorld the item keeps its place under a new parent.
    const Vector3 before = spawn->GetPosition(Vexa::EditSpace::World);
    ASSERT_TRUE(editor->Reanchor(spawn, first, 2, {0.5f, 0.5f}, true, false));
    EXPECT_LT(Vector3::Distance(spawn->GetPosition(Vexa::EditSpace::World), before), NEAR);

    EXPECT_FALSE(editor->Reanchor(first, second, 1, {0.5f, 0.5f}, false, false)) << "a cycle";
    EXPECT_FALSE(editor->Reanchor(first, first, 1, {0.5f, 0.5f}, false, false));
    EXPECT_FALSE(editor->Reanchor(spawn, second, 7, {0.5f, 0.5f}, false, false)) << "no surface 7";
    EXPECT_FALSE(editor->SetPivot(spawn, 3, {0.5f, 0.5f}, false, false));
    EXPECT_EQ(spawn->anchorParent.Get(), first);
}

TEST_F(LevelEditorTest, AHandleDragMovesTheItemByWhatThePointerMovedAtItsDepth) {
    constexpr int WIDTH = 1280;
    constexpr int HEIGHT = 720;
    engine::Display::SetSize(WIDTH, HEIGHT);
    ASSERT_TRUE(editor->NewLevel("drag"));
    LevelItem* item = Create("Vexa.LevelTerrain");
    ASSERT_NE(item, nullptr);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    const Vector3 target = item->GetPosition(Vexa::EditSpace::World);
    // The pointer's 80 px at the item's depth, in metres.
    const auto pointerMetres = [&](float pixels) {
        const float depth = camera->WorldToScreenPoint(target).z;
        return Vector3::Distance(camera->ScreenToWorldPoint(Vector3(640, 360, depth)),
                                 camera->ScreenToWorldPoint(Vector3(640 + pixels, 360, depth)));
    };
    const struct {
        const char* view;
        float pitch, yaw, distance; // of the camera looking at the item, degrees and metres
        int axis;                   // of the handle dragged
        float least, most;          // of the move, as shares of the pointer's 80 px at the item's depth
    } cases[] = {
        {"the x handle seen from behind", 0.0f, 0.0f, 40.0f, 0, 0.99f, 1.01f},
        {"the x handle from the editor's first view", 30.0f, 20.0f, 40.0f, 0, 0.5f, 1.0f},
        {"the y handle from nearer", 30.0f, 20.0f, 12.0f, 1, 0.5f, 1.0f},
        // Seen end-on the z handle is 3 px long on the screen: dividing the drag by that threw the item 50 m.
        {"the z handle seen end-on", 3.0f, 0.0f, 40.0f, 2, 0.0f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        const engine::Quaternion rotation = engine::Quaternion::Euler(c.pitch, c.yaw, 0.0f);
        eye->GetTransform()->SetPositionAndRotation(target - rotation * Vector3::Forward() * c.distance, rotation);
        item->SetPosition(Vector3(), Vexa::EditSpace::Parent);
        item->RefreshWithChildren();
        // The pointer goes 80 px along the handle's picture on the screen (straight up when it has none).
        const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
        const Vector3 from3 = camera->WorldToScreenPoint(target);
        const Vector3 end3 = camera->WorldToScreenPoint(target + units[c.axis] * 2.0f);
        Vector2 along(end3.x - from3.x, end3.y - from3.y);
        along = along.Magnitude() > 1.0f ? along / along.Magnitude() : Vector2(0.0f, 1.0f);
        const Vector2 from(from3.x, from3.y);
        float moved = 0.0f;
        for (int step = 1; step <= 8; ++step) { // a drag over eight frames, 10 px each
            moved += editor->DragAlongAxis(*item, c.axis, *camera, from + along * (10.0f * (step - 1)),
                                           from + along * (10.0f * step));
        }
        const float metres = pointerMetres(80.0f);
        EXPECT_GE(moved, c.least * metres - 1e-3f) << "moved " << moved << " m for " << metres << " m of pointer";
        EXPECT_LE(moved, c.most * metres + 1e-3f) << "moved " << moved << " m for " << metres << " m of pointer";
        const Vector3 now = item->GetPosition(Vexa::EditSpace::World);
        EXPECT_LT(Vector3::Distance(now, target + units[c.axis] * moved), NEAR) << "the item left its axis";
    }
    EXPECT_EQ(editor->DragAlongAxis(*item, 3, *camera, {0, 0}, {80, 0}), 0.0f) << "no fourth axis";
    engine::Object::DestroyImmediate(eye);
}

TEST_F(LevelEditorTest, SavingAndOpeningGiveTheSameSource) {
    // A shipped source written back opens again as it was written. (The first write differs from the shipped
    // file only by what the level refresh on opening brings up to date, such as the spawnpoints' numbers.)
    CopyShipped("001_v01");
    ASSERT_TRUE(editor->Open("001_v01"));
    ASSERT_TRUE(editor->Save());
    const std::string saved = ReadText(editor->SourcePath("001_v01"));
    ASSERT_TRUE(editor->Open("001_v01"));
    EXPECT_EQ(Difference(editor->SourceText(), saved), "");

    // A level made with the editor's commands reads back as it was written.
    ASSERT_TRUE(editor->NewLevel("made"));
    LevelItem* ground = Create("Vexa.LevelTerrain");
    Create("Vexa.LevelSpawnpoint", ground, 2);
    Create("Vexa.LevelCollectable", ground, 2);
    ASSERT_TRUE(editor->RefreshLevel()); // numbers the spawnpoint, as opening will
    ASSERT_TRUE(editor->Save());
    const std::string written = ReadText(editor->SourcePath("made"));
    ASSERT_FALSE(written.empty());
    ASSERT_TRUE(editor->Open("made"));
    EXPECT_EQ(editor->Items().size(), 3u);
    EXPECT_EQ(Difference(editor->SourceText(), written), "");

    // Names that are not plain and missing sources are refused; the open level stays.
    EXPECT_FALSE(editor->Open("../made"));
    EXPECT_FALSE(editor->Open("missing"));
    EXPECT_FALSE(editor->OpenText("{not json", "broken"));
    EXPECT_FALSE(editor->NewLevel("a/b"));
    EXPECT_EQ(editor->LevelName(), "made");
    EXPECT_EQ(editor->Items().size(), 3u);
}

TEST_F(LevelEditorTest, BakeGivesTheBakeToolsTemplateAndKeepsTheTreeOpen) {
    // The bake tool's path, in a scene with no other level: the source file straight into the baker.
    const Vexa::LevelBaker::Result fromTool = Vexa::LevelBaker::BakeSource(ReadText(Shipped("002_v01")), "002_v01");
    ASSERT_TRUE(fromTool.templateText.has_value());
    CopyShipped("002_v01");
    ASSERT_TRUE(editor->Open("002_v01"));
    const size_t items = editor->Items().size();
    const Vexa::LevelBaker::Result fromEditor = editor->Bake(true);
    ASSERT_TRUE(fromEditor.templateText.has_value()) << fromEditor.errors;
    EXPECT_EQ(fromEditor.errors, "");
    EXPECT_EQ(Difference(*fromEditor.templateText, *fromTool.templateText), "");
    EXPECT_EQ(Difference(ReadText(editor->TemplatePath("002_v01")), *fromTool.templateText), "");
    // The authoring tree is still open and is the shared root again.
    EXPECT_EQ(editor->Items().size(), items);
    EXPECT_TRUE(editor->Root()->ActiveSelf());
    EXPECT_EQ(Vexa::LevelController::parentLevelObject(), editor->Root());
}

TEST_F(LevelEditorTest, PlayTestRunsTheBakedLevelAndComesBackToEditing) {
    CopyShipped("001_v01");
    ASSERT_TRUE(editor->Open("001_v01"));
    const std::string source = editor->SourceText();
    ASSERT_TRUE(editor->StartPlayTest(1));
    ASSERT_TRUE(editor->IsPlayTesting());
    EXPECT_FALSE(editor->Root()->ActiveSelf());
    Vexa::Level* level = editor->PlayTest()->GetLevel();
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 30 && !editor->PlayTest()->BallStarted(); ++i) {
        world.Step();
    }
    EXPECT_TRUE(editor->PlayTest()->BallStarted());
    EXPECT_FALSE(Vexa::AuthoringHost::editing);
    // Set up as the game sets a level up: its coins are out and the world's light is on.
    EXPECT_FALSE(level->currentCollectables.empty());
    const std::shared_ptr<Vexa::Environment> firstWorld =
        Vexa::ResourceHandler::LoadEnvironment(Vexa::EconomySettings::environments.front());
    ASSERT_NE(firstWorld, nullptr);
    const engine::Color ambient = engine::RenderSettings::GetAmbientLight();
    EXPECT_NEAR(ambient.r, firstWorld->ambientColor.r, 1e-4f);
    EXPECT_NEAR(ambient.g, firstWorld->ambientColor.g, 1e-4f);
    EXPECT_NEAR(ambient.b, firstWorld->ambientColor.b, 1e-4f);

    editor->StopPlayTest();
    EXPECT_FALSE(editor->IsPlayTesting());
    EXPECT_TRUE(Vexa::AuthoringHost::editing);
    EXPECT_TRUE(editor->Root()->ActiveSelf());
    world.Step(2);
    EXPECT_EQ(Difference(editor->SourceText(), source), "") << "playing changed nothing authored";
}

} // namespace
