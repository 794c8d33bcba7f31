/*
 * Puts the scene's LevelManager behind the ILevelManager interface. CareerLevels loads the manager
 * when constructed and forwards calls to it, fetching it through Manager() each time because it
 * may be gone by then. InstallLevelServices stores the factory, so it must run before a level
 * manager is requested.
 */
#include "level/LevelServices.h"

#include "engine/scene/Ref.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/ResourceHandler.h"

namespace Vexa {

struct CareerLevels::Impl {
    engine::Ref<LevelManager> manager;
};

CareerLevels::CareerLevels() : impl(std::make_unique<Impl>()) {
    impl->manager = ResourceHandler::LoadLevelManager();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
CareerLevels::~CareerLevels() = default;

LevelManager* CareerLevels::Manager() const {
    return impl->manager.Get();
}

void CareerLevels::Init(ISoundController* soundController, Economy* economy) {
    if (LevelManager* m = Manager()) {
        m->Init(soundController, economy);
    }
}

void CareerLevels::LoadLevels(int currentLevelID, std::function<void()> onLevelsLoaded) {
    LevelManager* m = Manager();
    // Without a manager the callback still runs, at once, so a caller waiting for it can continue.
    if (!m) {
        if (onLevelsLoaded) {
            onLevelsLoaded();
        }
        return;
    }
    m->SetCurrentLevelID(currentLevelID);
    m->LoadLevels(std::move(onLevelsLoaded));
}

int CareerLevels::CurrentLevelID() const {
    LevelManager* m = Manager();
    // Without a manager the ID is -1.
    return m ? m->currentLevelID : -1;
}

void CareerLevels::SetCurrentLevelDifficulty(int difficulty) {
    if (LevelManager* m = Manager()) {
        if (Level* level = m->currentLevel()) {
            level->SetDifficulty(difficulty);
        }
    }
}

std::string CareerLevels::DebugCurrentLevels() const {
    LevelManager* m = Manager();
    return m ? m->CurrentLevelsToString() : std::string();
}

void InstallLevelServices() {
    GameServices::Get().createLevelManager = [] { return std::make_shared<CareerLevels>(); };
}

} // namespace Vexa
