// The menu's starts: the career run opens a session for the current level and changes at once; a side mode
// changes behind the fade, closing the start windows, and not at all when the menu was left meanwhile.

#include "core/BaseState.h"
#include "core/Economy.h"
#include "core/StateMachine.h"
#include "core/UserInventory.h"
#include "flow/menu/MenuStarts.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <memory>

namespace menutest {
namespace {

using namespace Vexa;

class MenuStartsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (StateId id : {StateId::Menu, StateId::Game, StateId::GameRaces, StateId::Worlds}) {
            machine.AddState(id, std::make_shared<BaseState>(machine, shared));
        }
        machine.ChangeState(StateId::Menu);
    }
    StateMachine machine;
    MenuStarts starts{machine, shared};
};

TEST_F(MenuStartsTest, TheCareerStartsAtOnceWithASessionForTheCurrentLevel) {
    economy().userInventory->SetLastUnlockedLevel(7);
    starts.InstallRunHooks(); // the career run here is not the real one: nothing to hook, nothing thrown
    starts.OnButtonStart();
    EXPECT_TRUE(machine.IsCurrent(StateId::Game)) << "no fade";
    EXPECT_EQ(economy().GetSessionLevelID(), 7);
}

TEST_F(MenuStartsTest, ASideModeStartsWhenTheFadeIsBlackAndItsWindowsAreClosed) {
    ui->screenStartRaces->Show(true);
    ui->screenWOF->Show(true);
    starts.ChangeToModeAfterFade(StateId::GameRaces);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu)) << "the fade runs first";
    Run(MenuStarts::FADE_SECONDS + 0.3f);
    EXPECT_TRUE(machine.IsCurrent(StateId::GameRaces));
    EXPECT_FALSE(ui->screenStartRaces->isVisible);
    EXPECT_FALSE(ui->screenWOF->isVisible);
}

TEST_F(MenuStartsTest, AFadeThatEndsAfterTheMenuWasLeftChangesNothing) {
    starts.ChangeToModeAfterFade(StateId::GameRaces);
    machine.ChangeState(StateId::Worlds);
    Run(MenuStarts::FADE_SECONDS + 0.3f);
    EXPECT_TRUE(machine.IsCurrent(StateId::Worlds));
}

} // namespace
} // namespace menutest
