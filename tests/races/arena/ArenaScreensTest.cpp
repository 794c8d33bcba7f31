// The arena's windows over the real headless game's interface: the matchmaking search with its animated dots and
// the player's name editor, the score bar's win marks and scorer message at fixed times, and the result titles.

#include "tests/flow/career/CareerGame.h"

#include "ball/VexaTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameModesManager.h"
#include "ui/LoadingDots.h"
#include "ui/UIButton.h"
#include "ui/screens/arena/ArenaScreens.h"

#include <set>
#include <string>

namespace Vexa::careertest {
namespace {

// Null counts as inactive, so an EXPECT_FALSE on this also passes for a component that does not
// exist. A component under an inactive parent counts as inactive too.
bool Active(const engine::Component* c) {
    return c != nullptr && c->GetGameObject()->ActiveInHierarchy();
}

// The callbacks given to the window capture the fixture and write to its counters, so a test reads
// from these what the window has reported.
class ArenaScreens : public CareerGame {
protected:
    /// Shows the matchmaking window as the arena does, counting the opponent-ready calls.
    ScreenPVPStart& ShowStart() {
        ScreenPVPStart& start = *Root().screenPVPStart;
        // Actions and names are in place before Show, because showing the window starts the search
        // that uses them.
        start.SetActions(
            nullptr, nullptr, [this] { ++nameChanges; }, [this](const std::string& name) { changedName = name; },
            [this] { ++ready; });
        start.SetDetails("Mira", "Tobbe", 0, 300, true);
        start.Show(false);
        return start;
    }
    int ready = 0;
    int nameChanges = 0;
    std::string changedName;
};

TEST_F(ArenaScreens, SearchAnimatesItsDotsAndFindsTheOpponentAfterTwoSecondsOnTheFirstShow) {
    // The count is static and carries over between tests in one process. Zero selects the fixed
    // two second search.
    ScreenPVPStart::showCount = 0;
    ScreenPVPStart& start = ShowStart();
    ASSERT_NE(start.labelFindingOpponentLoading, nullptr);
    EXPECT_EQ(start.labelFindingOpponentLoading->prefix, "FINDING OPPONENT\n ");
    EXPECT_EQ(start.player1Label->GetText(), "Mira");
    EXPECT_TRUE(Active(start.detailsLoading));
    EXPECT_FALSE(Active(start.detailsMatch));
    engine::Text* finding = start.labelFindingOpponentLoading->GetGameObject()->GetComponent<engine::Text>();
    std::set<std::string> seen;
    // Six steps of 0.25 s reach 1.5 s, still inside the search; the 0.6 s step after the loop
    // takes it to 2.1 s, just past its end.
    for (int i = 0; i < 6; ++i) {
        StepSeconds(0.25f);
        seen.insert(finding->GetText());
        // rfind with position 0 can match at the start alone, so this checks that the text begins
        // with the prefix whatever dots follow.
        EXPECT_EQ(finding->GetText().rfind("FINDING OPPONENT\n ", 0), 0u) << finding->GetText();
        EXPECT_EQ(start.player2Label->GetText().find("Tobbe"), std::string::npos) << "found before 2 s";
    }
    EXPECT_GE(seen.size(), 3u) << "the dots do not move";
    EXPECT_EQ(ready, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(start.player2Label->GetText(), "Tobbe");
    EXPECT_FALSE(Active(start.detailsLoading));
    EXPECT_TRUE(Active(start.detailsMatch));
    // Time runs on after the match is found, so a dot animation still writing to this label would
    // overwrite the name.
    StepSeconds(0.5f);
    EXPECT_EQ(start.player2Label->GetText(), "Tobbe") << "the opponent's dots go on after the match is found";
    start.Hide(true);
}

TEST_F(ArenaScreens, HidingBeforeTheSearchEndsNeverReportsTheOpponent) {
    ScreenPVPStart& start = ShowStart();
    StepSeconds(0.5f);
    start.Hide(true);
    // Together with the 0.5 s before hiding this exceeds the longest search, three seconds, so a
    // timer that survived Hide would have fired by now.
    StepSeconds(4.0f);
    EXPECT_EQ(ready, 0);
}

TEST_F(ArenaScreens, LaterSearchesTakeOneToThreeSeconds) {
    // A count above zero selects the varying search time. The steps bracket its range: 0.95 s is
    // just short of one second, and 0.95 + 2.1 = 3.05 s is just past three.
    ScreenPVPStart::showCount = 1;
    ScreenPVPStart& start = ShowStart();
    StepSeconds(0.95f);
    EXPECT_EQ(ready, 0);
    StepSeconds(2.1f);
    EXPECT_EQ(ready, 1);
    start.Hide(true);
}

TEST_F(ArenaScreens, ArenaNameEditorOpensOnTheNameAndABlankNameComesBackAsTheDefaultAndIsKept) {
    // Enters through the real mode choice instead of ShowStart, so the window carries the arena's
    // own actions and an edited name reaches the stored player data.
    Game().PickGame_OnPlay(GameMode::Football);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GamePVP); }, 2.0f));
    ScreenPVPStart& start = *Root().screenPVPStart;
    ASSERT_TRUE(StepUntil([&] { return start.isVisible; }, 2.0f));
    const std::string before = Eco().GetPlayerName();
    EXPECT_EQ(start.player1Label->GetText(), before);
    ASSERT_NE(start.player1Input, nullptr);
    EXPECT_FALSE(Active(start.player1Input));
    Click(start.player1Button);
    EXPECT_TRUE(start.IsEditing());
    EXPECT_TRUE(Active(start.player1Input));
    EXPECT_TRUE(start.player1Input->IsFocused());
    EXPECT_EQ(start.player1Input->GetText(), before);
    EXPECT_FALSE(Active(start.player1Label));
    EXPECT_FALSE(start.player1Button->interactable());

    // Spaces alone are not an empty string, so a check for emptiness would let this name through.
    start.player1Input->SetText("   ");
    // Taking the focus away ends the edit: the window then checks the name and swaps the field
    // back for the label.
    start.player1Input->DeactivateInputField();
    EXPECT_FALSE(start.IsEditing());
    EXPECT_FALSE(Active(start.player1Input));
    EXPECT_TRUE(Active(start.player1Label));
    EXPECT_TRUE(start.player1Button->interactable());
    EXPECT_EQ(start.player1Label->GetText(), start.player1Name);
    // Position 0 means the name is not empty and does not start with a space; a blank name would
    // give npos. The default's wording is left open.
    EXPECT_EQ(start.player1Name.find_first_not_of(' '), 0u) << "blank name kept: '" << start.player1Name << "'";
    EXPECT_EQ(Eco().GetPlayerName(), start.player1Name);
}

TEST_F(ArenaScreens, NameEditReportsTheCleanedName) {
    // The static hook wraps the name in brackets, so the checks below can tell its result from the
    // typed text. It is set back to null at the end because it would otherwise stay in place for
    // later tests.
    ScreenPVPStart::checkPlayerName = [](const std::string& name) { return "<" + name + ">"; };
    ScreenPVPStart& start = ShowStart();
    Click(start.player1Button);
    // Opening the editor is reported by itself, before a name has been entered.
    EXPECT_EQ(nameChanges, 1);
    start.player1Input->SetText("Kanon");
    start.player1Input->DeactivateInputField();
    EXPECT_EQ(changedName, "<Kanon>");
    EXPECT_EQ(start.player1Label->GetText(), "<Kanon>");
    ScreenPVPStart::checkPlayerName = nullptr;
    start.Hide(true);
}

TEST_F(ArenaScreens, WinMarksShowExactlyForASideOnThree) {
    ScreenPVPIngame& bar = *Root().screenPVPIngame;
    bar.Show(true);
    const struct {
        // All cases run on the same bar, so their order matters: 1-3 after 3-2 must move the mark
        // to the other side, and the final 2-2 must take it away.
        int own, other;
        bool ownMark, otherMark;
    } cases[] = {{0, 0, false, false}, {3, 2, true, false}, {1, 3, false, true}, {2, 2, false, false}};
    for (const auto& c : cases) {
        bar.SetScore(c.own, c.other);
        EXPECT_EQ(Active(bar.player1Win), c.ownMark) << c.own << "-" << c.other;
        EXPECT_EQ(Active(bar.player2Win), c.otherMark) << c.own << "-" << c.other;
        EXPECT_EQ(bar.player1Score->GetText(), std::to_string(c.own));
    }
    EXPECT_EQ(bar.player1Win->GetText(), "WIN!");
    bar.Hide(true);
}

TEST_F(ArenaScreens, ScoredMessageReachesFullSizeHalfwayThroughItsGrowthThenHides) {
    ScreenPVPIngame& bar = *Root().screenPVPIngame;
    bar.Show(true);
    bar.ShowScored("Mira");
    ASSERT_TRUE(Active(bar.infoLabel));
    EXPECT_EQ(bar.infoLabel->GetText(), "Mira SCORED!");
    const auto scale = [&] { return bar.infoLabel->GetGameObject()->GetTransform()->GetLocalScale().x; };
    EXPECT_NEAR(scale(), 0.2f, 1e-4f);
    // In-sine growth: the value reaches 0.5, and the message full size, at 2/3 of the 0.5 s.
    StepSeconds(0.15f);
    EXPECT_GT(scale(), 0.2f);
    EXPECT_LT(scale(), 0.9f);
    // Now 0.4 s in, past the 0.33 s at which full size is reached. The later steps check at 1.3 s,
    // still shown, and at 1.7 s, gone.
    StepSeconds(0.25f);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f) << "not yet full size at 0.4 s";
    StepSeconds(0.9f);
    EXPECT_TRUE(Active(bar.infoLabel));
    StepSeconds(0.4f);
    EXPECT_FALSE(Active(bar.infoLabel));
    bar.Hide(true);
}

// Checks the scale function without starting the game. It climbs from 0.2 to 1 over the first
// half, so 0.25 gives 0.2 + 0.8 * 0.5 = 0.6, and then stays at 1.
TEST(ScreenPVPIngameScale, FullSizeFromHalfTheTransition) {
    const struct { float v, scale; } cases[] = {{0.0f, 0.2f}, {0.25f, 0.6f}, {0.5f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ScreenPVPIngame::ScoredScale(c.v), c.scale, 1e-5f) << c.v;
    }
}

TEST_F(ArenaScreens, ResultTitlesAndButtonsFollowWinOrLoss) {
    ScreenFinishPVP& finish = *Root().screenFinishPVP;
    finish.Show(true);
    finish.SetDetails(true, 300, 2);
    EXPECT_TRUE(Active(finish.titleWinLabel));
    EXPECT_FALSE(Active(finish.titleLoseLabel));
    EXPECT_EQ(finish.titleWinLabel->GetText(), "YOU WIN !");
    EXPECT_EQ(finish.buttonClaimLabel->GetText(), "CLAIM x2");
    // The label shows the plain reward; the factor of two appears on the claim button alone.
    EXPECT_EQ(finish.rewardLabel->GetText(), "300");
    EXPECT_TRUE(finish.buttonClaim->isVisible);
    // The small continue is held back at first and has appeared 0.4 s later, while the claim
    // button is there at once.
    EXPECT_FALSE(finish.buttonContinueSmall->isVisible);
    StepSeconds(0.4f);
    EXPECT_TRUE(finish.buttonContinueSmall->isVisible);

    // Switches the same open window from a win to a loss, so whatever the win turned on has to be
    // turned off again.
    finish.SetDetails(false, 300, 2);
    EXPECT_FALSE(Active(finish.titleWinLabel));
    EXPECT_TRUE(Active(finish.titleLoseLabel));
    EXPECT_EQ(finish.titleLoseLabel->GetText(), "YOU LOSE !");
    EXPECT_FALSE(finish.reward->ActiveSelf());
    EXPECT_FALSE(finish.buttonClaim->isVisible);
    EXPECT_TRUE(finish.buttonContinueBig->isVisible);
    // Longer than the 0.4 s within which the small continue appeared after the win, so a delayed
    // one would have shown up by now.
    StepSeconds(0.5f);
    EXPECT_FALSE(finish.buttonContinueSmall->isVisible) << "a loss never offers the small continue";
    finish.Hide(true);
}

} // namespace
} // namespace Vexa::careertest
