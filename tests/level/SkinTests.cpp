// The skins that fit themselves to their obstacle: walls keep their end pieces whole and stretch and tile only
// their middle, the spiked barrier grows a row of spikes inside one capsule, and the saw blade turns at its rate.
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "level/LevelPart.h"
#include "level/PrefabLibrary.h"
#include "level/Skins.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace Vexa;
using engine::Quaternion;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {

/// World bounds of everything the object and its children draw.
engine::Bounds DrawnBounds(engine::GameObject& object) {
    bool first = true;
    engine::Bounds all;
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = renderer->GetBounds();
        if (first) {
            all = b;
            first = false;
        } else {
            all.Encapsulate(b.Min());
            all.Encapsulate(b.Max());
        }
    }
    return all;
}

/// A wall obstacle of the size with the skin loaded and sized.
engine::GameObject* Wall(SkinsWall skin, float size) {
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<SkinableWall>();
    wall->skin = skin;
    wall->size = size;
    wall->UpdateSkin();
    return wall->skinable(*wall)->loadedSkin;
}

float TextureTiles(engine::GameObject* piece) {
    return piece->GetComponent<engine::Renderer>()->GetSharedMaterial()->GetMainTextureScale().x;
}

struct WallCase {
    SkinsWall skin;
    float size;
};

void PrintTo(const WallCase& c, std::ostream* out) {
    *out << SkinName(c.skin) << " wall " << c.size << " m";
}

class WallSkinSizing : public ::testing::TestWithParam<WallCase> {
protected:
    LevelWorld world;
};

} // namespace

TEST_P(WallSkinSizing, EndPiecesStayWholeTheMiddleStretchesAndTilesAndTheColliderSpansTheWall) {
    const auto [skinValue, size] = GetParam();
    engine::GameObject* skin = Wall(skinValue, size);
    ASSERT_NE(skin, nullptr);
    // Whatever the skin, what is drawn and what collides span the wall's size and no more.
    const engine::Bounds drawn = DrawnBounds(*skin);
    EXPECT_NEAR(drawn.Min().x, -size / 2.0f, 1e-4f);
    EXPECT_NEAR(drawn.Max().x, size / 2.0f, 1e-4f);
    const auto* collider = skin->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->GetSize().x, size);
    EXPECT_FLOAT_EQ(collider->GetCenter().x, 0.0f);

    if (auto* block = skin->GetComponent<SkinWallRoadblock>()) {
        EXPECT_FLOAT_EQ(block->block->GetTransform()->GetLocalScale().x, size / block->initialSize.x);
        EXPECT_FLOAT_EQ(TextureTiles(block->block), size / block->initialSize.x);
        return;
    }
    engine::GameObject *middle = nullptr, *left = nullptr, *right = nullptr;
    float S = 0.0f, M = 0.0f;
    if (auto* brick = skin->GetComponent<SkinWallBrickwall>()) {
        middle = brick->wallMiddle, left = brick->wallLeft, right = brick->wallRight;
        S = brick->initialSidesSize, M = brick->initialMiddleSize;
    } else {
        auto* fence = skin->GetComponent<SkinWallFence>();
        ASSERT_NE(fence, nullptr);
        middle = fence->middle, left = fence->left, right = fence->right;
        S = fence->initialSidesSize, M = fence->initialMiddleSize;
    }
    const float m = size - 2.0f * S;
    EXPECT_FLOAT_EQ(middle->GetTransform()->GetLocalScale().x, m / M);
    EXPECT_FLOAT_EQ(TextureTiles(middle), size / (M + 2.0f * S));
    for (engine::GameObject* end : {left, right}) {
        // An end piece keeps its modelled width: a post or pillar is never stretched with the wall.
        EXPECT_EQ(end->GetTransform()->GetLossyScale(), Vector3::One()) << end->GetName();
        EXPECT_NEAR(DrawnBounds(*end).Size().x, S, 1e-4f) << end->GetName();
    }
    EXPECT_NEAR(DrawnBounds(*left).Min().x, -size / 2.0f, 1e-4f);
    EXPECT_NEAR(DrawnBounds(*right).Max().x, size / 2.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WallSkinSizing,
                         ::testing::Values(WallCase{SkinsWall::Brickwall, 1.5f}, WallCase{SkinsWall::Brickwall, 2.7f},
                                           WallCase{SkinsWall::Brickwall, 8.0f}, WallCase{SkinsWall::WoodFence, 1.5f},
                                           WallCase{SkinsWall::WoodFence, 3.0f}, WallCase{SkinsWall::WoodFence, 7.0f},
                                           WallCase{SkinsWall::MetalFence, 1.2f}, WallCase{SkinsWall::MetalFence, 5.5f},
                                           WallCase{SkinsWall::Roadblock, 0.8f}, WallCase{SkinsWall::Roadblock, 6.0f}),
                         [](const auto& info) {
                             std::string name = std::string(SkinName(info.param.skin)) + "_" +
                                                std::to_string(static_cast<int>(info.param.size * 10.0f));
                             return name;
                         });

TEST(WallSkins, WhileTheGameRunsTheMiddleTilesItsOwnCopyMadeOnceAndWhileEditingNone) {
    LevelWorld world;
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<SkinableWall>();
    wall->skin = SkinsWall::Brickwall;
    wall->size = 5.4f;
    wall->UpdateSkin();
    auto* brick = wall->skinable(*wall)->loadedSkin->GetComponent<SkinWallBrickwall>();
    const MaterialRef own = brick->material;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(brick->wallMiddle->GetComponent<engine::Renderer>()->GetSharedMaterial(), own);
    EXPECT_FLOAT_EQ(own->GetMainTextureScale().x, 2.0f);
    wall->size = 2.7f;
    wall->UpdateSkin();
    EXPECT_EQ(brick->material, own) << "the copy is made once";
    EXPECT_FLOAT_EQ(own->GetMainTextureScale().x, 1.0f);

    LevelPart::isPlaying = false;
    auto* edited = engine::GameObject::Create("Edited")->AddComponent<SkinableWall>();
    edited->skin = SkinsWall::WoodFence;
    edited->size = 6.0f;
    edited->UpdateSkin();
    LevelPart::isPlaying = true;
    auto* fence = edited->skinable(*edited)->loadedSkin->GetComponent<SkinWallFence>();
    EXPECT_EQ(fence->material, nullptr);
    EXPECT_FLOAT_EQ(TextureTiles(fence->middle), 1.0f);
    EXPECT_FLOAT_EQ(fence->middle->GetTransform()->GetLocalScale().x, 2.5f); // sized all the same
}

namespace {

struct SpikeRowCase {
    float scale;
    float length;
    size_t spikes;
};

void PrintTo(const SpikeRowCase& c, std::ostream* out) {
    *out << "scale " << c.scale << ", length " << c.length << ": " << c.spikes << " spikes";
}

class SpikeRow : public ::testing::TestWithParam<SpikeRowCase> {
protected:
    LevelWorld world;
};

} // namespace

TEST_P(SpikeRow, SpikesAlternateAlongTheArmInsideOneCapsuleFromHubToTip) {
    const auto [scale, length, count] = GetParam();
    auto* barrier = engine::GameObject::Create("Barrier")->AddComponent<SkinableBarrier>();
    barrier->skin = SkinsBarrier::Spike;
    barrier->length = 3.0f; // first a longer row, so the case below also shrinks one
    barrier->scale = scale;
    barrier->UpdateSkin();
    barrier->length = length;
    barrier->UpdateSkin();
    auto* skin = barrier->skinable(*barrier)->loadedSkin->GetComponent<SkinBarrierSpike>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->spikes.size(), count);
    EXPECT_EQ(skin->spike0->GetTransform()->GetLocalPosition(), Vector3(0.0f, 0.0f, 0.75f * scale));
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* spike = skin->spikes[i];
        EXPECT_EQ(spike->GetName(), "spike " + std::to_string(i + 1));
        EXPECT_EQ(spike->GetTransform()->GetParent(), skin->barrier->GetTransform());
        EXPECT_NEAR(spike->GetTransform()->GetLocalPosition().z, (0.75f + 0.5f * static_cast<float>(i + 1)) * scale,
                    1e-5f);
        EXPECT_NEAR(spike->GetTransform()->GetLocalScale().x, 2.0f * scale, 1e-5f);
        const Quaternion expected = Quaternion::Euler(i % 2 == 0 ? 90.0f : 0.0f, 90.0f, 0.0f);
        EXPECT_LT(Quaternion::Angle(spike->GetTransform()->GetLocalRotation(), expected), 0.01f);
        // Every spike is a copy of the first with its points, not an empty marker.
        EXPECT_EQ(spike->GetComponentsInChildren<engine::MeshRenderer>().size(),
                  skin->spike0->GetComponentsInChildren<engine::MeshRenderer>().size());
    }
    engine::CapsuleCollider* capsule = skin->theCollider;
    const float n = static_cast<float>(count);
    EXPECT_NEAR(capsule->GetHeight(), (2.0f * 0.5f * n + 2.0f) * scale, 1e-5f);
    EXPECT_NEAR(capsule->GetRadius(), 0.5f * scale, 1e-5f);
    EXPECT_NEAR(capsule->GetTransform()->GetLocalPosition().z, (0.5f * 0.5f * n + 0.5f) * scale, 1e-5f);
    // In the world the capsule reaches from the hub to the last spike's end, as thick as the points reach.
    const Vector3 centre = capsule->GetTransform()->GetPosition();
    const float halfLength = 0.5f * capsule->GetHeight() * capsule->GetTransform()->GetLossyScale().z;
    EXPECT_NEAR(centre.z - halfLength, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.z + halfLength, (0.75f + 0.5f * n + 0.25f) * scale, 1e-4f);
    const engine::Bounds drawn = DrawnBounds(*skin->barrier);
    EXPECT_NEAR(drawn.Max().z, centre.z + halfLength, 0.05f * scale);
    EXPECT_NEAR(capsule->GetRadius() * capsule->GetTransform()->GetLossyScale().x, drawn.Max().y, 0.05f * scale);
}

// Scale 1, length 3: 4 spikes (the collider 6 long at z 1.5); the course's short arm keeps only the first link;
// 2.5 links round to 2 (halves to the even count).
INSTANTIATE_TEST_SUITE_P(Rows, SpikeRow,
                         ::testing::Values(SpikeRowCase{1.0f, 3.0f, 4}, SpikeRowCase{1.0f, 1.2f, 0},
                                           SpikeRowCase{1.0f, 2.25f, 2}, SpikeRowCase{2.0f, 5.0f, 3},
                                           SpikeRowCase{0.5f, 2.0f, 6}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST(SawbladeSkin, TheBladeTurnsAboutItsRightAxisAtItsRate) {
    LevelWorld world;
    engine::GameObject* skin = PrefabLibrary::Instantiate("Prefabs/_Level/Skinable/SliderSawblade");
    auto* saw = skin->GetComponent<SkinSliderSawblade>();
    ASSERT_NE(saw, nullptr);
    ASSERT_NE(saw->blade, nullptr);
    EXPECT_FLOAT_EQ(saw->speed, 360.0f);
    world.Step(); // starts the script
    const auto turnedBy = [&](int frames) {
        const Quaternion before = saw->blade->GetLocalRotation();
        world.Step(frames);
        const Quaternion turn = Quaternion::Inverse(before) * saw->blade->GetLocalRotation();
        // About the blade's own x axis only: its axle keeps pointing the same way.
        EXPECT_LT(Vector3::Distance(turn * Vector3::Right(), Vector3::Right()), 1e-4f);
        return Quaternion::Angle(before, saw->blade->GetLocalRotation());
    };
    EXPECT_NEAR(turnedBy(6), 36.0f, 0.1f);  // 0.1 s at 360 degrees a second
    EXPECT_NEAR(turnedBy(15), 90.0f, 0.1f); // a quarter second
    saw->speed = 90.0f;
    EXPECT_NEAR(turnedBy(30), 45.0f, 0.1f); // half a second at the slower rate
    // The collider does not turn with the blade.
    const auto colliders = skin->GetComponentsInChildren<engine::Collider>();
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_FALSE(colliders[0]->GetTransform()->IsChildOf(saw->blade));
}
