/*
 * Takes the player from the menu into a run, either directly or behind a fade, and hands the
 * career run a hook for offering another game. OnButtonStart opens its own session, while
 * ChangeToModeAfterFade opens none, so its callers must have called OpenSession with success
 * before.
 */
#include "flow/menu/MenuStarts.h"

#include "core/Economy.h"
#include "core/MissionTypes.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/menu/MediatorPickGame.h"
#include "flow/PlayableModes.h"
#include "flow/StateGame.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace Vexa {

using GA = GameAnalyticsController;

MenuStarts::MenuStarts(StateMachine& stateMachine, SharedData& shared) : stateMachine(stateMachine), shared(shared) {}

bool MenuStarts::OpenSession(int levelID) {
    return shared.economy->StartSession(levelID, std::make_shared<GameObjective>(MissionTypes::NoMission)) ==
           StartSessionStatus::SUCCESS;
}

void MenuStarts::OnButtonStart() {
    // The current career level; the context keeps no level of its own, so the level manager is asked.
    const int levelID =
        shared.levelManager ? shared.levelManager->CurrentLevelID() : shared.economy->GetLastUnlockedLevel();
    // A refused session ends the start here, with nothing logged and the state unchanged.
    if (!OpenSession(levelID)) {
        return;
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Play);
    stateMachine.ChangeState(StateId::Game);
}

void MenuStarts::ChangeToModeAfterFade(StateId target) {
    // Holds this object and a copy of target, so the object must outlive the fade.
    auto change = [this, target] {
        if (UI* root = UI::From(shared.UI)) {
            for (UIItem* window :
                 std::initializer_list<UIItem*>{root->screenNoTickets, root->screenStartRaces, root->screenWOF}) {
                if (window != nullptr) {
                    window->Hide(false);
                }
            }
        }
        // The state may have changed during the fade; the windows are closed even then, but target
        // is not entered.
        if (stateMachine.IsCurrent(StateId::Menu)) {
            stateMachine.ChangeState(target);
        }
    };
    if (UI* u = UI::From(shared.UI)) {
        u->ShowTransitionScreen(FADE_SECONDS, change, false);
    } else {
        change();
    }
}

void MenuStarts::InstallRunHooks() {
    if (runHooksInstalled) {
        return;
    }
    // Set before the lookup, so a machine without the career run is asked once and not on each
    // call.
    runHooksInstalled = true;
    StateGame* game = nullptr;
    try {
        game = stateMachine.GetState<StateGame>(StateId::Game);
    } catch (const std::logic_error&) {
        return; // a machine without the career run (menu tests)
    }
    if (game == nullptr || game->showPickGame) {
        return;
    }
    // The hook captures these two pointers and not this object, so it can outlast MenuStarts, but
    // the shared data and the state machine must live as long as the hook.
    SharedData* sharedData = &shared;
    StateMachine* machine = &stateMachine;
    game->showPickGame = [sharedData, machine](std::function<void(GameMode)> onPlay, std::function<void()> onContinue) {
        // False tells the caller that no offer was opened; neither callback has been used then.
        if (!sharedData->mediatorManager) {
            return false;
        }
        MediatorPickGame::Create(*sharedData, std::move(onPlay), std::move(onContinue),
                                 [machine](GameMode mode) { return IsModePlayable(*machine, mode); });
        return true;
    };
}

} // namespace Vexa
