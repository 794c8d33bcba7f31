#pragma once
// The agents' model file (".vxnn"): a dense network with its observation and action sizes, stored little-endian.
//
//     offset  size  field
//          0     4  magic "VXNN"
//          4     4  format version (uint32)
//          8     4  observation size (uint32)
//         12     4  action size (uint32)
//         16     4  flags (uint32): bit 0 = input normalisation present
//         20     4  layer count L (uint32, 1..16)
//         24  12 L  per layer: inputs, outputs, activation (uint32 each; Activation codes)
//   24+12L     8  parameter count P (uint64): floats that follow, normalisation included
//   32+12L     4  checksum (uint32, FNV-1a over the P floats' bytes)
//   36+12L    4P  float32: [mean[obs], scale[obs] when flagged], then per layer weights (row-major) and biases
//
// Version history: 1 = the layout above. Readers refuse any other version; codes are never renumbered.
// A file that is truncated, longer than its header says, of inconsistent shape, with a checksum that does not
// match, or holding a non-finite value is refused with one reason, so a broken model never reaches the agents.

#include "engine/ml/DenseNetwork.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ml {

/// A network as stored, with the sizes it was trained for.
struct Model {
    static constexpr uint32_t FORMAT_VERSION = 1;
    /// Upper bounds a reader accepts, so a corrupt header cannot ask for gigabytes.
    static constexpr uint32_t MAX_LAYERS = 16;
    static constexpr uint32_t MAX_WIDTH = 4096;

    int observationSize = 0;
    int actionSize = 0;
    DenseNetwork network;
};

/// Result of reading a model: the model, or none and the reason in plain English.
struct ModelReadResult {
    std::shared_ptr<Model> model;
    std::string error;
};

/// The file's bytes for a model whose network is valid and matches its sizes; throws std::logic_error otherwise.
std::vector<uint8_t> WriteModel(const Model& model);
/// Parses and checks the bytes of a model file; never throws.
ModelReadResult ReadModel(std::span<const uint8_t> bytes);

/// The model at a resource path (without extension, as "Models/FollowAgentV1"), through the resources and their
/// cache; none with one log line "[Model] <path>: <reason>" when it is missing or refused.
std::shared_ptr<Model> LoadModel(std::string_view resourcePath);

} // namespace engine::ml
