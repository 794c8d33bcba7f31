#pragma once
// A small fully connected network evaluated on the CPU: optional input normalisation, then dense layers with a
// per-layer activation. It exists beside no library because the agents' networks are a few thousand weights
// (22 inputs, two hidden layers, 2 outputs): a plain loop is faster than any set-up a library would need, and
// it is bit-identical for the same inputs on every run (one thread, a fixed summation order, no fused
// multiply-add contraction left to chance: the loops accumulate in float in index order).
//
// Evaluate never allocates once Reserve has sized the scratch for the largest batch; the agents of a race share
// one network and are evaluated as one batch.

#include <cstdint>
#include <span>
#include <vector>

namespace engine::ml {

/// What a layer applies to its weighted sums.
enum class Activation : uint32_t { Linear = 0, Tanh = 1, Relu = 2 };

/// One dense layer: outputs = activation(weights x inputs + biases), weights row-major (one row per output).
struct DenseLayer {
    int inputs = 0;
    int outputs = 0;
    Activation activation = Activation::Linear;
    std::vector<float> weights; ///< outputs x inputs.
    std::vector<float> biases;  ///< outputs.
};

/// The network: shapes, weights and reusable scratch.
class DenseNetwork {
public:
    /// Optional per-input normalisation: x' = (x - inputMean[i]) * inputScale[i]; both empty when unused.
    std::vector<float> inputMean;
    std::vector<float> inputScale;
    std::vector<DenseLayer> layers;

    /// A network of the given layer widths (widths[0] inputs, widths.back() outputs), zero weights, hidden
    /// layers with hiddenActivation and the output layer with outputActivation.
    static DenseNetwork Create(const std::vector<int>& widths, Activation hiddenActivation,
                               Activation outputActivation);

    /// Inputs of the first layer; 0 without layers.
    int InputSize() const { return layers.empty() ? 0 : layers.front().inputs; }
    /// Outputs of the last layer; 0 without layers.
    int OutputSize() const { return layers.empty() ? 0 : layers.back().outputs; }
    /// Weights and biases of all layers (normalisation not counted).
    size_t ParameterCount() const;
    /// Weights then biases of each layer in order, appended to out.
    void GetParameters(std::vector<float>& out) const;
    /// The reverse of GetParameters; false (nothing changed) when the count differs.
    bool SetParameters(std::span<const float> parameters);
    /// True when the layers chain (each layer's inputs are the previous outputs), every array has its size
    /// and every value is finite.
    bool IsValid() const;

    /// Sizes the scratch for batches up to maxBatch rows; Evaluate of a larger batch grows it.
    void Reserve(int maxBatch);
    /// Evaluates batch rows: inputs holds batch x InputSize() floats, outputs receives batch x OutputSize().
    /// Non-finite results are written as 0, so a bad input row cannot push a ball with NaN.
    void Evaluate(std::span<const float> inputs, int batch, std::span<float> outputs);

private:
    std::vector<float> scratchA;
    std::vector<float> scratchB;
};

} // namespace engine::ml
