// Pick a game: the dealt offer, picking, the super bonus level behind a ticket or a video, dealing again, going
// on without a pick, the window's deal sequence, and the career run's hook that opens it.

#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/MediatorManager.h"
#include "core/StateMachine.h"
#include "core/PlaceholderState.h"
#include "flow/GameModesManager.h"
#include "flow/MediatorPickGame.h"
#include "flow/PlayableModes.h"
#include "flow/StateGame.h"
#include "flow/StateMenu.h"
#include "flow/StateWorlds.h"
#include "level/ResourceHandler.h"
#include "level/TestLevels.h"
#include "modes/StateGameCL.h"
#include "sdk/AdMediation.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenPickGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

class PickGameTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameConfig::NOTHANKSDELAY = 0.3f; // as the menu sets it
    }
    MediatorPickGame* Open() {
        return MediatorPickGame::Create(
            shared, [this](GameMode mode) { played.push_back(mode); }, [this] { ++continued; });
    }
    GameModesManager& modes() { return *GameModesManager::instance(); }
    ScreenPickGame& screen() { return *ui->screenPickGame; }
    static void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->button->onClick.Invoke();
    }
    bool Shown(UIButton* button) const { return button != nullptr && button->isVisible; }
    // Makes the next offer come from the fixed table at that position.
    void OfferNumber(int views) { modes().storedData.totalViews = views; }

    std::vector<GameMode> played;
    int continued = 0;
};

TEST_F(PickGameTest, PickingACardPlaysItsModeAfterTheMediatorLeft) {
    OfferNumber(0); // Race, Challenge
    MediatorPickGame* pick = Open();
    EXPECT_TRUE(pick->isHardcodedOptions);
    EXPECT_EQ(pick->currentOptions, (GameModesManager::Options{GameMode::Race, GameMode::Challenge}));
    EXPECT_TRUE(screen().isVisible);
    Run(3.5f); // the deal ends
    ASSERT_TRUE(Shown(screen().buttonSelectOption2));
    EXPECT_FALSE(Shown(screen().buttonSelectOption2Rewarded));
    const int weightRace = modes().GetWeight(GameMode::Race);
    const int weightChallenge = modes().GetWeight(GameMode::Challenge);

    Click(screen().buttonSelectOption2);
    EXPECT_EQ(played, std::vector<GameMode>{GameMode::Challenge});
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorPickGame>(), nullptr);
    EXPECT_FALSE(screen().isVisible);
    EXPECT_EQ(modes().GetWeight(GameMode::Challenge), weightChallenge + 1);
    EXPECT_EQ(modes().GetWeight(GameMode::Race), weightRace - 2);
    EXPECT_EQ(modes().GetLastSelectedOption(), GameMode::Challenge);
    screen().OnSelect = nullptr; // the window keeps no action of a finished mediator
    Click(screen().buttonSelectOption1);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(PickGameTest, SuperBonusNeedsATicketOrAVideo) {
    // With a ticket: no video, the ticket is spent, the weights stay.
    OfferNumber(1); // Challenge, SuperBonus
    GiveRVTickets(1);
    Open();
    Run(3.5f);
    EXPECT_TRUE(Shown(screen().buttonSelectOption2Rewarded)) << "the super bonus card is marked as rewarded";
    EXPECT_FALSE(Shown(screen().buttonSelectOption2));
    const int weightChallenge = modes().GetWeight(GameMode::Challenge);
    Click(screen().buttonSelectOption2Rewarded);
    Run(2.0f); // the ticket animation
    EXPECT_EQ(played, std::vector<GameMode>{GameMode::SuperBonus});
    EXPECT_EQ(economy().GetRVTickets(), 0);
    EXPECT_EQ(modes().GetWeight(GameMode::Challenge), weightChallenge);
    EXPECT_EQ(modes().GetLastSelectedOption(), GameMode::SuperBonus);

    // Without a ticket the video plays; the window stays up until it has granted.
    OfferNumber(5); // Football, SuperBonus
    MediatorPickGame* pick = Open();
    Run(3.5f);
    Click(screen().buttonSelectOption2Rewarded);
    EXPECT_TRUE(pick->waitingForSuperBonus);
    EXPECT_TRUE(screen().isVisible);
    EXPECT_EQ(played.size(), 1u);
    Run(4.0f);
    EXPECT_EQ(played, (std::vector<GameMode>{GameMode::SuperBonus, GameMode::SuperBonus}));
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorPickGame>(), nullptr);
}

TEST_F(PickGameTest, DealingAgainPassesTheOldCardsBy) {
    OfferNumber(0);
    GiveRVTickets(2);
    MediatorPickGame* pick = Open();
    Run(3.5f);
    const int views = modes().GetTotalViews();
    const int weightChallenge = modes().GetWeight(GameMode::Challenge);
    const int weightRace = modes().GetWeight(GameMode::Race);
    for (int deal = 0; deal < 2; ++deal) {
        Click(screen().buttonRefresh);
        Run(4.0f); // the ticket animation, then the new deal
    }
    EXPECT_EQ(modes().GetTotalViews(), views + 2);
    EXPECT_EQ(modes().GetWeight(GameMode::Challenge), weightChallenge - 2) << "in both passed offers";
    EXPECT_EQ(modes().GetWeight(GameMode::Race), weightRace - 1) << "in the first passed offer only";
    EXPECT_EQ(pick->currentOptions, GameModesManager::firstOptions[2]);
    EXPECT_TRUE(played.empty());

    // No ticket and no video: the window stays as it was.
    sdk::AdMediation::Reset();
    Click(screen().buttonRefresh);
    EXPECT_FALSE(pick->waitingForDealAgain);
    EXPECT_EQ(modes().GetTotalViews(), views + 2);
    EXPECT_TRUE(screen().isVisible);
}

TEST_F(PickGameTest, ANewDealRestartsTheSequenceAndNeverShowsTheEarlierButtons) {
    screen().Show(true);
    screen().DealCards({GameMode::Race, GameMode::SuperBonus});
    Run(1.5f); // the first deal's cards are up, its refresh button due at 1.75 s
    EXPECT_TRUE(Shown(screen().buttonSelectOption2Rewarded));
    screen().DealCards({GameMode::Challenge, GameMode::Football});
    EXPECT_FALSE(Shown(screen().buttonSelectOption2Rewarded));
    EXPECT_FALSE(Shown(screen().buttonSelectOption1));
    Run(0.4f);
    EXPECT_FALSE(Shown(screen().buttonRefresh)) << "the earlier deal's refresh must not show";
    EXPECT_FALSE(Shown(screen().buttonSelectOption2));
    Run(2.0f);
    EXPECT_TRUE(Shown(screen().buttonSelectOption2));
    EXPECT_FALSE(Shown(screen().buttonSelectOption2Rewarded));
    EXPECT_TRUE(Shown(screen().buttonRefresh));
    EXPECT_EQ(screen().textOption2->GetText(), ScreenPickGame::GetGameModeTitle(GameMode::Football));
}

TEST_F(PickGameTest, GoingOnWithoutAPickContinuesOnce) {
    Open();
    Run(3.5f);
    ASSERT_TRUE(Shown(screen().buttonContinue));
    Click(screen().buttonContinue);
    Click(screen().buttonContinue);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(modes().GetLastSelectedOption(), GameMode::none);
    EXPECT_FALSE(screen().isVisible);
}

TEST_F(PickGameTest, CardTitlesWithoutALocalisation) {
    EXPECT_EQ(ScreenPickGame::GetGameModeTitle(GameMode::Race), "RACE\n ");
    EXPECT_EQ(ScreenPickGame::GetGameModeTitle(GameMode::none), "");
}

TEST_F(PickGameTest, TheMenuGivesTheCareerRunItsPickAGame) {
    StateMachine machine;
    auto menu = std::make_shared<StateMenu>(machine, shared);
    machine.AddState(StateId::Menu, menu);
    auto game = std::make_shared<StateGame>(machine, shared);
    machine.AddState(StateId::Game, game);
    machine.AddState(StateId::Worlds, std::make_shared<StateWorlds>(machine, shared));
    machine.AddState(StateId::GameRL, std::make_shared<StateGameRL>(machine, shared));
    machine.AddState(StateId::GameCL, std::make_shared<StateGameCL>(machine, shared));
    // The challenge's next level gets a template; the race level's mode is not built.
    RegisterTestLevelAs(1, ResourceHandler::GetLevelResourceName(
                               StateGameCL::LevelIDForChallenge(shared.economy->GetLastChallengeLevel()), 1, ""));
    machine.ChangeState(StateId::Menu);
    ASSERT_TRUE(game->showPickGame);
    OfferNumber(0); // Race, Challenge
    GameMode picked = GameMode::none;
    EXPECT_TRUE(game->showPickGame([&](GameMode mode) { picked = mode; }, [] {}));
    EXPECT_NE(shared.mediatorManager->FindMediator<MediatorPickGame>(), nullptr);
    Run(3.5f);
    const int weightRace = modes().GetWeight(GameMode::Race);
    Click(screen().buttonSelectOption1); // the race level is not in this build
    EXPECT_EQ(picked, GameMode::none);
    EXPECT_TRUE(screen().isVisible) << "the window stays for another pick";
    EXPECT_EQ(ui->inGameNotificationLabel->label->GetText(), MODE_COMING_SOON_TEXT);
    EXPECT_EQ(modes().GetWeight(GameMode::Race), weightRace) << "an unplayable pick is not counted";
    Click(screen().buttonSelectOption2);
    EXPECT_EQ(picked, GameMode::Challenge);
    menu->Exit();
}

} // namespace
} // namespace menutest
