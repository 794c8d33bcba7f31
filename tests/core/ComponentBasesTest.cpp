/*
 * Checks how shared components are found, replaced and lost: singletons and the localization table
 * keep their first instance and log later ones, a cached transform recovers after its target is
 * destroyed, and static events reach only current listeners. Tests that need a scene build their
 * own headless world. Event listeners and resource templates are registered outside that world, so
 * the tests that add them also remove them.
 */
#include "core/CustomBehaviour.h"
#include "core/EventManager.h"
#include "core/Localization.h"
#include "core/Singleton.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

// An empty subclass is enough: the template argument gives it an instance lookup separate from
// that of other singleton types.
class Manager : public Singleton<Manager> {};

TEST(SingletonTest, FoundInTheSceneNeverCreatedAndFoundAgainAfterDestruction) {
    vexatest::HeadlessWorld world;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(world.GetScene().ObjectCount(), 0) << "reading Instance must not create an object";

    Manager* first = world.CreateObject("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);

    // Destruction is immediate, so the very next read must give null and not the old pointer. The
    // second object then shows that the lookup works again after a loss.
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* second = world.CreateObject("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), second);
}

TEST(SingletonTest, SecondInstanceLogsAndKeepsTheFirst) {
    vexatest::HeadlessWorld world;
    // Capturing starts before either component is added, so the duplicate message is counted. That
    // message names the game object, Other, and not the component type.
    engine::LogCapture log;
    Manager* first = world.CreateObject("First")->AddComponent<Manager>();
    // Created before the first in scene order: a plain scene search would find it.
    engine::GameObject* other = world.CreateObject("Other");
    other->GetTransform()->SetAsFirstSibling();
    other->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(log.Count("Duplicate Other"), 1);
}

TEST(CustomBehaviourTest, CachedTransformFollowsAReplacementAndIsFoundAgain) {
    vexatest::HeadlessWorld world;
    auto* item = world.CreateObject("Item")->AddComponent<CustomBehaviour>();
    EXPECT_EQ(item->transform(), item->GetTransform());
    engine::GameObject* elsewhere = world.CreateObject("Elsewhere");
    // The override points at another object's transform, so a result taken from the item itself
    // would be noticed. Destroying that object then forces the fallback to the item's own
    // transform.
    item->SetTransform(elsewhere->GetTransform());
    EXPECT_EQ(item->transform(), elsewhere->GetTransform());
    engine::Object::DestroyImmediate(elsewhere);
    EXPECT_EQ(item->transform(), item->GetTransform()) << "a destroyed cached transform is looked up again";
}

TEST(EventManagerTest, FiresToListenersAndIsQuietWithoutThem) {
    // Nothing is asserted here: firing with no listeners only has to return normally. These calls
    // also come before the subscriptions, so the later count of 1 shows that past events are not
    // replayed.
    EventManager::FireTest("a", "b");
    EventManager::FireWorldUpdated();
    std::string seen;
    int worldUpdates = 0;
    auto testToken =
        EventManager::OnTest.Add([&](const std::string& one, const std::string& two) { seen = one + "/" + two; });
    auto worldToken = EventManager::OnWorldUpdated.Add([&] { ++worldUpdates; });
    EventManager::FireTest("left", "right");
    EventManager::FireWorldUpdated();
    // The listeners capture locals by reference, so they have to be removed before the test
    // returns; a later fire would otherwise write to dead variables.
    EventManager::OnTest.Remove(testToken);
    EventManager::OnWorldUpdated.Remove(worldToken);
    EXPECT_EQ(seen, "left/right");
    EXPECT_EQ(worldUpdates, 1);
}

TEST(LocalizationTest, TemplateTextsWinAndExtraCopiesLogDuplicateAndKeepTheFirst) {
    vexatest::HeadlessWorld world;
    // The template changes one text and its root name. The loaded object must still be called
    // Localization, not LocalizationTemplate.
    engine::Resources::RegisterTemplate(Localization::TEMPLATE_PATH, [](engine::GameObject& root) {
        root.SetName("LocalizationTemplate");
        root.AddComponent<Localization>()->txtGo = "LOS!";
    });
    engine::LogCapture log;
    Localization* first = Localization::Load();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "Localization");
    EXPECT_EQ(Localization::instance(), first);
    EXPECT_EQ(first->txtGo, "LOS!");
    EXPECT_EQ(first->txtCheckpoint, "CHECKPOINT") << "fields the template leaves alone keep their defaults";
    EXPECT_EQ(first->txtSuperBonus, "SUPER\n    BONUS");

    // The text is changed by hand so that the kept table differs from a fresh copy, which would
    // say LOS! again.
    first->txtGo = "first";
    Localization::Load();
    Localization::Load();
    EXPECT_EQ(log.Count("Duplicate Localization"), 2);
    EXPECT_EQ(Localization::instance(), first);
    EXPECT_EQ(Localization::instance()->txtGo, "first");
    // The template has to go before the last Load, or that call would bring back LOS! in place of
    // the default GO!.
    engine::Resources::UnregisterTemplate(Localization::TEMPLATE_PATH);

    // Without a template the table carries the English defaults.
    engine::Object::DestroyImmediate(first->GetGameObject());
    // Extra copies from the two repeated loads may still be in the scene. They are cleared so that
    // the next Load creates the only table and instance() cannot settle on a leftover.
    for (Localization* extra : world.GetScene().FindObjectsOfType<Localization>()) {
        engine::Object::DestroyImmediate(extra->GetGameObject());
    }
    Localization* plain = Localization::Load();
    EXPECT_EQ(Localization::instance(), plain);
    EXPECT_EQ(plain->txtGo, "GO!");
}

} // namespace
} // namespace Vexa
