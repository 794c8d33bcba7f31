/*
 * Converts a network to and from the bytes of a model file and hooks the reader into the resource
 * system. WriteModel checks the network, flattens its floats into one payload and puts a header in
 * front. ReadModel walks the same fields in the same order through a Reader and interprets the
 * floats only after sizes and checksum agree. LoadModel registers that reader on first use and
 * then asks Resources for the model. A change to the layout has to be made on both sides at the
 * same place.
 */
#include "engine/ml/ModelFile.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine::ml {

namespace {

constexpr char MAGIC[4] = {'V', 'X', 'N', 'N'};
constexpr uint32_t FLAG_NORMALISATION = 1u;

// XORs before it multiplies; swapping the two steps would make existing files fail their checksum.
// The 32-bit product is meant to wrap, and empty input returns the starting value.
uint32_t Fnv1a(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

// Shifts rather than copying memory, so the byte order is the same on any host: 0x00000102 becomes
// 02 01 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutFloat(std::vector<uint8_t>& out, float value) {
    PutU32(out, std::bit_cast<uint32_t>(value));
}

/// Little-endian reader over a byte span that remembers whether it ran out.
struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    bool ok = true;

    // Relies on at never passing bytes.size(), since the unsigned subtraction would otherwise wrap
    // to a huge count.
    bool Has(size_t count) const { return ok && bytes.size() - at >= count; }
    uint64_t Unsigned(int size) {
        // A short read returns 0, leaves the position alone and clears ok for good, so a caller
        // can read several fields in a row and test ok once before using them.
        if (!Has(static_cast<size_t>(size))) {
            ok = false;
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= static_cast<uint64_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
        }
        at += static_cast<size_t>(size);
        return value;
    }
    uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
    uint64_t U64() { return Unsigned(8); }
    float Float() { return std::bit_cast<float>(U32()); }
};

ModelReadResult Fail(std::string reason) {
    return {nullptr, std::move(reason)};
}

} // namespace

std::vector<uint8_t> WriteModel(const Model& model) {
    const DenseNetwork& net = model.network;
    if (!net.IsValid() || net.InputSize() != model.observationSize || net.OutputSize() != model.actionSize) {
        throw std::logic_error("WriteModel: the network is invalid or does not match the model's sizes");
    }
    // Mean, scale, then what GetParameters appends: ReadModel slices its values in exactly this
    // order. Without normalisation the payload starts with the first layer's weights.
    std::vector<float> payload(net.inputMean.begin(), net.inputMean.end());
    payload.insert(payload.end(), net.inputScale.begin(), net.inputScale.end());
    net.GetParameters(payload);

    // Serialised apart from the header because the checksum covers only these bytes yet is written
    // in front of them.
    std::vector<uint8_t> body;
    for (float v : payload) {
        PutFloat(body, v);
    }
    std::vector<uint8_t> out(MAGIC, MAGIC + 4);
    PutU32(out, Model::FORMAT_VERSION);
    PutU32(out, static_cast<uint32_t>(model.observationSize));
    PutU32(out, static_cast<uint32_t>(model.actionSize));
    PutU32(out, net.inputMean.empty() ? 0u : FLAG_NORMALISATION);
    PutU32(out, static_cast<uint32_t>(net.layers.size()));
    for (const DenseLayer& layer : net.layers) {
        PutU32(out, static_cast<uint32_t>(layer.inputs));
        PutU32(out, static_cast<uint32_t>(layer.outputs));
        PutU32(out, static_cast<uint32_t>(layer.activation));
    }
    PutU64(out, payload.size());
    PutU32(out, Fnv1a(body.data(), body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

ModelReadResult ReadModel(std::span<const uint8_t> bytes) {
    Reader r{bytes};
    if (bytes.size() < 4 || std::memcmp(bytes.data(), MAGIC, 4) != 0) {
        return Fail("not a model file (no VXNN header)");
    }
    r.at = 4;
    const uint32_t version = r.U32();
    const uint32_t observationSize = r.U32();
    const uint32_t actionSize = r.U32();
    const uint32_t flags = r.U32();
    const uint32_t layerCount = r.U32();
    if (!r.ok) {
        return Fail("truncated header");
    }
    if (version != Model::FORMAT_VERSION) {
        return Fail("format version " + std::to_string(version) + " is not supported (expected " +
                    std::to_string(Model::FORMAT_VERSION) + ")");
    }
    if (observationSize == 0 || observationSize > Model::MAX_WIDTH || actionSize == 0 ||
        actionSize > Model::MAX_WIDTH || layerCount == 0 || layerCount > Model::MAX_LAYERS ||
        (flags & ~FLAG_NORMALISATION) != 0) {
        return Fail("header holds impossible sizes or flags");
    }
    auto model = std::make_shared<Model>();
    model->observationSize = static_cast<int>(observationSize);
    model->actionSize = static_cast<int>(actionSize);
    // Counts the floats the shapes imply. Widths 22, 64, 64, 2 with normalisation give 44 + 1472 +
    // 4160 + 130 = 5806, so such a file has 36 + 3 x 12 + 4 x 5806 = 23296 bytes.
    uint64_t expected = (flags & FLAG_NORMALISATION) ? 2ull * observationSize : 0ull;
    uint32_t previous = observationSize;
    for (uint32_t i = 0; i < layerCount; ++i) {
        const uint32_t inputs = r.U32();
        const uint32_t outputs = r.U32();
        const uint32_t activation = r.U32();
        if (!r.ok) {
            return Fail("truncated layer table");
        }
        // previous starts as the observation size, so this one test chains the layers and keeps
        // inputs between 1 and MAX_WIDTH. The literal 2 is the highest Activation code and has to
        // follow the enum.
        if (inputs != previous || outputs == 0 || outputs > Model::MAX_WIDTH || activation > 2) {
            return Fail("layer " + std::to_string(i) + " has the wrong shape");
        }
        DenseLayer layer;
        layer.inputs = static_cast<int>(inputs);
        layer.outputs = static_cast<int>(outputs);
        layer.activation = static_cast<Activation>(activation);
        model->network.layers.push_back(std::move(layer));
        expected += static_cast<uint64_t>(inputs) * outputs + outputs;
        previous = outputs;
    }
    if (previous != actionSize) {
        return Fail("the last layer has " + std::to_string(previous) + " outputs for " + std::to_string(actionSize) +
                    " actions");
    }
    const uint64_t parameterCount = r.U64();
    const uint32_t checksum = r.U32();
    if (!r.ok) {
        return Fail("truncated header");
    }
    // Has to come before the byte arithmetic below: an unchecked count from the file could
    // overflow when multiplied by 4, while one equal to expected is at most 268509184.
    if (parameterCount != expected) {
        return Fail("parameter count does not match the layer shapes");
    }
    const size_t remaining = bytes.size() - r.at;
    if (remaining < parameterCount * 4) {
        return Fail("truncated: " + std::to_string(remaining) + " of " + std::to_string(parameterCount * 4) +
                    " weight bytes");
    }
    if (remaining > parameterCount * 4) {
        return Fail("trailing bytes after the weights");
    }
    if (Fnv1a(bytes.data() + r.at, remaining) != checksum) {
        return Fail("checksum mismatch");
    }
    // Allocated only now that the bytes for every value are known to be present, so the reads
    // below cannot run out.
    std::vector<float> values(static_cast<size_t>(parameterCount));
    for (float& v : values) {
        v = r.Float();
        if (!std::isfinite(v)) {
            return Fail("non-finite weight");
        }
    }
    DenseNetwork& net = model->network;
    size_t at = 0;
    if (flags & FLAG_NORMALISATION) {
        net.inputMean.assign(values.begin(), values.begin() + observationSize);
        net.inputScale.assign(values.begin() + observationSize, values.begin() + 2 * observationSize);
        at = 2ull * observationSize;
    }
    // at moves through values without gaps and ends at parameterCount, because expected was summed
    // from the same shapes. A layer of 22 inputs and 64 outputs takes 1408 weights, then 64
    // biases.
    for (DenseLayer& layer : net.layers) {
        const size_t w = static_cast<size_t>(layer.inputs) * static_cast<size_t>(layer.outputs);
        layer.weights.assign(values.begin() + static_cast<std::ptrdiff_t>(at),
                             values.begin() + static_cast<std::ptrdiff_t>(at + w));
        at += w;
        layer.biases.assign(values.begin() + static_cast<std::ptrdiff_t>(at),
                            values.begin() + static_cast<std::ptrdiff_t>(at + static_cast<size_t>(layer.outputs)));
        at += static_cast<size_t>(layer.outputs);
    }
    return {model, {}};
}

std::shared_ptr<Model> LoadModel(std::string_view resourcePath) {
    // The initialiser runs once, on the first call, and has to finish before the Load below, which
    // needs the loader.
    static const bool registered = [] {
        Resources::RegisterLoader<Model>({".vxnn"}, [](const ResourceFile& file) -> std::shared_ptr<Model> {
            const auto bytes = file.ReadBytes();
            // Unreadable bytes give null without a log line from here; a refusal by ReadModel is
            // logged with its reason.
            if (!bytes) {
                return nullptr;
            }
            ModelReadResult result = ReadModel(*bytes);
            if (!result.model) {
                Log::Error("[Model] ", file.path, ": ", result.error);
            }
            return result.model;
        });
        return true;
    }();
    (void)registered;
    return Resources::Load<Model>(resourcePath);
}

} // namespace engine::ml
