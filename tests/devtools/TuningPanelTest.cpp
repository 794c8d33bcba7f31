// The tuning panel: the record's first run, which replaces only its own keys and commits them, missing keys,
// presets reaching the store and the ball only through the panel's close, and the slider and drop-down fields.

#include "devtools/scenes/PersistentSettings.h"
#include "devtools/scenes/SettingsController.h"
#include "devtools/scenes/TuningFields.h"

#include "core/UserPrefs.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Vexa::PersistentSettings;
using Vexa::SettingsHolder;
using Vexa::UserPrefs;

/// The stored floats (other kinds of value are left out).
std::map<std::string, float> StoredFloats() {
    // Copies the float entries out of the current store so that a test can compare the whole set
    // at once; a float key that should not be there fails the comparison as surely as a missing
    // one.
    std::map<std::string, float> out;
    for (const std::string& key : engine::Preferences::Store().Keys()) {
        // The type is checked before std::get, which throws std::bad_variant_access when the
        // variant holds another kind. The integer "coins" and the string "UserInventory" are
        // passed over here.
        if (auto value = engine::Preferences::Store().Get(key); value && std::holds_alternative<float>(*value)) {
            out[key] = std::get<float>(*value);
        }
    }
    return out;
}

/// Records what the controller hands to the ball.
struct RecordingSetter : Vexa::PropertySetter {
    // Kept in call order with repeats, so a test can check the sequence as well as the values.
    // Calls made while the controller starts are in here too, until a test clears the list.
    std::vector<std::pair<std::string, float>> calls;
    void SetTopSpeed(float v) override { calls.emplace_back("topSpeed", v); }
    void SetHandling(float v) override { calls.emplace_back("handling", v); }
    void SetGrip(float v) override { calls.emplace_back("grip", v); }
    void SetJumpPower(float v) override { calls.emplace_back("jumpPower", v); }
};

// Gives each test an empty in-memory store and no settings record, so the first
// PersistentSettings::Init in a test counts as a first run unless the test has stored the run
// marker itself.
class TuningPanelTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        // The record is a static that outlives a test. Dropping it here and again in TearDown
        // keeps one test's values from reaching the next.
        PersistentSettings::instance.reset();
    }
    void TearDown() override { PersistentSettings::instance.reset(); }

    /// A slider field with a text field, as the scene's panel has them, under the holder.
    Vexa::LabeledSliderInput* AddSlider(engine::GameObject* holder, const std::string& name, float min, float max) {
        engine::GameObject* go = engine::GameObject::Create(name, holder->GetTransform());
        go->SetActive(false); // the references are set before the field wakes, as a template would
        auto* field = go->AddComponent<Vexa::LabeledSliderInput>();
        field->sliderElement = engine::GameObject::Create("Slider", go->GetTransform())->AddComponent<engine::Slider>();
        field->inputFieldElement =
            engine::GameObject::Create("Input", go->GetTransform())->AddComponent<engine::InputField>();
        field->labelElement = engine::GameObject::Create("Label", go->GetTransform())->AddComponent<engine::Text>();
        field->labelName = name;
        // The limits are set while the object is still inactive, like the references, so the field
        // wakes with its own range.
        field->minValue = min;
        field->maxValue = max;
        go->SetActive(true);
        return field;
    }

    /// A panel with the six fields, a controller and a recording property setter.
    Vexa::SettingsController* BuildPanel() {
        engine::GameObject* panel = world.CreateObject("Panel");
        auto* holder = panel->AddComponent<SettingsHolder>();
        for (const char* name :
             {SettingsHolder::TOP_SPEED, SettingsHolder::ACCELERATION, SettingsHolder::GRIP, SettingsHolder::JUMP_POWER,
              SettingsHolder::BOUNCINESS, SettingsHolder::MAGNET_POWER}) {
            // The range leaves room below zero for the -1 that a missing key reads as, and above
            // for the largest preset value used here, 80, so the fields need not clamp either of
            // them.
            AddSlider(panel, name, -1.0f, 100.0f);
        }
        engine::GameObject* go = world.CreateObject("Controller");
        // The controller stays inactive until panel, holder and setter are all assigned.
        // Activating it earlier would wake it with those references unset.
        go->SetActive(false);
        auto* controller = go->AddComponent<Vexa::SettingsController>();
        controller->settingsPanel = panel;
        controller->settingsHolder = holder;
        setter = go->AddComponent<RecordingSetter>();
        controller->propertySetter = setter;
        go->SetActive(true);
        return controller;
    }

    vexatest::HeadlessWorld world;
    // Null until BuildPanel runs, and then borrowed: the component belongs to the controller's
    // object in the world. Tests that build no panel must not touch it.
    RecordingSetter* setter = nullptr;
};

// Starts from a file that already holds player data and an old tuning value, runs the first Init,
// then checks the result twice: through the live store and through a second store opened on the
// same file.
TEST_F(TuningPanelTest, FirstRunReplacesOnlyTheTuningKeysAndCommitsThem) {
    vexatest::TempDir dir;
    const std::string file = (dir / "prefs.db").string();
    engine::Preferences::SetStore(engine::PreferencesStore::Open(file));
    UserPrefs::SetInt("coins", 500);
    UserPrefs::SetString("UserInventory", "{}");
    UserPrefs::SetFloat("topSpeed", 77.0f); // an old experiment
    // Saving before Init puts 77 on disk as the top speed. The later check of the file can then
    // tell a committed default from one that only reached memory.
    ASSERT_TRUE(UserPrefs::Save());
    PersistentSettings::Init();
    // RanOnceV2 is the marker of the first run and is stored as a float, so it shows up in this
    // map beside the six tuning keys.
    const std::map<std::string, float> expected = {
        {"RanOnceV2", 1.0f}, {"topSpeed", 23.187023f}, {"acceleration", 1.0f}, {"grip", 0.9f},
        {"jumpPower", 0.0f}, {"bounciness", 0.25f},    {"magnetPower", 0.0f}};
    // Exact equality is meant here: the same float literals should come back from the store
    // unchanged, and 77 must have given way to 23.187023.
    EXPECT_EQ(StoredFloats(), expected);
    EXPECT_EQ(UserPrefs::GetInt("coins"), 500);
    EXPECT_EQ(UserPrefs::GetString("UserInventory"), "{}");
    EXPECT_FLOAT_EQ(PersistentSettings::instance->topSpeed, 23.187023f);

    // What the scene wrote is on disk without any other save.
    auto onDisk = engine::PreferencesStore::Open(file);
    ASSERT_NE(onDisk, nullptr);
    // Had Init changed only the store in memory, this would still read the 77 saved above.
    EXPECT_FLOAT_EQ(onDisk->GetFloat("topSpeed"), 23.187023f);
    EXPECT_FLOAT_EQ(onDisk->GetFloat("RanOnceV2"), 1.0f);
    EXPECT_EQ(onDisk->GetInt("coins"), 500);
    // Replaces the file-backed store before the temporary directory goes out of scope at the end
    // of the test.
    engine::Preferences::UseInMemoryStore();
}

// The first Init writes the defaults and the marker. The edits after it must survive the second
// Init, which finds the marker and only reads.
TEST_F(TuningPanelTest, LaterRunsReadTheStoreAndAMissingKeyGivesMinusOne) {
    PersistentSettings::Init();
    UserPrefs::SetFloat("topSpeed", 42.0f);
    UserPrefs::DeleteKey("grip");
    UserPrefs::SetInt("coins", 7); // not wiped again
    PersistentSettings::Init();
    EXPECT_FLOAT_EQ(PersistentSettings::instance->topSpeed, 42.0f);
    // The result is -1 and not the default 0.9: once the first run is over, a missing key is not
    // filled in again.
    EXPECT_FLOAT_EQ(PersistentSettings::instance->grip, -1.0f);
    EXPECT_EQ(UserPrefs::GetInt("coins"), 7);
}

// Works on a local record, without the store or the panel, so only the preset table and the return
// value are under test.
TEST_F(TuningPanelTest, PresetsCopyAllSixValuesAndUnknownVersionsChangeNothing) {
    PersistentSettings record;
    struct Case {
        int version;
        Vexa::TuningPreset values;
    };
    // Preset 0 carries the same six values that the first run stores. The others differ from it in
    // several fields, so a value left over from the case before would show.
    for (const Case& c : {Case{0, {23.187023f, 1, 0.9f, 0, 0.25f, 0}}, Case{1, {8, 0.25f, 0.9f, 0, 0.25f, 0}},
                          Case{3, {35, 0.25f, 0.9f, 5, 0.5f, 80}}, Case{5, {50, 1.5f, 0.9f, 0, 0.25f, 0}}}) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(record.LoadPresetValues(c.version));
        EXPECT_FLOAT_EQ(record.topSpeed, c.values.topSpeed);
        EXPECT_FLOAT_EQ(record.acceleration, c.values.acceleration);
        EXPECT_FLOAT_EQ(record.grip, c.values.grip);
        EXPECT_FLOAT_EQ(record.jumpPower, c.values.jumpPower);
        EXPECT_FLOAT_EQ(record.bounciness, c.values.bounciness);
        EXPECT_FLOAT_EQ(record.magnetPower, c.values.magnetPower);
    }
    EXPECT_FALSE(record.LoadPresetValues(6));
    EXPECT_FALSE(record.LoadPresetValues(-1));
    // Preset 5 was the last one loaded, so a top speed of 50 shows that the two refused versions
    // left it alone.
    EXPECT_FLOAT_EQ(record.topSpeed, 50.0f);
}

// Follows a preset through the panel: LoadPresets fills the fields, and HideSettingsPanel then
// writes them to the store and hands them to the ball. The time scale is 0 while the panel is open
// and 1 after it closes.
TEST_F(TuningPanelTest, PresetFiveReachesStoreAndBallOnlyWhenThePanelCloses) {
    Vexa::SettingsController* controller = BuildPanel();
    world.Step();
    // The step before this let the controller start and hand over the stored values. Clearing them
    // leaves only what closing the panel sends.
    setter->calls.clear();
    controller->ShowSettingsPanel();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    controller->settingsHolder->LoadPresets(5);
    // The store began empty, so this is the first-run default, still in place although the fields
    // already hold preset 5.
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("topSpeed"), 23.187023f) << "choosing a preset stores nothing";
    controller->HideSettingsPanel();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(controller->settingsPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("topSpeed"), 50.0f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("acceleration"), 1.5f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("grip"), 0.9f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("jumpPower"), 0.0f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("bounciness"), 0.25f);
    // Four of the six values go to the ball. Acceleration arrives through SetHandling, here as
    // 1.5, while bounciness and magnet power are stored but have no call in this list.
    const std::vector<std::pair<std::string, float>> expected = {
        {"topSpeed", 50.0f}, {"handling", 1.5f}, {"grip", 0.9f}, {"jumpPower", 0.0f}};
    EXPECT_EQ(setter->calls, expected);
}

TEST_F(TuningPanelTest, StartHandsTheStoredValuesToTheBallAndDefaultsAloneStoreNothing) {
    PersistentSettings::Init();
    // Written after Init on purpose: a first run happening later would replace 12 and 3 with the
    // defaults.
    UserPrefs::SetFloat("topSpeed", 12.0f);
    UserPrefs::SetFloat("jumpPower", 3.0f);
    Vexa::SettingsController* controller = BuildPanel();
    world.Step();
    // An ASSERT, because the lines below index into the list and would read past its end if calls
    // were missing.
    ASSERT_EQ(setter->calls.size(), 4u);
    EXPECT_EQ(setter->calls[0], std::make_pair(std::string("topSpeed"), 12.0f));
    EXPECT_EQ(setter->calls[3], std::make_pair(std::string("jumpPower"), 3.0f));
    EXPECT_FLOAT_EQ(controller->settingsHolder->getFieldValue(SettingsHolder::TOP_SPEED), 12.0f);

    // Changes the fields only. The field shows 23.187023 while the store keeps 12, since nothing
    // closes the panel here.
    controller->settingsHolder->ReturnToDefaults();
    EXPECT_FLOAT_EQ(controller->settingsHolder->getFieldValue(SettingsHolder::TOP_SPEED), 23.187023f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("topSpeed"), 12.0f);
    // Fields are looked up by the holder's own names. "Handling" is the setter's word for
    // acceleration and names no field, so the lookup throws instead of returning a number.
    EXPECT_THROW(controller->settingsHolder->getFieldValue("Handling"), std::logic_error);
}

TEST_F(TuningPanelTest, SliderFieldClampsTypedTextAndFollowsTheSlider) {
    engine::GameObject* holder = world.CreateObject("Holder");
    Vexa::LabeledSliderInput* field = AddSlider(holder, "TopSpeed", 0.0f, 60.0f);
    EXPECT_EQ(field->labelElement->GetText(), "TopSpeed");
    struct Case {
        std::string typed;
        float value;
        std::string shown;
    };
    // With a range of 0 to 60, "75" is cut to 60 and "-3" is raised to 0, while "12.5" passes
    // unchanged. Text that is no number gives 0. The text is rewritten from the resulting value,
    // without trailing zeros.
    for (const Case& c :
         {Case{"75", 60.0f, "60"}, Case{"12.5", 12.5f, "12.5"}, Case{"abc", 0.0f, "0"}, Case{"-3", 0.0f, "0"}}) {
        SCOPED_TRACE(c.typed);
        field->inputFieldElement->SetText(c.typed);
        // Raised by hand, as if the user had finished typing; the field takes the typed text over
        // in its listener for this event.
        field->inputFieldElement->onEndEdit.Invoke(c.typed);
        EXPECT_FLOAT_EQ(field->GetValue(), c.value);
        EXPECT_FLOAT_EQ(field->sliderElement->GetValue(), c.value);
        EXPECT_EQ(field->inputFieldElement->GetText(), c.shown);
    }
    // Goes the other way round: 80 is set from code, and field, slider and text must all agree on
    // the upper limit of 60.
    field->SetValue(80.0f); // the slider clamps and reports back
    EXPECT_FLOAT_EQ(field->GetValue(), 60.0f);
    EXPECT_EQ(field->inputFieldElement->GetText(), "60");
}

TEST_F(TuningPanelTest, DropdownFieldSelectsTheTruncatedIndex) {
    engine::GameObject* go = world.CreateObject("List");
    auto* list = go->AddComponent<engine::Dropdown>();
    // Four options keep index 2 well inside the list, so the result comes from the conversion and
    // not from a limit at either end.
    list->AddOptions({"a", "b", "c", "d"});
    auto* field = go->AddComponent<Vexa::DropdownField>();
    // 2.7 must select index 2; rounding to nearest would select 3. Reading the field back gives
    // the index, so the fraction is lost.
    field->SetValue(2.7f);
    EXPECT_EQ(list->GetValue(), 2);
    EXPECT_FLOAT_EQ(field->GetValue(), 2.0f);
}

} // namespace
