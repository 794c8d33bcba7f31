/*
 * Builds, checks and runs a fully connected network over batches of rows. Create lays out zeroed
 * layers, and SetParameters fills them from one flat vector in the order GetParameters writes.
 * Evaluate copies the inputs into a scratch buffer, then alternates between two such buffers layer
 * by layer. It does not call IsValid, so layer shapes must already agree. The scratch belongs to
 * the network, so concurrent Evaluate calls on one instance would overwrite each other.
 */
#include "engine/ml/DenseNetwork.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ml {

DenseNetwork DenseNetwork::Create(const std::vector<int>& widths, Activation hiddenActivation,
                                  Activation outputActivation) {
    DenseNetwork network;
    // Each neighbouring pair of widths makes a layer: {4, 8, 2} gives 4 to 8 with the hidden
    // activation and 8 to 2 with the output one, 58 parameters in all. Fewer than two widths give
    // no layers, which IsValid rejects.
    for (size_t i = 0; i + 1 < widths.size(); ++i) {
        DenseLayer layer;
        layer.inputs = widths[i];
        layer.outputs = widths[i + 1];
        layer.activation = i + 2 == widths.size() ? outputActivation : hiddenActivation;
        layer.weights.assign(static_cast<size_t>(layer.inputs) * static_cast<size_t>(layer.outputs), 0.0f);
        layer.biases.assign(static_cast<size_t>(layer.outputs), 0.0f);
        network.layers.push_back(std::move(layer));
    }
    return network;
}

size_t DenseNetwork::ParameterCount() const {
    size_t count = 0;
    for (const DenseLayer& layer : layers) {
        count += layer.weights.size() + layer.biases.size();
    }
    return count;
}

void DenseNetwork::GetParameters(std::vector<float>& out) const {
    for (const DenseLayer& layer : layers) {
        // Appends to out without clearing it, weights before biases for each layer. Input mean and
        // scale are not included.
        out.insert(out.end(), layer.weights.begin(), layer.weights.end());
        out.insert(out.end(), layer.biases.begin(), layer.biases.end());
    }
}

bool DenseNetwork::SetParameters(std::span<const float> parameters) {
    // Checked before anything is copied, so a wrong size leaves the network unchanged.
    if (parameters.size() != ParameterCount()) {
        return false;
    }
    size_t at = 0;
    for (DenseLayer& layer : layers) {
        std::copy_n(parameters.begin() + static_cast<std::ptrdiff_t>(at), layer.weights.size(), layer.weights.begin());
        at += layer.weights.size();
        std::copy_n(parameters.begin() + static_cast<std::ptrdiff_t>(at), layer.biases.size(), layer.biases.begin());
        at += layer.biases.size();
    }
    return true;
}

bool DenseNetwork::IsValid() const {
    if (layers.empty()) {
        return false;
    }
    const auto finite = [](const std::vector<float>& values) {
        return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    };
    // Normalisation is optional, but mean and scale must come together, one of each per input.
    // Evaluate tests only inputMean and then indexes both.
    if (!inputMean.empty() || !inputScale.empty()) {
        if (inputMean.size() != static_cast<size_t>(InputSize()) || inputScale.size() != inputMean.size() ||
            !finite(inputMean) || !finite(inputScale)) {
            return false;
        }
    }
    int previous = layers.front().inputs;
    for (const DenseLayer& layer : layers) {
        // Each layer must take exactly as many inputs as the one before it produced, since
        // Evaluate feeds one's output straight to the next.
        if (layer.inputs <= 0 || layer.outputs <= 0 || layer.inputs != previous ||
            layer.weights.size() != static_cast<size_t>(layer.inputs) * static_cast<size_t>(layer.outputs) ||
            layer.biases.size() != static_cast<size_t>(layer.outputs) || !finite(layer.weights) ||
            !finite(layer.biases) || static_cast<uint32_t>(layer.activation) > 2) {
            return false;
        }
        previous = layer.outputs;
    }
    return true;
}

void DenseNetwork::Reserve(int maxBatch) {
    size_t widest = 0;
    for (const DenseLayer& layer : layers) {
        widest = std::max({widest, static_cast<size_t>(layer.inputs), static_cast<size_t>(layer.outputs)});
    }
    // Either buffer may hold any layer's input or output, so both get the widest size: widths 4,
    // 8, 2 with a batch of 3 need 24 floats. They grow together and never shrink, so testing
    // scratchA is enough.
    const size_t size = widest * static_cast<size_t>(std::max(maxBatch, 1));
    if (scratchA.size() < size) {
        scratchA.resize(size);
        scratchB.resize(size);
    }
}

void DenseNetwork::Evaluate(std::span<const float> inputs, int batch, std::span<float> outputs) {
    if (layers.empty() || batch <= 0) {
        return;
    }
    const int inputSize = InputSize();
    const int outputSize = OutputSize();
    if (inputs.size() < static_cast<size_t>(batch) * static_cast<size_t>(inputSize) ||
        outputs.size() < static_cast<size_t>(batch) * static_cast<size_t>(outputSize)) {
        throw std::logic_error("DenseNetwork::Evaluate: buffers smaller than the batch");
    }
    // Must precede the data() calls, because growing the buffers can move them.
    Reserve(batch);
    float* current = scratchA.data();
    float* next = scratchB.data();
    const bool normalise = !inputMean.empty();
    for (int row = 0; row < batch; ++row) {
        for (int i = 0; i < inputSize; ++i) {
            const float x = inputs[static_cast<size_t>(row * inputSize + i)];
            // The scale multiplies: an input of 5 with mean 3 and scale 0.5 becomes 1.
            current[row * inputSize + i] =
                normalise ? (x - inputMean[static_cast<size_t>(i)]) * inputScale[static_cast<size_t>(i)] : x;
        }
    }
    for (const DenseLayer& layer : layers) {
        for (int row = 0; row < batch; ++row) {
            const float* in = current + row * layer.inputs;
            float* out = next + row * layer.outputs;
            for (int o = 0; o < layer.outputs; ++o) {
                // Weights are stored by output, so weight i of output o sits at o * inputs + i.
                const float* w = layer.weights.data() + static_cast<size_t>(o) * static_cast<size_t>(layer.inputs);
                float sum = layer.biases[static_cast<size_t>(o)];
                for (int i = 0; i < layer.inputs; ++i) {
                    sum += w[i] * in[i];
                }
                switch (layer.activation) {
                case Activation::Tanh:
                    sum = std::tanh(sum);
                    break;
                case Activation::Relu:
                    // A NaN sum fails the comparison and becomes 0 here.
                    sum = sum > 0.0f ? sum : 0.0f;
                    break;
                case Activation::Linear:
                    break;
                }
                out[o] = sum;
            }
        }
        // This layer's output becomes the next one's input. After the last swap, current points at
        // the final results, whichever buffer that is.
        std::swap(current, next);
    }
    for (int k = 0; k < batch * outputSize; ++k) {
        // An infinite or NaN result is handed out as 0, so callers receive finite values.
        outputs[static_cast<size_t>(k)] = std::isfinite(current[k]) ? current[k] : 0.0f;
    }
}

} // namespace engine::ml
