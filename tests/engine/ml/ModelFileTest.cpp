/*
 * Writes a small model to bytes, reads it back, and then damages the bytes in controlled ways to
 * check that the reader refuses each with the right reason. SampleModel supplies the content,
 * while PAYLOAD and PutU32 allow a single field to be overwritten in place. The last test takes
 * the same bytes through real files, the resource root and the log.
 */
#include "engine/ml/ModelFile.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

using engine::ml::Activation;
using engine::ml::DenseNetwork;
using engine::ml::Model;

namespace {

Model SampleModel(bool normalised) {
    Model model;
    model.observationSize = 4;
    model.actionSize = 2;
    model.network = DenseNetwork::Create({4, 3, 2}, Activation::Relu, Activation::Tanh);
    // The {4, 3, 2} shape has 4 x 3 + 3 + 3 x 2 + 2 = 23 parameters. They run from -1.0 upwards in
    // steps of 0.1, so swapped or shifted weights show up in a comparison.
    std::vector<float> p(model.network.ParameterCount());
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = 0.1f * static_cast<float>(i) - 1.0f;
    }
    model.network.SetParameters(p);
    if (normalised) {
        model.network.inputMean = {0.0f, 1.0f, 2.0f, 3.0f};
        model.network.inputScale = {1.0f, 0.5f, 0.25f, 2.0f};
    }
    return model;
}

/// Offset of the first weight byte: header 24 + 12 per layer + 8 count + 4 checksum.
constexpr size_t PAYLOAD = 24 + 12 * 2 + 12;

// Stores the low byte first whatever the host's byte order: 100000 becomes A0 86 01 00. It
// overwrites existing bytes, so at + 4 must not pass the end.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
}

} // namespace

TEST(ModelFile, RoundTripsWithAndWithoutNormalisation) {
    for (bool normalised : {false, true}) {
        const Model model = SampleModel(normalised);
        const auto read = engine::ml::ReadModel(engine::ml::WriteModel(model));
        // The reader returns a model or an error text; stopping here keeps the lines below from
        // dereferencing an empty model.
        ASSERT_TRUE(read.model) << read.error;
        EXPECT_EQ(read.model->observationSize, 4);
        EXPECT_EQ(read.model->actionSize, 2);
        EXPECT_EQ(read.model->network.inputMean, model.network.inputMean);
        EXPECT_EQ(read.model->network.inputScale, model.network.inputScale);
        ASSERT_EQ(read.model->network.layers.size(), 2u);
        EXPECT_EQ(read.model->network.layers[0].activation, Activation::Relu);
        EXPECT_EQ(read.model->network.layers[1].weights, model.network.layers[1].weights);
        EXPECT_EQ(read.model->network.layers[1].biases, model.network.layers[1].biases);
    }
}

TEST(ModelFile, RefusesBrokenFilesWithOneReason) {
    const std::vector<uint8_t> good = engine::ml::WriteModel(SampleModel(false));
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    // The offsets follow the header: version at 4, observations at 8, actions at 12, layer count
    // at 20, and the first layer's inputs at 24. A cut to 14 bytes ends inside the 24-byte header,
    // and one to 30 leaves 6 bytes of the layer table.
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "no VXNN header"},
        {"other magic", [](auto& b) { b[0] = 'X'; }, "no VXNN header"},
        {"header cut", [](auto& b) { b.resize(14); }, "truncated header"},
        {"layer table cut", [](auto& b) { b.resize(30); }, "truncated layer table"},
        {"weights cut", [](auto& b) { b.pop_back(); }, "truncated"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "trailing bytes"},
        {"newer version", [](auto& b) { PutU32(b, 4, 2); }, "format version 2"},
        {"zero observations", [](auto& b) { PutU32(b, 8, 0); }, "impossible sizes"},
        {"huge layer count", [](auto& b) { PutU32(b, 20, 100000); }, "impossible sizes"},
        {"first layer not fed by the observations", [](auto& b) { PutU32(b, 24, 5); }, "wrong shape"},
        {"last layer not the actions", [](auto& b) { PutU32(b, 12, 3); }, "outputs for 3 actions"},
        {"flipped weight bit", [](auto& b) { b[PAYLOAD + 5] ^= 0x10; }, "checksum mismatch"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so one kind of damage cannot hide another.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        const auto read = engine::ml::ReadModel(bytes);
        EXPECT_FALSE(read.model) << c.what;
        // Matches only part of the message, leaving the reader free to add details around the
        // reason.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(ModelFile, RefusesANonFiniteWeightEvenWithAMatchingChecksum) {
    std::vector<uint8_t> bytes = engine::ml::WriteModel(SampleModel(false));
    PutU32(bytes, PAYLOAD, std::bit_cast<uint32_t>(NAN));
    // Re-seal the checksum so only the value is wrong.
    uint32_t hash = 2166136261u;
    // Covers the bytes from the payload to the end, after the NaN has been written. Each byte is
    // XORed in before the multiplication, and the unsigned product wraps modulo 2^32. With a stale
    // checksum the test could not tell which check refused the file.
    for (size_t i = PAYLOAD; i < bytes.size(); ++i) {
        hash = (hash ^ bytes[i]) * 16777619u;
    }
    PutU32(bytes, PAYLOAD - 4, hash);
    const auto read = engine::ml::ReadModel(bytes);
    EXPECT_FALSE(read.model);
    EXPECT_EQ(read.error, "non-finite weight");
}

TEST(ModelFile, LoadsThroughTheResourcesAndLogsOneLineForABadFile) {
    vexatest::TempDir root;
    std::filesystem::create_directories(root / "Models");
    const auto good = engine::ml::WriteModel(SampleModel(true));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(root / "Models/Good.vxnn", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    std::ofstream(root / "Models/Cut.vxnn", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size() / 2));
    engine::Resources::SetRoot(root.Path());

    const auto model = engine::ml::LoadModel("Models/Good");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->network.inputScale.size(), 4u);
    // Comparing the returned pointers shows that the second load gives the same object, not an
    // equal copy.
    EXPECT_EQ(engine::ml::LoadModel("Models/Good"), model); // cached

    engine::LogCapture log;
    EXPECT_FALSE(engine::ml::LoadModel("Models/Cut"));
    EXPECT_EQ(log.Count("[Model] Models/Cut: truncated"), 1);
    log.Clear();
    EXPECT_FALSE(engine::ml::LoadModel("Models/Missing"));
    EXPECT_FALSE(log.Lines().empty());
    // The root is shared by the whole process and the temporary directory is about to go, so it is
    // reset for whatever runs next.
    engine::Resources::SetRoot({});
}
