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

template <class Generator> using Setup = std::function<void(typename Generator::Settings&)>;

/// Generates with the defaults changed by the setup.
template <class Generator, class... Arguments>
std::function<void(engine::Mesh&)> Make(Setup<Generator> setup, Arguments... arguments) {
    return [=](engine::Mesh& mesh) {
        typename Generator::Settings settings;
        if (setup) {
            setup(settings);
        }
        Generator(settings).GenerateMesh(arguments..., mesh);
    };
}

/// The hammer takes the mesh first.
std::function<void(engine::Mesh&)> MakeHammer(Setup<GeneratorHammer> setup, bool isCollider) {
    return [=](engine::Mesh& mesh) {
        GeneratorHammer::Settings settings;
        if (setup) {
            setup(settings);
        }
        GeneratorHammer(settings).GenerateMesh(mesh, isCollider);
    };
}

const std::pair<const char*, std::function<void(engine::Mesh&)>> MAKERS[] = {
    {"moving platform default", Make<GeneratorMovingPlatform>({}, false)},
    {"moving platform 6 x 0.5 x 9", Make<GeneratorMovingPlatform>(
                                        [](auto& s) {
                                            s.size = Vector3(6.0f, 0.5f, 9.0f);
                                            s.edgeSize = 0.3f;
                                            s.cornerSize = 0.8f;
                                        },
                                        false)},
    {"balance platform default", Make<GeneratorBalancePlatform>({}, false)},
    {"balance platform 3 x 0.4 x 12", Make<GeneratorBalancePlatform>(
                                          [](auto& s) {
                                              s.size = Vector3(3.0f, 0.4f, 12.0f);
                                              s.middleHeight = 0.7f;
                                              s.edgeSize = 0.5f;
                                              s.cornerSize = 0.3f;
                                          },
                                          false)},
    {"push box default", Make<GeneratorPushBox>({})},
    {"push box 2 x 1 x 3", Make<GeneratorPushBox>([](auto& s) {
         s.size = Vector3(2.0f, 1.0f, 3.0f);
         s.edgeSize = 0.02f;
         s.cornerSize = 0.25f;
     })},
    {"hammer render default", MakeHammer({}, false)},
    {"hammer collider default", MakeHammer({}, true)},
    {"hammer render long", MakeHammer(
                               [](auto& s) {
                                   s.handleDiameter = 0.3f;
                                   s.hammerLength = 7.0f;
                                   s.headDiameter = 1.4f;
                                   s.headLength = 2.5f;
                               },
                               false)},
    {"speed bump default", Make<GeneratorSpeedBump>({})},
    {"speed bump 6 x 0.3 radius 0.8", Make<GeneratorSpeedBump>([](auto& s) {
         s.length = 6.0f;
         s.height = 0.3f;
         s.radius = 0.8f;
     })},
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
