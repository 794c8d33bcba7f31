/*
 * Gives the parts of a career run their hold on the running game: a part calls its host, and the
 * host reads or changes the run, its UI, its gameplay and its balls. The link methods at the top
 * serve the hosts in common, and the template adds the economy, the run's state and the rewarded
 * requests. The rest serves the lives. There a ball's index in game.lives is also its slot on
 * screen, so balls join and leave at the back. SuspendBall pauses the world, and either ResumePlay
 * or RestartAfterDeath has to follow to let it run again.
 */
#include "flow/career/CareerScene.h"

#include "ball/Gameplay.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/scene/GameObject.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/StateGame.h"
#include "services/GameAnalyticsController.h"
#include "ui/InGameSpheres.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenNoSpheres.h"

#include <algorithm>

namespace Vexa {

namespace {

// Drops z, since a slot's place on screen needs only x and y: (120, 40, 7) becomes (120, 40).
engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

} // namespace

// --- what every host reads ---

Level* CareerSceneLink::RunLevel() const {
    return game.currentLevel();
}

SharedData& CareerSceneLink::Shared() const {
    return game.shared;
}

StateMachine& CareerSceneLink::Machine() const {
    return game.stateMachine;
}

// Without a UI there is nothing to wait for, so then runs inside this call. It must not be empty:
// calling an empty std::function throws.
void CareerSceneLink::Fade(float seconds, std::function<void()> then) const {
    if (UI* u = game.ui()) {
        u->ShowTransitionScreen(seconds, std::move(then), false);
    } else {
        then();
    }
}

template <typename PartHost> Economy* CareerSceneHost<PartHost>::RunEconomy() const {
    return game.economy();
}

template <typename PartHost> StateGameBase::GameState& CareerSceneHost<PartHost>::RunState() {
    return game.gameState;
}

template <typename PartHost> bool CareerSceneHost<PartHost>::SpendRVTicket(std::function<void()> reward) {
    return MenuRewarded::TrySpendRVTicket(Shared(), std::move(reward));
}

// The flag has to be the one OnRewardedResult pairs with this placement, such as
// waitingForRefillBalls with lvl_fail_RV, because the result is checked against that flag.
template <typename PartHost>
void CareerSceneHost<PartHost>::RequestAd(Dromel::AdPlacement placement, bool& waitingFlag) {
    MenuRewarded::RequestAd(placement, game.currentAdPlacement, waitingFlag);
}

// The template's bodies are in this source file, so a further host needs its own line here or its
// calls fail to link.
template class CareerSceneHost<CareerLives::Host>;
template class CareerSceneHost<CareerSkip::Host>;
template class CareerSceneHost<CareerTickets::Host>;
template class CareerSceneHost<CareerFinishContinue::Host>;
template class CareerSceneHost<CareerBonusPortal::Host>;

// --- lives ---

VisualSphereLifeController* CareerLivesScene::MakeLife(int slot, bool activateAfter) {
    SphereManager* spheres = game.sphereManager();
    Gameplay* g = game.gameplay();
    UI* u = game.ui();
    if (spheres == nullptr || g == nullptr) {
        return nullptr;
    }
    // The new ball copies the model now on screen and falls back to the run's current sphere when
    // no view is up.
    const VexaSphereModels model = spheres->currentView ? spheres->currentView->sphereModel : game.currentSphere.model;
    VisualSphereView* view = spheres->GetSphereView(model);
    if (view == nullptr) {
        return nullptr;
    }
    // The view is switched on either here, before it is prepared, or at the end, once the life is
    // already marked collected; activateAfter picks which.
    if (!activateAfter) {
        view->GetGameObject()->SetActive(true);
    }
    const engine::Vector3 point = u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero();
    VisualSphereLifeController* life = SphereManager::PrepareForLife(
        view, Flat(point), g->cameraVexasphereUITransition.Get(), g->cameraVexasphereUIFinal.Get(), slot);
    if (life != nullptr) {
        life->SetCollected();
    }
    if (activateAfter) {
        view->GetGameObject()->SetActive(true);
    }
    return life;
}

// Also the next free slot: with balls in slots 0, 1 and 2 it gives 3, which is where AddLifeBall
// puts the new one.
int CareerLivesScene::LifeBallCount() const {
    return static_cast<int>(game.lives.size());
}

// True for an empty list, as all_of finds nothing to object to; a null life or one without a view
// makes it false.
bool CareerLivesScene::LifeBallsShowPlayerModel() const {
    return std::all_of(game.lives.begin(), game.lives.end(), [this](VisualSphereLifeController* life) {
        return life != nullptr && life->view && life->view->sphereModel == game.currentSphere.model;
    });
}

void CareerLivesScene::AddLifeBall(bool activateAfter) {
    if (VisualSphereLifeController* life = MakeLife(LifeBallCount(), activateAfter)) {
        game.lives.push_back(life);
    }
}

// The entry leaves the list even if its view can't be handed back, so the count always drops by
// one unless it was zero.
void CareerLivesScene::ReleaseLastLifeBall() {
    if (game.lives.empty()) {
        return;
    }
    VisualSphereLifeController* life = game.lives.back();
    game.lives.pop_back();
    if (SphereManager* spheres = game.sphereManager(); spheres != nullptr && life != nullptr && life->view) {
        spheres->ReleaseSphereView(life->view.Get());
    }
}

void CareerLivesScene::ClearLifeBalls() {
    SphereManager* spheres = game.sphereManager();
    for (VisualSphereLifeController* life : game.lives) {
        if (spheres != nullptr && life != nullptr && life->view) {
            spheres->ReleaseSphereView(life->view.Get());
        }
    }
    game.lives.clear();
}

void CareerLivesScene::ShowOccupiedSlots(int count) {
    if (UI* u = game.ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(count, 0.0f);
    }
}

void CareerLivesScene::ShowLifeBalls() {
    game.SetVisibleLives(true);
}

void CareerLivesScene::RespawnFromLastSlot(float cameraOffset, bool activate) {
    Gameplay* g = game.gameplay();
    if (g == nullptr) {
        return;
    }
    UI* u = game.ui();
    // Three balls give slot 2; with none left the slot is held at 0 instead of -1.
    const int slot = std::max(0, LifeBallCount() - 1);
    if (activate) {
        g->Activate();
    }
    g->Respawn(Flat(u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero()), cameraOffset);
}

void CareerLivesScene::SuspendBall() {
    if (Gameplay* g = game.gameplay()) {
        g->RespawnHalf(0.0f);
    }
    game.Pause(true);
}

// The qualified name calls the base's PauseContinue directly, past any override in StateGame.
void CareerLivesScene::ResumePlay() {
    game.StateGameBase::PauseContinue(false);
}

void CareerLivesScene::SetBallInteractable(bool interactable) {
    if (Gameplay* g = game.gameplay()) {
        g->SetInteractable(interactable);
    }
}

void CareerLivesScene::RestartAfterDeath() {
    Gameplay* g = game.gameplay();
    if (VisualSphereGameController* controller = g != nullptr ? g->GetVisualSphereGameController() : nullptr;
        controller != nullptr && controller->view) {
        controller->view->GetGameObject()->SetActive(true);
        // The suspension hid the ball's model and shadow (RespawnHalf); the restarted level needs them drawn.
        controller->SetVisible(true);
    }
    // The suspended run paused the world; the restart plays again from the level's start.
    game.StateGameBase::PauseContinue(false);
    // Set before RestartRun, so that the restart already finds the death as its source.
    game.runStartSource = StateGameBase::RunStartSource::RestartDeath;
    game.RestartRun(false);
}

void CareerLivesScene::MarkRespawn() {
    game.respawns.lastRespawnTime = Dromel::SessionManager::TotalPlayTime();
    game.respawns.lastLoggedSpawnpoint = -1;
}

void CareerLivesScene::BallBack() {
    game.RefreshSkipForwardButton(false);
    game.UpdateSpawnpointSpheresStates(true);
}

// Unlike Fade, this runs neither callback when the screen is absent; they are only handed to the
// screen.
void CareerLivesScene::ShowNoBalls(std::function<void()> refill, std::function<void()> restart) {
    if (UI* u = game.ui(); u != nullptr && u->screenNoSpheres != nullptr) {
        u->screenNoSpheres->Show(false);
        u->screenNoSpheres->SetActions(std::move(refill), std::move(restart));
    }
}

void CareerLivesScene::HideNoBalls() {
    if (UI* u = game.ui(); u != nullptr && u->screenNoSpheres != nullptr) {
        u->screenNoSpheres->Hide(false);
    }
}

bool& CareerLivesScene::RefillWaiting() {
    return game.waitingForRefillBalls;
}

// The two services are told independently, and a run without an economy is logged with level 0.
void CareerLivesScene::LogNoSpheres(AnalyticsController::NoSpheresAction action) {
    const int lastUnlocked = game.economy() != nullptr ? game.economy()->GetLastUnlockedLevel() : 0;
    if (auto* a = AnalyticsController::Instance()) {
        a->LogNoSpheres(action, game.currentSphere.model, lastUnlocked);
    }
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogNoSpheres(action, game.currentSphere.model, lastUnlocked);
    }
}

} // namespace Vexa
