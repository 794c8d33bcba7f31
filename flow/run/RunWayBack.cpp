/*
 * Packs the steps of leaving into one closure, which runs under the transition or directly when
 * there is no interface, and separately sets the career level's difficulty.
 */
#include "flow/run/RunWayBack.h"

#include "core/SharedData.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "ui/UI.h"

namespace Vexa {

void RunWayBack::Leave(UI* ui, bool ownLevel, std::function<void()> destroy, std::function<LevelManager*()> findCareers,
                       std::function<void()> then) {
    auto shown = [ownLevel, destroy = std::move(destroy), findCareers = std::move(findCareers),
                  then = std::move(then)] {
        if (!ownLevel) {
            then();
            return;
        }
        destroy();
        // Looked up only after destroy, so the search cannot return a window that destroy has just
        // removed. Without one there is nothing to load, and then is called directly.
        if (LevelManager* careers = findCareers()) {
            careers->LoadLevels(then);
        } else {
            then();
        }
    };
    if (ui != nullptr) {
        ui->ShowTransitionScreen(TRANSITION_SECONDS, shown, false);
    } else {
        shown();
    }
}

bool RunWayBack::SetCareerDifficulty(LevelManager* careers, int lives) {
    Level* level = careers != nullptr ? careers->currentLevel() : nullptr;
    if (level == nullptr) {
        return false;
    }
    level->SetDifficulty(SharedData::CalculateLevelDifficulty(level->id, lives));
    return true;
}

} // namespace Vexa
