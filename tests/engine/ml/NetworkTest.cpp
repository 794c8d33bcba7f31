/*
 * Checks the dense network against a plain reimplementation of its arithmetic, then checks that
 * batching, repetition and bad input do not disturb the results. SmallNetwork gives the tests the
 * same fixed weights, so any difference comes from the evaluation itself.
 */
#include "engine/ml/DenseNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using engine::ml::Activation;
using engine::ml::DenseNetwork;

namespace {

/// 3 inputs -> 4 tanh -> 2 tanh, weights from a fixed formula so every weight matters.
DenseNetwork SmallNetwork() {
    DenseNetwork net = DenseNetwork::Create({3, 4, 2}, Activation::Tanh, Activation::Tanh);
    std::vector<float> p(net.ParameterCount());
    for (size_t i = 0; i < p.size(); ++i) {
        // The sine keeps the 26 parameters within -0.8 and 0.8, with varied signs and sizes.
        p[i] = std::sin(static_cast<float>(i) * 1.7f) * 0.8f;
    }
    EXPECT_TRUE(net.SetParameters(p));
    return net;
}

} // namespace

TEST(DenseNetwork, EvaluatesTheLayersAsWrittenOut) {
    DenseNetwork net = SmallNetwork();
    net.inputMean = {0.5f, -1.0f, 0.0f};
    net.inputScale = {2.0f, 1.0f, 0.5f};
    const std::vector<float> x = {0.25f, 2.0f, -3.0f};

    // The same computation written out by hand.
    std::vector<float> h(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        // The mean is subtracted before scaling: the first input becomes (0.25 - 0.5) x 2 = -0.5.
        h[i] = (x[i] - net.inputMean[i]) * net.inputScale[i];
    }
    for (const auto& layer : net.layers) {
        std::vector<float> next(static_cast<size_t>(layer.outputs));
        for (int o = 0; o < layer.outputs; ++o) {
            float sum = layer.biases[static_cast<size_t>(o)];
            for (int i = 0; i < layer.inputs; ++i) {
                // Weights lie row by row per output: with 3 inputs, output 1 reads elements 3 to
                // 5.
                sum += layer.weights[static_cast<size_t>(o * layer.inputs + i)] * h[static_cast<size_t>(i)];
            }
            next[static_cast<size_t>(o)] = std::tanh(sum);
        }
        h = next;
    }
    std::vector<float> out(2);
    net.Evaluate(x, 1, out);
    EXPECT_FLOAT_EQ(out[0], h[0]);
    EXPECT_FLOAT_EQ(out[1], h[1]);
}

TEST(DenseNetwork, ABatchGivesEachRowTheBitsItGetsAloneAndAgain) {
    DenseNetwork net = SmallNetwork();
    std::vector<float> batch;
    for (int row = 0; row < 8; ++row) {
        batch.insert(batch.end(), {0.1f * static_cast<float>(row), -0.3f, 1.0f - 0.2f * static_cast<float>(row)});
    }
    std::vector<float> together(16);
    net.Evaluate(batch, 8, together);
    std::vector<float> again(16);
    net.Evaluate(batch, 8, again);
    // Compares bits rather than values, so even a rounding difference between runs fails.
    EXPECT_EQ(std::memcmp(together.data(), again.data(), sizeof(float) * 16), 0);
    for (int row = 0; row < 8; ++row) {
        std::vector<float> alone(2);
        // A row evaluated alone must take the same order of additions as in the batch, since float
        // sums depend on order.
        net.Evaluate(std::span<const float>(batch.data() + row * 3, 3), 1, alone);
        EXPECT_EQ(std::memcmp(alone.data(), together.data() + row * 2, sizeof(float) * 2), 0) << "row " << row;
    }
}

TEST(DenseNetwork, NonFiniteInputsGiveZeroActionsAndParametersRoundTrip) {
    DenseNetwork net = SmallNetwork();
    // Filled with 5 beforehand, so the zeros prove that the outputs were written and not merely
    // skipped.
    std::vector<float> out(2, 5.0f);
    net.Evaluate(std::vector<float>{NAN, 0.0f, 0.0f}, 1, out);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 0.0f);

    std::vector<float> p;
    net.GetParameters(p);
    EXPECT_EQ(p.size(), static_cast<size_t>(3 * 4 + 4 + 4 * 2 + 2));
    DenseNetwork copy = DenseNetwork::Create({3, 4, 2}, Activation::Tanh, Activation::Tanh);
    // One value short is refused through the return value, so callers have to check it.
    EXPECT_FALSE(copy.SetParameters(std::span<const float>(p.data(), p.size() - 1)));
    EXPECT_TRUE(copy.SetParameters(p));
    EXPECT_EQ(copy.layers[1].weights, net.layers[1].weights);
    EXPECT_TRUE(copy.IsValid());
    // One infinite bias among otherwise good parameters is enough to make the network invalid.
    copy.layers[0].biases[2] = INFINITY;
    EXPECT_FALSE(copy.IsValid());
}
