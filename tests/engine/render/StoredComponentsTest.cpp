// Render, physics and audio components through stored templates: a tree holding every kind round-trips through
// template JSON and two copies, shared assets stay shared, the stored form is deterministic, bad stored assets fail
// the copy with a log line, and a copied renderer draws.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedArrays.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Serial.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>

using namespace engine;

namespace {

// Creates the parent folders first, because an output stream makes no folders of its own. The
// stream is a temporary, so the file is flushed and closed by the end of its statement and a load
// right after the call finds the whole text. An existing file is replaced.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

/// An assets folder with a texture, a material using it and a physics material, set as the resources root.
class StoredAssets {
public:
    // Writes its files before it sets the resources root, so a load through Resources never meets
    // a half-filled folder. Paths inside the files are relative to that root and carry no
    // extension: "Textures/Checker" in the material stands for Textures/Checker.png.
    StoredAssets() {
        Texture2D checker(2, 2);
        checker.SetPixel32(0, 0, Color32(255, 0, 0, 255));
        // The material file test reads this blue pixel back through Resources, which shows that
        // the PNG was really decoded.
        checker.SetPixel32(1, 1, Color32(0, 0, 255, 255));
        std::filesystem::create_directories(dir / "Textures");
        checker.SavePNG((dir / "Textures/Checker.png").string());
        WriteFile(dir / "Materials/Checker.json",
                  R"({"shader":"Unlit/Texture","colors":{"_Color":{"r":0.5,"g":1,"b":1,"a":1}},)"
                  R"("textures":{"_MainTex":{"path":"Textures/Checker","scale":{"x":2,"y":2}}}})");
        WriteFile(dir / "PhysicsMaterials/Bouncy.json", R"({"dynamicFriction":0.1,"bounciness":0.9})");
        Resources::SetRoot(dir.Path());
    }
    // The body runs before the member dir is destroyed, so the root is reset while the folder
    // still exists. The root is global state; left set, it would carry over into later tests.
    ~StoredAssets() { Resources::SetRoot({}); }

    // Public so that a test can add files of its own under the root, as the broken material does.
    vexatest::TempDir dir;
};

/// Two sub-meshes over four vertices with every channel filled, values that decimal text would round.
std::shared_ptr<Mesh> TwoQuads() {
    auto mesh = std::make_shared<Mesh>("Quads");
    // The last vertex holds the hard values: a third has no finite decimal form, 1e-30f would turn
    // into zero in text with few decimals, and -0.0f compares equal to 0.0f, so losing its sign
    // shows only in the bits.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1.0f / 3.0f, 1e-30f, -0.0f}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0.6f, -0.8f}});
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 0}, {0.1f, 0.7f}});
    mesh->SetUVs(1, {{1, 1}, {1, 0}, {0, 1}, {0.2f, 0.3f}});
    mesh->SetColors32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {1, 2, 3, 4}});
    mesh->SetTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}, {0, 1, 0, 1}});
    mesh->SetTriangles({0, 1, 2}, 0);
    // Vertex 3 is used by this sub-mesh alone, so dropping the second index list would lose it.
    mesh->SetTriangles({2, 1, 3}, 1);
    // Four vertices would fit 16-bit indices, so this format cannot be worked out from the vertex
    // count and has to be stored as a setting.
    mesh->SetIndexFormat(IndexFormat::UInt32);
    return mesh;
}

/// One object of each stored component kind under a root.
GameObject* BuildTree(vexatest::HeadlessWorld& world, const std::shared_ptr<Mesh>& mesh) {
    // The name has to match the one Stored() sets, since the stored texts are compared byte for
    // byte. Before the call, the resources root must hold the StoredAssets files and
    // "PhysicsMaterials/StoredTest" must be registered, because both are looked up below.
    GameObject* root = world.CreateObject("Level");
    root->GetTransform()->SetPosition({1, 2, 3});
    const auto child = [&](const char* name) { return world.CreateObject(name, root->GetTransform()); };

    GameObject* terrain = child("Terrain");
    terrain->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = terrain->AddComponent<MeshRenderer>();
    // This material is made in code and has no file behind it, so its shader, colour, queue and
    // texture have to travel inside the template. The second slot of the renderer is loaded by
    // path and is stored as that path.
    auto own = Material::Create("Standard");
    own->SetName("Grass");
    own->SetColor(Color(0.25f, 0.5f, 0.75f, 1));
    own->SetFloat("_Glossiness", 0.3f);
    auto generated = std::make_shared<Texture2D>(1, 1);
    // Three different channel values, so swapped channels would show when the pixel is read back.
    generated->SetPixel32(0, 0, Color32(9, 99, 199, 255));
    own->SetMainTexture(generated);
    own->SetRenderQueue(2100);
    renderer->SetSharedMaterials({own, Resources::Load<Material>("Materials/Checker")});
    renderer->SetShadowCastingMode(ShadowCastingMode::Off);
    auto* meshCollider = terrain->AddComponent<MeshCollider>();
    // The same mesh object as the filter's. The round-trip test relies on this to check that it is
    // written once and is still shared in each copy.
    meshCollider->SetSharedMesh(mesh);
    // Takes the registered instance, not a new material, so the test can check that a copy
    // resolves to that same object.
    meshCollider->SetSharedMaterial(PhysicsMaterial::Find("PhysicsMaterials/StoredTest"));

    GameObject* ball = child("Ball");
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(0.3f);
    sphere->SetCenter({0, 0.1f, 0});
    sphere->SetSharedMaterial(Resources::Load<PhysicsMaterial>("PhysicsMaterials/Bouncy"));
    // Kept in a variable because the door's hinge connects to it further down; the ball therefore
    // has to be built before the door.
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(2.5f);
    body->SetDrag(0.2f);
    body->SetConstraints(RigidbodyConstraints::FreezeRotationX);

    GameObject* door = child("Door");
    door->AddComponent<BoxCollider>()->SetSize({2, 3, 0.2f});
    auto* capsule = door->AddComponent<CapsuleCollider>();
    capsule->SetDirection(CapsuleCollider::Z_AXIS);
    capsule->SetHeight(3);
    capsule->SetTrigger(true);
    door->AddComponent<Rigidbody>();
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 1, 0});
    // A reference from one child to a component of its sibling. In a copy it has to lead to the
    // copy's ball and not to this one.
    hinge->SetConnectedBody(body);
    hinge->SetLimits({-45, 90});
    hinge->SetUseLimits(true);
    hinge->SetMotor({30, 5, true});

    GameObject* view = child("View");
    auto* camera = view->AddComponent<Camera>();
    camera->SetFieldOfView(40);
    camera->SetCullingMask(0x5u);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    view->AddComponent<Skybox>()->SetMaterial(Material::Create("Skybox/Gradient"));
    view->AddComponent<AudioListener>();
    auto* light = view->AddComponent<Light>();
    light->SetIntensity(1.5f);
    light->SetShadows(LightShadows::Hard);

    GameObject* effects = child("Effects");
    auto* sprite = effects->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color(1, 0, 0, 0.5f));
    sprite->SetFlipX(true);
    auto* line = effects->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 1}});
    line->SetLoop(true);
    effects->AddComponent<TrailRenderer>()->SetTime(0.75f);
    auto* particles = effects->AddComponent<ParticleSystem>();
    particles->emissionRate = 42;
    particles->simulationSpace = ParticleSystemSimulationSpace::World;
    particles->Emit(3); // live particles are not stored

    // One clip object serves both states of the controller below, so it too is an asset with more
    // than one user.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Bob";
    clip->length = 2;
    clip->tracks.push_back({"", AnimatedProperty::LocalPositionY, AnimationCurve({{0, 0}, {1, 2, 0.5f, -0.5f}})});
    clip->events.push_back({0.5f, "Ping", "x"});
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"go", AnimatorParameterType::Trigger, 0});
    controller->states.push_back({"Idle", clip, 1});
    controller->states.push_back({"Run", clip, 2});
    controller->transitions.push_back({"Idle", "Run", {{"go", AnimatorCondition::Mode::Trigger, 0}}, false, 1});
    effects->AddComponent<Animator>()->SetController(controller);
    auto* speaker = effects->AddComponent<AudioSource>();
    // Four values over two channels make two samples per channel, which is the count the test
    // expects from Samples(). The last value is a third, so rounding in the stored form would
    // show.
    speaker->clip = AudioClip::Create("Blip", {0.0f, 0.5f, -0.25f, 1.0f / 3.0f}, 2, 22050);
    speaker->volume = 0.4f;
    speaker->loop = true;
    speaker->playOnAwake = false;
    speaker->rolloffMode = AudioRolloffMode::Linear;
    return root;
}

// Puts the captured log lines into one text, shown when an expectation about the log fails.
std::string Joined(const LogCapture& capture) {
    std::string text;
    for (const auto& line : capture.Lines()) {
        text += line.text + "\n";
    }
    return text;
}

// Fetches a component from a named child of the root. The result of Find is used unchecked, so the
// child must exist.
template <class T> T* In(GameObject& root, const char* child) {
    return root.GetTransform()->Find(child)->GetGameObject()->GetComponent<T>();
}

// Writes a copy in the same compact form as the original. The root is first given the name
// BuildTree uses, so that its name cannot make the texts differ; this changes the copy itself.
std::string Stored(GameObject& copy) {
    copy.SetName("Level");
    return Template::ToJson(copy, JsonStyle::Compact);
}

// Compares in two ways. The text of each copy must equal the original's text, which covers
// whatever the template stores, and the checks after it look at what text cannot show: which
// objects are shared, which body a reference leads to, and the exact bits of floats.
TEST(StoredComponentsTest, EveryKindRoundTripsThroughATemplateAndTwoCopies) {
    vexatest::HeadlessWorld world;
    StoredAssets assets;
    // Has to come before BuildTree, which finds this material by name.
    PhysicsMaterial::Register(
        PhysicsMaterial::Create("PhysicsMaterials/StoredTest", 0.3f, 0.4f, 0.1f, PhysicsMaterialCombine::Minimum));
    auto mesh = TwoQuads();
    GameObject* original = BuildTree(world, mesh);

    const std::string text = Template::ToJson(*original, JsonStyle::Compact);
    EXPECT_EQ(Template::ToJson(*original, JsonStyle::Compact), text)
        << "writing the same tree twice gives the same bytes";
    // Every component kind is stored, none left out as unregistered.
    for (const char* type : {"\"MeshFilter\"", "\"MeshRenderer\"", "\"MeshCollider\"", "\"SphereCollider\"",
                             "\"Rigidbody\"", "\"BoxCollider\"", "\"CapsuleCollider\"", "\"HingeJoint\"", "\"Camera\"",
                             "\"Skybox\"", "\"AudioListener\"", "\"Light\"", "\"SpriteRenderer\"", "\"LineRenderer\"",
                             "\"TrailRenderer\"", "\"ParticleSystem\"", "\"Animator\"", "\"AudioSource\""}) {
        // The names are searched with their quotes, so a longer type name that contains a shorter
        // one does not count as a match.
        EXPECT_NE(text.find(type), std::string::npos) << type;
    }
    // Assets from assets/ are stored by path; the mesh used twice is stored once.
    EXPECT_NE(text.find(R"({"$path":"Materials/Checker"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"$path":"PhysicsMaterials/Bouncy"})"), std::string::npos);
    // When the first and the last occurrence are at the same place, there is no second mesh in the
    // text, although the filter and the collider both refer to it.
    EXPECT_EQ(text.find("\"type\":\"Mesh\""), text.rfind("\"type\":\"Mesh\""));

    // Parsed once and copied twice, so the sharing of assets between copies of one template can be
    // checked after the loop.
    auto stored = Template::FromJson(text, "StoredTree");
    ASSERT_NE(stored, nullptr);
    GameObject* first = Instantiate(stored);
    GameObject* second = Instantiate(stored);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (GameObject* copy : {first, second}) {
        // Every stored field of every component came back: the copy stores exactly as the original did.
        EXPECT_EQ(Stored(*copy), text);

        auto copyMesh = In<MeshFilter>(*copy, "Terrain")->GetSharedMesh();
        ASSERT_NE(copyMesh, nullptr);
        EXPECT_EQ(In<MeshCollider>(*copy, "Terrain")->GetSharedMesh(), copyMesh) << "filter and collider share";
        EXPECT_EQ(copyMesh->GetIndexCount(1), 3);
        // The collider's indices must cover both sub-meshes, in the order the source mesh gives
        // them, and not just the first three.
        EXPECT_EQ(In<MeshCollider>(*copy, "Terrain")->GetIndices(), mesh->GetAllTriangles());
        // Floats come back bit for bit (a third, a denormal-scale value, negative zero).
        for (int i = 0; i < 4; ++i) {
            for (int c = 0; c < 3; ++c) {
                // Compares bit patterns because the == of floats would accept 0.0f in place of
                // -0.0f.
                EXPECT_EQ(std::bit_cast<uint32_t>(copyMesh->GetVertices()[i][c]),
                          std::bit_cast<uint32_t>(mesh->GetVertices()[i][c]));
            }
        }

        const auto& materials = In<MeshRenderer>(*copy, "Terrain")->GetSharedMaterials();
        // An assertion and not an expectation, since both slots are indexed below.
        ASSERT_EQ(materials.size(), 2u);
        EXPECT_EQ(materials[0]->GetShader()->GetName(), "Standard");
        EXPECT_EQ(materials[0]->GetRenderQueue(), 2100);
        EXPECT_EQ(materials[0]->GetColor(), Color(0.25f, 0.5f, 0.75f, 1));
        // The main texture comes back as a more general type; the cast gives access to the pixels
        // and also proves that a Texture2D was restored.
        auto texture = std::dynamic_pointer_cast<Texture2D>(materials[0]->GetMainTexture());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetPixel32(0, 0), Color32(9, 99, 199, 255));
        // Compares pointers: a material stored by path must come back as the very object Resources
        // hands out, not as an equal twin.
        EXPECT_EQ(materials[1], Resources::Load<Material>("Materials/Checker"));

        EXPECT_EQ(In<MeshCollider>(*copy, "Terrain")->GetSharedMaterial(),
                  PhysicsMaterial::Find("PhysicsMaterials/StoredTest"))
            << "a stored twin of a registered material reads as the registered one";
        EXPECT_EQ(In<SphereCollider>(*copy, "Ball")->GetSharedMaterial(),
                  Resources::Load<PhysicsMaterial>("PhysicsMaterials/Bouncy"));
        EXPECT_EQ(In<HingeJoint>(*copy, "Door")->GetConnectedBody(), In<Rigidbody>(*copy, "Ball"))
            << "the hinge holds the copy's own ball";
        EXPECT_FALSE(In<Animator>(*copy, "Effects")->CurrentStateName().empty());
        // The original emitted three particles before it was stored, and the copy starts with
        // none.
        EXPECT_EQ(In<ParticleSystem>(*copy, "Effects")->ParticleCount(), 0);
        auto clip = In<AudioSource>(*copy, "Effects")->clip;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Samples(), 2);
        EXPECT_EQ(clip->Data()[3], 1.0f / 3.0f);
    }
    // Copies of one template share its assets, as copies of a live tree share the original's.
    EXPECT_EQ(In<MeshFilter>(*first, "Terrain")->GetSharedMesh(), In<MeshFilter>(*second, "Terrain")->GetSharedMesh());
    EXPECT_EQ(In<Animator>(*first, "Effects")->GetController(), In<Animator>(*second, "Effects")->GetController());
    // Copies the live tree without going through text. Here the copy must hold the original mesh
    // object itself, while its hinge must still lead to its own ball.
    GameObject* live = Instantiate(*original);
    EXPECT_EQ(In<MeshFilter>(*live, "Terrain")->GetSharedMesh(), mesh);
    EXPECT_EQ(In<MeshCollider>(*live, "Terrain")->GetSharedMesh(), mesh);
    EXPECT_EQ(In<HingeJoint>(*live, "Door")->GetConnectedBody(), In<Rigidbody>(*live, "Ball"));
    EXPECT_EQ(Stored(*live), text);
    // The registry is shared by the whole process, so the material registered above must not stay
    // for later tests.
    PhysicsMaterial::ClearRegistry();
}

/// A one-triangle template with a MeshFilter, a MeshRenderer and a mesh collider, written as text.
std::string SmallTemplate() {
    // This world lives only as long as the function. The caller gets plain text and builds its
    // copies in a world of its own.
    vexatest::HeadlessWorld world;
    GameObject* root = world.CreateObject("Piece");
    auto mesh = std::make_shared<Mesh>("Tri");
    // Three vertices, so 2 is the highest valid index. Normals are not set, which leaves that
    // channel open for two of the bad cases to fill.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    root->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    root->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Unlit/Color"));
    root->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    return Template::ToJson(*root, JsonStyle::Compact);
}

// Changes the first occurrence only. If the fragment is not there, the assertion records a failure
// and leaves the helper with the text unchanged, which points to a case that no longer fits the
// stored format.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Each case spoils one fragment of a good template and expects the copy to come back null, with
// the specific reason and the general "Cannot copy" line in the log.
TEST(StoredComponentsTest, BadStoredAssetsFailTheCopyWithOneReason) {
    StoredAssets assets;
    const std::string good = SmallTemplate();
    // Packed with the engine's own function, so it matches the index list inside the template and
    // can be searched for and replaced.
    const std::string triangle = PackUInt32s(std::vector<uint32_t>{0, 1, 2});
    struct Case {
        const char* name;
        std::string from, to;
        const char* logged;
    };
    // The numbers follow from the one triangle over three vertices. Index 3 is one past the end,
    // two indices do not make a triangle, and the three floats 0, 0, 1 make a single normal where
    // three are needed, hence "1 values for 3 vertices".
    const Case cases[] = {
        {"index out of range", triangle, PackUInt32s(std::vector<uint32_t>{0, 1, 3}), "has the index 3"},
        {"index count", triangle, PackUInt32s(std::vector<uint32_t>{0, 1}), "not a multiple of 3"},
        {"channel length", R"("normals":"")", R"("normals":")" + PackFloats(std::vector<float>{0, 0, 1}) + "\"",
         "normals channel has 1 values for 3 vertices"},
        {"not packed", R"("normals":"")", R"("normals":"abc")", "normals channel is not packed"},
        {"unknown shader", R"("shader":"Unlit/Color")", R"("shader":"Unlit/Nothing")",
         "shader \"Unlit/Nothing\" does not exist"},
        {"missing material", R"("sharedMaterials":[{"$asset":1}])", R"("sharedMaterials":[{"$path":"Materials/Nope"}])",
         "'Materials/Nope' cannot be loaded"},
        {"missing texture", R"("textures":{})", R"("textures":{"_MainTex":{"path":"Textures/Nope"}})",
         "'Textures/Nope' of _MainTex cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the good text again each time, so a case carries its own defect and none
        // from the cases before it.
        std::string text = good;
        Replace(text, c.from, c.to);
        // A new world for each case, so the check for leftover root objects sees this copy alone.
        vexatest::HeadlessWorld world;
        auto stored = Template::FromJson(text, "Bad");
        ASSERT_NE(stored, nullptr) << "assets are checked when a copy reads them";
        // Starts after the parse, so the lines checked below were logged while copying.
        LogCapture capture;
        EXPECT_EQ(Instantiate(stored), nullptr);
        EXPECT_TRUE(capture.Contains(c.logged)) << Joined(capture);
        EXPECT_TRUE(capture.Contains("[Instantiate] Cannot copy the template 'Piece'")) << Joined(capture);
        EXPECT_TRUE(Scene::Current()->RootObjects().empty()) << "a failed copy leaves nothing behind";
    }
    vexatest::HeadlessWorld world;
    // The counter-check: the unchanged template copies well, so the nulls above come from the
    // replaced fragments and not from the template itself.
    EXPECT_NE(Instantiate(Template::FromJson(good, "Good")), nullptr);
}

// Loads one good material and one with an unknown shader by path. The bad one must give null and a
// log line that names its path.
TEST(StoredComponentsTest, MaterialFilesLoadThroughResourcesAndBadOnesLogTheirPath) {
    StoredAssets assets;
    WriteFile(assets.dir / "Materials/Broken.json", R"({"shader":"Nope/Nothing"})");
    auto checker = Resources::Load<Material>("Materials/Checker");
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->GetShader()->GetName(), "Unlit/Texture");
    EXPECT_EQ(checker->GetMainTextureScale(), Vector2(2, 2));
    // Pointer equality again: the texture a material refers to by path is the same object a direct
    // load returns.
    EXPECT_EQ(checker->GetMainTexture(), Resources::Load<Texture2D>("Textures/Checker"));
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Checker")->GetPixel32(1, 1), Color32(0, 0, 255, 255));
    LogCapture capture;
    EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr);
    EXPECT_TRUE(capture.Contains("[Material] 'Materials/Broken' is not a valid Material")) << Joined(capture);
}

class StoredDrawTest : public vexatest::RenderFixture {};

// Goes through the whole chain from stored text to pixels, so a mesh or material that reads back
// well but cannot be drawn would fail here.
TEST_F(StoredDrawTest, ACopiedRendererDrawsItsStoredMeshAndMaterial) {
    GameObject* original = world->CreateObject("Quad");
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // Two triangles that share the diagonal from vertex 0 to vertex 2 and run the same way round,
    // so both face the same side.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    original->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto material = Material::Create("Unlit/Color");
    material->SetColor(Color(0, 1, 0, 1));
    original->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto stored = Template::FromJson(Template::ToJson(*original, JsonStyle::Compact), "Quad");
    // Removed at once and before the frame is drawn, so a green pixel can come from the copy
    // alone.
    Object::DestroyImmediate(original);

    GameObject* view = world->CreateObject("Camera");
    // Three units in front of the quad, which reaches one unit from the centre to each side. It
    // covers the middle of the picture but not the corner, so the centre must be green and pixel
    // (2, 2) must show the black background.
    view->GetTransform()->SetPosition({0, 0, -3});
    auto* camera = view->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    ASSERT_NE(Instantiate(stored), nullptr);
    auto image = RenderOnce();
    EXPECT_EQ(image->GetPixel32(WIDTH / 2, HEIGHT / 2), Color32(0, 255, 0, 255));
    EXPECT_EQ(image->GetPixel32(2, 2), Color32(0, 0, 0, 255));
}

} // namespace
