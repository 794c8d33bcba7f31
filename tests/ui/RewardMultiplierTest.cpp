// The finish window's multiplier bar: which cell the arrow highlights (the first whose right edge lies strictly
// right of it, else the first), the multiplier a stopped sweep keeps, the cell edges measured afresh when the
// bar is shown again after its row was laid out anew, and the claim click freezing the cell the player saw.

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenFinish.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UIFixture.h"
#include "ui/screens/career/UIRewardMultiplier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vexa::UIRewardMultiplier;
using Vexa::UIRewardMultiplierItem;

class RewardMultiplierTest : public vexatest::UIFixture {
protected:
    /// Three cells of 200 x 100 side by side, centred on the container (right edges at -100, 100 and 300 in the
    /// container's frame), multipliers x2, x3, x4; the arrow sweeps +-300.
    void SetUp() override {
        UIFixture::SetUp();
        engine::GameObject* canvas = MakeCanvas();
        engine::GameObject* root = MakeRect(canvas, "Multiplier", {540, 960}, {800, 200});
        engine::GameObject* arrow = MakeRect(root, "Arrow", {400, 150}, {40, 40});
        engine::GameObject* container = MakeRect(root, "Items", {400, 100}, {600, 100});
        auto* row = container->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        bar = root->AddComponent<UIRewardMultiplier>();
        bar->arrow = engine::RectTransform::Of(arrow);
        bar->itemsContainer = engine::RectTransform::Of(container);
        bar->arrowMaxOffset = 300.0f;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* cell = MakeRect(container, "Cell" + std::to_string(i), {0, 0}, {200, 100});
            cell->AddComponent<engine::Image>();
            bar->items.push_back(cell->AddComponent<UIRewardMultiplierItem>());
            bar->itemsMultipliers.push_back(i + 2);
        }
        bar->Show(true);
    }
    /// Index of the highlighted cell, -1 when none or more than one.
    int Highlighted() const {
        int found = -1;
        for (size_t i = 0; i < bar->items.size(); ++i) {
            if (bar->items[i]->isHighlighted) {
                if (found != -1) {
                    return -1;
                }
                found = static_cast<int>(i);
            }
        }
        return found;
    }

    UIRewardMultiplier* bar = nullptr;
};

TEST_F(RewardMultiplierTest, TheArrowHighlightsTheFirstCellWhoseRightEdgeLiesRightOfIt) {
    ASSERT_EQ(bar->itemsPositions, (std::vector<float>{-100.0f, 100.0f, 300.0f}));
    const struct {
        float transition;
        int cell;
    } cases[] = {
        {-1.0f, 0},     // x -300
        {-0.4f, 0},     // x -120
        {-1.0f / 3, 1}, // x -100, on the first cell's right edge: the next cell
        {0.0f, 1},      // x 0
        {1.0f / 3, 2},  // x 100, on the second's edge
        {0.99f, 2},     // x 297
        {1.0f, 0},      // x 300, on the last cell's edge: no edge lies right of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("transition " + std::to_string(c.transition));
        bar->SetTransition(c.transition);
        EXPECT_NEAR(bar->arrow->GetAnchoredPosition().x, 300.0f * c.transition, 1e-3f);
        EXPECT_EQ(Highlighted(), c.cell);
        EXPECT_EQ(bar->multiplier(), c.cell + 2);
        const UIRewardMultiplierItem* lit = bar->items[static_cast<size_t>(c.cell)];
        EXPECT_EQ(lit->bg->GetColor(), lit->bgColorHighlight);
        EXPECT_EQ(bar->items[static_cast<size_t>((c.cell + 1) % 3)]->bg->GetColor(), lit->bgColorNormal);
    }
}

TEST_F(RewardMultiplierTest, AStoppedSweepKeepsTheCellItStoppedOn) {
    ASSERT_TRUE(bar->IsSweeping());
    StepSeconds(0.7f);
    bar->StopAnimation();
    const int cell = Highlighted();
    ASSERT_NE(cell, -1);
    const int multiplier = bar->multiplier();
    const float value = bar->value();
    EXPECT_EQ(multiplier, bar->itemsMultipliers[static_cast<size_t>(cell)]);
    StepSeconds(1.5f);
    EXPECT_FALSE(bar->IsSweeping());
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(Highlighted(), cell);
    EXPECT_EQ(bar->multiplier(), multiplier);
}

TEST_F(RewardMultiplierTest, ShowingAgainMeasuresTheCellsAsTheRowNowLiesOut) {
    bar->Hide(true);
    // The row gets narrower cells: 180 each, 540 in all, centred: right edges -90, 90 and 270.
    for (UIRewardMultiplierItem* item : bar->items) {
        engine::RectTransform::Of(item->GetGameObject())->SetSizeDelta({180, 100});
    }
    bar->Show(true);
    EXPECT_EQ(bar->itemsPositions, (std::vector<float>{-90.0f, 90.0f, 270.0f}));
    EXPECT_TRUE(bar->IsSweeping());
    EXPECT_EQ(bar->value(), 0.0f) << "the sweep starts again from the middle";
    EXPECT_EQ(Highlighted(), 1);
}

// The click is handled after the frame's sweep step: at a cell's edge that step has already lit the next cell,
// which the player never saw. The claim freezes the cell of the last drawn frame, before the owner is told.
TEST_F(RewardMultiplierTest, TheClaimClickFreezesTheCellOfTheLastDrawnFrameBeforeTheOwnerIsCalled) {
    engine::GameObject* canvas = bar->GetTransform()->GetParent()->GetGameObject();
    engine::GameObject* window = MakeRect(canvas, "ScreenFinish", {540, 960}, {860, 900});
    window->SetActive(false);
    auto* finish = window->AddComponent<Vexa::ScreenFinish>();
    finish->buttonClaim = MakeButton(canvas, "Claim", {540, 300}, {400, 120});
    engine::GameObject* face = finish->buttonClaim->GetGameObject(); // labels in the button, as in the window
    finish->buttonClaimCoins = engine::RectTransform::Of(MakeRect(face, "ClaimCoins", {200, 60}, {300, 100}));
    finish->buttonClaimCoinsLabel = finish->buttonClaimCoins->GetGameObject()->AddComponent<engine::Text>();
    finish->buttonClaimLabel = MakeRect(face, "ClaimLabel", {200, 60}, {300, 100})->AddComponent<engine::Text>();
    finish->rewardMultiplier = bar;
    window->SetActive(true);
    finish->EnsureInit();
    finish->Show(true); // the claim button up, the sweep started
    finish->rewardCoins = 110;
    int paid = 0;

    finish->SetActions([&] { paid = finish->rewardCoins * bar->multiplier(); }, nullptr);
    // One sweep there and back is 120 frames: find a frame whose next one lights another cell.
    std::vector<int> lit;
    for (int frame = 0; frame < 120; ++frame) {
        world->Step(1);
        lit.push_back(bar->multiplier());
    }
    int edge = -1;
    for (int frame = 2; frame + 1 < 120 && edge < 0; ++frame) {
        edge = lit[static_cast<size_t>(frame)] != lit[static_cast<size_t>(frame) + 1] ? frame : -1;
    }
    ASSERT_GE(edge, 0);
    // Down on the claim, and up (the click) in the frame after the edge frame of the next sweep.
    const engine::Vector2 at{540, 300};
    engine::InputScript script;
    script.At(edge - 2).TouchDown(0, at).At(edge + 1).TouchUp(0, at);
    engine::Input::State().PlayScript(std::move(script));
    world->Step(edge + 1);
    const int seen = bar->multiplier();
    ASSERT_EQ(seen, lit[static_cast<size_t>(edge)]) << "the sweep is not periodic";
    ASSERT_EQ(paid, 0);
    world->Step(1);
    ASSERT_NE(paid, 0) << "the claim was not clicked";
    EXPECT_EQ(paid, 110 * seen) << "the owner read another cell than the one drawn when the click landed";
    EXPECT_FALSE(bar->IsSweeping());
    EXPECT_EQ(bar->multiplier(), seen);
    EXPECT_EQ(bar->items[static_cast<size_t>(seen - 2)]->isHighlighted, true);
    EXPECT_EQ(finish->buttonClaimCoinsLabel->GetText(), std::to_string(110 * seen));
    world->Step(30);
    EXPECT_EQ(bar->multiplier(), seen) << "the bar moved on after the claim";
}

} // namespace
