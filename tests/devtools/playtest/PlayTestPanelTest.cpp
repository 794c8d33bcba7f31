// The play-test panel: first-run defaults in the store and on the ball, slot clicks reaching the ball through the
// property setter, the model event, stored data read back (missing fields kept, unusable text replaced), the
// level row's probing and order, the spawnpoint row, the plain buttons and the two record panels.

#include "tests/devtools/playtest/PlaytestFixture.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "core/GameConfig.h"
#include "core/UserPrefs.h"
#include "devtools/playtest/PlayRecordPanel.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/PlaytestData.h"
#include "devtools/playtest/SaveRecordPanel.h"
#include "devtools/playtest/Selector.h"
#include "devtools/playtest/SelectorButton.h"
#include "devtools/playtest/SelectorButtonLevel.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Vexa::PlayTestController;
using Vexa::PlaytestData;
using Vexa::UserPrefs;

// The click goes straight to the button's handler with a default event, so no pointer position,
// hit test or frame is involved.
void Click(engine::Button* button) {
    engine::PointerEventData click;
    button->OnPointerClick(click);
}

// The index is the place in the row, not the id the button carries: in the spawnpoint row place 2
// holds id 1457. An index past the end throws from at().
void ClickRow(Vexa::Selector* row, int index) {
    Click(row->buttons.at(static_cast<size_t>(index))->button.Get());
}

class PlayTestPanelTest : public testing::Test {
protected:
    // The rig is made before any panel, so a ball is there when the panel applies its slot. The
    // fatal check keeps the test body from running, and Ball() from dereferencing null, when the
    // rig is missing.
    void SetUp() override {
        gameplay = f.Rig();
        ASSERT_NE(gameplay, nullptr);
        // Level lookups are answered from the test's own set, which is empty unless a test fills
        // it. The lambda holds this; the fixture's destructor clears the hook, so it does not
        // outlive the test.
        PlayTestController::resourceExists = [this](const std::string& path) {
            ++probes;
            return available.count(path) > 0;
        };
    }

    /// The panel after its first frame (rows built, data loaded).
    PlayTestController* Panel() {
        // Stored text and available levels have to be set before this call, because the panel
        // reads the data and builds its rows by the end of the frame stepped here.
        PlayTestController* panel = PlayTestController::CreatePanel();
        f.Step();
        return panel;
    }

    // Reads the preferences afresh instead of the panel's own copy, so it proves that a change was
    // written. A failed parse is recorded but does not stop the test.
    PlaytestData Stored() const {
        PlaytestData stored;
        EXPECT_TRUE(stored.FromJson(UserPrefs::GetString(PlaytestData::STORAGE_KEY)));
        return stored;
    }

    Vexa::PhysicalSphere& Ball() const { return *gameplay->physicalSphere; }

    playtesttest::PlaytestFixture f;
    Vexa::Gameplay* gameplay = nullptr;
    // Full lookup paths that count as existing, such as LevelPrefabs/001_v01/001_v01available.
    std::set<std::string> available;
    // Counts lookups whether or not they find something, so it measures the whole search.
    int probes = 0;
};

// A slot stores fractions from 0 to 1 which are mapped onto the physical range: top speed runs
// from 16 to 24 and handling from 0.9 to 1.8, so slot 0 with 0 and 0 gives 16 and 0.9.
TEST_F(PlayTestPanelTest, FirstRunStoresTheDefaultSlotsAndPutsSlotZeroOnTheBall) {
    PlayTestController* panel = Panel();
    const std::string text = UserPrefs::GetString(PlaytestData::STORAGE_KEY);
    // find gives npos, the largest value, for an absent key, so this also fails when
    // currentlySelected is missing.
    EXPECT_LT(text.find("\"currentlySelected\""), text.find("\"spheresProps\"")) << text;
    EXPECT_NE(text.find('\n'), std::string::npos) << "indented form";
    EXPECT_EQ(text.find("progression"), std::string::npos) << "the default tables are not stored";
    const PlaytestData stored = Stored();
    EXPECT_EQ(stored.currentlySelected, 0);
    ASSERT_EQ(stored.spheresProps.size(), 10u);
    EXPECT_FLOAT_EQ(stored.spheresProps[5].topSpeed, 0.813f);
    EXPECT_FLOAT_EQ(stored.spheresProps[5].handling, 0.778f);
    EXPECT_FLOAT_EQ(stored.spheresProps[9].topSpeed, 1.0f);

    EXPECT_EQ(panel->topSpeedLabel->GetText(), "Top Speed:\n0 (physical: 16 )");
    EXPECT_EQ(panel->handlingLabel->GetText(), "Handling:\n0 (physical: 0.9 )");
    EXPECT_FLOAT_EQ(Ball().topSpeed, 16.0f);
    EXPECT_FLOAT_EQ(Ball().handling, 0.9f);
    // Both values are process-wide; the fixture writes the saved ones back when the test ends.
    EXPECT_FLOAT_EQ(Vexa::GameConfig::TOPSPEED_MAX, 24.0f);
    EXPECT_FLOAT_EQ(Vexa::GameConfig::FORCE_LIMIT_GROUND, 720.0f);
    EXPECT_EQ(panel->sphereSelector->GetSelectedIndex(), 0);
    EXPECT_FALSE(panel->settingsPanel->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "time runs again once the rows are built";
}

// Each click is followed through to the ball, the stored text and the row's selection, and the
// model event is collected on the side to check how often it is raised and with what.
TEST_F(PlayTestPanelTest, SlotClicksReachTheBallAndTheStore) {
    PlayTestController* panel = Panel();
    panel->ShowSettingsPanel(); // the rows live in the settings area
    std::vector<Vexa::VexaSphereModels> models;
    panel->OnSphereModelSelected.Add([&models](Vexa::VexaSphereModels m) { models.push_back(m); });
    struct Case {
        int slot;
        float topSpeed;
        float handling;
    };
    // Slot 5 stores 0.813 and 0.778, hence 16 + 0.813 * 8 = 22.504 and 0.9 + 0.778 * 0.9 = 1.6002.
    // The order starts away from slot 0, which is already selected, so each click really changes
    // the selection.
    for (const Case& c : {Case{5, 22.504f, 1.6002f}, Case{1, 18.0f, 1.0503f}, Case{9, 24.0f, 1.8f}}) {
        SCOPED_TRACE(c.slot);
        ClickRow(panel->sphereSelector.Get(), c.slot);
        EXPECT_NEAR(Ball().topSpeed, c.topSpeed, 1e-4f);
        EXPECT_NEAR(Ball().handling, c.handling, 1e-4f);
        EXPECT_EQ(Stored().currentlySelected, c.slot);
        EXPECT_EQ(panel->sphereSelector->GetSelectedIndex(), c.slot);
    }
    // The loop ended on slot 9, so this is a fresh selection and the fourth slot click that raises
    // the model event.
    ClickRow(panel->sphereSelector.Get(), 5);
    EXPECT_EQ(panel->topSpeedLabel->GetText(), "Top Speed:\n0.813 (physical: 22.504 )");
    EXPECT_EQ(panel->handlingLabel->GetText(), "Handling:\n0.778 (physical: 1.6002 )");

    ClickRow(panel->modelSelector.Get(), 2);
    ClickRow(panel->topSpeedSelector.Get(), 14);
    // Four slot clicks, one model click and one top-speed click make six events. The check is
    // fatal because the lines below index up to 5.
    ASSERT_EQ(models.size(), 6u);
    EXPECT_EQ(std::vector<Vexa::VexaSphereModels>(models.begin(), models.begin() + 4),
              std::vector<Vexa::VexaSphereModels>(4, Vexa::VexaSphereModels::none))
        << "slots chosen before any model button raise none";
    EXPECT_EQ(static_cast<int>(models[4]), 3) << "model button 2 is model 3";
    EXPECT_EQ(static_cast<int>(models[5]), 3) << "a top-speed click re-raises the chosen model";
    EXPECT_NEAR(Ball().topSpeed, 22.504f, 1e-4f) << "the top-speed row re-applies the current slot";
}

// Each case writes the store first and then opens a new panel on it. The speed on the ball tells
// whether stored slots or defaults were used, since default slot 0 gives 16.
TEST_F(PlayTestPanelTest, StoredSlotsAreReadBackAndUnusableTextIsReplacedByDefaults) {
    struct Case {
        const char* name;
        std::string stored;
        int selected;
        float topSpeed; ///< Physical, on the ball.
    };
    PlaytestData custom;
    custom.SetDefaults();
    custom.currentlySelected = 3;
    custom.spheresProps[3].topSpeed = 0.5f;
    // Slot 0 is moved off its default so that the missing-field case can be told apart: 16 + 0.25
    // * 8 = 18 shows the stored slots in use, while 16 would mean defaults.
    custom.spheresProps[0].topSpeed = 0.25f;
    std::string onlySlots = custom.ToJson();
    // Cuts exactly the 23 characters of the key, its value and the comma, which leaves valid JSON.
    // If the writer's spacing changes, find misses and replace throws.
    onlySlots.replace(onlySlots.find("\"currentlySelected\": 3,"), 23, "");
    const Case cases[] = {
        {"stored slots", custom.ToJson(), 3, 20.0f},
        {"missing field keeps its value", onlySlots, 0, 18.0f},
        {"not JSON", "{\"currentlySelected\": ", 0, 16.0f},
        {"no slots", "{\"currentlySelected\": 2, \"spheresProps\": []}", 0, 16.0f},
        {"selection out of range", "{\"currentlySelected\": 12}", 0, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserPrefs::SetString(PlaytestData::STORAGE_KEY, c.stored);
        PlayTestController* panel = Panel();
        EXPECT_EQ(panel->data.currentlySelected, c.selected);
        EXPECT_FLOAT_EQ(Ball().topSpeed, c.topSpeed);
        // Also covers the replaced texts: the broken JSON and the empty slot list must have been
        // overwritten in the store with the ten defaults.
        EXPECT_EQ(Stored().spheresProps.size(), 10u);
        // Destroyed at once so that the next case does not start with two panels in the scene.
        engine::Object::DestroyImmediate(panel->GetGameObject());
    }
}

// Three levels are available but two are listed, because c_000 lies below the first prefixed id.
TEST_F(PlayTestPanelTest, LevelRowProbesEveryIdAndVersionAndListsPlainLevelsFirst) {
    available = {"LevelPrefabs/c_012_v03/c_012_v03available", "LevelPrefabs/001_v01/001_v01available",
                 "LevelPrefabs/c_000_v01/c_000_v01available"};
    PlayTestController* panel = Panel();
    panel->ShowSettingsPanel();
    // Ten versions for each of 700 plain ids and 699 prefixed ids make 13990 lookups; a hit does
    // not cut the search short, and showing the settings adds none.
    EXPECT_EQ(probes, 700 * 10 + 699 * 10);
    Vexa::Selector* row = panel->levelSelector.Get();
    ASSERT_EQ(row->buttons.size(), 2u) << "prefixed levels start at id 1";
    auto* first = dynamic_cast<Vexa::SelectorButtonLevel*>(row->buttons[0].Get());
    auto* second = dynamic_cast<Vexa::SelectorButtonLevel*>(row->buttons[1].Get());
    ASSERT_TRUE(first && second);
    // Labels are written when the buttons start, so a frame must pass before the text is read.
    f.Step();
    EXPECT_EQ(first->textfield->GetText(), "001_v01");
    EXPECT_EQ(second->textfield->GetText(), "c_012_v03");
    // The button's id is its place in the row; the level's own id, 12, travels separately in the
    // event below.
    EXPECT_EQ(second->GetId(), 1);

    std::vector<std::string> selected;
    panel->OnLevelSelected.Add([&selected](int id, int version, std::string prefix) {
        selected.push_back(std::to_string(id) + "/" + std::to_string(version) + "/" + prefix);
    });
    Click(second->button.Get());
    EXPECT_EQ(selected, std::vector<std::string>{"12/3/c"});
    EXPECT_EQ(row->GetSelectedIndex(), 1);
}

// A count of 2 gives buttons 0 and 1 plus the finish, which carries id 1457. These labels show the
// id itself, without the default offset of 1.
TEST_F(PlayTestPanelTest, SpawnpointRowIsRebuiltWithTheFinishLast) {
    PlayTestController* panel = Panel();
    std::vector<int> chosen;
    panel->OnSpawnpointSelected.Add([&chosen](int i) { chosen.push_back(i); });
    panel->AddSpawnPointsButtons(3);
    panel->AddSpawnPointsButtons(2);
    f.Step();
    Vexa::Selector* row = panel->spawnSelector.Get();
    std::vector<std::string> labels;
    for (const auto& b : row->buttons) {
        labels.push_back(b->textfield->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "1", "1457"}));
    // Counts the scene children as well as the list, since buttons dropped from the list could
    // still be left under the row; keeping both builds would give 4 + 3 = 7.
    EXPECT_EQ(row->GetGameObject()->ChildCount(), 3) << "the first row's buttons are gone";
    ClickRow(row, 2);
    ClickRow(row, 0);
    EXPECT_EQ(chosen, (std::vector<int>{1457, 0}));
}

TEST_F(PlayTestPanelTest, PlainButtonsRaiseTheirEvents) {
    PlayTestController* panel = Panel();
    struct Case {
        const char* button;
        engine::Event<>* event;
    };
    for (const Case& c :
         {Case{"ButtonSound", &panel->OnSoundChanged}, Case{"ButtonMusic", &panel->OnMusicChanged},
          Case{"ButtonReset", &panel->OnGameReset}, Case{"ButtonRestart", &panel->OnGameRestart},
          Case{"ButtonRewind", &panel->OnGameRewind}, Case{"ButtonSkipForward", &panel->OnGameSkipForward}}) {
        SCOPED_TRACE(c.button);
        int raised = 0;
        engine::EventToken token = c.event->Add([&raised]() { ++raised; });
        Click(engine::GameObject::Find(c.button)->GetComponent<engine::Button>());
        EXPECT_EQ(raised, 1);
        // The handler refers to this round's counter, so it has to come off before the counter
        // goes out of scope.
        c.event->Remove(token);
    }
    // Opening the settings stops time and closing them starts it again, so both halves are checked
    // in one go.
    Click(engine::GameObject::Find("ButtonSettings")->GetComponent<engine::Button>());
    EXPECT_TRUE(panel->settingsPanel->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Click(engine::GameObject::Find("ButtonClose")->GetComponent<engine::Button>());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Nine texts are tried and two load. 9223372036854775808 is one above the largest int64_t and is
// refused rather than wrapped, trailing letters are refused rather than cut off, and surrounding
// blanks are ignored.
TEST_F(PlayTestPanelTest, RaceIdsOnlyWholePositiveNumbersLoad) {
    PlayTestController* panel = Panel();
    std::vector<int64_t> loaded;
    panel->playRecordPanel->OnLoadGameRecord = [&loaded](int64_t id) { loaded.push_back(id); };
    for (const char* text : {"0", "-3", "abc", "", "42abc", "4.2", "9223372036854775808", "42", " 7 "}) {
        panel->playRecordPanel->inputRaceID->SetText(text);
        panel->playRecordPanel->OnButtonLoadGameRecord();
    }
    EXPECT_EQ(loaded, (std::vector<int64_t>{42, 7}));

    Vexa::SaveRecordPanel* save = panel->saveRecordPanel.Get();
    std::vector<std::string> calls;
    // The actions are passed as play, save, finish but called below as play, finish, save, so two
    // swapped callbacks would show up in the log.
    save->SetActions([&calls] { calls.push_back("play"); }, [&calls] { calls.push_back("save"); },
                     [&calls] { calls.push_back("finish"); });
    save->Show();
    save->OnButtonPlayGameRecord();
    save->OnButtonFinishGameRecord();
    EXPECT_TRUE(save->GetGameObject()->ActiveSelf());
    save->OnButtonSaveGameRecord();
    EXPECT_FALSE(save->GetGameObject()->ActiveSelf()) << "saving hides the panel";
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "finish", "save"}));
}

} // namespace
