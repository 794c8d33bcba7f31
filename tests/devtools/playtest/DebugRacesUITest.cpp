// The races composer's panel made from its template (one panel, whatever asks for it), a row taken out of the
// playback composer at once, and the race replay overlay: one overlay, its button offered only with both hooks.

#include "tests/devtools/playtest/PlaytestFixture.h"

#include "core/SharedData.h"
#include "devtools/playtest/DebugRacesUI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"

#include <gtest/gtest.h>

namespace {

using Vexa::DebugRacesUI;
using Vexa::InGameRaceReplay;

// Both tests check a panel that is reachable through a static instance: asking for a second one
// must leave the first in place. The template has to be registered before Init can build the races
// panel from it. The first test then edits rows in the playback composer and reads them back as
// lists of levels and recordings, while the second steps the overlay through its hook and race
// combinations. Each ends by destroying its panel and checking that the static state is cleared.
TEST(DebugRacesUITest, OnePanelFromItsTemplateAndARemovedRowLeavesTheListAtOnce) {
    playtesttest::PlaytestFixture f;
    DebugRacesUI::RegisterTemplate();
    Vexa::SharedData shared;
    DebugRacesUI::Init(shared);
    DebugRacesUI* panel = DebugRacesUI::instance.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject()->GetName(), "DebugRacesUI");
    EXPECT_EQ(panel->shared, &shared);
    DebugRacesUI::Init(shared);
    EXPECT_EQ(DebugRacesUI::instance.Get(), panel);
    EXPECT_EQ(Vexa::ResourceHandler::LoadDebugRacesUI(), panel->GetGameObject()); // the scene's panel first
    // A second copy of the template destroys itself.
    const engine::Ref<engine::GameObject> second =
        Vexa::PrefabLibrary::Instantiate(Vexa::ResourceHandler::DEBUG_RACES_UI_PATH);
    // The copy still exists right after it is made. Its Ref turns false only once the frame has
    // ended, while the static instance keeps naming the first panel.
    ASSERT_TRUE(second);
    f.Step();
    EXPECT_FALSE(second); // destroyed, and released at the end of the frame
    EXPECT_EQ(DebugRacesUI::instance.Get(), panel);
    ASSERT_TRUE(panel->runTimer);

    panel->OnButtonPlayback();
    panel->OnButtonPBAdd();
    panel->OnButtonPBAdd();
    auto rows = panel->GetDebugRaceSegments();
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->inputLevel->SetText("5");
    rows[0]->inputRecording->SetText("1");
    rows[1]->inputLevel->SetText("6");
    rows[1]->inputRecording->SetText("2");
    rows[0]->buttonRemove->onClick.Invoke();
    // No frame is stepped after the click, so the row must leave the list at once and not when its
    // object is finally destroyed.
    ASSERT_EQ(panel->GetDebugRaceSegments().size(), 1u);
    panel->UpdatePBData();
    // The removed row held level 5 and recording 1, so only 6 and 2 of the second row may remain.
    EXPECT_EQ(panel->pbLevels, std::vector<int>{6});
    EXPECT_EQ(panel->pbRecrodings, std::vector<int>{2});
    engine::Object::DestroyImmediate(panel->GetGameObject());
    EXPECT_FALSE(DebugRacesUI::instance);
}

TEST(DebugRacesUITest, TheReplayOverlayOffersTheRaceOnlyWithBothHooks) {
    playtesttest::PlaytestFixture f;
    InGameRaceReplay* overlay = InGameRaceReplay::Create();
    EXPECT_TRUE(InGameRaceReplay::isActive);
    EXPECT_EQ(InGameRaceReplay::instance.Get(), overlay);
    const engine::Ref<InGameRaceReplay> second = InGameRaceReplay::Create();
    f.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(InGameRaceReplay::instance.Get(), overlay);

    engine::GameObject* button = overlay->button->GetGameObject();
    int watched = 0;
    Vexa::BackendRace race;
    race.Id = 42;
    const struct {
        bool hook;
        bool race;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        // Hook and race are static and keep their values between passes. Without clearing both,
        // the case with only a race would still find the hook set by the case before it.
        InGameRaceReplay::StartWatchRace = nullptr;
        InGameRaceReplay::race.reset();
        if (c.hook) {
            InGameRaceReplay::StartWatchRace = [&](const Vexa::BackendRace& r) {
                watched = static_cast<int>(r.Id.value_or(0));
            };
        }
        if (c.race) {
            InGameRaceReplay::race = race;
        }
        // The button's visibility is brought up to date in the frame, so a step is needed after
        // the hooks change.
        f.Step();
        EXPECT_EQ(button->ActiveSelf(), c.hook && c.race) << c.hook << " " << c.race;
    }
    // The last case left both hook and race set, so the click passes the race with id 42 to the
    // lambda.
    overlay->button->onClick.Invoke();
    EXPECT_EQ(watched, 42);
    // Destroying the overlay must also empty the static hook, which refers to local variables of
    // this test.
    engine::Object::DestroyImmediate(overlay->GetGameObject());
    EXPECT_FALSE(InGameRaceReplay::isActive);
    EXPECT_FALSE(InGameRaceReplay::StartWatchRace);
    EXPECT_FALSE(InGameRaceReplay::race);
}

} // namespace
