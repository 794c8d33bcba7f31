/*
 * Wraps the two economy calls a run needs, closing and reopening the session for a restart and
 * starting the run timer, and turns a refusal or a lacking economy into a plain result.
 */
#include "flow/run/RunSession.h"

#include "core/Economy.h"
#include "core/MissionTypes.h"
#include "engine/core/Log.h"
#include "level/Level.h"

#include <any>
#include <map>
#include <memory>

namespace Vexa {

bool RunSession::Renew(Economy& economy) {
    // Level and objective are read before FinishSession, while the old session still holds them.
    // The new session gets its own objective object; without an old one it is NoMission with empty
    // data.
    const int levelID = economy.GetSessionLevelID();
    const auto objective = economy.GetSessionGameObjective();
    auto fresh = std::make_shared<GameObjective>(objective ? objective->missionType : MissionTypes::NoMission,
                                                 objective ? objective->data : std::any{});
    economy.FinishSession();
    const auto status = economy.StartSession(levelID, fresh);
    if (status != StartSessionStatus::SUCCESS) {
        engine::Log::Warning("[StateGameBase] A new session cannot be started (", static_cast<int>(status),
                             "); back to the menu");
        return false;
    }
    return true;
}

void RunSession::StartTimer(Economy* economy, const Level* level, std::function<void()> started) {
    if (economy == nullptr) {
        started();
        return;
    }
    economy->StartRun(level != nullptr ? level->GetCollectablesCount() : std::map<CollectableTypes, int>{},
                      std::move(started));
}

} // namespace Vexa
