/*
 * Builds and runs the races composer's panel in code: the run clock, the recording box, the editor
 * of level and recording pairs, and a separate overlay offering to replay a race. BuildPanel
 * creates the widgets and wires them to DebugRacesUI, whose Update polls the timer and recorder
 * and picks what is visible. Button handlers pass requests on through callbacks, so the panel does
 * not run races itself. The editor's rows are the working copy of the playback list; UpdatePBData
 * reads them into number lists and the preferences, and OnButtonPlayback can rebuild them from
 * there.
 */
#include "devtools/playtest/DebugRacesUI.h"

#include "core/SharedData.h"
#include "core/UserPrefs.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugRunSupport.h"
#include "devtools/playtest/StateDebugRaces.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameCommon.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Vexa {

using engine::Anchor;
using engine::UiBuilder::CreateButton;
using engine::UiBuilder::CreateText;

namespace {

/// Row height in the composer's list, UI units.
constexpr float ROW_HEIGHT = 90.0f;

// Acts only when the state really changes, so Update can call it every frame without activating or
// deactivating objects again. A null object is ignored.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

template <typename T> void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) {
        // A GameObject is switched directly, while a component has to be resolved to the object
        // that carries it; the branch is chosen at compile time because the component call need
        // not exist on GameObject.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            SetShown(c, shown);
        } else {
            SetShown(c->GetGameObject(), shown);
        }
    }
}

/// The caption of a button: the text of its first child.
void SetCaption(engine::Button* button, const std::string& text) {
    engine::Transform* t = button != nullptr ? button->GetTransform() : nullptr;
    if (t == nullptr || t->ChildCount() == 0) {
        return;
    }
    // Relies on the caption being the first child; a button whose first child has no Text keeps
    // its look unchanged.
    if (auto* label = t->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()) {
        label->SetText(text);
    }
}

// Size handed to the time formatter, three quarters of the label's own. A font size of 48 gives
// 36; a size of 30 gives 22.5, which rounds to the even 22.
int FractionSize(const engine::Text& label) {
    return engine::Mathf::RoundHalfToEvenToInt(static_cast<float>(label.GetFontSize()) * 0.75f);
}

std::vector<std::string> SplitKeepingEmpty(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, ';')) {
        pieces.push_back(piece);
    }
    // std::getline reports no empty piece after a final separator, so it is added here to keep
    // positions aligned between two lists. "4;" gives "4" and an empty piece, "4;;6" gives three
    // pieces, and an empty text gives none.
    if (!text.empty() && text.back() == ';') {
        pieces.emplace_back();
    }
    return pieces;
}

// Inverse of SplitKeepingEmpty for plain numbers: 3, 5 and 8 become "3;5;8", and an empty list
// becomes an empty text.
std::string Join(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        text += (i == 0 ? "" : ";") + std::to_string(numbers[i]);
    }
    return text;
}

engine::InputField* CreateNumberField(engine::GameObject* parent, const std::string& name, float x,
                                      const std::string& text) {
    engine::Image* face = engine::UiBuilder::CreateImage(parent, name, Anchor::Left, {x, 0}, {220, 76});
    engine::Text* label =
        CreateText(face->GetGameObject(), "Text", Anchor::Stretch, {10, 4}, {10, 4}, "", 34, engine::Color::Black());
    auto* field = face->GetGameObject()->AddComponent<engine::InputField>();
    // The field needs both parts: the child label displays what is typed, and the face image is
    // the graphic that takes the normal or error colours.
    field->SetTextComponent(label);
    field->SetTargetGraphic(face);
    field->SetTextWithoutNotify(text);
    return field;
}

void Colour(engine::InputField* field, const engine::ColorBlock& normal, const engine::ColorBlock& error) {
    if (field != nullptr) {
        // The same parser decides the colour here and the values in UpdatePBData, so a field shown
        // as normal is one whose number will be used. A blank field counts as an error.
        field->SetColors(DebugRaceSegment::ReadNumber(field->GetText()) ? normal : error);
    }
}

// Template builder run on a fresh root. It fills every widget reference that the panel's methods
// later read, and connects the listeners. Those methods test most references for null, so a widget
// left out here tends to vanish quietly instead of failing.
void BuildPanel(engine::GameObject& root) {
    // The root is the canvas, as the game's other developer panels are.
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(50);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    // Scale and root placement are worked out at once from the current display, so the widgets
    // added below are created under a canvas that already has its size.
    scaler->Apply(engine::Display::Width(), engine::Display::Height());
    canvas->UpdateRootPlacement(engine::Display::Width(), engine::Display::Height());
    // The interface needs an event system for input, but a scene that already has one keeps it and
    // gets no second.
    if (engine::Scene* scene = engine::Scene::Current();
        scene != nullptr && scene->FindObjectOfType<engine::EventSystem>() == nullptr) {
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    engine::GameObject* go = &root;
    auto* panel = go->AddComponent<DebugRacesUI>();
    panel->runTimeLabel = CreateText(go, "RunTime", Anchor::Top, {0, -20}, {400, 70}, "", 48);
    CreateButton(go, "ButtonRestart", Anchor::TopLeft, {20, -20}, {200, 80}, "RESTART")
        ->onClick.AddListener(panel, &DebugRacesUI::OnButtonRestart);
    CreateButton(go, "ButtonPlayback", Anchor::TopRight, {-20, -20}, {240, 80}, "PLAYBACK")
        ->onClick.AddListener(panel, &DebugRacesUI::OnButtonPlayback);

    // The recording panel, top right under the buttons: the middle of the screen stays on the ball.
    engine::GameObject* recording = engine::UiBuilder::CreateImage(go, "RecordingPanel", Anchor::TopRight, {-20, -120},
                                                                   {620, 320}, engine::Color(0, 0, 0, 0.75f))
                                        ->GetGameObject();
    panel->recordingPanel = recording;
    panel->recordingPanelRecStatus = CreateText(recording, "RecStatus", Anchor::Top, {0, -16}, {580, 60}, "", 44);
    panel->recordingPanelRecDetails = CreateText(recording, "RecDetails", Anchor::Top, {0, -84}, {580, 110}, "", 32);
    panel->recordingPanelButtonPlay =
        CreateButton(recording, "ButtonPlay", Anchor::BottomLeft, {20, 20}, {260, 90}, "PLAY");
    panel->recordingPanelButtonSave =
        CreateButton(recording, "ButtonSave", Anchor::BottomRight, {-20, 20}, {260, 90}, "SAVE");
    panel->recordingPanelButtonPlay->onClick.AddListener(panel, &DebugRacesUI::OnRecordingPanelButtonPlay);
    panel->recordingPanelButtonSave->onClick.AddListener(panel, &DebugRacesUI::OnRecordingPanelButtonSave);

    // The existing-records area: a strip of the kept runs' times.
    engine::GameObject* existing =
        engine::UiBuilder::CreateRect(go, "ExistingRecords", Anchor::TopRight, {-20, -460}, {620, 160});
    panel->existingRecordsPanel = existing;
    CreateText(existing, "Title", Anchor::Top, {0, 0}, {620, 40}, "EXISTING RECORDS", 28);
    panel->existingRecordsTotal = CreateText(existing, "Total", Anchor::TopLeft, {0, -44}, {200, 40}, "", 26);
    panel->existingRecordsMin = CreateText(existing, "Min", Anchor::Top, {0, -44}, {200, 40}, "", 26);
    panel->existingRecordsMax = CreateText(existing, "Max", Anchor::TopRight, {0, -44}, {200, 40}, "", 26);
    panel->existingRecordsContainer = engine::UiBuilder::CreateImage(existing, "Container", Anchor::Bottom, {0, 10},
                                                                     {600, 60}, engine::Color(1, 1, 1, 0.2f))
                                          ->GetGameObject();

    // The playback composer, over the whole screen while open.
    engine::GameObject* composer = engine::UiBuilder::CreateImage(go, "PlaybackComposer", Anchor::Stretch, {0, 0},
                                                                  {0, 0}, engine::Color(0, 0, 0, 0.85f))
                                       ->GetGameObject();
    // Created after the other widgets, so as the last sibling it is drawn over them.
    panel->pbPanel = composer;
    CreateText(composer, "Title", Anchor::Top, {0, -20}, {1000, 70}, "PLAYBACK: SEGMENT / RECORD", 44);
    engine::GameObject* rows =
        engine::UiBuilder::CreateRect(composer, "Segments", Anchor::Top, {0, -110}, {1000, 1400});
    auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(10.0f);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows keep the height they were created with instead of being stretched to fill the list. At
    // 90 units plus 10 of spacing, 14 rows take 1390 of the 1400 available.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    panel->pbSegmentsContainer = rows;
    engine::Image* toggleBox =
        engine::UiBuilder::CreateImage(composer, "RememberToggle", Anchor::BottomLeft, {20, 130}, {70, 70});
    engine::Image* check = engine::UiBuilder::CreateImage(toggleBox->GetGameObject(), "Checkmark", Anchor::Center,
                                                          {0, 0}, {44, 44}, engine::Color(0.0f, 0.78f, 0.1f, 1.0f));
    auto* toggle = toggleBox->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(toggleBox);
    toggle->SetGraphic(check);
    // The stored choice is not read here; OnButtonPlayback sets the toggle from the preferences
    // each time the composer opens.
    toggle->SetIsOnWithoutNotify(false);
    // The new value is dropped on purpose in the lambda, since the handler reads the toggle
    // itself.
    toggle->onValueChanged.AddListener([panel](bool) { panel->OnPBRemeberToggle(); });
    panel->pbRememberToggle = toggle;
    CreateText(composer, "RememberLabel", Anchor::BottomLeft, {110, 130}, {300, 70}, "REMEMBER", 34,
               engine::Color::White(), engine::TextAnchor::MiddleLeft);
    panel->pbAdd = CreateButton(composer, "ButtonAdd", Anchor::BottomLeft, {20, 20}, {240, 90}, "ADD");
    panel->pbAdd->onClick.AddListener(panel, &DebugRacesUI::OnButtonPBAdd);
    CreateButton(composer, "ButtonBack", Anchor::Bottom, {0, 20}, {240, 90}, "BACK")
        ->onClick.AddListener(panel, &DebugRacesUI::OnButtonPBBack);
    panel->pbPlayback = CreateButton(composer, "ButtonPlay", Anchor::BottomRight, {-20, 20}, {240, 90}, "PLAY");
    panel->pbPlayback->onClick.AddListener(panel, &DebugRacesUI::OnButtonPBPlayback);
    // Hidden only after everything inside it is built and wired; OnButtonPlayback shows it.
    composer->SetActive(false);
}

} // namespace

// --- the row ---

engine::ColorBlock DebugRaceSegment::ErrorColors() {
    // Only the normal tint differs; the other states keep the defaults of ColorBlock.
    engine::ColorBlock colors;
    colors.normalColor = engine::Color(1.0f, 0.6f, 0.6f, 1.0f);
    return colors;
}

// Parses a whole decimal int or returns nothing. Surrounding blanks and one leading plus are
// accepted, so " +12 " gives 12, and "-3" gives -3. "12a", "1 2", an empty text and a number too
// large for int are all refused.
std::optional<int> DebugRaceSegment::ReadNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // std::from_chars knows no plus sign, so it is stripped above; without this test "+-5"
        // would then be read as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // ptr must have reached the end, otherwise "12a" would pass as 12. The error code covers both
    // missing digits and overflow.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Builds one row under the list, with the two texts as they stand; they are not checked here, so
// callers colour the row through ValidatePBInputs. Rows are laid out by the parent's layout group,
// which is why the position given is zero.
DebugRaceSegment* DebugRaceSegment::Create(engine::GameObject* parent, const std::string& level,
                                           const std::string& recording) {
    engine::GameObject* go = engine::UiBuilder::CreateRect(parent, "Segment", Anchor::Top, {0, 0}, {1000, ROW_HEIGHT});
    go->GetTransform()->SetLocalScale(engine::Vector3::One());
    auto* size = go->AddComponent<engine::LayoutElement>();
    size->SetPreferredHeight(ROW_HEIGHT);
    size->SetPreferredWidth(1000.0f);
    auto* row = go->AddComponent<DebugRaceSegment>();
    row->inputLevel = CreateNumberField(go, "InputLevel", 20, level);
    // Both faces are 220 wide, so starting 240 apart leaves a gap of 20 between them.
    row->inputRecording = CreateNumberField(go, "InputRecording", 260, recording);
    // Attached once the texts are in place, so filling the row does not trigger the handlers. The
    // captured pointer is the row on the same object that holds the fields.
    row->inputLevel->onValueChanged.AddListener([row](const std::string&) { row->OnLevelChanged(); });
    row->inputRecording->onValueChanged.AddListener([row](const std::string&) { row->OnRecordingChanged(); });
    row->buttonRemove = CreateButton(go, "ButtonRemove", Anchor::Right, {-20, 0}, {200, 76}, "REMOVE");
    row->buttonRemove->onClick.AddListener(row, &DebugRaceSegment::OnButtonRemove);
    return row;
}

void DebugRaceSegment::Start() {
    inputNormal = NormalColors();
    inputError = ErrorColors();
}

void DebugRaceSegment::OnButtonRemove() {
    // Taken before the row is detached, as the list could no longer be reached from it afterwards.
    engine::Transform* parent = GetTransform()->GetParent();
    engine::Object::Destroy(GetGameObject());
    // The list is laid out without the row now, not at the end of the frame.
    GetTransform()->SetParent(nullptr);
    if (auto* rect = parent != nullptr ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void DebugRaceSegment::OnLevelChanged() {
    Colour(inputLevel.Get(), inputNormal, inputError);
}

void DebugRaceSegment::OnRecordingChanged() {
    Colour(inputRecording.Get(), inputNormal, inputError);
}

// --- the panel ---

void DebugRacesUI::RegisterTemplate() {
    PrefabLibrary::Register(ResourceHandler::DEBUG_RACES_UI_PATH, BuildPanel);
}

// Loads the panel once and hands it the shared context. A second call while a panel exists changes
// nothing, including which context it uses. The address of data is kept, so data has to outlive
// the panel's use of it.
void DebugRacesUI::Init(SharedData& data) {
    if (instance) {
        return;
    }
    engine::GameObject* object = ResourceHandler::LoadDebugRacesUI();
    DebugRacesUI* panel = object != nullptr ? object->GetComponent<DebugRacesUI>() : nullptr;
    if (panel == nullptr) {
        engine::Log::Error("[DebugRacesUI] No composer panel: its template is missing");
        return;
    }
    instance = panel;
    panel->shared = &data;
}

void DebugRacesUI::Awake() {
    // A duplicate removes itself and leaves the registered panel in place; OnDestroy makes the
    // same comparison, so its removal does not clear instance.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
}

// Creates the run timer that Update displays and OnDestroy removes. The panel keeps its own pair
// of colour sets, so ValidatePBInputs can tint new rows without depending on their Start.
void DebugRacesUI::Start() {
    runTimer = DromelX::GameTimer::Create("runTimer");
    inputNormal = DebugRaceSegment::NormalColors();
    inputError = DebugRaceSegment::ErrorColors();
    existingRecordingsTimes.clear();
}

void DebugRacesUI::OnDestroy() {
    if (instance.Get() == this) {
        instance = nullptr;
    }
    // The timer sits on an object of its own and would otherwise remain after the panel is gone.
    // The reference may already be empty if that object went first.
    if (DromelX::GameTimer* timer = runTimer.Get()) {
        engine::Object::Destroy(timer->GetGameObject());
    }
}

void DebugRacesUI::HideCurrentRecordTimeMarker() {
    // The image is made on the first call and reused by later ones; without a container nothing is
    // created.
    if (!_currentRecordTimeImage) {
        engine::GameObject* parent = existingRecordsContainer.Get();
        if (parent == nullptr) {
            return;
        }
        _currentRecordTimeImage = engine::UiBuilder::CreateImage(parent, "current Time", Anchor::Left, {0, 0}, {90, 6},
                                                                 engine::Color(1, 0, 0, 1));
    }
    SetShown(_currentRecordTimeImage, false);
}

// Runs the delayed layout, refreshes the clock, then chooses one of three views: no recording
// shows only the existing records, a running recording shows its status without buttons, and a
// finished one shows status, buttons and existing records. With showRecording off, neither
// recording area is visible.
void DebugRacesUI::Update() {
    // A negative layoutIn means nothing is pending. The countdown comes before the check of
    // shared, so the composer is laid out even when no context has been set.
    if (layoutIn >= 0.0f) {
        layoutIn -= engine::Time::DeltaTime();
        if (layoutIn < 0.0f) {
            RebuidLayoutPB();
        }
    }
    if (shared == nullptr) {
        return;
    }
    DromelX::GameTimer* timer = runTimer.Get();
    const int runMilliseconds = timer != nullptr ? timer->GetTimeMilliseconds() : 0;
    if (engine::Text* label = runTimeLabel.Get()) {
        label->SetText(GameCommon::FormatGameTime(runMilliseconds, false, FractionSize(*label)));
    }
    if (!showRecording) {
        HideCurrentRecordTimeMarker();
        SetShown(recordingPanel, false);
        SetShown(existingRecordsPanel, false);
        return;
    }
    GameRecorder* recorder = shared->gameRecorder.Get();
    if (recorder == nullptr) {
        return;
    }
    // A recorder that was reset holds an empty record: that is no recording.
    GameRecord* record = recorder->GetGameRecord();
    if (record == nullptr || (!recorder->IsRecording() && record->positions.empty())) {
        HideCurrentRecordTimeMarker();
        SetShown(recordingPanel, false);
        SetShown(existingRecordsPanel, true);
        // Cleared while there is no recording, so the next finished one starts with an enabled
        // SAVE button.
        isRecordingSaved = false;
        currentGameRecord = nullptr;
        return;
    }
    currentGameRecord = record;
    // Written into the record on every frame from the run timer, so the details below and a later
    // save use the same time.
    record->gameTimeInSeconds = timer != nullptr ? timer->GetTime(3) : 0.0f;
    SetShown(recordingPanel, true);
    const bool recording = recorder->IsRecording();
    if (engine::Text* status = recordingPanelRecStatus.Get()) {
        status->SetText(recording ? "RECORDING" : "RECORD READY");
    }
    if (engine::Text* details = recordingPanelRecDetails.Get()) {
        // Rounded, not cut off: a product such as 12344.999 from float arithmetic has to show as
        // 12345 milliseconds.
        const int ms = engine::Mathf::RoundHalfToEvenToInt(record->gameTimeInSeconds * 1000.0f);
        details->SetText("record size: " + std::to_string(record->positions.size()) +
                         "\nrecord time: " + GameCommon::FormatGameTime(ms, true, FractionSize(*details)));
    }
    if (recording || record->positions.empty()) {
        HideCurrentRecordTimeMarker();
        SetShown(recordingPanelButtonPlay, false);
        SetShown(recordingPanelButtonSave, false);
        SetShown(existingRecordsPanel, false);
        return;
    }
    SetShown(recordingPanelButtonPlay, true);
    SetShown(recordingPanelButtonSave, true);
    SetShown(existingRecordsPanel, true);
    // Skipped once the record is saved, otherwise this would undo the caption and the disabled
    // state set by the save handler.
    if (!isRecordingSaved) {
        SetSaveButtonText("SAVE");
        if (engine::Button* save = recordingPanelButtonSave.Get()) {
            save->SetInteractable(true);
        }
    }
}

void DebugRacesUI::SetSaveButtonText(const std::string& text) {
    SetCaption(recordingPanelButtonSave.Get(), text);
}

void DebugRacesUI::SetPlayButtonText(const std::string& text) {
    SetCaption(recordingPanelButtonPlay.Get(), text);
}

void DebugRacesUI::OnButtonRestart() {
    // A restart begins a new run, so the saved mark of the previous one must not carry over to its
    // recording.
    isRecordingSaved = false;
    if (OnRestart) {
        OnRestart();
    }
}

void DebugRacesUI::OnRecordingPanelButtonPlay() {
    engine::Log::Info("Playing Record ...");
    if (OnPlayRecordingButton) {
        OnPlayRecordingButton();
    }
}

void DebugRacesUI::OnRecordingPanelButtonSave() {
    engine::Log::Info("Saving Record ...");
    GameRecorder* recorder = shared != nullptr ? shared->gameRecorder.Get() : nullptr;
    GameRecord* record = recorder != nullptr ? recorder->GetGameRecord() : nullptr;
    if (record != nullptr) {
        // Stamped before the save call, which receives this same record.
        DebugRun::StampRun(*record, runTimer.Get());
        if (!GameRecordsHandler::SaveGameRecordToResources(*record, StateDebugRacesGame::recodingCustomVersion)) {
            engine::Log::Info("[DebugRacesUI] Built-in records are not written by the running game; the make_builtin_"
                              "records tool writes them");
        }
    }
    // Keeps Update from restoring the SAVE caption and enabling the button again on the next
    // frame.
    isRecordingSaved = true;
    SetSaveButtonText("SAVED!");
    if (engine::Button* save = recordingPanelButtonSave.Get()) {
        save->SetInteractable(false);
    }
    // Drops the collected times, as the set of records may have changed.
    existingRecordingsTimes.clear();
}

// Opens the composer. With the remember preference on, the rows are replaced by the stored pairs;
// with it off, the rows from the last time stay as they were. Either way the fields are coloured
// and a second layout is scheduled.
void DebugRacesUI::OnButtonPlayback() {
    engine::Toggle* toggle = pbRememberToggle.Get();
    const bool remember = UserPrefs::GetBool(KEY_REMEMBER, false);
    if (toggle != nullptr) {
        // Set without notification, so showing the stored choice does not write it back through
        // the toggle's handler.
        toggle->SetIsOnWithoutNotify(remember);
    }
    SetShown(pbPanel, true);
    if (remember) {
        const std::string levels = UserPrefs::GetString(KEY_LEVELS, "");
        const std::string recordings = UserPrefs::GetString(KEY_RECORDINGS, "");
        engine::Log::Info("open ", levels, " ", recordings);
        const std::vector<std::string> levelPieces = SplitKeepingEmpty(levels);
        const std::vector<std::string> recordingPieces = SplitKeepingEmpty(recordings);
        // The rows come as a separate list, so detaching one does not shift the children under the
        // loop. Detaching also takes the old rows out of the layout before the new ones are added.
        for (DebugRaceSegment* row : GetDebugRaceSegments()) {
            engine::Object::Destroy(row->GetGameObject());
            row->GetTransform()->SetParent(nullptr);
        }
        for (size_t i = 0; i < levelPieces.size(); ++i) {
            // Pieces pair up by position and an incomplete pair is dropped. Levels "3;5" with
            // recordings "1" give a single row, 3 with 1.
            if (i < recordingPieces.size() && !levelPieces[i].empty() && !recordingPieces[i].empty()) {
                AddSegment(levelPieces[i], recordingPieces[i]);
            }
        }
    }
    ValidatePBInputs();
    // Lays the composer out again from Update once the delay has run down.
    layoutIn = OPEN_LAYOUT_DELAY;
}

void DebugRacesUI::OnPBRemeberToggle() {
    if (engine::Toggle* toggle = pbRememberToggle.Get()) {
        // Changes the preference only; the lists themselves are written, and the preferences
        // saved, by UpdatePBData when a row is added or the composer is left.
        UserPrefs::SetBool(KEY_REMEMBER, toggle->GetIsOn());
    }
}

DebugRaceSegment* DebugRacesUI::AddSegment(const std::string& level, const std::string& recording) {
    engine::GameObject* list = pbSegmentsContainer.Get();
    return list != nullptr ? DebugRaceSegment::Create(list, level, recording) : nullptr;
}

void DebugRacesUI::OnButtonPBAdd() {
    // The new row is blank, so it adds no numbers to the lists and both its fields take the error
    // colour below.
    AddSegment("", "");
    if (engine::GameObject* list = pbSegmentsContainer.Get()) {
        // The list is laid out first and the whole composer after it, so the outer pass works with
        // the list's new content.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetComponent<engine::RectTransform>());
    }
    RebuidLayoutPB();
    UpdatePBData();
    ValidatePBInputs();
}

// Reads the rows, closes the composer, and only then starts the playback, so the callback finds
// the screen free. It receives the parsed numbers, not the texts.
void DebugRacesUI::OnButtonPBPlayback() {
    UpdatePBData();
    SetShown(pbPanel, false);
    if (OnStartPlayback) {
        OnStartPlayback(pbLevels, pbRecrodings);
    }
}

void DebugRacesUI::OnButtonPBBack() {
    UpdatePBData();
    SetShown(pbPanel, false);
}

void DebugRacesUI::RebuidLayoutPB() {
    if (engine::GameObject* composer = pbPanel.Get()) {
        // Dereferenced without a test, so pbPanel must be an object with a RectTransform, as the
        // one from BuildPanel is.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*composer->GetComponent<engine::RectTransform>());
    }
}

// Returns the live rows in child order, which is also the order of the playback lists. Children
// that carry no row component are passed over.
std::vector<DebugRaceSegment*> DebugRacesUI::GetDebugRaceSegments() const {
    std::vector<DebugRaceSegment*> rows;
    engine::GameObject* list = pbSegmentsContainer.Get();
    if (list == nullptr) {
        return rows;
    }
    engine::Transform* t = list->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->GetGameObject();
        // A destroyed object can still be a child for the rest of the frame; without this test a
        // removed row could be counted again.
        if (child->IsDestroyQueued()) {
            continue;
        }
        if (auto* row = child->GetComponent<DebugRaceSegment>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Rebuilds both number lists from the rows and stores them. Text that is not a number is left out,
// and the lists start empty on each call, so repeated calls do not accumulate entries.
void DebugRacesUI::UpdatePBData() {
    pbLevels.clear();
    pbRecrodings.clear();
    for (DebugRaceSegment* row : GetDebugRaceSegments()) {
        if (const auto level =
                row->inputLevel ? DebugRaceSegment::ReadNumber(row->inputLevel->GetText()) : std::nullopt) {
            pbLevels.push_back(*level);
        }
        if (const auto recording =
                row->inputRecording ? DebugRaceSegment::ReadNumber(row->inputRecording->GetText()) : std::nullopt) {
            pbRecrodings.push_back(*recording);
        }
    }
    // With the toggle off or missing, the stored lists are overwritten too, so no earlier
    // selection stays behind.
    const bool remember = pbRememberToggle && pbRememberToggle->GetIsOn();
    UserPrefs::SetString(KEY_LEVELS, remember ? Join(pbLevels) : "");
    UserPrefs::SetString(KEY_RECORDINGS, remember ? Join(pbRecrodings) : "");
    engine::Log::Info("update ", UserPrefs::GetString(KEY_LEVELS), " ", UserPrefs::GetString(KEY_RECORDINGS));
    UserPrefs::Save();
}

void DebugRacesUI::ValidatePBInputs() {
    for (DebugRaceSegment* row : GetDebugRaceSegments()) {
        Colour(row->inputLevel.Get(), inputNormal, inputError);
        Colour(row->inputRecording.Get(), inputNormal, inputError);
    }
}

// --- the race replay overlay ---

InGameRaceReplay* InGameRaceReplay::Create() {
    engine::GameObject* root = engine::UiBuilder::CreateCanvas("InGameRaceReplay", {1080, 1920}, 0.5f, 60);
    // Kept inactive until the button exists and is hidden, so the overlay does not appear half
    // built.
    root->SetActive(false);
    auto* overlay = root->AddComponent<InGameRaceReplay>();
    // Left edge, a seventh of the screen down, a seventh high and 15 % wide (placed again every frame).
    overlay->button = CreateButton(root, "ButtonWatch", Anchor::TopLeft, {0, 0}, {100, 100}, "Watch Last Played");
    overlay->button->onClick.AddListener(overlay, &InGameRaceReplay::OnButtonWatch);
    overlay->button->GetGameObject()->SetActive(false);
    root->SetActive(true);
    return overlay;
}

void InGameRaceReplay::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // Marks the overlay that was accepted as the instance. A duplicate returns above without
    // reaching this line, and OnDestroy uses the mark to decide whether to reset the hooks.
    first = true;
    // Waking clears the callback and the race, so both have to be assigned after this point or the
    // button stays hidden.
    StartWatchRace = nullptr;
    race.reset();
    isActive = true;
    instance = this;
    GetTransform()->SetAsFirstSibling();
}

void InGameRaceReplay::Update() {
    engine::Button* b = button.Get();
    if (b == nullptr) {
        return;
    }
    // The button needs both a race to show and someone to play it; losing either hides it on the
    // next update.
    const bool offered = StartWatchRace && race.has_value();
    SetShown(b->GetGameObject(), offered);
    if (!offered) {
        return;
    }
    // Screen pixels into the canvas's units.
    auto* rect = b->GetGameObject()->GetComponent<engine::RectTransform>();
    auto* canvas = GetGameObject()->GetComponent<engine::Canvas>();
    // Falls back to 1 when there is no canvas or its scale is not positive yet, which avoids
    // dividing by zero below.
    const float scale = canvas != nullptr && canvas->GetScaleFactor() > 0.0f ? canvas->GetScaleFactor() : 1.0f;
    const float w = static_cast<float>(engine::Display::Width()) / scale;
    const float h = static_cast<float>(engine::Display::Height()) / scale;
    // Recomputed each frame so it follows a change of display size. On a 1080 by 1920 display at
    // scale 1 the button is 162 wide and about 274 high, and starts about 274 below the top.
    engine::UiBuilder::Place(*rect, Anchor::TopLeft, {0.0f, -h / 7.0f}, {0.15f * w, h / 7.0f});
}

void InGameRaceReplay::OnButtonWatch() {
    // Both are tested again, because visibility is refreshed only in Update and either may have
    // been cleared since.
    if (StartWatchRace && race) {
        StartWatchRace(*race);
    }
}

void InGameRaceReplay::OnDestroy() {
    if (!first) {
        return; // a second overlay leaves the first one's hooks alone
    }
    isActive = false;
    instance = nullptr;
    StartWatchRace = nullptr;
    race.reset();
}

} // namespace Vexa
