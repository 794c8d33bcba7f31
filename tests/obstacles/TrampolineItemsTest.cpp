// The trampoline and roulette items: the scales they give their templates, their surfaces, and their bake.

#include "obstacles/LevelTrampolineItems.h"
#include "tests/obstacles/PushTestScene.h"

#include "level/Level.h"
#include "level/PushObjects.h"
#include "level/SoundEmitter.h"

#include "engine/scene/GameObject.h"

namespace {

using namespace Vexa;
using engine::GameObject;
using engine::Space;
using engine::Vector2;
using engine::Vector3;
using pushtest::Near;

// Checks how the trampoline and roulette items scale their templates, where their anchoring
// surfaces lie, and what the bake hands to the run-time components. Each test edits an item,
// refreshes it and reads it in its own space, then bakes and looks the result up by name. The
// checks on the baked object come last because they need the fields set earlier.
class TrampolineItems : public pushtest::PushScene {};

TEST_F(TrampolineItems, TrampolineScalesWidthButNotHeightAndBakesItsForce) {
    auto* item = Make<LevelTrampoline>("My Trampoline");
    item->size = 1.0f;
    item->force = 14.0f;
    item->Refresh();
    EXPECT_EQ(item->GetGameObject()->GetName(), "My Trampoline"); // no rename
    ASSERT_NE(item->trampolineBody(), nullptr);
    EXPECT_EQ(item->trampolineBody()->GetLocalScale(), Vector3(1.0f, 1.9f, 1.0f));
    ASSERT_NE(item->trampolineTrigger(), nullptr);
    EXPECT_TRUE(Near(item->trampolineTrigger()->GetLocalScale(), {0.63f, 0.1f, 0.63f}));
    EXPECT_EQ(item->GetSurfacesCount(), 1);
    // Index 3 is past the single surface, yet it still gives the origin, and the coordinates do
    // not move it.
    EXPECT_TRUE(Near(item->GetSurfacePoint(3, {0.2f, 0.9f}, Space::Self).position, Vector3::Zero()));

    Bake();
    // The baked object goes by this name, not by the item's own "My Trampoline".
    GameObject* object = Baked("Trampoline");
    ASSERT_NE(object, nullptr);
    auto* trampoline = object->GetComponent<Trampoline>();
    ASSERT_NE(trampoline, nullptr);
    EXPECT_EQ(trampoline->level, LevelController::level());
    EXPECT_FLOAT_EQ(trampoline->force, 14.0f);
    ASSERT_NE(trampoline->soundEmitter, nullptr);
    EXPECT_EQ(trampoline->soundEmitter, object->GetComponent<SoundEmitter>());
    EXPECT_EQ(trampoline->soundEmitter->type, SoundEmitterType::Trampoline);
    EXPECT_EQ(trampoline->soundEmitter->level, LevelController::level());
}

TEST_F(TrampolineItems, RouletteScalesToItsSizeWithSurfacesOnTheRim) {
    auto* item = Make<LevelRoullete>("Roulette");
    EXPECT_EQ(item->levelObject()->GetTransform()->GetLocalScale(), Vector3(1.0f, 1.0f, 1.0f));
    item->width = 16.0f;
    item->height = 1.0f;
    item->Refresh();
    // A width of 16 doubles the template, and the scale is uniform, so height does not stretch it.
    EXPECT_EQ(item->levelObject()->GetTransform()->GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    // The points lie at half the width, 16 / 2 = 8, on either side and at y = height. Opposite
    // corner coordinates still give x = 0, so the coordinates are ignored.
    const OrientedPoint near = item->GetSurfacePoint(0, {0.0f, 0.0f}, Space::Self);
    const OrientedPoint far = item->GetSurfacePoint(1, {1.0f, 1.0f}, Space::Self);
    EXPECT_TRUE(Near(near.position, {0.0f, 1.0f, -8.0f}));
    EXPECT_TRUE(Near(near.forward(), Vector3::Forward()));
    EXPECT_TRUE(Near(far.position, {0.0f, 1.0f, 8.0f}));
    EXPECT_TRUE(Near(far.forward(), Vector3::Back()));
    EXPECT_TRUE(Near(far.up(), Vector3::Up()));
    // Only 0 and 1 lie on the rim; index 2 falls back to the origin.
    EXPECT_TRUE(Near(item->GetSurfacePoint(2, {0.5f, 0.5f}, Space::Self).position, Vector3::Zero()));

    Bake();
    // The lookup needs this spelling, which differs from the item's name.
    GameObject* object = Baked("Roullete");
    ASSERT_NE(object, nullptr);
    auto* roullete = object->GetComponent<Roullete>();
    ASSERT_NE(roullete, nullptr);
    EXPECT_EQ(roullete->level, LevelController::level());
    // Every sector of the template is a tagged obstacle the finish recognises, with a multiplier.
    const auto sectors = object->GetComponentsInChildren<RoulleteCollider>(true);
    // Without this, an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(sectors.empty());
    for (const RoulleteCollider* sector : sectors) {
        EXPECT_TRUE(sector->GetGameObject()->CompareTag("Roullete"));
        EXPECT_GE(sector->value, 2);
        EXPECT_EQ(sector->roullete, roullete);
    }
}

} // namespace
