// The run's interface operations on a bare interface: an item built inactive while it reports visible really
// appears, missing items are skipped, and the finish hides the displays and the exit button only where it should.

#include "flow/run/RunHud.h"

#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/UI.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

class RunHudTest : public ::testing::Test {
protected:
    UIItem* Item(const char* name, bool active) {
        engine::GameObject* object = world.CreateObject(name);
        auto* item = object->AddComponent<UIButton>();
        object->SetActive(active);
        return item;
    }
    static bool Shown(const UIItem* item) { return item->isVisible && item->GetGameObject()->ActiveSelf(); }

    vexatest::HeadlessWorld world;
};

TEST_F(RunHudTest, AnItemBuiltInactiveButReportedVisibleReallyAppears) {
    UIItem* direct = Item("Direct", false);
    ASSERT_TRUE(direct->isVisible);
    direct->Show(false);
    ASSERT_FALSE(Shown(direct)) << "a visible item ignores Show: the case ShowItem exists for";

    UIItem* item = Item("Display", false);
    RunHud::ShowItem(item);
    EXPECT_TRUE(Shown(item));
    RunHud::ShowItem(item); // already up: stays up
    EXPECT_TRUE(Shown(item));
    RunHud::ShowItem(nullptr);
}

TEST_F(RunHudTest, HideItemsSkipsWhatTheInterfaceLacks) {
    UIItem* a = Item("A", true);
    UIItem* b = Item("B", true);
    RunHud::HideItems(true, {a, nullptr, b});
    EXPECT_FALSE(a->isVisible);
    EXPECT_FALSE(b->isVisible);
}

TEST_F(RunHudTest, TheFinishHidesTheExitButtonOnlyWithTheDisplaysOfAModeThatHasOne) {
    struct Case {
        bool displays, exitButton, exitHidden;
    };
    for (const Case c :
         {Case{false, false, false}, Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "displays " << c.displays << ", exit button " << c.exitButton);
        UI* ui = world.CreateObject("UI")->AddComponent<UI>();
        auto* pause = static_cast<UIButton*>(Item("Pause", true));
        auto* exit = static_cast<UIButton*>(Item("Exit", true));
        ui->buttonGamePause = pause;
        ui->buttonGameExit = exit;
        RunHud::HideRunHud(ui, c.displays, c.exitButton);
        EXPECT_FALSE(pause->isVisible) << "the pause button always goes";
        EXPECT_EQ(!exit->isVisible, c.exitHidden);
    }
    RunHud::HideRunHud(nullptr, true, true); // no interface: nothing to do
}

} // namespace
} // namespace Vexa
