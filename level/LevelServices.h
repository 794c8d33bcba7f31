#pragma once
// Puts the level runtime behind the foundation's level-manager interface: the loading step's factory makes a
// "LevelManager" scene object and the adapter drives it.
#include "core/Services.h"

namespace Vexa {

class LevelManager;

/// The career window as the loading sequence sees it.
class CareerLevels : public ILevelManager {
public:
    CareerLevels();
    ~CareerLevels() override;
    void Init(ISoundController* soundController, Economy* economy) override;
    void LoadLevels(int currentLevelID, std::function<void()> onLevelsLoaded) override;
    int CurrentLevelID() const override;
    void SetCurrentLevelDifficulty(int difficulty) override;
    std::string DebugCurrentLevels() const override;
    /// The scene's manager (null once its object is gone).
    LevelManager* Manager() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Installs the real level manager's factory in GameServices.
void InstallLevelServices();

} // namespace Vexa
