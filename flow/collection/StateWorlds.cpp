/*
 * Lets the player turn through the worlds with the real scenery as the preview: each step sets up
 * the environment first and then redraws the name and the buttons. Three ids steer it: the world
 * on show, the economy's selected world, and shared.tryEnvironmentID, a trial that takes
 * precedence over the selection while it is above 0. Select, a rewarded trial and the back action
 * all end in OnExit, which compares the world on show with the one that should remain and restores
 * the latter if they differ. For that reason the trial id has to be updated before OnExit is
 * called.
 */
#include "flow/collection/StateWorlds.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "flow/menu/MenuRewarded.h"
#include "level/Environment.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenCollections.h"

#include "engine/ui/Text.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

namespace {

// Null when the level manager is not the career one; the portal display mode is then left alone.
LevelManager* CareerManager(SharedData& shared) {
    auto* career = dynamic_cast<CareerLevels*>(shared.levelManager.get());
    return career != nullptr ? career->Manager() : nullptr;
}

void SetUpWorld(int world) {
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        setter->SetUpEnvironment(world);
    }
}

const char* WorldName(int world) {
    // Names shown under the carousel, by world id; the seasonal world has its own.
    switch (world) {
    case 667:
        return "WINTER WONDERLAND";
    default:
        return nullptr;
    }
}

} // namespace

StateWorlds::StateWorlds(StateMachine& stateMachine, SharedData& shared)
    : StateCollectionBase(stateMachine, shared, Dromel::GameSessionStatus::Worlds) {}

void StateWorlds::Enter() {
    BaseState::Enter();
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Worlds);
    const int special = SharedData::GetSpecialEnvironment();
    if (special > 0) {
        // A price of 0 grants the seasonal world without coins. This comes before the details are
        // drawn, because they ask the economy about ownership.
        economy().AquireEnvironment(special, 0);
    }
    if (LevelManager* levels = CareerManager(shared)) {
        levels->SetEnvironmentPortalsShowOffMode(true);
    }
    waitingForRewardedCoins = false;
    exiting = false;
    // A running trial wins over the saved selection: with trial 4 and selection 1 the screen opens
    // on 4, and with trial -1 it opens on 1.
    initialSelectedWorld = shared.tryEnvironmentID > 0 ? shared.tryEnvironmentID : economy().GetSelectedEnvironment();
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->SetCameraMode(static_cast<int>(CameraOperator::Mode::worlds));
    }
    if (UI* u = ui()) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        u->SetActiveDisplayRVTickets(true, economy().GetRVTickets(), false);
        if (u->screenWorlds != nullptr) {
            u->screenWorlds->Show(false);
        }
    }
    SetCurrentSelectedWorld(initialSelectedWorld);
    // Bound after the world is set, because the button handlers act on currentSelectedWorld.
    AddOrRemoveListeners(true);
    ShowRewardedCoinsButton();
    GA::Instance()->LogEnvironmentsAction(initialSelectedWorld, GA::EnvironmentsAction::OpenWindow);
}

void StateWorlds::Exit() {
    AddOrRemoveListeners(false);
    // OnExit may have left a delayed menu change pending, which must not fire once this state is
    // gone.
    exitCall.Kill();
    if (UI* u = ui(); u != nullptr && u->screenWorlds != nullptr) {
        u->screenWorlds->Hide(false);
    }
    HideRewardedCoinsButton();
    BaseState::Exit();
}

void StateWorlds::AddOrRemoveListeners(bool add) {
    if (add == listenersBound) {
        return;
    }
    listenersBound = add;
    AddOrRemoveCommonListeners(add);
    UI* u = ui();
    ScreenWorlds* screen = u != nullptr ? u->screenWorlds : nullptr;
    if (add) {
        if (screen != nullptr) {
            screen->SetActions([this] { OnPrev(); }, [this] { OnNext(); }, [this] { OnExit(); }, [this] { OnSelect(); },
                               [this] { OnUnlock(); }, [this] { OnTry(); });
        }
        // Each scenery change on this screen needs the snow refreshed with the ball target's
        // transform. The handler captures nothing and looks both objects up on each call, so it
        // does nothing when one is absent.
        environmentToken = EnvironmentSetter::OnEnvironmentChanged.Add([](int) {
            Gameplay* gameplay = Gameplay::Instance();
            EnvironmentSetter* setter = EnvironmentSetter::instance();
            if (gameplay != nullptr && setter != nullptr && gameplay->mainVexaTarget) {
                setter->RefreshSnow(gameplay->mainVexaTarget->GetTransform(), nullptr);
            }
        });
        return;
    }
    if (screen != nullptr) {
        // The actions capture this state, so they are cleared before it can go away.
        screen->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    EnvironmentSetter::OnEnvironmentChanged.Remove(environmentToken);
}

void StateWorlds::SetCurrentSelectedWorld(int world) {
    currentSelectedWorld = world;
    UpdateCurrentWorldDetails();
}

void StateWorlds::UpdateCurrentWorldDetails() {
    UI* u = ui();
    ScreenWorlds* screen = u != nullptr ? u->screenWorlds : nullptr;
    if (screen == nullptr) {
        return;
    }
    screen->HideButtons();
    if (currentSelectedWorld < 0) {
        return;
    }
    if (screen->labelWorld != nullptr) {
        const char* name = WorldName(currentSelectedWorld);
        // The number shown is the position in the environment list plus one, not the id: index 0
        // reads "WORLD 1". A world with its own name ignores the index.
        const int index = economy().GetEnvironmentIndex(currentSelectedWorld);
        screen->labelWorld->SetText(name != nullptr ? std::string(name) : "WORLD " + std::to_string(index + 1));
    }
    const int world = currentSelectedWorld;
    // The unlock button appears only if the world is not owned, not on trial and not the selected
    // one. A trial world therefore offers select even though it was never bought.
    if (!economy().HasEnvironment(world) && world != shared.tryEnvironmentID &&
        world != economy().GetSelectedEnvironment()) {
        const int price = economy().GetEnvironmentPrice(world);
        screen->ShowUnlock(price, economy().GetCoins() >= price);
    } else {
        screen->ShowSelect();
    }
}

void StateWorlds::ShowWorld(int world) {
    // Withdraws the wait for a trial asked for on the previous world, because the success handler
    // applies to whichever world is on show.
    waitingForTry = false;
    // The scenery changes before anything is bought or selected, so it can differ from the
    // player's world until OnExit puts that back.
    SetUpWorld(world);
    SetCurrentSelectedWorld(world);
}

void StateWorlds::OnNext() {
    // The seasonal world is spliced into the ring between the last and the first listed world.
    // With special 667, next runs last, 667, first; with no special world the economy's own order
    // is used throughout.
    const int special = SharedData::GetSpecialEnvironment();
    const int first = economy().GetEnvironmentID(0);
    const int last = economy().GetEnvironmentID(static_cast<int>(EconomySettings::environments.size()) - 1);
    int next;
    if (special > 0 && currentSelectedWorld == special) {
        next = first;
    } else if (special > 0 && currentSelectedWorld == last) {
        next = special;
    } else {
        next = economy().GetNextEnviromentID(currentSelectedWorld);
    }
    ShowWorld(next);
}

void StateWorlds::OnPrev() {
    // Mirror of OnNext: going back from the first world gives the seasonal one, and from there the
    // last. Both methods must place it at the same joint, or next followed by previous would not
    // return to the start.
    const int special = SharedData::GetSpecialEnvironment();
    const int first = economy().GetEnvironmentID(0);
    const int last = economy().GetEnvironmentID(static_cast<int>(EconomySettings::environments.size()) - 1);
    int previous;
    if (special > 0 && currentSelectedWorld == special) {
        previous = last;
    } else if (special > 0 && currentSelectedWorld == first) {
        previous = special;
    } else {
        previous = economy().GetPreviousEnviromentID(currentSelectedWorld);
    }
    ShowWorld(previous);
}

void StateWorlds::OnSelect() {
    const int world = currentSelectedWorld;
    // Tested first, because choosing the trial world must keep the trial id. OnExit then finds the
    // world on show is the one to keep and leaves at once.
    if (world == shared.tryEnvironmentID) {
        GA::Instance()->LogEnvironmentsAction(world, GA::EnvironmentsAction::Select);
        OnExit();
        return;
    }
    if (world == economy().GetSelectedEnvironment()) {
        GA::Instance()->LogEnvironmentsAction(world, GA::EnvironmentsAction::Select);
        // Ends the trial before OnExit reads it. With trial 5 and selection 2, choosing 2 would
        // otherwise make OnExit set world 5 up again.
        shared.tryEnvironmentID = -1;
        OnExit();
        return;
    }
    // A refused selection keeps the screen open and leaves a running trial as it was.
    if (!economy().SelectEnvironment(world, false)) {
        return; // not owned
    }
    GA::Instance()->LogEnvironmentsAction(economy().GetSelectedEnvironment(), GA::EnvironmentsAction::Select);
    shared.tryEnvironmentID = -1;
    OnExit();
}

void StateWorlds::OnUnlock() {
    const int world = currentSelectedWorld;
    const int price = economy().GetEnvironmentPrice(world);
    if (economy().AquireEnvironment(world, price)) {
        CountCoins();
        GA::Instance()->LogEnvironmentsAction(world, GA::EnvironmentsAction::Buy);
        GA::Instance()->LogResource(GA::ResFlowType::Sink, GA::ResCurrency::Coin, price, GA::ResItemType::buy,
                                    GA::ResItemId::environment);
    }
    // Redrawn after success and refusal alike. Buying does not select the world; the player still
    // has to press select.
    UpdateCurrentWorldDetails();
}

void StateWorlds::OnTry() {
    // As with the coins, success arrives through this callback or through OnOwnRewardedResult, and
    // both end in OnRewardedSuccess_Try.
    MenuRewarded::Request(
        shared, true, AdPlacement::Try_Background, currentAdPlacement, waitingForTry,
        [this] { OnRewardedSuccess_Try(); }, MenuRewarded::Logs{false});
}

void StateWorlds::OnRewardedSuccess_Try() {
    GA::Instance()->LogEnvironmentsAction(currentSelectedWorld, GA::EnvironmentsAction::Try);
    // Set before OnExit, which would otherwise restore the selected world. The economy is not
    // touched, so the trial neither buys nor selects anything.
    shared.tryEnvironmentID = currentSelectedWorld;
    OnExit();
}

bool StateWorlds::OnOwnRewardedResult(const Dromel::AdViewInfo& info) {
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::Try_Background, currentAdPlacement, waitingForTry,
                                           MenuRewarded::Logs{false})) {
        OnRewardedSuccess_Try();
        return true;
    }
    return false;
}

void StateWorlds::OnExit() {
    // With no world on show there is no scenery to compare or restore.
    if (currentSelectedWorld < 0) {
        ChangeToMenu();
        return;
    }
    waitingForTry = false;
    // Further calls during the delay stop here, so the menu change is not put off again and the
    // closing is logged once.
    if (exiting) {
        return;
    }
    exiting = true;
    // The same rule as in Enter, read again because a select or a trial may have changed either id
    // meanwhile.
    const int back = shared.tryEnvironmentID > 0 ? shared.tryEnvironmentID : economy().GetSelectedEnvironment();
    if (currentSelectedWorld == back) {
        ChangeToMenu();
    } else {
        // The scenery is put back now and the menu follows after EXIT_DELAY, so the change happens
        // while this screen is still the active state.
        SetUpWorld(back);
        ChangeToMenuAfter(EXIT_DELAY);
    }
    // Logs the economy's selected world even when a trial world is the one that stays in view.
    GA::Instance()->LogEnvironmentsAction(economy().GetSelectedEnvironment(), GA::EnvironmentsAction::CloseWindow);
}

} // namespace Vexa
