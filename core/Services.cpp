#include "core/Services.h"

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vexa {

namespace {

class StandInUI : public IUIRoot {
public:
    void Init() override { OnLoaded.Invoke(); }
};

class StandInGameplay : public IGameplay {
public:
    void SetStandaloneMode(bool) override {}
    void Init() override { OnLoaded.Invoke(); }
};

class StandInHadrel : public IHadrelController {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onReady) override {
        // Set before the callback, so code run from onReady already sees the controller as
        // initialised.
        initialized = true;
        if (onReady) {
            onReady();
        }
    }
    bool IsRVTickets() const override { return false; }

private:
    bool initialized = false;
};

class StandInLevelManager : public ILevelManager {
public:
    void Init(ISoundController*, Economy*) override {}
    void LoadLevels(int currentLevelID, std::function<void()> onLevelsLoaded) override {
        // Stored first, so onLevelsLoaded can read the new id through CurrentLevelID.
        current = currentLevelID;
        if (onLevelsLoaded) {
            onLevelsLoaded();
        }
    }
    int CurrentLevelID() const override { return current; }
    void SetCurrentLevelDifficulty(int value) override { difficulty = value; }
    std::string DebugCurrentLevels() const override { return std::to_string(current); }

private:
    int current = 1;
    int difficulty = 0;
};

class StandInSphereManager : public ISphereManager {
public:
    void Init(const std::vector<VexaSphereModels>&) override {}
    void ShowSphere(VexaSphereModels) override {}
};

class StandInSoundController : public ISoundController {
public:
    void Init() override {}
    void PrepareForEnvironment(int) override {}
    void PrepareForSphere(const VexaSphereData&) override {}
    void SetTopSpeed(float) override {}
    void SetBackgroundMusicState(int) override {}
    void EnterLevel() override {}
};

class StandInAnalytics : public IAnalytics {
public:
    void StartedGame(int) override {}
    void LogAppActivated(bool) override {}
    void SetupRacesVersion(int, int) override {}
};

// One shared instance, so the initialised flag set by one caller is seen by the others.
std::shared_ptr<IHadrelController>& HadrelSingleton() {
    static std::shared_ptr<IHadrelController> instance = std::make_shared<StandInHadrel>();
    return instance;
}

} // namespace

void IGameSideServices::LoadLocalization() {
    Localization::Load();
}

std::string IGameSideServices::CheckPlayerName(const std::string& name) {
    // An empty name also counts as blank. Other names come back unchanged, including spaces around
    // them.
    bool blank = name.find_first_not_of(" \t\r\n") == std::string::npos;
    return blank ? "Player" + std::to_string(engine::Random::Range(1000, 10000)) : name;
}

std::string IGameSideServices::GetRandomName() {
    static const char* const NAMES[] = {"Rollo", "Bix", "Tamsin", "Quill", "Juno", "Pip", "Marlo", "Edda"};
    // The bound must match the number of entries in NAMES. Draws are independent, so names can
    // repeat; UpdateOpponentsDetails redraws for that reason.
    return NAMES[engine::Random::Range(0, 8)];
}

void GameServices::ResetToStandIns() {
    GameServices& s = Get();
    s.createUI = [] { return std::make_shared<StandInUI>(); };
    s.createGameplay = [] { return std::make_shared<StandInGameplay>(); };
    // A fresh instance starts uninitialised again. The factory below looks the singleton up at
    // each call, while the other factories make a new object every time.
    HadrelSingleton() = std::make_shared<StandInHadrel>();
    s.hadrelInstance = [] { return HadrelSingleton(); };
    s.createLevelManager = [] { return std::make_shared<StandInLevelManager>(); };
    s.createSphereManager = [] { return std::make_shared<StandInSphereManager>(); };
    s.createSoundController = [] { return std::make_shared<StandInSoundController>(); };
    s.createAnalytics = [] { return std::make_shared<StandInAnalytics>(); };
    s.side = std::make_shared<IGameSideServices>();
}

GameServices& GameServices::Get() {
    static GameServices services;
    static bool initialised = false;
    if (!initialised) {
        // Set before the reset, because ResetToStandIns calls Get again and would otherwise
        // recurse without end.
        initialised = true;
        ResetToStandIns();
    }
    return services;
}

} // namespace Vexa
