// Finding objects and components: by name, path, tag and type, in depth-first sibling order, active only unless
// asked; sibling order; weak references; Singleton lookup.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Singleton.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using testing::ElementsAre;

namespace {

struct Marker : engine::Behaviour {
    explicit Marker(std::string id = {}) : id(std::move(id)) {}
    std::string id;
};
// Being a Marker as well, it has to turn up in queries for the base type: Left holds b and c and
// gives both for Marker, but c alone for SpecialMarker.
struct SpecialMarker : Marker {
    using Marker::Marker;
};
struct Other : engine::Behaviour {};

std::vector<std::string> Ids(const std::vector<Marker*>& markers) {
    std::vector<std::string> ids;
    for (const Marker* m : markers) {
        ids.push_back(m->id);
    }
    return ids;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) {
        names.push_back(o->GetName());
    }
    return names;
}

/// root(a) -> [left(b, c) -> [leaf(d)], hidden(e, inactive) -> [under(f)]], second root(g)
class SceneQueryTest : public testing::Test {
protected:
    // Creation order decides sibling order, so Left comes before Hidden, and an object created
    // without a parent transform becomes a root. The letters the tests expect follow from this
    // order.
    SceneQueryTest() {
        root = world.CreateObject("Root");
        left = world.CreateObject("Left", root->GetTransform());
        leaf = world.CreateObject("Leaf", left->GetTransform());
        hidden = world.CreateObject("Hidden", root->GetTransform());
        under = world.CreateObject("Under", hidden->GetTransform());
        second = world.CreateObject("Second");
        root->AddComponent<Marker>("a");
        left->AddComponent<Marker>("b");
        left->AddComponent<SpecialMarker>("c");
        leaf->AddComponent<Marker>("d");
        hidden->AddComponent<Marker>("e");
        under->AddComponent<Marker>("f");
        second->AddComponent<Marker>("g");
        // Under is never switched off itself; it drops out of active-only queries because an
        // ancestor is off.
        hidden->SetActive(false);
        left->SetTag("Player");
        second->SetTag("Player");
    }
    vexatest::HeadlessWorld world;
    GameObject *root, *left, *leaf, *hidden, *under, *second;
};

TEST_F(SceneQueryTest, ComponentsInChildrenComeDepthFirstInSiblingOrder) {
    // Hidden being off cuts its whole branch, so e and f are missing; g is missing in both lists
    // because Second is not below Root.
    EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>()), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>(true)), ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>()->id, "c");
    // The search includes the starting object, and that object being inactive is enough for null
    // although it carries e.
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true)->id, "e");
    EXPECT_EQ(leaf->GetComponentInParent<SpecialMarker>()->id, "c");
    EXPECT_EQ(under->GetComponentInParent<Marker>()->id, "a"); // skips the inactive ones on the way up
    EXPECT_EQ(under->GetComponentInParent<Marker>(true)->id, "f");
    EXPECT_THAT(Ids(left->GetComponents<Marker>()), ElementsAre("b", "c"));

    // The first call adds the component, the second must hand back the same one; the count below
    // would be 2 if it added again.
    Other* added = leaf->GetOrAddComponent<Other>();
    EXPECT_EQ(leaf->GetOrAddComponent<Other>(), added);
    EXPECT_EQ(leaf->GetComponents<Other>().size(), 1u);
    EXPECT_EQ(added->GetComponent<Marker>()->id, "d");
}

TEST_F(SceneQueryTest, SceneLookupsFindTheFirstActiveMatch) {
    engine::Scene& scene = world.GetScene();
    EXPECT_EQ(scene.Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Under"), nullptr); // inactive in hierarchy
    EXPECT_EQ(scene.Find("Root/Left/Leaf"), leaf);
    EXPECT_EQ(scene.Find("/Root/Left"), left);
    // An inactive object on the path makes the lookup fail, unlike Transform::Find at the end of
    // this test.
    EXPECT_EQ(scene.Find("Root/Hidden/Under"), nullptr);
    EXPECT_EQ(scene.Find("Nobody"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Player"), left);
    EXPECT_THAT(Names(scene.FindGameObjectsWithTag("Player")), ElementsAre("Left", "Second"));
    EXPECT_EQ(scene.FindObjectOfType<SpecialMarker>()->id, "c");
    // A scene-wide search goes on to the second root, hence g; with inactive ones included the
    // count is the seven markers a to g.
    EXPECT_THAT(Ids(scene.FindObjectsOfType<Marker>()), ElementsAre("a", "b", "c", "d", "g"));
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 7u);

    // Switching Left off also removes Leaf from the active set, so the next match for the tag is
    // Second and no active SpecialMarker remains.
    left->SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Player"), second);
    EXPECT_EQ(scene.FindObjectOfType<SpecialMarker>(), nullptr);
    EXPECT_EQ(root->GetTransform()->Find("Left/Leaf"), leaf->GetTransform()); // child lookup sees inactive ones
}

TEST_F(SceneQueryTest, SiblingOrderMovesAndParentingIsChecked) {
    Transform* r = root->GetTransform();
    GameObject* third = world.CreateObject("Third", r);
    third->GetTransform()->SetAsFirstSibling();
    EXPECT_THAT(Names(root->Children()), ElementsAre("Third", "Left", "Hidden"));
    third->GetTransform()->SetAsLastSibling();
    EXPECT_THAT(Names(root->Children()), ElementsAre("Left", "Hidden", "Third"));
    // Gives Left, Third, Hidden, which is why child 0 is Left further down.
    third->GetTransform()->SetSiblingIndex(1);
    EXPECT_EQ(third->GetTransform()->GetSiblingIndex(), 1);
    second->GetTransform()->SetAsFirstSibling();
    EXPECT_THAT(Names(world.GetScene().RootObjects()), ElementsAre("Second", "Root"));
    EXPECT_EQ(r->GetChild(0), left->GetTransform());
    // Three children have the indices 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(r->GetChild(3), std::logic_error);

    // Leaf is a descendant of Root by way of Left, so this would close a loop in the hierarchy.
    EXPECT_THROW(r->SetParent(leaf->GetTransform()), std::logic_error); // below itself
    EXPECT_THROW(r->SetParent(r), std::logic_error);
    // The values just outside 0 to 31 are refused; 31, the upper end, is then accepted.
    EXPECT_THROW(root->SetLayer(32), std::logic_error);
    EXPECT_THROW(root->SetLayer(-1), std::logic_error);
    root->SetLayer(31);
    EXPECT_EQ(root->GetLayer(), 31);
    EXPECT_TRUE(leaf->GetComponent<Marker>()->CompareTag(GameObject::UNTAGGED));
}

TEST_F(SceneQueryTest, RefsReadNullOnceDestroyedAndIdsAreNegativeAtRunTime) {
    Ref<Marker> marker(leaf->GetComponent<Marker>());
    // A ref converts to a ref of a base type, and the converted one must notice the destruction
    // too.
    Ref<engine::Component> base = marker;
    Ref<GameObject> object(leaf);
    EXPECT_LT(leaf->GetInstanceID(), 0);
    EXPECT_NE(leaf->GetInstanceID(), left->GetInstanceID());
    EXPECT_EQ(marker->id, "d");

    Object::DestroyImmediate(left); // takes leaf with it
    // The refs go null at once, before another frame has run.
    EXPECT_TRUE(marker == nullptr);
    EXPECT_TRUE(base == nullptr);
    EXPECT_FALSE(object);
    // Going through a dead ref throws instead of touching the old memory.
    EXPECT_THROW(marker->id.size(), std::logic_error);
    world.Step(1); // the memory is released at the end of the frame; the refs stay null
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_THAT(Names(root->Children()), ElementsAre("Hidden"));
}

struct Manager : engine::Behaviour {};

TEST_F(SceneQueryTest, SingletonFindsTheInstanceAndSearchesAgainAfterItIsDestroyed) {
    // Clears what an earlier lookup may have remembered, so the null below comes from a search
    // that found no Manager.
    engine::Singleton<Manager>::Forget();
    EXPECT_EQ(engine::Singleton<Manager>::Instance(), nullptr);
    GameObject* holder = world.CreateObject("Manager");
    Manager* first = holder->AddComponent<Manager>();
    EXPECT_EQ(engine::Singleton<Manager>::Instance(), first);
    Object::DestroyImmediate(holder);
    // The new one sits on another object, so an answer still tied to the destroyed first one would
    // fail the check.
    Manager* second = world.CreateObject("Manager2")->AddComponent<Manager>();
    EXPECT_EQ(engine::Singleton<Manager>::Instance(), second);
}

} // namespace

namespace {

// Look-ups by type remember per dynamic type whether it is the asked type: the answers must be those of a
// dynamic_cast whatever was asked before, for base classes, interfaces beside Component and unrelated types.
struct Shiny {
    virtual ~Shiny() = default;
    int shine = 7;
};
// Shiny is the second base, so its part has a different address from the Marker part; a lookup
// that handed out the component's address unchanged would be wrong for Shiny.
struct ShinyMarker : Marker, Shiny {
    using Marker::Marker;
};
// Two steps below Marker, so matching exact types or direct bases would miss it.
struct DeepMarker : SpecialMarker {
    using SpecialMarker::SpecialMarker;
};

// The yardstick: a plain walk in component order that returns the first component dynamic_cast
// accepts, or null.
template <typename T> T* ByCast(GameObject* object) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
        if (T* t = dynamic_cast<T*>(object->GetComponentAt(i))) {
            return t;
        }
    }
    return nullptr;
}

TEST(ComponentLookUp, AnswersAsACastDoesInAnyOrderOfQuestions) {
    vexatest::HeadlessWorld world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(world.CreateObject("O" + std::to_string(i)));
    }
    objects[0]->AddComponent<Other>();
    objects[0]->AddComponent<ShinyMarker>("shiny");
    objects[1]->AddComponent<DeepMarker>("deep");
    objects[2]->AddComponent<Other>();
    objects[3]->AddComponent<SpecialMarker>("special");
    objects[3]->AddComponent<ShinyMarker>("second shiny");
    // Questions in two orders: the first time each pair meets fills the table, the second reads it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 5; ++k) {
            // The second pass runs from object 4 down to 0, so the questions reach the types in a
            // different order.
            GameObject* o = objects[pass == 0 ? k : 4 - k];
            SCOPED_TRACE(o->GetName());
            EXPECT_EQ(o->GetComponent<Shiny>(), ByCast<Shiny>(o));
            EXPECT_EQ(o->GetComponent<Marker>(), ByCast<Marker>(o));
            EXPECT_EQ(o->GetComponent<SpecialMarker>(), ByCast<SpecialMarker>(o));
            EXPECT_EQ(o->GetComponent<DeepMarker>(), ByCast<DeepMarker>(o));
            EXPECT_EQ(o->GetComponent<ShinyMarker>(), ByCast<ShinyMarker>(o));
            EXPECT_EQ(o->GetComponent<Other>(), ByCast<Other>(o));
            EXPECT_EQ(o->GetComponent<Transform>(), o->GetTransform());
            EXPECT_EQ(o->GetComponent<engine::Component>(), o->GetTransform());
        }
    }
    EXPECT_EQ(objects[0]->GetComponent<Shiny>()->shine, 7) << "a cross-cast must land on the interface part";
    EXPECT_THAT(Ids(objects[3]->GetComponents<Marker>()), ElementsAre("special", "second shiny"));
    EXPECT_EQ(objects[4]->GetComponent<Marker>(), nullptr);
}

} // namespace
