#pragma once
// The career is one endless track: the levels played one after another stand in the same space, each joined to
// the end of the one before (9 units from one's finish point to the next one's start), with a finish gate between
// them. The manager keeps a sliding window of consecutive career levels around the current one: a few behind, the
// current one and two or three ahead. Advancing destroys levels that fall behind (their gates and portals go back
// to the pools) and loads new ones ahead at the end of the chain. It also picks each career number's template
// (every fourth level is a bonus level with templates of its own), places environment portals, turns finish gates
// into portals to a level's own world and shows the bonus portal on the current level.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Vexa {

class Economy;
class EnvironmentPortal;
class FinishGate;
class ISoundController;
class Level;
class SoundEmitter;

/// Units between one level's finish point and the next one's start point.
inline constexpr float LEVEL_GAP = 9.0f;

/// The career window.
class LevelManager : public engine::Behaviour {
public:
    /// One entry of the window.
    struct LoadedLevel {
        int levelID = 0;
        int actualLevelID = 0;
        bool active = true;
        Level* level = nullptr;
        FinishGate* finishGate = nullptr;
        FinishGate* startGate = nullptr;
        EnvironmentPortal* environmentPortal = nullptr;
        /// Weak twin of level: a level destroyed from outside is never touched.
        engine::Ref<Level> levelRef;

        LoadedLevel(int levelID, int actualLevelID, bool active)
            : levelID(levelID), actualLevelID(actualLevelID), active(active) {}
        void SetActive(bool value) { active = value; }
        void SetLevel(Level* value);
        void SetFinishGate(FinishGate* value) { finishGate = value; }
        void SetStartGate(FinishGate* value) { startGate = value; }
        void SetEnvironmentPortal(EnvironmentPortal* value) { environmentPortal = value; }
    };

    ISoundController* soundController = nullptr;
    Economy* economy = nullptr;
    int currentLevelID = -1;
    int currentLevelIndex = -1;
    std::vector<LoadedLevel> currentLevels;
    engine::GameObject* levelFinish = nullptr;
    engine::GameObject* levelStart = nullptr;
    int loadedLevelsCount = 0;
    int loadedLevelsTotal = 0;
    std::function<void()> OnLevelsLoaded;
    std::string debugCurrentLevels;
    /// Receives the sound emitters of the loaded levels (the sound manager's handler once it exists).
    std::function<void(SoundEmitter*)> onSoundEmitterCreated;

    void Init(ISoundController* sound, Economy* economyFacade);
    Level* currentLevel() const;
    int currentLevelActualID() const;
    Level* nextLevel() const;
    FinishGate* previousGate() const;
    FinishGate* currentFinishGate() const;
    void SetCurrentLevelID(int levelID) { currentLevelID = levelID; }
    void AdvanceCurrentLevel();
    void LoadLevels(std::function<void()> onLevelsLoaded);
    void LoadLevelsHardcore(std::function<void()> onLevelsLoaded);
    void UnloadAllLevels();
    void ResetLevels(bool disableCollectables);
    void StartLevels();
    void ActivateEnvironmentPortals(int environmentID0, int environmentID1);
    void SetEnvironmentPortalsShowOffMode(bool state);
    void SetXmassActive(bool state);
    std::string CurrentLevelsToString() const;
    /// Where a level's start point goes: the origin for the first, else 9 units past the previous one's finish.
    void CalculateLevelLocation(Level* level, Level* prevLevel, engine::Vector3& position,
                                engine::Quaternion& rotation) const;
    /// The level's world finish pose moved 0.5 forward.
    static void CalculateFinishGateLocation(const Level* level, engine::Vector3& position,
                                            engine::Quaternion& rotation);
    /// The level's world start pose moved 8.5 backward.
    static void CalculateStartGateLocation(const Level* level, engine::Vector3& position, engine::Quaternion& rotation);
    /// Loads and names one career level; null when its template is missing.
    Level* LoadLevel(int levelID, int actualLevelID);
    /// The template (id, prefix) a built level number plays: bonus templates for multiples of 4.
    static void TemplateFor(int actualLevelID, int& templateID, std::string& prefix);

    void OnDestroy() override;

    /// Levels kept ahead of the current one.
    static int WindowAhead(int currentLevelID);
    /// Levels kept behind the current one (more in the hardcore window), before the career's start cuts them.
    static int WindowBehind(int currentLevelID, bool hardcore);
    /// The most finish and start gates a window of either size holds at once.
    static int MostGatesAWindowHolds();
    /// The most environment portals a window of either size holds at once.
    static int MostPortalsAWindowHolds();

private:
    void Load(std::function<void()> onLevelsLoaded, bool hardcore);
    void RecomputeWindow(bool hardcore);
    void UnloadInactive();
    void LoadNeededLevels();
    void Arrange();
    /// Fills the gate and portal pools up to what the largest window holds, so that a session's window, sliding
    /// on level after level, never has to copy another template.
    void FillPools();
    void OnLevelLoaded();
    void OnLevelsLoadingFinished();
    void ForwardEmitter(SoundEmitter* emitter);
    void UnsubscribeSound(Level* level);
};

} // namespace Vexa
