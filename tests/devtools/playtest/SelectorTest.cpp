// Selector rows: one selection at a time, an id no button carries selects nothing, the engine button's click
// reaches the row only while the button component is enabled, a selected button is greyed and cannot be
// clicked, and a level button shows and reports its level.

#include "tests/devtools/playtest/PlaytestFixture.h"

#include "devtools/playtest/Selector.h"
#include "devtools/playtest/SelectorButton.h"
#include "devtools/playtest/SelectorButtonLevel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vexa::Selector;
using Vexa::SelectorButton;

class SelectorTest : public testing::Test {
protected:
    /// A row of buttons with the given ids, label offset as made by default.
    Selector* Row(const std::vector<int>& ids) {
        auto* row = f.physics.World().CreateObject("Row")->AddComponent<Selector>();
        for (int id : ids) {
            SelectorButton* button = SelectorButton::Create("SelectorButton_" + std::to_string(id));
            button->SetId(id);
            row->AddButton(button);
        }
        return row;
    }
    static bool Greyed(const SelectorButton* b) { return b->image->GetColor().r < 0.75f; }
    static std::vector<bool> Selection(const Selector& row) {
        std::vector<bool> out;
        for (const auto& b : row.buttons) {
            out.push_back(Greyed(b.Get()) && !b->button->GetInteractable());
        }
        return out;
    }

    playtesttest::PlaytestFixture f;
};

TEST_F(SelectorTest, SelectingKeepsExactlyOneButtonSelected) {
    Selector* row = Row({0, 1, 2, 1457});
    struct Case {
        int select;
        int expectedIndex;
        std::vector<bool> selected;
    };
    // Cases run in order on the same row: each selection replaces the previous one.
    for (const Case& c : {Case{1, 1, {false, true, false, false}}, Case{1457, 1457, {false, false, false, true}},
                          Case{0, 0, {true, false, false, false}}, Case{5, -1, {false, false, false, false}}}) {
        SCOPED_TRACE(c.select);
        row->Select(c.select);
        EXPECT_EQ(row->GetSelectedIndex(), c.expectedIndex);
        EXPECT_EQ(Selection(*row), c.selected);
    }
    row->Select(2);
    row->DeselectAll();
    EXPECT_EQ(row->GetSelectedIndex(), -1);
    EXPECT_EQ(Selection(*row), std::vector<bool>(4, false));
}

TEST_F(SelectorTest, ButtonsAreParentedToTheRowAndDestroyedWithIt) {
    Selector* row = Row({0, 1});
    EXPECT_EQ(row->GetGameObject()->ChildCount(), 2);
    EXPECT_EQ(row->buttons[1]->GetTransform()->GetParent(), row->GetTransform());
    row->Select(1);
    row->DestroyButtons();
    EXPECT_EQ(row->GetGameObject()->ChildCount(), 0);
    EXPECT_TRUE(row->buttons.empty());
    EXPECT_EQ(row->GetSelectedIndex(), -1);
    row->Select(0); // nothing left to select, and nothing dangling to touch
    EXPECT_EQ(row->GetSelectedIndex(), -1);
}

TEST_F(SelectorTest, ClicksReachTheRowOnlyWhileTheButtonIsEnabledAndNotSelected) {
    Selector* row = Row({3, 4});
    f.Step(); // the buttons start: labels written
    SelectorButton* four = row->buttons[1].Get();
    EXPECT_EQ(four->textfield->GetText(), "5") << "id plus the default display offset of 1";
    std::vector<int> clicks;
    four->OnButtonSelected.Add([&clicks](int id) { clicks.push_back(id); });

    engine::PointerEventData click;
    four->button->OnPointerClick(click);
    EXPECT_EQ(clicks, std::vector<int>{4});
    four->SetEnabled(false);
    four->button->OnPointerClick(click);
    EXPECT_EQ(clicks, std::vector<int>{4}) << "unbound while disabled";
    four->SetEnabled(true);
    four->SetEnabled(true); // enabling twice binds once
    four->button->OnPointerClick(click);
    EXPECT_EQ(clicks, (std::vector<int>{4, 4}));
    row->Select(4);
    four->button->OnPointerClick(click);
    EXPECT_EQ(clicks.size(), 2u) << "a selected button is not interactable";
}

TEST_F(SelectorTest, LevelButtonShowsItsResourceNameAndReportsItsLevel) {
    auto* button = SelectorButton::Create<Vexa::SelectorButtonLevel>("SelectorButtonLevel_0");
    button->SetId(7);
    button->SetLevelID(12);
    button->SetLevelVersion(3);
    button->SetLevelPrefix("c");
    f.Step();
    EXPECT_EQ(button->textfield->GetText(), "c_012_v03");
    std::vector<std::string> seen;
    button->OnButtonSelected.Add([&seen](int) { seen.push_back("plain"); });
    button->OnButtonLevelSelected.Add([&seen](int id, int level, int version, std::string prefix) {
        seen.push_back(std::to_string(id) + ":" + std::to_string(level) + ":" + std::to_string(version) + ":" + prefix);
    });
    engine::PointerEventData click;
    button->button->OnPointerClick(click);
    EXPECT_EQ(seen, std::vector<std::string>{"7:12:3:c"});
}

} // namespace
