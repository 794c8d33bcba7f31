// Pick a game: the dealt offer, picking, the super bonus level behind a ticket or a video, dealing again, going
// on without a pick, the window's deal sequence, and the career run's hook that opens it.

#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/MediatorManager.h"
#include "core/StateMachine.h"
#include "flow/GameModesManager.h"
#include "flow/menu/MediatorPickGame.h"
#include "flow/PlayableModes.h"
#include "flow/StateGame.h"
#include "flow/StateMenu.h"
#include "flow/collection/StateWorlds.h"
#include "level/ResourceHandler.h"
#include "level/TestLevels.h"
#include "modes/StateGameCL.h"
#include "sdk/AdMediation.h"
#include "tests/flow/menu/MenuFixture.h"
#include "tests/support/StubModeState.h"
#include "ui/UI.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "engine/tween/Tween.h"
#include "ui/screens/menu/ScreenPickGame.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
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

TEST_F(PickGameTest, AWindowDestroyedMidDealLeavesNothingThatCallsIntoIt) {
    // A game quit while the cards are dealt, then launched again in the same process (as the end-to-end tests do):
    // the tweens outlive the scene, so the deal must not call into the window it belonged to.
    int arrivals = 0;
    const engine::EventToken dealToken = UIPublicEvents::OnUICardDeal.Add([&] { ++arrivals; });
    const int tweensBefore = engine::Tweens::ActiveCount();
    screen().Show(true);
    screen().DealCards({GameMode::Race, GameMode::Challenge});
    Run(0.3f); // the cards are on their way, none has arrived
    ASSERT_TRUE(screen().IsDealing());
    ASSERT_EQ(arrivals, 0);
    engine::Object::DestroyImmediate(screen().GetGameObject());
    ui->screenPickGame = nullptr;
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweensBefore) << "every tween of the window went with it";
    Run(4.0f); // past every callback of the deal
    EXPECT_EQ(arrivals, 0) << "no card of the destroyed window arrived";
    UIPublicEvents::OnUICardDeal.Remove(dealToken);
}

TEST_F(PickGameTest, TheDealsTimelineEndsInASwayThatTheNextDealResets) {
    struct Pose {
        float x, y, tilt, scale;
    };
    const auto pose = [](engine::Image* card) {
        engine::Transform* t = card->GetTransform();
        const float z = t->GetLocalRotation().EulerAngles().z;
        return Pose{t->GetLocalPosition().x, t->GetLocalPosition().y, z > 180.0f ? z - 360.0f : z,
                    t->GetLocalScale().x};
    };
    const auto expect = [&](engine::Image* card, Pose want, float tolerance, const std::string& when) {
        const Pose got = pose(card);
        EXPECT_NEAR(got.x, want.x, tolerance) << when;
        EXPECT_NEAR(got.y, want.y, tolerance) << when;
        EXPECT_NEAR(got.tilt, want.tilt, tolerance) << when;
        EXPECT_NEAR(got.scale, want.scale, 0.01f) << when;
    };
    int shuffles = 0, arrivals = 0;
    const engine::EventToken shuffleToken = UIPublicEvents::OnUICardsShuffle.Add([&] { ++shuffles; });
    const engine::EventToken dealToken = UIPublicEvents::OnUICardDeal.Add([&] { ++arrivals; });
    const float x = ScreenPickGame::CARD_X;
    const float lift = ScreenPickGame::IDLE_LIFT;
    const float tilt = ScreenPickGame::IDLE_TILT;
    screen().Show(true);
    // The fixture runs frames of 0.1 s; each deal starts from where the one before left the cards (resting,
    // then swaying).
    for (int deal = 0; deal < 2; ++deal) {
        const std::string round = deal == 0 ? "first deal, " : "second deal, ";
        screen().DealCards({GameMode::Race, GameMode::Challenge});
        Run(0.1f); // gathered in the middle at once
        EXPECT_EQ(shuffles, deal + 1);
        expect(screen().card1, {0, -20, 8, 0.85f}, 0.01f, round + "dealt");
        expect(screen().card2, {0, -20, -8, 0.85f}, 0.01f, round + "dealt");
        Run(0.2f); // 0.3 s: card 1 on its way, card 2 still in the stack
        EXPECT_LT(pose(screen().card1).x, -10.0f) << round;
        EXPECT_GT(pose(screen().card1).x, -x + 10.0f) << round;
        expect(screen().card2, {0, -20, -8, 0.85f}, 0.01f, round + "0.3 s");
        EXPECT_EQ(arrivals, 2 * deal);
        Run(0.6f); // 0.9 s: both have arrived and report it
        EXPECT_EQ(arrivals, 2 * deal + 2);
        EXPECT_TRUE(Shown(screen().buttonSelectOption1)) << round;
        Run(0.8f); // 1.7 s
        EXPECT_FALSE(Shown(screen().buttonRefresh)) << round;
        Run(0.1f); // 1.8 s: deal again is offered from 1.75 s
        EXPECT_TRUE(Shown(screen().buttonRefresh)) << round;
        Run(0.2f); // 2.0 s
        EXPECT_FALSE(Shown(screen().buttonContinue)) << round;
        Run(0.1f); // 2.1 s: no thanks from 2.05 s
        EXPECT_TRUE(Shown(screen().buttonContinue)) << round;
        Run(0.9f); // 3.0 s: at rest in their places
        expect(screen().card1, {-x, 0, 0, 1}, 0.01f, round + "3.0 s");
        expect(screen().card2, {x, 0, 0, 1}, 0.01f, round + "3.0 s");
        // The sway starts with the first frame after 3.05 s: at 3.6 s it is half a second in, a quarter loop,
        // card 2 half a loop behind card 1; a second later three quarters.
        Run(0.6f);
        expect(screen().card1, {-x, lift, tilt, 1}, 0.3f, round + "3.6 s");
        expect(screen().card2, {x, -lift, -tilt, 1}, 0.3f, round + "3.6 s");
        Run(1.0f);
        expect(screen().card1, {-x, -lift, -tilt, 1}, 0.3f, round + "4.6 s");
        expect(screen().card2, {x, lift, tilt, 1}, 0.3f, round + "4.6 s");
    }
    UIPublicEvents::OnUICardsShuffle.Remove(shuffleToken);
    UIPublicEvents::OnUICardDeal.Remove(dealToken);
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
    machine.AddState(StateId::GameRL, std::make_shared<vexatest::StubModeState>(machine, shared));
    machine.AddState(StateId::GameCL, std::make_shared<StateGameCL>(machine, shared));
    // The challenge's next level gets a template; the race level's mode is not built in this machine, and with one
    // playable mode the fixed deal stands.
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
