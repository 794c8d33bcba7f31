// Level objects stored as templates: a test level written to JSON, read back and copied into the scene keeps its
// authored settings, its references point into the copy, and the copy plays as the original does.
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/serial/ComponentRegistry.h"
#include "level/LevelFields.h"
#include "level/Movers.h"
#include "level/PrefabLibrary.h"
#include "level/PushObjects.h"
#include "level/Spawnpoints.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;

namespace {
// Checks a stored level by comparing a copy with the object it was written from, then playing the
// copy alone. The original goes to JSON text, the text becomes a template, and the template is
// instantiated beside the original. Inside climbs the parents from a part to tell whether it hangs
// under a given root; the root itself counts and a null part does not. Comparisons with the
// original have to come before it is destroyed, since they read through pointers into it.
bool Inside(const engine::Component* part, const engine::GameObject& root) {
    if (!part) {
        return false;
    }
    for (const engine::Transform* t = part->GetTransform(); t; t = t->GetParent()) {
        if (t == root.GetTransform()) {
            return true;
        }
    }
    return false;
}
} // namespace

TEST(StoredForm, TestLevelSurvivesJsonAndCopiesPointIntoThemselves) {
    leveltest::LevelWorld world;
    // Both types must be known by the names the stored text uses; checking this first separates a
    // missing registration from a fault in the round trip.
    ASSERT_NE(engine::ComponentRegistry::Find("Vexa.Level"), nullptr);
    ASSERT_NE(engine::ComponentRegistry::Find("Vexa.MovingPlatform"), nullptr);

    engine::GameObject* original = PrefabLibrary::Instantiate("LevelPrefabs/test_002_v01/test_002_v01");
    ASSERT_NE(original, nullptr);
    const Level* source = original->GetComponent<Level>();
    ASSERT_NE(source, nullptr);

    const std::string text = engine::Template::ToJson(*original);
    EXPECT_NE(text.find("\"Vexa.Level\""), std::string::npos);
    auto stored = engine::Template::FromJson(text, "test_002_v01");
    ASSERT_NE(stored, nullptr);
    engine::GameObject* copy = engine::Instantiate(stored);
    ASSERT_NE(copy, nullptr);
    Level* level = copy->GetComponent<Level>();
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(level->id, source->id);
    EXPECT_EQ(level->prefix, source->prefix);
    EXPECT_EQ(level->pointFinish.position, source->pointFinish.position);
    EXPECT_EQ(level->spawnPointStart.position, source->spawnPointStart.position);
    ASSERT_EQ(level->spawnpoints.size(), source->spawnpoints.size());
    // An empty list would let the loop below pass without checking anything, and the last
    // expectation reads the first element.
    ASSERT_FALSE(level->spawnpoints.empty());
    for (size_t i = 0; i < level->spawnpoints.size(); ++i) {
        // Equal values alone would not show a reference still aimed at the original, so the parent
        // chain is checked too.
        EXPECT_TRUE(Inside(level->spawnpoints[i], *copy)) << i;
        EXPECT_EQ(level->spawnpoints[i]->spawnpointNumber, source->spawnpoints[i]->spawnpointNumber);
        EXPECT_EQ(level->spawnpoints[i]->level, level) << "parts belong to the copy's level";
    }

    auto* platform = copy->GetComponentInChildren<MovingPlatform>(true);
    auto* sourcePlatform = original->GetComponentInChildren<MovingPlatform>(true);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->path.size(), sourcePlatform->path.size());
    EXPECT_FLOAT_EQ(platform->forwardDuration, sourcePlatform->forwardDuration);
    EXPECT_EQ(platform->loopType, sourcePlatform->loopType);
    EXPECT_EQ(platform->level, level);
    auto* trampoline = copy->GetComponentInChildren<Trampoline>(true);
    ASSERT_NE(trampoline, nullptr);
    EXPECT_FLOAT_EQ(trampoline->force, original->GetComponentInChildren<Trampoline>(true)->force);

    // With the original gone, the copy has to load and play from its own parts.
    engine::Object::DestroyImmediate(original);
    // The level is placed 200 m along z without rotation, so a spawnpoint stored at z 12 should be
    // reported at z 212 in world space.
    level->Init(engine::Vector3(0.0f, 0.0f, 200.0f), engine::Quaternion::Identity(), true);
    EXPECT_TRUE(world.StepUntilLoaded(*level));
    EXPECT_EQ(level->GetSpawnpointByNumber(1, engine::Space::World).position.z,
              200.0f + level->spawnpoints[0]->spawnPoint.position.z);
}
