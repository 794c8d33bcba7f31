/*
 * Checks curve values at known points, slopes against a numerical derivative, and the display
 * names and pick lists that refer to the curve types. Value and slope both take a position, a type
 * and a parameter; the cases here vary the parameter for Cosine and Sine and pass 0 for the eases.
 * The pick lists also hold Null entries, so a list index is not the number of the type and has to
 * go through the lookup methods.
 */
#include "core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Vexa::Curve;
using Vexa::CurveType;

// Two tests loop over this table, so an ease that is not listed here gets neither its end points
// nor its slope checked.
constexpr CurveType EASES[] = {CurveType::EaseInSine,  CurveType::EaseOutSine,  CurveType::EaseInOutSine,
                               CurveType::EaseInQuad,  CurveType::EaseOutQuad,  CurveType::EaseInOutQuad,
                               CurveType::EaseInCubic, CurveType::EaseOutCubic, CurveType::EaseInOutCubic,
                               CurveType::EaseInQuart, CurveType::EaseOutQuart, CurveType::EaseInOutQuart,
                               CurveType::EaseInQuint, CurveType::EaseOutQuint, CurveType::EaseInOutQuint};

TEST(CurveTest, EveryEaseRunsFromZeroToOneAndInOutPassesHalfway) {
    for (CurveType type : EASES) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NEAR(Curve::GetValue(0.0f, type, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Curve::GetValue(1.0f, type, 0.0f), 1.0f, 1e-6f);
    }
    // Powers of 0.5 are exact in binary, so these four must hit the middle exactly. The sine ease
    // goes through a rounded pi and gets a tolerance below.
    for (CurveType type :
         {CurveType::EaseInOutQuad, CurveType::EaseInOutCubic, CurveType::EaseInOutQuart, CurveType::EaseInOutQuint}) {
        EXPECT_EQ(Curve::GetValue(0.5f, type, 0.0f), 0.5f);
    }
    EXPECT_NEAR(Curve::GetValue(0.5f, CurveType::EaseInOutSine, 0.0f), 0.5f, 1e-6f);
}

TEST(CurveTest, KnownValuesAndNoClamping) {
    // The sign of the parameter turns Cosine round but not Sine: at 0.5, 180 and -180 give 1 and
    // -1 for Cosine, but 1 both times for Sine. EaseOutQuad at 0.75 is 1 - 0.25 * 0.25 = 0.9375.
    // Linear at 2 stays 2, since the position is not limited to 0..1, and the unknown type 42
    // gives 0 instead of failing.
    struct Case {
        float t;
        CurveType type;
        float parameter;
        float expected;
    } cases[] = {
        {0.5f, CurveType::Cosine, 180.0f, 1.0f},
        {0.5f, CurveType::Cosine, -180.0f, -1.0f},
        {0.5f, CurveType::Sine, 180.0f, 1.0f},
        {0.5f, CurveType::Sine, -180.0f, 1.0f},
        {2.0f, CurveType::Linear, 0.0f, 2.0f},
        {0.5f, CurveType::EaseInCubic, 0.0f, 0.125f},
        {0.25f, CurveType::EaseInOutQuart, 0.0f, 8.0f * 0.25f * 0.25f * 0.25f * 0.25f},
        {0.75f, CurveType::EaseOutQuad, 0.0f, 0.9375f},
        {0.3f, CurveType::Zero, 0.0f, 0.0f},
        {0.3f, CurveType::Null, 0.0f, 0.0f},
        {0.3f, static_cast<CurveType>(42), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(Curve::GetValue(c.t, c.type, c.parameter), c.expected, 1e-5f);
    }
}

TEST(CurveTest, DerivativeMatchesNumericalSlopeAwayFromTheMiddle) {
    std::vector<CurveType> types(std::begin(EASES), std::end(EASES));
    types.push_back(CurveType::Linear);
    for (CurveType type : types) {
        // The points keep well away from 0.5, where the in-out eases change formula, so the step
        // of 0.001 to either side stays within one half.
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(type) << " at " << t);
            const double h = 1e-3;
            // A central difference: the rise between t - h and t + h over 2h. The values are
            // floats, so rounding adds an error of about 0.0001 at most, far below the tolerance
            // of 0.02.
            double numeric = (Curve::GetValue(static_cast<float>(t + h), type, 0.0f) -
                              Curve::GetValue(static_cast<float>(t - h), type, 0.0f)) /
                             (2 * h);
            EXPECT_NEAR(Curve::GetDerivative(t, type, 0.0f), numeric, 2e-2);
        }
    }
    // One positive and one negative parameter, because the slope has to follow the same treatment
    // of the sign as the value does.
    for (float parameter : {90.0f, -270.0f}) {
        for (CurveType type : {CurveType::Cosine, CurveType::Sine}) {
            const float t = 0.3f;
            const float h = 1e-3f;
            float numeric =
                (Curve::GetValue(t + h, type, parameter) - Curve::GetValue(t - h, type, parameter)) / (2 * h);
            EXPECT_NEAR(Curve::GetDerivative(t, type, parameter), numeric, 2e-2f);
        }
    }
    // At exactly 0.5 the in-out slope is taken from the second half: d = 1 - t.
    EXPECT_FLOAT_EQ(Curve::GetDerivative(0.5f, CurveType::EaseInOutQuad, 0.0f), 2.0f);
}

TEST(CurveTest, DisplayNamesAndPickLists) {
    EXPECT_EQ(Curve::GetCurveType("Cos"), CurveType::Cosine);
    // Name lookup is case-sensitive and answers Null for the blank entry and for a name it does
    // not know. The other direction throws for Null instead.
    EXPECT_EQ(Curve::GetCurveType(" "), CurveType::Null);
    EXPECT_EQ(Curve::GetCurveType("cos"), CurveType::Null);
    EXPECT_EQ(Curve::GetDisplayName(CurveType::EaseInOutQuint), "In Out - Quint");
    EXPECT_THROW(Curve::GetDisplayName(CurveType::Null), std::logic_error);

    EXPECT_EQ(Curve::GetAllCurvesDisplayNames().size(), 22u);
    EXPECT_EQ(Curve::GetLinearCurvesDisplayNames().size(), 19u);
    EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(4), CurveType::Null);
    EXPECT_EQ(Curve::GetAllCurvesIndexOf(CurveType::EaseInQuad), 6);
    EXPECT_EQ(Curve::GetLinearCurvesIndexOf(CurveType::Linear), 0);
    // Zero can be picked in the full list only; a type that is absent from a list has the index
    // -1, which callers must not use as a position.
    EXPECT_EQ(Curve::GetLinearCurvesIndexOf(CurveType::Zero), -1);
    EXPECT_EQ(Curve::GetTypeForLinearCurvesIndex(18), CurveType::EaseOutQuint);
    // Every named type sits in the full list exactly where its name is.
    for (int v = 0; v <= 18; ++v) {
        auto type = static_cast<CurveType>(v);
        // Goes from type to index and back, so an entry inserted in one place but not in the
        // matching one shows up here.
        EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(Curve::GetAllCurvesIndexOf(type)), type);
    }
}

} // namespace
