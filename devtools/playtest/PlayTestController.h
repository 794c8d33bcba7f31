#pragma once
// The play-test mode's control panel: rows of selector buttons (ball slot, top speed, handling, level, spawnpoint,
// ball model, world), plain buttons (sound, music, reset, restart, rewind, skip forward), the run-time label of its
// own run timer, and the recording and race-replay panels. Clicks become the panel's own events, which the
// play-test game state handles. The ten ball slots of tuning values live in `data` and in the preferences store
// ("PlaytestData"), rewritten on every slot, top-speed or handling click.
//
// Start (first frame): the settings area is shown with time stopped, the rows are built, the data loaded and the
// selected slot applied to the ball, then the area is hidden and time runs again. The screen is the template
// "Prefabs/_Playtest/PlayTestUI" (built in code by BuildPanel), copied as the object "PlayTestUI".

#include "core/VexaSphere.h"
#include "devtools/playtest/PlaytestData.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace DromelX {
class GameTimer;
}

namespace Vexa {

class PlayRecordPanel;
class PropertySetter;
class SaveRecordPanel;
class Selector;

/// The play-test control panel.
class PlayTestController : public engine::Behaviour {
public:
    /// Object name of the panel's screen.
    static constexpr const char* OBJECT_NAME = "PlayTestUI";
    /// Id of the spawnpoint row's last button: the level's finish.
    static constexpr int FINISH_BUTTON_ID = 1457;
    /// Buttons of the ball-slot, top-speed, handling, model and world rows.
    static constexpr int SLOT_BUTTONS = 10;
    static constexpr int TOP_SPEED_BUTTONS = 15;
    static constexpr int HANDLING_BUTTONS = 15;
    static constexpr int MODEL_BUTTONS = 8;
    static constexpr int WORLD_BUTTONS = 5;
    /// Level ids 0 .. LEVEL_ID_LIMIT - 1 and versions 0 .. VERSION_LIMIT - 1 are probed for templates.
    static constexpr int LEVEL_ID_LIMIT = 700;
    static constexpr int VERSION_LIMIT = 10;
    /// Ball limits of the play-test (GameConfig), metres per second and handling factor.
    static constexpr float FORCE_LIMIT_GROUND = 720.0f; ///< Newtons.
    static constexpr float TOPSPEED_MIN = 16.0f;
    static constexpr float TOPSPEED_MAX = 24.0f;
    static constexpr float HANDLING_MIN = 0.9f;
    static constexpr float HANDLING_MAX = 1.8f;

    engine::Ref<Selector> levelSelector;
    engine::Ref<Selector> sphereSelector;
    engine::Ref<Selector> topSpeedSelector;
    engine::Ref<Selector> handlingSelector;
    engine::Ref<Selector> modelSelector;
    engine::Ref<Selector> environmentSelector;
    engine::Ref<engine::Text> topSpeedLabel;
    engine::Ref<engine::Text> handlingLabel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<PropertySetter> propertySetter;
    engine::Ref<Selector> spawnSelector;
    /// Handed to the backend client by the play-test loading.
    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Ref<SaveRecordPanel> saveRecordPanel;
    engine::Ref<PlayRecordPanel> playRecordPanel;
    engine::Ref<engine::Text> gameTimeLabel;
    PlaytestData data;

    engine::Event<int, int, std::string> OnLevelSelected; ///< Level id, version, prefix.
    engine::Event<int> OnSpawnpointSelected;              ///< Button id (FINISH_BUTTON_ID for the finish).
    engine::Event<VexaSphereModels> OnSphereModelSelected;
    engine::Event<int> OnEnvironmentSelected;
    engine::Event<> OnSoundChanged;
    engine::Event<> OnMusicChanged;
    engine::Event<> OnGameRestart;
    engine::Event<> OnGameReset;
    engine::Event<> OnGameRewind;
    engine::Event<> OnGameSkipForward;

    /// The run timer, made when the component wakes.
    engine::Ref<DromelX::GameTimer> runTimer;

    /// Whether a resource exists under a path; the built-in resources unless a test replaces it.
    static inline std::function<bool(const std::string&)> resourceExists;
    /// Loads the next scene of the build order; without one LoadNextScene only logs.
    static inline std::function<void()> nextSceneLoader;

    /// Fills the root of the panel's template ("Prefabs/_Playtest/PlayTestUI"): a canvas carrying the controller.
    static void BuildPanel(engine::GameObject& root);
    /// A new copy of the panel's template named "PlayTestUI"; null (logged) without the template.
    static PlayTestController* CreatePanel();
    /// The scene's "PlayTestUI" panel, else a new copy of the template; null (logged) without either.
    static PlayTestController* Load();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSoundButton();
    void OnMusicButton();
    void OnButtonReset();
    void OnButtonRestart();
    void OnButtonRewind();
    void OnButtonSkipForward();

    /// Rebuilds the spawnpoint row: ids 0 .. count - 1, then the finish button.
    void AddSpawnPointsButtons(int count);
    void LoadNextScene();
    /// Shows the settings area and stops time.
    void ShowSettingsPanel();
    /// Hides the settings area and lets time run.
    void HideSettingsPanel();
    /// True when the level's availability marker "LevelPrefabs/<name>/<name>available" exists.
    static bool IsLevelAvailableForLoading(int levelID, int levelVersion, const std::string& prefix);

    /// Builds every row but the spawnpoints'.
    void BuildRows();
    /// Applies the play-test limits, reads (or first writes) the stored slots and applies the selected one.
    void LoadData();
    void SaveData();
    /// Shows slot i in the labels and writes its physical handling and top speed into the ball.
    void ApplySlot(int slot);

    void OnSphereSelected(int slot);
    void OnModelSelected(int index);
    void OnEnvironmentSelectedButton(int index);
    void OnTopSpeedSelected(int index);
    void OnHandlingSelected(int index);
    void OnLevelButtonSelected(int buttonID, int levelID, int levelVersion, std::string prefix);
    void OnSpawnpointButtonSelected(int index);

private:
    void OnModelChanged();
    void AddNumberedButtons(Selector* row, int count, void (PlayTestController::*handler)(int));
};

} // namespace Vexa
