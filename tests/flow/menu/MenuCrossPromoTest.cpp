// The cross promotion's permission: allowed only with no window open, shown a moment after it was allowed, and
// taken down by any forbidding.

#include "flow/menu/MenuCrossPromo.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace menutest {
namespace {

using namespace Vexa;

TEST(MenuCrossPromoTest, ShowsOnlyAfterItsDelayAndOnlyWhileAllowed) {
    MenuCrossPromo promo;
    promo.Update(100.0f);
    EXPECT_FALSE(promo.crossPromoActive) << "never allowed";

    promo.Allow(false, 10.0f);
    EXPECT_TRUE(promo.canShowCrossPromo);
    EXPECT_EQ(promo.canShowCrossPromoTime, 10.0f);
    // The comparison is strict: a time of exactly 10 + DELAY shows nothing yet, and 0.01 more
    // does.
    promo.Update(10.0f + MenuCrossPromo::DELAY);
    EXPECT_FALSE(promo.crossPromoActive) << "not before more than the delay has passed";
    promo.Update(10.0f + MenuCrossPromo::DELAY + 0.01f);
    EXPECT_TRUE(promo.crossPromoActive);

    promo.DontShowCrossPromo();
    EXPECT_FALSE(promo.crossPromoActive);
    EXPECT_FALSE(promo.canShowCrossPromo);
    // FLT_MAX stands for no permission: no time passed to Update gets beyond it, so the 1000 below
    // shows nothing.
    EXPECT_EQ(promo.canShowCrossPromoTime, FLT_MAX);
    promo.Update(1000.0f);
    EXPECT_FALSE(promo.crossPromoActive) << "a forbidden display stays down";
}

TEST(MenuCrossPromoTest, AnOpenWindowKeepsTheEarlierStateAndNoUiBlocksNothing) {
    MenuCrossPromo promo;
    // The first argument says that a window is open. Such a call is refused and leaves the fields
    // as they were, here at their initial values.
    promo.Allow(true, 5.0f);
    EXPECT_FALSE(promo.canShowCrossPromo);
    EXPECT_EQ(promo.canShowCrossPromoTime, FLT_MAX);
    promo.Allow(false, 5.0f);
    // Refused again: the time stays at 5 and does not become 9, so the delay is not restarted.
    promo.Allow(true, 9.0f);
    EXPECT_EQ(promo.canShowCrossPromoTime, 5.0f) << "a refused allow leaves the earlier permission";
    EXPECT_FALSE(MenuCrossPromo::AnyWindowOpen(nullptr));
}

} // namespace
} // namespace menutest
