// The obstacle mesh generators bit for bit: every vertex channel and index of each generator's mesh, for the
// defaults and for settings away from them, and the same mesh whatever was generated before it.

#include "obstacles/GeneratorBalancePlatform.h"
#include "obstacles/GeneratorHammer.h"
#include "obstacles/GeneratorMovingPlatform.h"
#include "obstacles/GeneratorPushBox.h"
#include "obstacles/GeneratorSpeedBump.h"

#include "tests/geometry/GeometryTestUtil.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <ios>
#include <iterator>
#include <utility>

namespace {

using namespace Vexa;
using engine::Vector3;

uint64_t Digest(const std::function<void(engine::Mesh&)>& generate) {
    engine::Mesh mesh("generated");
    generate(mesh);
    return geometrytest::MeshDigest(mesh);
}

const std::pair<const char*, std::function<void(engine::Mesh&)>> MAKERS[] = {
    {"moving platform default",
     [](engine::Mesh& m) {
         GeneratorMovingPlatform::ResetSettings();
         GeneratorMovingPlatform::GenerateMesh(false, m);
     }},
    {"moving platform 6 x 0.5 x 9",
     [](engine::Mesh& m) {
         GeneratorMovingPlatform::ResetSettings();
         GeneratorMovingPlatform::size = Vector3(6.0f, 0.5f, 9.0f);
         GeneratorMovingPlatform::edgeSize = 0.3f;
         GeneratorMovingPlatform::cornerSize = 0.8f;
         GeneratorMovingPlatform::GenerateMesh(false, m);
     }},
    {"balance platform default",
     [](engine::Mesh& m) {
         GeneratorBalancePlatform::ResetSettings();
         GeneratorBalancePlatform::middleHeight = 1.0f;
         GeneratorBalancePlatform::GenerateMesh(false, m);
     }},
    {"balance platform 3 x 0.4 x 12",
     [](engine::Mesh& m) {
         GeneratorBalancePlatform::ResetSettings();
         GeneratorBalancePlatform::size = Vector3(3.0f, 0.4f, 12.0f);
         GeneratorBalancePlatform::middleHeight = 0.7f;
         GeneratorBalancePlatform::edgeSize = 0.5f;
         GeneratorBalancePlatform::cornerSize = 0.3f;
         GeneratorBalancePlatform::GenerateMesh(false, m);
     }},
    {"push box default",
     [](engine::Mesh& m) {
         GeneratorPushBox::ResetSettings();
         GeneratorPushBox::GenerateMesh(m);
     }},
    {"push box 2 x 1 x 3",
     [](engine::Mesh& m) {
         GeneratorPushBox::ResetSettings();
         GeneratorPushBox::size = Vector3(2.0f, 1.0f, 3.0f);
         GeneratorPushBox::edgeSize = 0.02f;
         GeneratorPushBox::cornerSize = 0.25f;
         GeneratorPushBox::GenerateMesh(m);
     }},
    {"hammer render default",
     [](engine::Mesh& m) {
         GeneratorHammer::ResetSettings();
         GeneratorHammer::GenerateMesh(m, false);
     }},
    {"hammer collider default",
     [](engine::Mesh& m) {
         GeneratorHammer::ResetSettings();
         GeneratorHammer::GenerateMesh(m, true);
     }},
    {"hammer render long",
     [](engine::Mesh& m) {
         GeneratorHammer::ResetSettings();
         GeneratorHammer::handleDiameter = 0.3f;
         GeneratorHammer::hammerLength = 7.0f;
         GeneratorHammer::headDiameter = 1.4f;
         GeneratorHammer::headLength = 2.5f;
         GeneratorHammer::GenerateMesh(m, false);
     }},
    {"speed bump default",
     [](engine::Mesh& m) {
         GeneratorSpeedBump::ResetSettings();
         GeneratorSpeedBump::GenerateMesh(m);
     }},
    {"speed bump 6 x 0.3 radius 0.8",
     [](engine::Mesh& m) {
         GeneratorSpeedBump::ResetSettings();
         GeneratorSpeedBump::length = 6.0f;
         GeneratorSpeedBump::height = 0.3f;
         GeneratorSpeedBump::radius = 0.8f;
         GeneratorSpeedBump::GenerateMesh(m);
     }},
};

// An intended change updates the constants from the printed values.
TEST(ObstacleGenerators, GoldenDigests) {
    const uint64_t expected[] = {0xfe37322e1615414b, 0x5818e6866bdc226b, 0x8a1c557b0f123aa7, 0x57d6e5c6cc793cd7,
                                 0xd2b4cc1d99a3e21c, 0x7f8489ef0bc0aecc, 0x49552444bda99695, 0x43bd941f640165d8,
                                 0xdf8712319ed33e08, 0x7a259d7c4e2bd194, 0xe8a8462fa1a551f6};
    static_assert(std::size(expected) == std::size(MAKERS));
    for (size_t i = 0; i < std::size(MAKERS); ++i) {
        const uint64_t digest = Digest(MAKERS[i].second);
        EXPECT_EQ(digest, expected[i]) << MAKERS[i].first << ": 0x" << std::hex << digest;
    }
}

// Each mesh is the same whether it is generated first, after all the others, or after them in reverse order.
TEST(ObstacleGenerators, AMeshDoesNotDependOnEarlierGenerations) {
    std::vector<uint64_t> alone;
    for (const auto& maker : MAKERS) {
        alone.push_back(Digest(maker.second));
    }
    for (size_t i = std::size(MAKERS); i-- > 0;) {
        EXPECT_EQ(Digest(MAKERS[i].second), alone[i]) << MAKERS[i].first << " after the later ones";
    }
}

} // namespace
