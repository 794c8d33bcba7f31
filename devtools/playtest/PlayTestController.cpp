/*
 * Builds the play-test panel's widgets in code, fills its selector rows and turns clicks into
 * events for the game. BuildPanel lays out empty rows and plain buttons on the template; Start
 * then fills the rows, loads the stored slots and applies the selected one. Ball-slot, top-speed
 * and handling clicks go through ApplySlot, SaveData and OnModelChanged in that order, sharing the
 * slot data, while level, world and spawnpoint clicks pass to an event without touching it. The
 * spawnpoint row stays empty until AddSpawnPointsButtons is called with a count.
 */
#include "devtools/playtest/PlayTestController.h"

#include "core/GameConfig.h"
#include "core/UserPrefs.h"
#include "core/utils/GameTimer.h"
#include "core/utils/TimeUtils.h"
#include "devtools/playtest/PlayRecordPanel.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/PropertySetter.h"
#include "devtools/playtest/SaveRecordPanel.h"
#include "devtools/playtest/Selector.h"
#include "devtools/playtest/SelectorButton.h"
#include "devtools/playtest/SelectorButtonLevel.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameCommon.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"

#include <algorithm>
#include <cstdio>

namespace Vexa {

namespace {

/// A float as the panel's labels show it: up to seven significant digits, no trailing zeros.
std::string Number(float value) {
    // The longest result, such as -1.234567e-38, has 13 characters, so 32 bytes are ample. Seven
    // digits also hide float rounding: 0.813f prints as 0.813.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

/// A labelled grid row with its selector.
Selector* CreateRow(engine::GameObject* parent, const std::string& name, const std::string& title, float top,
                    float height) {
    using engine::Anchor;
    // The title is 40 high and the grid starts 44 below its top, which leaves a gap of 4. A width
    // of 1040 fits ten cells (10 * 96 + 9 * 8 = 1032), so a height of 70 holds one line of buttons
    // and 140 holds two, enough for the 15-button rows.
    engine::UiBuilder::CreateText(parent, name + "Title", Anchor::TopLeft, {20, top}, {1040, 40}, title, 30,
                                  engine::Color::White(), engine::TextAnchor::MiddleLeft);
    engine::GameObject* row =
        engine::UiBuilder::CreateRect(parent, name, Anchor::TopLeft, {20, top - 44}, {1040, height});
    auto* grid = row->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({96, 60});
    grid->SetSpacing({8, 8});
    return row->AddComponent<Selector>();
}

engine::Button* PlainButton(engine::GameObject* parent, const std::string& name, engine::Anchor anchor,
                            engine::Vector2 position, const std::string& label) {
    engine::ButtonStyle style;
    style.fontSize = 30;
    return engine::UiBuilder::CreateButton(parent, name, anchor, position, {160, 80}, label, style);
}

} // namespace

// Register runs first so that a builder exists under the path before Instantiate asks for it. A
// template already registered there is kept, so the copy may come from a builder other than
// BuildPanel.
PlayTestController* PlayTestController::CreatePanel() {
    PlaytestPrefabs::Register();
    engine::GameObject* root = PrefabLibrary::Instantiate(ResourceHandler::PLAYTEST_UI_PATH);
    if (root == nullptr) {
        return nullptr; // the loader named the missing template
    }
    root->SetName(OBJECT_NAME);
    return root->GetComponent<PlayTestController>();
}

// Gives null as well when an object was found but carries no PlayTestController; LoadedComponent
// logs that case.
PlayTestController* PlayTestController::Load() {
    PlaytestPrefabs::Register();
    return PlaytestPrefabs::LoadedComponent<PlayTestController>(ResourceHandler::LoadPlaytestUI(), "play-test panel");
}

// Creates the selectors without their numbered buttons, which BuildRows adds later. Every row
// except the spawnpoints' is a child of the settings area, so switching that one object hides or
// shows them together.
void PlayTestController::BuildPanel(engine::GameObject& templateRoot) {
    using engine::Anchor;
    engine::UiBuilder::MakeCanvas(templateRoot, {1080, 1920}, 0.5f, 50);
    engine::GameObject* root = &templateRoot;
    auto* panel = root->AddComponent<PlayTestController>();

    panel->gameTimeLabel = engine::UiBuilder::CreateText(root, "GameTime", Anchor::Top, {0, -20}, {400, 70}, "", 48);
    engine::Button* settings = PlainButton(root, "ButtonSettings", Anchor::TopLeft, {20, -20}, "SETUP");
    settings->onClick.AddListener(panel, &PlayTestController::ShowSettingsPanel);
    engine::GameObject* spawnRow =
        engine::UiBuilder::CreateRect(root, "SpawnSelector", Anchor::TopLeft, {20, -110}, {1040, 140});
    auto* spawnGrid = spawnRow->AddComponent<engine::GridLayoutGroup>();
    spawnGrid->SetCellSize({96, 60});
    spawnGrid->SetSpacing({8, 8});
    panel->spawnSelector = spawnRow->AddComponent<Selector>();

    struct Plain {
        const char* name;
        const char* label;
        void (PlayTestController::*handler)();
    };
    const Plain plain[] = {{"ButtonSound", "SOUND", &PlayTestController::OnSoundButton},
                           {"ButtonMusic", "MUSIC", &PlayTestController::OnMusicButton},
                           {"ButtonReset", "RESET", &PlayTestController::OnButtonReset},
                           {"ButtonRestart", "RESTART", &PlayTestController::OnButtonRestart},
                           {"ButtonRewind", "REWIND", &PlayTestController::OnButtonRewind},
                           {"ButtonSkipForward", "SKIP", &PlayTestController::OnButtonSkipForward}};
    // Buttons are 160 wide and step by 172, leaving gaps of 12. The sixth starts at 20 + 5 * 172 =
    // 880 and ends at 1040, inside the 1080-wide layout; a seventh would not fit.
    float x = 20.0f;
    for (const Plain& p : plain) {
        PlainButton(root, p.name, Anchor::BottomLeft, {x, 20}, p.label)->onClick.AddListener(panel, p.handler);
        x += 172.0f;
    }
    panel->playRecordPanel = PlayRecordPanel::Create(root);
    panel->saveRecordPanel = SaveRecordPanel::Create(root);
    panel->loadingIndicator =
        engine::UiBuilder::CreateText(root, "LoadingIndicator", Anchor::Center, {0, 300}, {600, 80}, "LOADING", 48)
            ->GetGameObject();
    panel->loadingIndicator->SetActive(false);

    engine::Image* area = engine::UiBuilder::CreateImage(root, "SettingsPanel", Anchor::Stretch, {0, 0}, {0, 0},
                                                         engine::Color(0, 0, 0, 0.85f));
    engine::GameObject* settingsArea = area->GetGameObject();
    panel->settingsPanel = settingsArea;
    // Each row's top is the previous top minus that row's height and 60 more (44 down to the grid,
    // 16 of gap): -20 - 70 - 60 = -150, then -150 - 140 - 60 = -350. Changing a height means
    // moving everything below it.
    panel->sphereSelector = CreateRow(settingsArea, "SphereSelector", "BALL SLOT", -20, 70);
    panel->topSpeedSelector = CreateRow(settingsArea, "TopSpeedSelector", "TOP SPEED", -150, 140);
    panel->handlingSelector = CreateRow(settingsArea, "HandlingSelector", "HANDLING", -350, 140);
    panel->modelSelector = CreateRow(settingsArea, "ModelSelector", "BALL MODEL", -550, 70);
    panel->environmentSelector = CreateRow(settingsArea, "EnvironmentSelector", "WORLD", -680, 70);
    panel->topSpeedLabel =
        engine::UiBuilder::CreateText(settingsArea, "TopSpeedLabel", Anchor::TopLeft, {20, -800}, {500, 90}, "", 30,
                                      engine::Color::White(), engine::TextAnchor::MiddleLeft);
    panel->handlingLabel =
        engine::UiBuilder::CreateText(settingsArea, "HandlingLabel", Anchor::TopLeft, {540, -800}, {500, 90}, "", 30,
                                      engine::Color::White(), engine::TextAnchor::MiddleLeft);
    panel->levelSelector = CreateRow(settingsArea, "LevelSelector", "LEVEL", -900, 800);
    PlainButton(settingsArea, "ButtonClose", Anchor::BottomRight, {-20, 20}, "CLOSE")
        ->onClick.AddListener(panel, &PlayTestController::HideSettingsPanel);
    PlainButton(settingsArea, "ButtonNextScene", Anchor::BottomLeft, {20, 20}, "NEXT")
        ->onClick.AddListener(panel, &PlayTestController::LoadNextScene);

    panel->propertySetter = root->AddComponent<PropertySetter>();
}

// The panel owns this timer: it is made here and its object is destroyed in OnDestroy.
void PlayTestController::Awake() {
    runTimer = DromelX::GameTimer::Create("GameTimer PlayTestContoller");
    if (DromelX::GameTimer* timer = runTimer.Get()) {
        timer->ResetTimer();
    }
}

// LoadData must follow BuildRows, because it selects a button in the ball-slot row that BuildRows
// fills. Hiding comes last, so time stays stopped until the selected slot has been applied.
void PlayTestController::Start() {
    ShowSettingsPanel();
    BuildRows();
    LoadData();
    HideSettingsPanel();
}

// Destroys the timer's whole game object, not just the component, so no timer object is left
// behind when the panel goes.
void PlayTestController::OnDestroy() {
    if (DromelX::GameTimer* timer = runTimer.Get()) {
        engine::Object::Destroy(timer->GetGameObject());
    }
}

void PlayTestController::Update() {
    engine::Text* label = gameTimeLabel.Get();
    DromelX::GameTimer* timer = runTimer.Get();
    if (label == nullptr || timer == nullptr) {
        return;
    }
    // The fraction of the time is drawn at three quarters of the label's size: 48 gives 36. Halves
    // go to the even number, so a font size of 30 would give 22.5 and then 22.
    const int fractionSize = engine::Mathf::RoundHalfToEvenToInt(static_cast<float>(label->GetFontSize()) * 0.75f);
    label->SetText(GameCommon::FormatGameTime(timer->GetTimeMilliseconds(), false, fractionSize));
}

// This and the next five handlers only forward the click. The panel keeps no sound, music or run
// state of its own, so the listeners decide what a click changes.
void PlayTestController::OnSoundButton() {
    OnSoundChanged.Invoke();
}
void PlayTestController::OnMusicButton() {
    OnMusicChanged.Invoke();
}
void PlayTestController::OnButtonReset() {
    OnGameReset.Invoke();
}
void PlayTestController::OnButtonRestart() {
    OnGameRestart.Invoke();
}
void PlayTestController::OnButtonRewind() {
    OnGameRewind.Invoke();
}
void PlayTestController::OnButtonSkipForward() {
    OnGameSkipForward.Invoke();
}

// Time is stopped even when the settings area no longer exists.
void PlayTestController::ShowSettingsPanel() {
    if (engine::GameObject* area = settingsPanel.Get()) {
        area->SetActive(true);
    }
    DromelX::TimeUtils::SetTimeScale(0.0f);
}

// Sets the time scale to 1 rather than to the value in force before the area was shown, so a
// slow-motion scale set earlier does not survive opening and closing the settings.
void PlayTestController::HideSettingsPanel() {
    if (engine::GameObject* area = settingsPanel.Get()) {
        area->SetActive(false);
    }
    DromelX::TimeUtils::SetTimeScale(1.0f);
}

void PlayTestController::LoadNextScene() {
    if (nextSceneLoader) {
        nextSceneLoader();
    } else {
        engine::Log::Warning("[PlayTestController] No scene loader: the next scene is not opened");
    }
}

bool PlayTestController::IsLevelAvailableForLoading(int levelID, int levelVersion, const std::string& prefix) {
    const std::string name = ResourceHandler::GetLevelResourceName(levelID, levelVersion, prefix);
    const std::string path = "LevelPrefabs/" + name + "/" + name + "available";
    return resourceExists ? resourceExists(path) : engine::Resources::Exists(path);
}

// The id given to each button is its index from 0, and the handlers use that number directly as a
// slot, model or world index. A missing row is skipped without an error.
void PlayTestController::AddNumberedButtons(Selector* row, int count, void (PlayTestController::*handler)(int)) {
    if (row == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        SelectorButton* button = SelectorButton::Create("SelectorButton_" + std::to_string(i));
        button->SetId(i);
        row->AddButton(button);
        button->OnButtonSelected.Add(this, handler);
    }
}

// Start calls this once. Unlike AddSpawnPointsButtons, it does not destroy existing buttons before
// adding new ones.
void PlayTestController::BuildRows() {
    AddNumberedButtons(sphereSelector.Get(), SLOT_BUTTONS, &PlayTestController::OnSphereSelected);
    // Made in pairs, index by index, as the rows were always laid out.
    for (int i = 0; i < std::max(TOP_SPEED_BUTTONS, HANDLING_BUTTONS); ++i) {
        const std::string name = "SelectorButton_" + std::to_string(i);
        // Each row has its own limit and null check, so the two counts may differ and one missing
        // row does not stop the other from being filled.
        if (Selector* row = topSpeedSelector.Get(); row != nullptr && i < TOP_SPEED_BUTTONS) {
            SelectorButton* button = SelectorButton::Create(name);
            button->SetId(i);
            row->AddButton(button);
            button->OnButtonSelected.Add(this, &PlayTestController::OnTopSpeedSelected);
        }
        if (Selector* row = handlingSelector.Get(); row != nullptr && i < HANDLING_BUTTONS) {
            SelectorButton* button = SelectorButton::Create(name);
            button->SetId(i);
            row->AddButton(button);
            button->OnButtonSelected.Add(this, &PlayTestController::OnHandlingSelected);
        }
    }
    if (Selector* row = levelSelector.Get()) {
        // Counts the buttons made, not the ids probed, and runs on through both passes below. With
        // 12 unprefixed levels the ids are 0 to 11 and the first "c" level gets 12, so every
        // button id in the row is unique.
        int index = 0;
        const auto addLevel = [&](int levelID, int version, const std::string& prefix) {
            auto* button = SelectorButton::Create<SelectorButtonLevel>("SelectorButtonLevel_" + std::to_string(index));
            button->offsetDisplayValue = 0;
            button->SetId(index);
            button->SetLevelID(levelID);
            button->SetLevelVersion(version);
            button->SetLevelPrefix(prefix);
            row->AddButton(button);
            button->OnButtonLevelSelected.Add(this, &PlayTestController::OnLevelButtonSelected);
            ++index;
        };
        // Together the two passes make 700 * 10 + 699 * 10 = 13990 existence checks, so raising
        // either limit lengthens the panel's start. Buttons come out ordered by level id, then
        // version.
        for (int id = 0; id < LEVEL_ID_LIMIT; ++id) {
            for (int version = 0; version < VERSION_LIMIT; ++version) {
                if (IsLevelAvailableForLoading(id, version, "")) {
                    addLevel(id, version, "");
                }
            }
        }
        // The "c" levels are probed from id 1, so a "c" level with id 0 would get no button.
        for (int id = 1; id < LEVEL_ID_LIMIT; ++id) {
            for (int version = 0; version < VERSION_LIMIT; ++version) {
                if (IsLevelAvailableForLoading(id, version, "c")) {
                    addLevel(id, version, "c");
                }
            }
        }
    }
    AddNumberedButtons(modelSelector.Get(), MODEL_BUTTONS, &PlayTestController::OnModelSelected);
    AddNumberedButtons(environmentSelector.Get(), WORLD_BUTTONS, &PlayTestController::OnEnvironmentSelectedButton);
}

// The limits go into GameConfig before ApplySlot asks GameCommon for physical values.
void PlayTestController::LoadData() {
    GameConfig::FORCE_LIMIT_GROUND = FORCE_LIMIT_GROUND;
    GameConfig::TOPSPEED_MIN = TOPSPEED_MIN;
    GameConfig::TOPSPEED_MAX = TOPSPEED_MAX;
    GameConfig::HANDLING_MIN = HANDLING_MIN;
    GameConfig::HANDLING_MAX = HANDLING_MAX;
    // On a first run the defaults are stored and then read back below, so new and existing data
    // take the same path.
    if (!UserPrefs::HasKey(PlaytestData::STORAGE_KEY)) {
        engine::Log::Info("[PlayTestController] Setting defaults PlayTest Data");
        data.SetDefaults();
        SaveData();
    }
    const std::string text = UserPrefs::GetString(PlaytestData::STORAGE_KEY, "");
    const bool read = data.FromJson(text);
    engine::Log::Info("[PlayTestController] ", text);
    // A text that does not parse, or leaves the slots unusable, would make every slot click index past the
    // table: start again from the defaults instead.
    if (!read || !data.IsUsable()) {
        // Saving replaces the unusable text, so the next start does not fail on it again. The old
        // text has just been written to the log above.
        engine::Log::Warning("[PlayTestController] Stored play-test data unusable, using the defaults");
        data.SetDefaults();
        SaveData();
    }
    // Selects and applies directly instead of calling OnSphereSelected, which would also store the
    // data again and announce a model.
    if (Selector* row = sphereSelector.Get()) {
        row->Select(data.currentlySelected);
    }
    ApplySlot(data.currentlySelected);
}

void PlayTestController::SaveData() {
    UserPrefs::SetString(PlaytestData::STORAGE_KEY, data.ToJson());
}

// Only reads the slot; neither the selection nor the stored data changes. The check uses the
// actual number of slots, so a call before LoadData, when the list is still empty, does nothing.
void PlayTestController::ApplySlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(data.spheresProps.size())) {
        return;
    }
    const PlaytestSphereProps& props = data.spheresProps[static_cast<size_t>(slot)];
    const float topSpeed = GameCommon::GetPhysicalTopSpeed(props.topSpeed);
    const float handling = GameCommon::GetPhysicalHandling(props.handling);
    if (engine::Text* label = topSpeedLabel.Get()) {
        label->SetText("Top Speed:\n" + Number(props.topSpeed) + " (physical: " + Number(topSpeed) + " )");
    }
    if (engine::Text* label = handlingLabel.Get()) {
        label->SetText("Handling:\n" + Number(props.handling) + " (physical: " + Number(handling) + " )");
    }
    if (PropertySetter* setter = propertySetter.Get()) {
        setter->SetHandling(handling);
        setter->SetTopSpeed(topSpeed);
    }
}

// The new slot is recorded before SaveData, so the stored text already names it. OnModelChanged
// comes last, when the slot's handling and top speed have been handed to the property setter.
void PlayTestController::OnSphereSelected(int slot) {
    if (slot < 0 || slot >= PlaytestData::SLOT_COUNT) {
        return;
    }
    data.currentlySelected = slot;
    if (Selector* row = sphereSelector.Get()) {
        row->Select(slot);
    }
    ApplySlot(slot);
    SaveData();
    OnModelChanged();
}

// The row must be updated first, because OnModelChanged reads the selected index back from it.
void PlayTestController::OnModelSelected(int index) {
    if (Selector* row = modelSelector.Get()) {
        row->Select(index);
    }
    OnModelChanged();
}

// Row indexes start at 0 while model values start at 1 after none: index 0 becomes value 1 and
// index 7 becomes value 8. A missing row or a negative index sends none.
void PlayTestController::OnModelChanged() {
    const Selector* row = modelSelector.Get();
    const int selected = row != nullptr ? row->GetSelectedIndex() : -1;
    OnSphereModelSelected.Invoke(selected >= 0 ? static_cast<VexaSphereModels>(selected + 1) : VexaSphereModels::none);
}

// The index is sent as it is, starting at 0, without the shift by one that models get.
void PlayTestController::OnEnvironmentSelectedButton(int index) {
    if (Selector* row = environmentSelector.Get()) {
        row->Select(index);
    }
    OnEnvironmentSelected.Invoke(index);
}

// The rows' 15 buttons have no values of their own: a click re-applies and stores the current slot.
void PlayTestController::OnTopSpeedSelected(int) {
    ApplySlot(data.currentlySelected);
    SaveData();
    OnModelChanged();
}

void PlayTestController::OnHandlingSelected(int) {
    ApplySlot(data.currentlySelected);
    SaveData();
    OnModelChanged();
}

// buttonID is the button's running number in the row and levelID the level it opens; they differ
// as soon as one probed level is absent or has several versions. Select needs the former, the
// listeners the latter.
void PlayTestController::OnLevelButtonSelected(int buttonID, int levelID, int levelVersion, std::string prefix) {
    OnLevelSelected.Invoke(levelID, levelVersion, prefix);
    if (Selector* row = levelSelector.Get()) {
        row->Select(buttonID);
    }
}

void PlayTestController::OnSpawnpointButtonSelected(int index) {
    OnSpawnpointSelected.Invoke(index);
}

// Makes count + 1 buttons: a count of 3 gives ids 0, 1, 2 and 1457, and 0 gives the finish alone.
// Old buttons are destroyed first, so it can be called again for another level. A real spawnpoint
// index must stay below 1457 to be told apart from the finish.
void PlayTestController::AddSpawnPointsButtons(int count) {
    Selector* row = spawnSelector.Get();
    if (row == nullptr) {
        return;
    }
    row->DestroyButtons();
    for (int i = 0; i <= count; ++i) {
        SelectorButton* button = SelectorButton::Create("SelectorButton_" + std::to_string(i));
        button->offsetDisplayValue = 0;
        button->SetId(i < count ? i : FINISH_BUTTON_ID);
        row->AddButton(button);
        button->OnButtonSelected.Add(this, &PlayTestController::OnSpawnpointButtonSelected);
    }
}

} // namespace Vexa
