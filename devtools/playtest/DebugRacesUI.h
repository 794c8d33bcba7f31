#pragma once
// The races composer's panel: the run timer, the state of the run being recorded with its Play, Save and Restart
// buttons, and the playback composer, a list of rows (race segment number, record number) joined into one race
// and replayed. The rows can be remembered across launches in the preferences store under "pbRemember",
// "pbLevels" and "pbRecrodings" (stored data: the names stay as they are). The panel is made once from the template
// "Prefabs/_Playtest/DebugRacesUI" (RegisterTemplate) and does nothing until Init gives it the shared data.
//
// InGameRaceReplay is a small overlay offering to watch a backend race once its two hooks are set.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "races/records/BackendRace.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace DromelX {
class GameTimer;
}

namespace Vexa {

class GameRecord;
class SharedData;

/// One row of the playback composer: a race segment number and the number of its record.
class DebugRaceSegment : public engine::Behaviour {
public:
    engine::Ref<engine::Button> buttonRemove;
    engine::Ref<engine::InputField> inputLevel;
    engine::Ref<engine::InputField> inputRecording;
    /// The field colours for a text that reads as a whole number, and for one that does not.
    engine::ColorBlock inputNormal = NormalColors();
    engine::ColorBlock inputError = ErrorColors();

    static engine::ColorBlock NormalColors() { return {}; }
    static engine::ColorBlock ErrorColors();
    /// The whole number a field's text reads as (blanks around it and a sign allowed, as typed numbers are read);
    /// none for anything else or a number beyond 32 bits.
    static std::optional<int> ReadNumber(std::string_view text);

    /// Builds a row with the two texts under parent (the row list).
    static DebugRaceSegment* Create(engine::GameObject* parent, const std::string& level, const std::string& recording);

    void Start() override;
    /// Destroys the row and lays its list out again at once; the composer's lists follow at their next read.
    void OnButtonRemove();
    void OnLevelChanged();
    void OnRecordingChanged();
};

/// The composer panel.
class DebugRacesUI : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "DebugRacesUI";
    static constexpr const char* KEY_REMEMBER = "pbRemember";
    static constexpr const char* KEY_LEVELS = "pbLevels";
    static constexpr const char* KEY_RECORDINGS = "pbRecrodings";
    /// The composer's layout is laid out again this long after it opens, seconds.
    static constexpr float OPEN_LAYOUT_DELAY = 0.1f;

    static inline engine::Ref<DebugRacesUI> instance;

    SharedData* shared = nullptr;
    engine::Ref<DromelX::GameTimer> runTimer;
    engine::Ref<engine::Text> runTimeLabel;
    /// The recorder's record while it has one.
    GameRecord* currentGameRecord = nullptr;
    std::function<void()> OnRestart;
    std::function<void()> OnPlayRecordingButton;
    /// The recording panel and the existing-records area are shown (the game state sets it every frame).
    bool showRecording = true;
    engine::Ref<engine::GameObject> recordingPanel;
    engine::Ref<engine::Text> recordingPanelRecStatus;
    engine::Ref<engine::Text> recordingPanelRecDetails;
    engine::Ref<engine::Button> recordingPanelButtonSave;
    engine::Ref<engine::Button> recordingPanelButtonPlay;
    engine::Ref<engine::GameObject> existingRecordsPanel;
    engine::Ref<engine::GameObject> existingRecordsContainer;
    engine::Ref<engine::Text> existingRecordsTotal;
    engine::Ref<engine::Text> existingRecordsMin;
    engine::Ref<engine::Text> existingRecordsMax;
    std::vector<float> existingRecordingsTimes;
    engine::Ref<engine::Image> _currentRecordTimeImage;
    bool isRecordingSaved = false;
    std::function<void(const std::vector<int>& levels, const std::vector<int>& recordings)> OnStartPlayback;
    engine::Ref<engine::GameObject> pbPanel;
    engine::Ref<engine::GameObject> pbSegmentsContainer;
    engine::Ref<engine::Button> pbAdd;
    engine::Ref<engine::Button> pbPlayback;
    engine::Ref<engine::Toggle> pbRememberToggle;
    std::vector<int> pbLevels;
    std::vector<int> pbRecrodings;
    engine::ColorBlock inputNormal;
    engine::ColorBlock inputError;

    /// Registers the panel's template (the developer tools' build only).
    static void RegisterTemplate();
    /// When there is no panel yet: the scene's "DebugRacesUI" or a copy of the template becomes the panel, with
    /// the shared data.
    static void Init(SharedData& shared);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetSaveButtonText(const std::string& text);
    void SetPlayButtonText(const std::string& text);
    void OnButtonRestart();
    void OnRecordingPanelButtonPlay();
    void OnRecordingPanelButtonSave();
    void OnDeleteExistingButton() {}
    /// Opens the playback composer (the remembered rows when remember is on).
    void OnButtonPlayback();
    void OnPBRemeberToggle();
    void OnButtonPBAdd();
    void OnButtonPBPlayback();
    void OnButtonPBBack();
    void RebuidLayoutPB();
    /// The rows in list order.
    std::vector<DebugRaceSegment*> GetDebugRaceSegments() const;
    /// Reads the rows into pbLevels and pbRecrodings and stores them (remember on) or empty texts.
    void UpdatePBData();
    /// Colours every row's fields by whether they read.
    void ValidatePBInputs();

private:
    void HideCurrentRecordTimeMarker();
    DebugRaceSegment* AddSegment(const std::string& level, const std::string& recording);
    float layoutIn = -1.0f;
};

/// The overlay with the "Watch Last Played" button.
class InGameRaceReplay : public engine::Behaviour {
public:
    static inline bool isActive = false;
    static inline engine::Ref<InGameRaceReplay> instance;
    static inline std::function<void(const BackendRace&)> StartWatchRace;
    static inline std::optional<BackendRace> race;

    engine::Ref<engine::Button> button;

    /// Builds the overlay (a canvas with the hidden button).
    static InGameRaceReplay* Create();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnButtonWatch();

private:
    bool first = false;
};

} // namespace Vexa
