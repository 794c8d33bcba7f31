// The authored career levels: writing each design, obstacles included, gives its committed level source byte for
// byte, so `vexa-bake --design` cannot silently drop or move what the sources hold; an obstacle table that names a
// piece the level lacks is refused without leaving the authoring session open.

#include "tools/bake/LevelDesigns.h"

#include "geometry/LevelBaker.h"
#include "geometry/LevelItem.h"
#include "level/LevelPart.h"

#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<std::string> DesignNames() {
    std::vector<std::string> names;
    for (const Vexa::LevelDesign& design : Vexa::CareerDesigns()) {
        names.push_back(design.name);
    }
    return names;
}

Vexa::LevelDesign Design(const std::string& name) {
    for (const Vexa::LevelDesign& design : Vexa::CareerDesigns()) {
        if (design.name == name) {
            return design;
        }
    }
    throw std::logic_error("no design " + name);
}

class LevelDesignSource : public ::testing::TestWithParam<std::string> {
protected:
    // Camera paths mark their points over ground by ray casts: writing a design needs a physics world.
    vexatest::PhysicsFixture world;
};

TEST_P(LevelDesignSource, WritingTheDesignGivesTheCommittedSource) {
    const std::string& name = GetParam();
    const std::string committed = ReadText(fs::path(VEXA_SOURCE_DIR) / "content" / "levels" / (name + ".json"));
    ASSERT_FALSE(committed.empty()) << name << " has no committed source";
    const std::string written = Vexa::WriteDesignSource(Design(name));
    const auto mismatch = std::mismatch(committed.begin(), committed.end(), written.begin(), written.end());
    const size_t at = static_cast<size_t>(mismatch.first - committed.begin());
    EXPECT_TRUE(committed == written) << name << " differs from its committed source at offset " << at << ":\n"
                                      << committed.substr(at > 200 ? at - 200 : 0, 400);
}

INSTANTIATE_TEST_SUITE_P(Career, LevelDesignSource, ::testing::ValuesIn(DesignNames()),
                         [](const auto& info) { return info.param; });

TEST_F(LevelDesignSource, AnObstacleOnAMissingPieceIsRefusedAndTheSessionEnds) {
    Vexa::LevelDesign design = Design("005_v01");
    design.obstacles.push_back({.kind = Vexa::Obstacle::SpeedBump, .piece = "Terrain 99", .length = 4.0f});
    EXPECT_THROW(Vexa::WriteDesignSource(design), std::logic_error);
    EXPECT_FALSE(Vexa::AuthoringHost::editing);
    EXPECT_TRUE(Vexa::LevelPart::isPlaying);
    // The failed level is gone: the next design writes as committed.
    const std::string committed = ReadText(fs::path(VEXA_SOURCE_DIR) / "content" / "levels" / "005_v01.json");
    EXPECT_EQ(Vexa::WriteDesignSource(Design("005_v01")), committed);
}

} // namespace
