// What a run makes as it goes ends with it: the hit and the puff a felt collision makes, and the sound it plays,
// are gone once they have played out, so a long session does not pile up objects the frames keep visiting.

#include "tests/e2e/MenuDriver.h"

#include "ball/VexaTarget.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"

namespace e2e {
namespace {

class EffectsEnd : public MenuDriver {};

TEST_F(EffectsEnd, ManyFeltCollisionsLeaveTheSceneAsTheyFoundIt) {
    Launch();
    DismissMenuPopups();
    ASSERT_NO_FATAL_FAILURE(Play());
    Seconds(1.0f);
    engine::Scene* scene = engine::Scene::Current();
    ASSERT_NE(scene, nullptr);
    const int objects = scene->ObjectCount();
    const int running = scene->RunningComponentCount();
    const auto hitsInScene = [&] {
        int count = 0;
        for (const engine::GameObject* root : scene->RootObjects()) {
            count += root->GetName() == "ParticleHitPrefab(Clone)" ? 1 : 0;
        }
        return count;
    };
    // A hard knock on the ground under the ball (ground normal: a hit and a puff), once a frame.
    int made = 0;
    for (int i = 0; i < 300; ++i) {
        engine::Collision knock;
        const engine::Vector3 ground = Ball()->GetVexaTarget()->groundNormal;
        knock.contacts.push_back({BallPosition() - ground * 0.5f, ground, 0.0f});
        knock.relativeVelocity = ground * 20.0f;
        Ball()->OnSphereCollision.Invoke(knock, nullptr);
        made += hitsInScene();
        Frames(1);
    }
    ASSERT_GE(made, 300) << "the knocks were not felt: no hit effect was made";
    Frames(10);
    EXPECT_EQ(hitsInScene(), 0);
    EXPECT_EQ(scene->ObjectCount(), objects);
    // The run's own parts may settle meanwhile (its start's tweens end): no more may run than before.
    EXPECT_LE(scene->RunningComponentCount(), running);
}

} // namespace
} // namespace e2e
