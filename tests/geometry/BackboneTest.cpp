// Paths: length, node placement for every wave type, frames, extra nodes, validity and the stored form.

#include "geometry/Backbone.h"

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;
using Vexa::Backbone;
using Vexa::BackboneNode;
using Vexa::WaveType;

/// A straight path along +z of the given length.
Backbone Straight(float length) {
    Backbone b;
    b.setZScale(length);
    return b;
}

TEST(Backbone, DefaultPathGivesFiveNodesOneMetreApart) {
    Backbone b;
    ASSERT_TRUE(b.IsValid());
    EXPECT_FLOAT_EQ(b.length(), 4.0f);
    for (float extra : {-1.0f, 1.0f}) {
        // With extras of 1 no extra start node fits below the segment length and the extra end node is the
        // regular node at distance 3.
        const auto nodes = b.GetNodes(1.0f, extra, extra);
        ASSERT_EQ(nodes.size(), 5u) << "extra " << extra;
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(nodes[i].t, 0.25f * i);
            EXPECT_FLOAT_EQ(nodes[i].distanceTo0, static_cast<float>(i));
            EXPECT_FLOAT_EQ(nodes[i].distanceTo1, 4.0f - i);
            EXPECT_FLOAT_EQ(nodes[i].width, 4.0f);
            EXPECT_TRUE(nodes[i].rotation == Quaternion::Identity());
            EXPECT_TRUE(nodes[i].position == Vector3(0, 0, static_cast<float>(i)));
        }
    }
}

TEST(Backbone, ExtraEndNodeAndShortPathExtras) {
    Backbone b = Straight(4.5f);
    auto nodes = b.GetNodes(1.0f, 1.0f, 1.0f);
    // Regular nodes near 0.9, 1.8, 2.7, 3.6, the extra end node at the first sample 3.5 m from the start.
    ASSERT_EQ(nodes.size(), 7u);
    const float expected[] = {0.0f, 0.9f, 1.8f, 2.7f, 3.5f, 3.6f, 4.5f};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i].distanceTo0, expected[i], 0.001f) << "node " << i;
    }
    EXPECT_GE(nodes[4].distanceTo0, 3.5f - 1e-4f);

    // 1.5 m with extras of 1: both become 0.75, so the extra start node lands at 0.75 (below the 1.5 m segment).
    Backbone shortPath = Straight(1.5f);
    nodes = shortPath.GetNodes(2.0f, 1.0f, 1.0f);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_NEAR(nodes[1].distanceTo0, 0.75f, 0.001f);
}

TEST(Backbone, ZeroSpacingMakesEverySampleANodeWithoutNaN) {
    for (float spacing : {0.0f, -1.0f}) {
        Backbone b;
        const auto nodes = b.GetNodes(spacing, -1.0f, -1.0f);
        ASSERT_EQ(nodes.size(), 8193u) << "spacing " << spacing;
        for (const BackboneNode& n : nodes) {
            ASSERT_TRUE(n.position.IsFinite() && n.rotation.IsFinite() && std::isfinite(n.width));
        }
    }
}

TEST(Backbone, InvalidPathsGiveNoNodes) {
    engine::LogCapture log;
    Backbone zero;
    zero.setZWave(WaveType::Zero);
    EXPECT_FALSE(zero.IsValid());
    EXPECT_TRUE(log.Contains("Backbone->CalculateLength: length = 0"));

    // The point at t = 0.33 coincides with the start (a full sine period ends there), whatever happens later.
    Backbone coincident;
    float period = 1.0f / 0.33f;
    while (period * 0.33f != 1.0f) {
        period = std::nextafter(period, 4.0f);
    }
    coincident.setZWave(WaveType::Sine);
    coincident.setZFinish(period);
    EXPECT_FALSE(coincident.IsValid());

    Backbone arc;
    arc.setXWave(WaveType::ArcCos);
    arc.setXScale(4.0f);
    EXPECT_FALSE(arc.IsValid());
    EXPECT_TRUE(arc.GetNodes(1.0f, -1.0f, -1.0f).empty());
    Backbone circle;
    circle.setYWave(WaveType::CircleSin);
    EXPECT_FALSE(circle.IsValid());

    // Split on a path never measured (length 0) still yields finite nodes.
    engine::Log::SetConsoleEnabled(false); // every node of a path without forward logs that
    Backbone unmeasured;
    unmeasured.setZWave(WaveType::Zero);
    unmeasured.setWidthWave(WaveType::Linear);
    unmeasured.setWidthScale(1.0f);
    unmeasured.CalculateLength();
    for (const BackboneNode& n : unmeasured.Split(4, -1.0f, -1.0f)) {
        EXPECT_TRUE(std::isfinite(n.width));
    }
    engine::Log::SetConsoleEnabled(true);
}

TEST(Backbone, SettersMarkTheLengthDirtyOnlyOnChange) {
    Backbone b;
    ASSERT_TRUE(b.IsValid());
    b.setZScale(4.0f);
    EXPECT_FALSE(b.IsDirty());
    b.setTwistScale(10.0f);
    EXPECT_TRUE(b.IsDirty());
    ASSERT_TRUE(b.IsValid());
    b.setZScale(8.0f);
    ASSERT_TRUE(b.IsValid());
    EXPECT_FLOAT_EQ(b.length(), 8.0f);
}

struct WaveCase {
    const char* name;
    WaveType x;
    WaveType y;
    float scale;
    float finish;
    float degrees;
};

class BackboneWaves : public testing::TestWithParam<WaveCase> {};

// Every wave type as an axis of a path that also advances along z: nodes lie on the curve, equally spaced in arc
// length, with distances that add up to the length and frames whose forward follows the curve.
TEST_P(BackboneWaves, NodesLieOnTheCurveEquallySpaced) {
    const WaveCase& c = GetParam();
    Backbone b;
    b.setXWave(c.x);
    b.setXScale(c.scale);
    b.setXFinish(c.finish);
    b.setYWave(c.y);
    b.setYScale(c.y == WaveType::Zero ? 0.0f : c.scale);
    b.setYFinish(c.finish);
    b.setZScale(6.0f);
    b.setArcDegrees(c.degrees);
    ASSERT_TRUE(b.IsValid()) << c.name;
    const auto nodes = b.GetNodes(0.5f, -1.0f, -1.0f);
    const int segments = static_cast<int>(std::ceil(b.length() / 0.5f));
    ASSERT_EQ(static_cast<int>(nodes.size()), segments + 1) << c.name;
    const float segment = b.length() / segments;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const BackboneNode& n = nodes[i];
        EXPECT_TRUE(n.position == b.GetPosition(n.t)) << c.name << " node " << i;
        EXPECT_FLOAT_EQ(n.distanceTo0 + n.distanceTo1, b.length());
        EXPECT_GT(Vector3::Dot(n.forward(), b.GetForward(n.t)), 0.9999f) << c.name << " node " << i;
        EXPECT_NEAR(std::abs(Quaternion::Dot(n.rotation, n.rotation)), 1.0f, 1e-4f);
        if (i > 0 && i + 1 < nodes.size()) {
            // A regular node is due at the first sample reaching the next multiple of the segment length.
            EXPECT_NEAR(n.distanceTo0, segment * i, 0.01f) << c.name << " node " << i;
        }
    }
    EXPECT_EQ(nodes.front().t, 0.0f);
    EXPECT_EQ(nodes.back().t, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, BackboneWaves,
                         testing::Values(WaveCase{"Zero", WaveType::Zero, WaveType::Zero, 0, 0.5f, 0},
                                         WaveCase{"Linear", WaveType::Linear, WaveType::Zero, 3, 0.5f, 0},
                                         WaveCase{"Sine", WaveType::Sine, WaveType::Zero, 2, 1.0f, 0},
                                         WaveCase{"Quad", WaveType::Quad, WaveType::Zero, 2, 1.0f, 0},
                                         WaveCase{"Cubic", WaveType::Cubic, WaveType::Zero, 2, 1.0f, 0},
                                         WaveCase{"Quart", WaveType::Quart, WaveType::Zero, 2, 1.0f, 0},
                                         WaveCase{"Quint", WaveType::Quint, WaveType::Zero, 2, 1.0f, 0},
                                         WaveCase{"ArcCosSin", WaveType::ArcCos, WaveType::ArcSin, 4, 1.0f, 60},
                                         WaveCase{"CircleCosSin", WaveType::CircleCos, WaveType::CircleSin, 4, 0.5f,
                                                  90}),
                         [](const testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

TEST(Wave, ShapesOfTheWaves) {
    using Vexa::Wave;
    // The sine bump is exactly 1 - cos(360 p).
    for (float p : {0.1f, 0.3f, 0.6f, 0.9f}) {
        EXPECT_NEAR(Wave::GetValue01(p, WaveType::Sine), 1.0f - std::cos(p * 2.0f * 3.14159265f), 1e-5f);
    }
    // Null runs the periodic rule with an easing of 0: a step from 0 to 1 between the quarter periods.
    EXPECT_EQ(Wave::GetValue(0.4f, WaveType::Null, 0, 0.5f, 0), 0.0f);
    EXPECT_EQ(Wave::GetValue(0.7f, WaveType::Null, 0, 0.5f, 0), 1.0f);
    // Linear and circles extrapolate, the periodic waves hold their ends.
    EXPECT_EQ(Wave::GetValue(1.5f, WaveType::Linear, 0, 0.5f, 0), 1.5f);
    EXPECT_EQ(Wave::GetValue(1.5f, WaveType::Quad, 0, 0.5f, 0), Wave::GetValue(1.0f, WaveType::Quad, 0, 0.5f, 0));
    EXPECT_NE(Wave::GetValue(1.5f, WaveType::CircleSin, 0, 0.5f, 90),
              Wave::GetValue(1.0f, WaveType::CircleSin, 0, 0.5f, 90));
    // Every wave is 0 at t = 0, also with a shifted phase.
    for (WaveType w : {WaveType::Sine, WaveType::Cubic, WaveType::ArcCos, WaveType::ArcSin}) {
        EXPECT_NEAR(Wave::GetValue(0.0f, w, 0.3f, 1.7f, 45), 0.0f, 1e-6f);
    }
    // A circle pair of scale r draws an arc of radius r / 2 through the arc angle.
    Backbone circle;
    circle.setXWave(WaveType::CircleCos);
    circle.setZWave(WaveType::CircleSin);
    circle.setXScale(4.0f);
    circle.setZScale(4.0f);
    circle.setArcDegrees(90.0f);
    const Vector3 centre(2.0f, 0.0f, 0.0f);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EXPECT_NEAR(Vector3::Distance(circle.GetPosition(t), centre), 2.0f, 1e-5f);
    }
    EXPECT_TRUE(circle.GetPosition(1.0f) == Vector3(2.0f, 0.0f, 2.0f));
    ASSERT_TRUE(circle.IsValid());
    EXPECT_NEAR(circle.length(), 3.14159265f, 1e-3f); // a quarter of a circle of radius 2
}

TEST(Backbone, FramesWithTwistUpLockAndVerticalPaths) {
    // A twist of 90 degrees at the start turns the track's right towards its up (the engine's roll about z).
    Backbone twisted;
    twisted.setTwistInitial(90.0f);
    const auto nodes = twisted.GetNodes(1.0f, -1.0f, -1.0f);
    EXPECT_TRUE(nodes[0].rotation * Vector3::Right() == Quaternion::Euler(0, 0, 90) * Vector3::Right());

    // A path climbing straight up: the up-locked frame takes its up from a non-vertical forward nearby, so
    // nodes keep a finite, unit frame.
    Backbone climb;
    climb.setZWave(WaveType::CircleSin);
    climb.setYWave(WaveType::CircleCos);
    climb.setZScale(4.0f);
    climb.setYScale(4.0f);
    climb.setArcDegrees(-180.0f);
    ASSERT_TRUE(climb.IsValid());
    for (bool upLock : {true, false}) {
        climb.setUpLock(upLock);
        for (const BackboneNode& n : climb.GetNodes(0.5f, -1.0f, -1.0f)) {
            EXPECT_TRUE(n.rotation.IsFinite());
            EXPECT_NEAR(n.up().Magnitude(), 1.0f, 1e-4f);
        }
    }
    // The nearest non-vertical forward steps forwards inside the first ten samples, backwards after them.
    Backbone vertical;
    vertical.setZWave(WaveType::Zero);
    vertical.setYWave(WaveType::Linear);
    vertical.setYScale(3.0f);
    EXPECT_TRUE(vertical.GetNearestNonVerticalForward(0.5f) == Vector3::Up());
}

TEST(BackboneNode, LerpClampsAndInterpolates) {
    BackboneNode a(0, 0, 4, Vector3(0, 0, 0), Quaternion::Identity(), 2);
    BackboneNode b(1, 4, 0, Vector3(0, 0, 4), Quaternion::Euler(0, 90, 0), 6);
    EXPECT_EQ(BackboneNode::Lerp(a, b, -0.1f).width, 2.0f);
    EXPECT_EQ(BackboneNode::Lerp(a, b, 1.1f).width, 6.0f);
    const BackboneNode mid = BackboneNode::Lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(mid.width, 4.0f);
    EXPECT_TRUE(mid.position == Vector3(0, 0, 2));
    EXPECT_TRUE(mid.rotation == Quaternion::Euler(0, 45, 0));
    // A node without a rotation (four zeros) transforms as the identity.
    BackboneNode bare(0, 0, 0, Vector3(1, 0, 0), Quaternion(0, 0, 0, 0), 1);
    EXPECT_TRUE(bare.TransformPoint(Vector3(0, 0, 1)) == Vector3(1, 0, 1));
}

TEST(Backbone, StoredFormRoundTrips) {
    Backbone b;
    b.setXWave(WaveType::Sine);
    b.setXScale(2.5f);
    b.setTwistFinish(0.75f);
    b.setUpLock(false);
    const std::string json = engine::Serial::ToJson(b);
    EXPECT_NE(json.find("\"_xWave\":2"), std::string::npos) << json;
    EXPECT_EQ(json.rfind("{\"_xWave\"", 0), 0u) << "the first stored key is _xWave: " << json;
    Backbone read;
    ASSERT_TRUE(engine::Serial::FromJson(json, read));
    EXPECT_EQ(read.xWave(), WaveType::Sine);
    EXPECT_EQ(read.xScale(), 2.5f);
    EXPECT_EQ(read.twistFinish(), 0.75f);
    EXPECT_FALSE(read.upLock());
    ASSERT_TRUE(read.IsValid());
    ASSERT_TRUE(b.IsValid());
    EXPECT_FLOAT_EQ(read.length(), b.length());
}

} // namespace
