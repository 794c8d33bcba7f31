// Opened links as the menu answers them: "earthday" gives and selects the Earth ball, any link is forgotten once
// answered, and a link that arrived before the menu is answered on entry.

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/scene/GameObject.h"
#include "flow/menu/MenuDeepLinks.h"
#include "flow/menu/MenuStage.h"
#include "tests/flow/menu/MenuFixture.h"

namespace menutest {
namespace {

using namespace Vexa;
using Param = DeepLinkingHandler::Param;

// Puts a real DeepLinkingHandler in the menu world and feeds it links by hand. stage is declared
// before deepLinks, which is built from it; both are constructed before SetUp fills shared.
class MenuDeepLinksTest : public MenuFixture {
protected:
    void SetUp() override {
        // The base goes first, since it creates the world the handler is added to.
        MenuFixture::SetUp();
        links = world->CreateObject("DeepLinks")->AddComponent<DeepLinkingHandler>();
        ASSERT_EQ(DeepLinkingHandler::instance(), links);
    }
    // Writes the fields of an arrived link and raises no event, so nothing is answered until
    // AnswerPending is called.
    void Arrive(Param param) {
        links->deeplinkURL = "vexa://link";
        links->deeplinkParam = param;
        links->isDeepLinkActivated = true;
    }
    DeepLinkingHandler* links = nullptr;
    MenuStage stage{shared};
    MenuDeepLinks deepLinks{shared, stage};
};

TEST_F(MenuDeepLinksTest, EachLinkIsAnsweredOnceAndOnlyEarthDayGivesABall) {
    struct Case {
        Param param;
        bool earth;
    };
    // Earth day has to come last: the rows share one economy, and once the ball is owned and
    // selected, a row expecting false would fail.
    for (const Case& c : {Case{Param::epicrace, false}, Case{Param::unknown, false}, Case{Param::earthday, true}}) {
        SCOPED_TRACE(static_cast<int>(c.param));
        Arrive(c.param);
        deepLinks.AnswerPending();
        EXPECT_FALSE(links->isDeepLinkActivated) << "forgotten";
        EXPECT_TRUE(links->deeplinkURL.empty());
        EXPECT_EQ(economy().HasSphere(VexaSphereModels::Earth), c.earth);
        EXPECT_EQ(economy().GetSelectedSphere() == VexaSphereModels::Earth, c.earth);
    }
    const int coins = economy().GetCoins();
    // Calls the event's handler directly, with the ball already owned from the loop.
    deepLinks.DeepLinkingHandler_OnDeepLinkActivated(Param::earthday);
    EXPECT_EQ(economy().GetCoins(), coins) << "the ball is free, also a second time";
}

TEST_F(MenuDeepLinksTest, NoPendingLinkMeansNothingToAnswer) {
    const VexaSphereModels selected = economy().GetSelectedSphere();
    links->deeplinkParam = Param::earthday; // left behind, but not activated
    deepLinks.AnswerPending();
    EXPECT_EQ(economy().GetSelectedSphere(), selected);
    EXPECT_FALSE(economy().HasSphere(VexaSphereModels::Earth));
}

} // namespace
} // namespace menutest
