// Templates: capture, stored form, instantiate with references remapped, live copies, bad templates.

#include "tests/engine/assets/AssetsTestComponents.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace assetstest;
using engine::GameObject;
using engine::Instantiate;
using engine::Template;
using engine::Vector3;

// Follows an object tree to its copies by three routes: captured as a template, written as JSON
// and read back, or copied straight from the live object. MakeRig supplies the tree, and
// FollowerOf finds the matching component in the source and in a copy so that their pointers can
// be compared. The routes differ for references that leave the tree: a template drops them, a live
// copy keeps them. All objects live in the fixture's scene, whose object count shows whether a
// refused template left something behind.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestComponents(); }

    // "Rig" with two children A and B, each with a Follower; A points at B, at B's follower, at B's transform,
    // at itself through its route, and at an object outside the tree. The root carries a shared mesh.
    GameObject* MakeRig() {
        // Kept in a member so that a test can check that a live copy still points at this very
        // object.
        outsideObject = GameObject::Create("Outside");
        GameObject* rig = GameObject::Create("Rig");
        rig->GetTransform()->SetLocalPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 90, 0));
        rig->GetTransform()->SetLocalScale({2, 2, 2});
        auto* holder = rig->AddComponent<MeshHolder>();
        // One triangle, held by a shared pointer: the tests compare the pointer, not the contents,
        // to see whether the mesh was shared.
        holder->mesh = std::make_shared<TestMesh>(TestMesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}});
        GameObject* a = GameObject::Create("A", rig->GetTransform());
        GameObject* b = GameObject::Create("B", rig->GetTransform());
        b->SetTag("Finish");
        b->SetLayer(9);
        b->GetTransform()->SetLocalPosition({0, 0, 5});
        auto* fa = a->AddComponent<Follower>();
        auto* fb = b->AddComponent<Follower>();
        fa->target = b;
        fa->partner = fb;
        fa->anchor = b->GetTransform();
        fa->outside = outsideObject;
        // The first entry points back at A itself, the second out of the tree, so one list needs
        // both treatments when it is copied.
        fa->route = {{a, 0.5f}, {outsideObject, 1.0f}};
        fa->speed = 7;
        // A and B now refer to each other, so copying cannot depend on one of them being finished
        // before the other is made.
        fb->partner = fa;
        // The enabled state is not in Follower's field list, so a copy must carry it over
        // separately.
        fb->SetEnabled(false);
        return rig;
    }

    // For trees made by MakeRig and their copies: child must name a child that exists and has a
    // Follower, since neither lookup is checked for null.
    static Follower* FollowerOf(GameObject* root, const char* child) {
        return root->GetTransform()->Find(child)->GetGameObject()->GetComponent<Follower>();
    }

    engine::Scene scene;
    GameObject* outsideObject = nullptr;
};

TEST_F(TemplateTest, TwoCopiesReferToThemselvesAndAreIndependent) {
    GameObject* rig = MakeRig();
    std::shared_ptr<Template> stored = Template::Capture(*rig);
    ASSERT_TRUE(stored);

    // Two copies of one template, because a single copy could not show whether its objects are
    // wrongly shared with the next one.
    GameObject* first = Instantiate(stored);
    GameObject* second = Instantiate(stored);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetName(), "Rig(Clone)");
    for (GameObject* copy : {first, second}) {
        Follower* a = FollowerOf(copy, "A");
        Follower* b = FollowerOf(copy, "B");
        // Comparing with the copy's own B, and not by name, tells a remapped reference from one
        // that still points at the rig.
        EXPECT_EQ(a->target.Get(), b->GetGameObject());
        EXPECT_EQ(a->partner.Get(), b);
        EXPECT_EQ(b->partner.Get(), a);
        EXPECT_EQ(a->anchor, b->GetTransform());
        ASSERT_EQ(a->route.size(), 2u);
        EXPECT_EQ(a->route[0].target.Get(), a->GetGameObject());
        EXPECT_EQ(a->route[0].wait, 0.5f);
        // A stored template has nothing outside itself to point at.
        EXPECT_EQ(a->outside, nullptr);
        EXPECT_EQ(a->route[1].target, nullptr);
        EXPECT_EQ(a->speed, 7);
        EXPECT_EQ(a->speedAtAwake, 7); // fields were in place before Awake
        EXPECT_FALSE(b->IsEnabled());
        EXPECT_EQ(b->GetGameObject()->GetTag(), "Finish");
        EXPECT_EQ(b->GetGameObject()->GetLayer(), 9);
        // Copies of a stored template have positive ids, unlike the copy of a live object in a
        // later test, whose id is negative.
        EXPECT_GT(copy->GetInstanceID(), 0);
        EXPECT_GT(a->GetInstanceID(), 0);
        // The copy has no parent, so its stored local pose is also its world pose.
        EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(1, 2, 3));
        EXPECT_EQ(copy->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));
    }
    // A write to one copy must not reach the other: the second still has 7.
    FollowerOf(first, "A")->speed = 1;
    EXPECT_EQ(FollowerOf(second, "A")->speed, 7);
    EXPECT_NE(FollowerOf(first, "A")->target.Get(), FollowerOf(second, "A")->target.Get());
    // The mesh is stored once with the template and shared by its copies.
    auto firstMesh = first->GetComponent<MeshHolder>()->mesh;
    ASSERT_TRUE(firstMesh);
    EXPECT_EQ(firstMesh->indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(firstMesh, second->GetComponent<MeshHolder>()->mesh);
}

TEST_F(TemplateTest, StoredFormReadsBackAndWritesTheSameBytes) {
    GameObject* rig = MakeRig();
    const std::string text = Template::ToJson(*rig, engine::JsonStyle::Compact);
    std::shared_ptr<Template> loaded = Template::FromJson(text, "rig");
    ASSERT_TRUE(loaded);
    GameObject* copy = Instantiate(*loaded);
    ASSERT_TRUE(copy);
    // Instantiate added "(Clone)" to the name, which would make the two texts differ.
    copy->SetName("Rig");
    // A copy of the stored form stores as the same text, outside references aside (they were already none).
    FollowerOf(rig, "A")->outside = nullptr;
    FollowerOf(rig, "A")->route[1].target = nullptr;
    EXPECT_EQ(Template::ToJson(*copy, engine::JsonStyle::Compact), Template::ToJson(*rig, engine::JsonStyle::Compact));
}

TEST_F(TemplateTest, ACaptureHoldsTheDocumentItsStoredFormReadsAs) {
    GameObject* rig = MakeRig();
    // 0.1 has no exact binary form, so a capture that kept the value with other digits than the
    // stored text does would print differently below.
    FollowerOf(rig, "A")->speed = 0.1f;
    const std::shared_ptr<Template> captured = Template::Capture(*rig);
    const std::shared_ptr<Template> read =
        Template::FromJson(Template::ToJson(*rig, engine::JsonStyle::Compact), "rig");
    ASSERT_TRUE(captured && read);
    EXPECT_EQ(captured->ToJson(), read->ToJson()); // the same document: 1 and 1.0, too, print apart
    EXPECT_EQ(captured->GetName(), "Rig");
}

TEST_F(TemplateTest, UnderAParentTheTemplatePoseIsLocal) {
    std::shared_ptr<Template> stored = Template::Capture(*MakeRig());
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* copy = Instantiate(stored, parent->GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetParent(), parent);
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
    // The parent is neither turned nor scaled, so the positions just add up: 10 + 1 = 11 on x,
    // with y and z unchanged.
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(11, 2, 3));
}

TEST_F(TemplateTest, ARootStoredInactiveStaysInactiveAndUnawoken) {
    GameObject* rig = MakeRig();
    // Only the root is switched off; A stays active in itself, but has an inactive parent, and
    // that is enough to hold back its hooks.
    rig->SetActive(false);
    GameObject* copy = Instantiate(Template::Capture(*rig));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    Follower* a = FollowerOf(copy, "A");
    // The rig's own A had already been awake with a speed of 1; -1 shows that this record did not
    // travel with the copy and that Awake has not run on it.
    EXPECT_EQ(a->speedAtAwake, -1);
    EXPECT_EQ(a->enables, 0);
    copy->SetActive(true);
    // Awake was only put off: it runs at the first activation and finds the stored 7 in place,
    // followed by a single OnEnable.
    EXPECT_EQ(a->speedAtAwake, 7);
    EXPECT_EQ(a->enables, 1);
}

TEST_F(TemplateTest, LiveCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* rig = MakeRig();
    GameObject* copy = Instantiate(*rig);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "Rig(Clone)");
    Follower* a = FollowerOf(copy, "A");
    EXPECT_EQ(a->target.Get(), FollowerOf(copy, "B")->GetGameObject());
    EXPECT_EQ(a->anchor, FollowerOf(copy, "B")->GetTransform());
    EXPECT_EQ(a->route[0].target.Get(), a->GetGameObject());
    EXPECT_EQ(a->outside.Get(), outsideObject);
    EXPECT_EQ(a->route[1].target.Get(), outsideObject);
    EXPECT_EQ(a->speedAtAwake, 7);
    EXPECT_LT(copy->GetInstanceID(), 0); // made at run time
    // The copy shares the mesh with the live original too, not just with other copies.
    EXPECT_EQ(copy->GetComponent<MeshHolder>()->mesh, rig->GetComponent<MeshHolder>()->mesh);
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(1, 2, 3));

    // Copying one component copies its object alone: B is outside that copy, A itself is inside.
    Follower* original = FollowerOf(rig, "A");
    // Returns the matching component on the new object, not the object itself.
    Follower* single = Instantiate(*original);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->GetGameObject()->GetName(), "A(Clone)");
    // The original sits under the rig, but the copy is not placed beside it: without a parent
    // argument it becomes a root.
    EXPECT_EQ(single->GetGameObject()->GetParent(), nullptr);
    EXPECT_EQ(single->target.Get(), original->target.Get());
    EXPECT_EQ(single->partner.Get(), FollowerOf(rig, "B"));
    EXPECT_EQ(single->route[0].target.Get(), single->GetGameObject());
}

TEST_F(TemplateTest, UnregisteredComponentsAreLeftOutWithALogLine) {
    GameObject* rig = MakeRig();
    rig->AddComponent<Unlisted>();
    // Marker has no field list but is registered, so it is copied; registration decides, not the
    // presence of fields.
    rig->AddComponent<Marker>();
    engine::LogCapture log;
    GameObject* copy = Instantiate(*rig);
    EXPECT_TRUE(log.Contains("Unlisted is not registered"));
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
}

// Every file under data/bad_templates is a template a loader may meet: each is refused at load or at copy with
// one log line, and nothing is left in the scene.
TEST_F(TemplateTest, BadTemplatesFailCleanly) {
    const std::filesystem::path folder = std::filesystem::path(VEXA_ASSETS_TEST_DATA) / "bad_templates";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        const int objectsBefore = scene.ObjectCount();
        engine::LogCapture log;
        // The file name is passed as the template's name, so a log line can say which file was
        // refused.
        std::shared_ptr<Template> loaded = Template::FromJson(text, entry.path().filename().string());
        // Some faults may show only at the copy, so a template that loads is tried there too. One
        // that fails to load is not copied, which keeps the count at one line for either stage.
        GameObject* copy = loaded ? Instantiate(*loaded) : nullptr;
        EXPECT_EQ(copy, nullptr) << entry.path().filename();
        EXPECT_EQ(log.Lines().size(), 1u) << entry.path().filename();
        EXPECT_TRUE(log.Contains("[Template] Cannot load") || log.Contains("[Instantiate] Cannot copy"))
            << entry.path().filename();
        // A copy refused part of the way through must take back the objects it had already made.
        EXPECT_EQ(scene.ObjectCount(), objectsBefore) << entry.path().filename();
        ++files;
    }
    // Without a lower bound, an empty folder would let the loop check nothing and the test pass.
    EXPECT_GE(files, 6);
}

TEST_F(TemplateTest, ANumberThatIsNotFiniteRefusesTheTemplateAtLoadNamingItsPath) {
    struct Case {
        const char* components; // the components of the root's one child
        const char* logged;
    };
    // JSON has no literal for infinity, so the bad values stand as null or as a string. Indexes in
    // the logged path count from 0: in the second row the Follower is the second component and its
    // second waypoint is bad, giving components[1] and route[1], while the sound wait of 1 before
    // it passes.
    const Case cases[] = {
        {R"([{"type":"Follower","fields":{"speed":null}}])", "root.children[0].components[0].fields.speed: expected a "
                                                             "finite number, found null"},
        {R"([{"type":"Marker"},{"type":"Follower","fields":{"route":[{"wait":1},{"wait":"Infinity"}]}}])",
         "root.children[0].components[1].fields.route[1].wait: expected a finite number, found \"Infinity\""},
        {R"([{"type":"MeshHolder","fields":{"mesh":{"vertices":[{"x":1,"y":null,"z":0}]}}}])",
         "root.children[0].components[0].fields.mesh.vertices[0].y: expected a finite number"},
    };
    for (const Case& c : cases) {
        // The components go under a child of the root, which is why each logged path starts with
        // root.children[0].
        const std::string text =
            std::string(R"({"template":1,"root":{"name":"R","children":[{"name":"C","components":)") + c.components +
            "}]}}";
        engine::LogCapture log;
        EXPECT_EQ(Template::FromJson(text, "Levels/x.json"), nullptr) << c.components;
        EXPECT_EQ(log.Lines().size(), 1u) << c.components;
        EXPECT_TRUE(log.Contains(std::string("[Template] Cannot load 'Levels/x.json': ") + c.logged))
            << (log.Lines().empty() ? std::string() : log.Lines().back().text);
    }
}

TEST_F(TemplateTest, UnknownComponentIsNamedInTheLogLine) {
    engine::LogCapture log;
    // Here the type is only a name in the text, and an unknown one refuses the whole template at
    // load. A live copy instead drops an unregistered component and goes on.
    EXPECT_FALSE(Template::FromJson(R"({"template":1,"root":{"name":"X","components":[{"type":"Rocket"}]}})", "x"));
    EXPECT_TRUE(log.Contains("root.components[0]: names the unknown component type 'Rocket'"));
}

} // namespace
