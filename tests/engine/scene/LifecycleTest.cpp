// Lifecycle of components: the order of hooks within a frame, execution order, deferred and immediate
// destruction, activation through parents, and changes to the hook list while it is being walked.

#include "engine/runtime/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the recorders and the recording system, so their entries land in one sequence and the
// order between different objects can be checked.
std::vector<std::string> journal;

/// Writes "label:Hook" into the journal for every hook; optional actions run inside Update.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label, int order = 0) : label(std::move(label)), order(order) {}
    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Runs after the entry is written, so "Update" stands before whatever the action causes.
        // An action may set onUpdate to null from inside itself, but that destroys its captures,
        // so it has to be its last statement.
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { journal.push_back(label + ":" + hook); }
    std::string label;
    int order;
};

// Gives each test a headless world and an empty journal. A test usually sets up objects, drops the
// setup entries with Take(), runs a frame and compares what was written since.
class LifecycleTest : public testing::Test {
protected:
    // The journal outlives the fixture, so entries an earlier test did not take are dropped here.
    LifecycleTest() { journal.clear(); }
    /// Runs one frame of exactly one fixed step.
    void Frame() { world.Step(1); }
    // Swapping empties the journal as it is read, so each expectation covers just the hooks since
    // the previous call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }
    vexatest::HeadlessWorld world;
};

// Follows one component through its first frame, through the frame in which it asks for its own
// destruction, and through one more frame that must stay silent.
TEST_F(LifecycleTest, HooksRunInFrameOrderAndDestroyWaitsForTheEndOfTheFrame) {
    GameObject* go = world.CreateObject("A");
    auto* a = go->AddComponent<Recorder>("a");
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable")); // at once, before any frame

    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"));

    // The raw pointer cannot tell whether its object still exists; the Ref turns null when the
    // component is destroyed, and both ways of asking it are checked below.
    Ref<Recorder> ref(a);
    a->onUpdate = [go] { Object::Destroy(go); };
    Frame();
    // Still alive for the rest of the frame, gone at its end.
    EXPECT_THAT(Take(), ElementsAre("a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

// The components are created out of order on purpose. "late" comes first with order 5, and "tie1"
// sits on another object but is created before "tie2", so ties must follow creation across objects
// and not object by object.
TEST_F(LifecycleTest, ExecutionOrderIsAscendingWithTiesInCreationOrder) {
    GameObject* go = world.CreateObject("A");
    go->AddComponent<Recorder>("late", 5);
    go->AddComponent<Recorder>("first", -1);
    world.CreateObject("B")->AddComponent<Recorder>("tie1", 0);
    go->AddComponent<Recorder>("tie2", 0);
    Take();
    Frame();
    // One phase finishes for all four components before the next phase begins.
    EXPECT_THAT(Take(), ElementsAre("first:Start", "tie1:Start", "tie2:Start", "late:Start",     //
                                    "first:FixedUpdate", "tie1:FixedUpdate", "tie2:FixedUpdate", //
                                    "late:FixedUpdate", "first:Update", "tie1:Update", "tie2:Update", "late:Update",
                                    "first:LateUpdate", "tie1:LateUpdate", "tie2:LateUpdate", "late:LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    GameObject* go = world.CreateObject("A");
    auto* spawner = go->AddComponent<Recorder>("spawner");
    Frame();
    // Adds the child once and then clears itself, so the second frame below does not add another.
    spawner->onUpdate = [&] {
        go->AddComponent<Recorder>("child");
        spawner->onUpdate = nullptr;
    };
    Take();
    Frame();
    // Awake and OnEnable at once, no Update or LateUpdate in the frame it was added.
    EXPECT_THAT(Take(), ElementsAre("spawner:FixedUpdate", "spawner:Update", "child:Awake", "child:OnEnable",
                                    "spawner:LateUpdate"));
    Frame();
    // Start comes before its first fixed step.
    EXPECT_THAT(Take(), ElementsAre("child:Start", "spawner:FixedUpdate", "child:FixedUpdate", "spawner:Update",
                                    "child:Update", "spawner:LateUpdate", "child:LateUpdate"));
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstUpdateWhenNoFixedStepIsDue) {
    // The frame still asks for one fixed step, but with time standing still none is due. Start
    // therefore cannot depend on the fixed phase and has to come before Update.
    engine::Time::SetTimeScale(0.0f); // no fixed steps at all
    world.CreateObject("A")->AddComponent<Recorder>("a");
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Start", "a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledBehavioursDeferTheirHooks) {
    GameObject* go = world.CreateObject("A");
    go->SetActive(false);
    // Added to an inactive object, so not even Awake runs until the object is activated further
    // down.
    auto* a = go->AddComponent<Recorder>("a");
    Frame();
    EXPECT_THAT(Take(), IsEmpty());

    go->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable"));

    GameObject* other = world.CreateObject("B");
    auto* b = other->AddComponent<Recorder>("b");
    // Disabled before its first frame and never enabled again, so no entry of "b" may appear in
    // the frames below.
    b->SetEnabled(false);
    Take();
    auto* c = other->AddComponent<Recorder>("c");
    c->SetEnabled(false); // disabled between OnEnable and Start: Start waits
    EXPECT_THAT(Take(), ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"));
    c->SetEnabled(true);
    Frame();
    // OnEnable is written inside SetEnabled, before the frame begins, and the delayed Start
    // follows at the start of the frame. Within each phase "a" stays ahead because it was created
    // first.
    EXPECT_THAT(Take(), ElementsAre("c:OnEnable", "c:Start", "a:FixedUpdate", "c:FixedUpdate", "a:Update", "c:Update",
                                    "a:LateUpdate", "c:LateUpdate"));
    EXPECT_FALSE(b->IsActiveAndEnabled());
    EXPECT_TRUE(a->IsActiveAndEnabled());
}

// Four recorders cover a parent, a child, a grandchild and a child that is switched off itself.
// The last one must stay silent throughout, even while its parent is active.
TEST_F(LifecycleTest, DeactivatingAParentDisablesItsWholeSubtree) {
    GameObject* parent = world.CreateObject("Parent");
    GameObject* child = world.CreateObject("Child", parent->GetTransform());
    GameObject* grandchild = world.CreateObject("Grandchild", child->GetTransform());
    GameObject* offChild = world.CreateObject("OffChild", parent->GetTransform());
    offChild->SetActive(false);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    grandchild->AddComponent<Recorder>("g");
    offChild->AddComponent<Recorder>("off");
    Frame();
    Take();

    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "c:OnDisable", "g:OnDisable"));
    // Deactivating a parent leaves the child's own flag as it was. That flag is what lets the
    // grandchild come back, and offChild stay off, when the parent is activated again.
    EXPECT_TRUE(grandchild->ActiveSelf());
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    Frame();
    EXPECT_THAT(Take(), IsEmpty());

    parent->SetActive(true); // no second Awake or Start; the child that is off itself stays off
    EXPECT_THAT(Take(), ElementsAre("p:OnEnable", "c:OnEnable", "g:OnEnable"));
    EXPECT_FALSE(offChild->ActiveInHierarchy());
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:FixedUpdate", "c:FixedUpdate", "g:FixedUpdate", "p:Update", "c:Update",
                                    "g:Update", "p:LateUpdate", "c:LateUpdate", "g:LateUpdate"));

    // Moving under an inactive parent deactivates too.
    child->GetTransform()->SetParent(offChild->GetTransform());
    // offChild is still off itself, so the move takes the child and the grandchild out of the
    // active tree and their hooks run within the SetParent call.
    EXPECT_THAT(Take(), ElementsAre("c:OnDisable", "g:OnDisable"));
}

// Destroy is called between frames here. The objects still get one complete frame, including their
// first Start, and go at its end.
TEST_F(LifecycleTest, DestroyTakesChildrenAndSkipsOnDestroyOfObjectsNeverActive) {
    GameObject* parent = world.CreateObject("Parent");
    GameObject* child = world.CreateObject("Child", parent->GetTransform());
    GameObject* dormant = world.CreateObject("Dormant", parent->GetTransform());
    dormant->SetActive(false);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    dormant->AddComponent<Recorder>("d"); // never awoken
    Ref<GameObject> childRef(child);
    Take();

    Object::Destroy(parent);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(childRef);
    Frame();
    // Every OnDisable comes before the first OnDestroy, parent before child. "d" was never awoken
    // and so writes nothing, yet the object count below shows that its object is gone too.
    EXPECT_THAT(Take(), ElementsAre("p:Start", "c:Start", "p:FixedUpdate", "c:FixedUpdate", "p:Update", "c:Update",
                                    "p:LateUpdate", "c:LateUpdate", "p:OnDisable", "c:OnDisable", "p:OnDestroy",
                                    "c:OnDestroy"));
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(world.GetScene().ObjectCount(), 0);
    EXPECT_THAT(world.GetScene().RootObjects(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowAndIsSafeInsideTheDyingComponent) {
    GameObject* go = world.CreateObject("A");
    auto* a = go->AddComponent<Recorder>("a");
    auto* b = go->AddComponent<Recorder>("b");
    Frame();
    Take();

    Ref<Recorder> refA(a);
    // The component is destroyed while its own Update is still on the stack, and the walk over the
    // hook list has to go on to "b" afterwards.
    a->onUpdate = [a] { Object::DestroyImmediate(a); }; // destroys itself while its Update runs
    Frame();
    // "a" gets no LateUpdate in this frame, while "b" on the same object runs on undisturbed.
    EXPECT_THAT(Take(), ElementsAre("a:FixedUpdate", "b:FixedUpdate", "a:Update", "a:OnDisable", "a:OnDestroy",
                                    "b:Update", "b:LateUpdate"));
    EXPECT_TRUE(refA == nullptr);
    EXPECT_EQ(go->GetComponent<Recorder>(), b);

    Object::DestroyImmediate(go);
    EXPECT_THAT(Take(), ElementsAre("b:OnDisable", "b:OnDestroy"));
    // A Transform cannot be destroyed by itself; the attempt throws instead of leaving an object
    // without one.
    EXPECT_THROW(Object::Destroy(world.CreateObject("C")->GetTransform()), std::logic_error);
}

// The first component to update disables, destroys and enables others that come later in the same
// walk.
TEST_F(LifecycleTest, HookListChangesDuringAWalkTakeEffectSafely) {
    GameObject* go = world.CreateObject("A");
    auto* first = go->AddComponent<Recorder>("first", -1);
    auto* disabled = go->AddComponent<Recorder>("disabled");
    auto* killed = go->AddComponent<Recorder>("killed");
    // Order 1 puts it last, so its turn in Update is still to come when it is enabled again. It
    // must wait for LateUpdate all the same.
    auto* revived = go->AddComponent<Recorder>("revived", 1);
    Frame();
    // Disabled after a full frame, so it has already started and must not get a second Start when
    // it returns.
    revived->SetEnabled(false);
    Take();

    first->onUpdate = [=] {
        disabled->SetEnabled(false);
        Object::DestroyImmediate(killed);
        revived->SetEnabled(true);
        first->onUpdate = nullptr;
    };
    Frame();
    // Removed ones are skipped at once; the re-enabled one (already started) joins from the next phase.
    EXPECT_THAT(Take(), ElementsAre("first:FixedUpdate", "disabled:FixedUpdate", "killed:FixedUpdate", "first:Update",
                                    "disabled:OnDisable", "killed:OnDisable", "killed:OnDestroy", "revived:OnEnable",
                                    "first:LateUpdate", "revived:LateUpdate"));
    // The two left are "first" and "revived"; one of the others is disabled and one is destroyed.
    EXPECT_EQ(world.GetScene().RunningComponentCount(), 2);
}

// Writes to the same journal as the recorders, which makes the order between components and
// systems visible.
class RecordingSystem : public engine::FrameSystem {
public:
    void OnApplicationPause(bool paused) override { journal.push_back(paused ? "system:Pause" : "system:Resume"); }
    void OnApplicationFocus(bool focused) override { journal.push_back(focused ? "system:Focus" : "system:Blur"); }
    void OnQuit() override { journal.push_back("system:Quit"); }
};

TEST_F(LifecycleTest, ApplicationHooksReachLiveComponentsThenSystems) {
    RecordingSystem system;
    world.AddSystem(&system);
    // "a" is created first but has the higher order, so "b" must come first in each of the
    // application hooks.
    world.CreateObject("A")->AddComponent<Recorder>("a", 2);
    world.CreateObject("B")->AddComponent<Recorder>("b", 1);
    world.CreateObject("Off")->AddComponent<Recorder>("off")->SetEnabled(false);
    Take();

    engine::Application& app = world.GetApplication();
    app.SetPaused(true);
    app.SetPaused(true); // no change, no hooks
    app.SetPaused(false);
    app.SetFocused(false);
    app.Shutdown();
    // A second shutdown must not send Quit again; the expected list holds one entry for each
    // receiver.
    app.Shutdown();
    EXPECT_THAT(Take(), ElementsAre("b:Pause", "a:Pause", "system:Pause", "b:Resume", "a:Resume", "system:Resume",
                                    "b:Blur", "a:Blur", "system:Blur", "b:Quit", "a:Quit", "system:Quit"));
}

} // namespace
