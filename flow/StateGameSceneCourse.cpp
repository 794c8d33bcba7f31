// The hosts of the career run's course parts: the skip and the spawnpoint tickets.
#include "flow/career/CareerScene.h"

#include "ball/Gameplay.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "level/Spawnpoints.h"
#include "level/TicketView.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/UI.h"

#include <algorithm>

namespace Vexa {

namespace {

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

} // namespace

// --- skip ---

bool CareerSkipScene::SpawnpointAvailable(int number) const {
    Level* level = RunLevel();
    return level != nullptr && level->IsSpawnpointAvailable(number);
}

// Empty only when there is no level; otherwise the level's number is passed on unchecked.
std::optional<int> CareerSkipScene::LastAvailableSpawnpoint() const {
    Level* level = RunLevel();
    return level != nullptr ? std::optional<int>(level->GetLastAvailableSpawnPointNumber()) : std::nullopt;
}

// The spawnpoint is read in the level's own space and then taken to the world. Callers have to
// expect none() when no level is loaded.
OrientedPoint CareerSkipScene::SpawnpointPose(int number) const {
    Level* level = RunLevel();
    return level != nullptr ? game.ToWorld(level->GetSpawnpointByNumber(number, engine::Space::Self))
                            : OrientedPoint::none();
}

OrientedPoint CareerSkipScene::BeforeFinishPose() const {
    Level* level = RunLevel();
    if (level == nullptr || level->pointFinish.isNone()) {
        return OrientedPoint::none();
    }
    // 0.5 above and 6 before the finish point, arriving with the ball's up turned to the world's down.
    const OrientedPoint& finish = level->pointFinish;
    // The offset is in the finish point's own frame, so it follows the way the finish faces. An
    // unrotated finish at (0, 0, 100) gives (0, 0.5, 94) in the level, and ToWorld then places
    // that in the world.
    OrientedPoint target = game.ToWorld(OrientedPoint(finish.TransformPoint({0.0f, 0.5f, -6.0f}), finish.rotation));
    // Done after ToWorld because Down is a world direction; set earlier, it would be turned along
    // with the level.
    target.setUp(engine::Vector3::Down());
    return target;
}

// Handed out by reference, so the skip writes straight into the run's own respawn record. The same
// holds for SpawnpointDeaths.
int& CareerSkipScene::SpawnpointNumber() {
    return game.respawns.currentSpawnpointNumber;
}

int& CareerSkipScene::SpawnpointDeaths() {
    return game.respawns.currentSpawnpointDeaths;
}

int CareerSkipScene::RunLevelID() const {
    return game.currentLevelID();
}

void CareerSkipScene::ShowSkipButton(bool shown, bool instant, bool free) {
    if (UI* u = game.ui(); u != nullptr && u->buttonSkip != nullptr) {
        u->buttonSkip->Show(shown, instant);
        u->buttonSkip->SetFree(free);
    }
}

void CareerSkipScene::ShowSkipHelp(bool shown) {
    UI* u = game.ui();
    ScreenSkipForwardHelp* help = u != nullptr ? u->screenSkipForwardHelp : nullptr;
    if (help == nullptr) {
        return;
    }
    // Showing also sets the help to its screen 0, so it doesn't open on a screen left from an
    // earlier use.
    if (shown) {
        help->Show(false);
        help->ShowScreen(0);
    } else {
        help->Hide(false);
    }
}

// Moves the ball to target as a respawn of its own kind. The run's record is reset first and even
// without a gameplay: the ball counts as not started, the respawn time is taken anew and the last
// logged spawnpoint is forgotten, as in MarkRespawn.
void CareerSkipScene::SkipBallTo(const OrientedPoint& target) {
    game.sphereStarted = false;
    game.respawns.lastRespawnTime = Dromel::SessionManager::TotalPlayTime();
    game.respawns.lastLoggedSpawnpoint = -1;
    if (Gameplay* g = game.gameplay()) {
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
            view->StartSkipAnimation(target);
        }
        // Respawn is given no pose, so the target has to be in spawnPoint before the call.
        g->spawnPoint = target;
        g->Respawn(5.0f);
    }
}

// The flag OnRewardedResult checks for skip_RV; the skip has to use this one for its reward to
// arrive.
bool& CareerSkipScene::SkipWaiting() {
    return game.waitingForLeapForward;
}

void CareerSkipScene::LogSkipForward(int levelID, int spawnpointNumber, int skipsCount) {
    if (auto* a = AnalyticsController::Instance()) {
        a->LogSkipForward(levelID, spawnpointNumber, skipsCount);
    }
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogSkipForward(levelID, spawnpointNumber, skipsCount);
    }
}

VisualSphereSpawnpointController* CareerTicketsScene::SpawnpointBall(int number) const {
    // Uses find because operator[] would add a null entry for an unknown number, and
    // HasSpawnpointBall would then report a ball there. A null result can mean no entry or an
    // entry without a controller.
    const auto found = game.spawnpointBalls.spawnpointSpheres.find(number);
    return found != game.spawnpointBalls.spawnpointSpheres.end() ? found->second : nullptr;
}

// --- tickets ---

std::vector<int> CareerTicketsScene::SpawnpointNumbers() const {
    std::vector<int> numbers;
    if (Level* level = RunLevel()) {
        for (Spawnpoint* spawnpoint : level->spawnpoints) {
            if (spawnpoint != nullptr) {
                numbers.push_back(spawnpoint->spawnpointNumber);
            }
        }
    }
    return numbers;
}

// Makes a ticket at the first spawnpoint with this number and leaves it hidden until ShowTicket.
// Null comes back when the level, the spawnpoint or a view is missing.
TicketSpawnpointController* CareerTicketsScene::PlaceTicket(int number) {
    Level* level = RunLevel();
    if (level == nullptr) {
        return nullptr;
    }
    const auto spawnpoint = std::find_if(level->spawnpoints.begin(), level->spawnpoints.end(), [number](Spawnpoint* s) {
        return s != nullptr && s->spawnpointNumber == number;
    });
    // A view is asked for only once the spawnpoint is found, so none is taken without a place to
    // put it. It also means that a non-null view proves the iterator can be dereferenced below.
    TicketView* view = spawnpoint != level->spawnpoints.end() ? TicketView::GetTicketView() : nullptr;
    if (view == nullptr) {
        return nullptr;
    }
    // Reuses a controller the view's object already carries, so an object that serves twice
    // doesn't gather two.
    auto* ticket = view->GetGameObject()->GetOrAddComponent<TicketSpawnpointController>();
    ticket->SetView(view);
    ticket->SetOnSpawnpoint((*spawnpoint)->GetTransform());
    view->SetLayer(Layers::Default());
    view->SetActive(false);
    return ticket;
}

void CareerTicketsScene::ShowTicket(TicketSpawnpointController* ticket, bool shown) {
    if (ticket != nullptr) {
        shown ? ticket->Show() : ticket->Hide();
    }
}

// Hands back the view, on whose object PlaceTicket put the controller, so the caller should drop
// its ticket pointer too. A null ticket is accepted.
void CareerTicketsScene::ReleaseTicket(TicketSpawnpointController* ticket) {
    if (ticket != nullptr && ticket->view) {
        TicketView::ReleaseTicketView(ticket->view.Get());
    }
}

// The ticket must not be null: the flying path calls it without a check, and only the release path
// tolerates null.
void CareerTicketsScene::FlyTicketToDisplay(TicketSpawnpointController* ticket) {
    Gameplay* g = game.gameplay();
    UI* u = game.ui();
    engine::Camera* camera = g != nullptr ? g->cameraVexasphereUITransition.Get() : nullptr;
    if (camera != nullptr && u != nullptr) {
        ticket->StartCollectAnimation(camera, u->GetScreenPointForIngameTicket());
    } else {
        ReleaseTicket(ticket); // nowhere to fly: it just goes
    }
}

// Counts map keys, so a number whose controller is null still counts as having a ball.
bool CareerTicketsScene::HasSpawnpointBall(int number) const {
    return game.spawnpointBalls.spawnpointSpheres.count(number) > 0;
}

void CareerTicketsScene::ShowSpawnpointBalls(bool shown) {
    for (auto& [number, controller] : game.spawnpointBalls.spawnpointSpheres) {
        if (controller != nullptr && controller->view) {
            controller->view->GetGameObject()->SetActive(shown);
        }
    }
}

// Turns a spawnpoint's ball into a life, using the same view. The map keeps its entry for the
// ball; ForgetBall takes it out.
void CareerTicketsScene::BallToLifeSlot(int number) {
    VisualSphereSpawnpointController* sphere = SpawnpointBall(number);
    Gameplay* g = game.gameplay();
    if (sphere == nullptr || !sphere->view || g == nullptr) {
        return;
    }
    UI* u = game.ui();
    // The slot is the count before the ball joins: with two lives it flies to slot 2, and the list
    // then holds three.
    const int slot = static_cast<int>(game.lives.size());
    const engine::Vector3 target = u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero();
    VisualSphereLifeController* life =
        SphereManager::PrepareForLife(sphere->view.Get(), Flat(target), g->cameraVexasphereUITransition.Get(),
                                      g->cameraVexasphereUIFinal.Get(), slot);
    if (life != nullptr) {
        // Added before the flight starts, so ShowLifeSlotsAfterPickup already counts this ball
        // while it is still on its way.
        game.lives.push_back(life);
        life->StartCollectAnimation(nullptr);
    }
}

// Finds the ball through the map, so it has to come before ForgetBall; afterwards there would be
// nothing left to release.
void CareerTicketsScene::ReleaseBall(int number) {
    SphereManager* spheres = game.sphereManager();
    VisualSphereSpawnpointController* sphere = SpawnpointBall(number);
    if (spheres != nullptr && sphere != nullptr && sphere->view) {
        spheres->ReleaseSphereView(sphere->view.Get());
    }
}

void CareerTicketsScene::ForgetBall(int number) {
    game.spawnpointBalls.spawnpointSpheres.erase(number);
}

void CareerTicketsScene::ShowTicketsDisplay(bool shown) {
    UI* u = game.ui();
    if (u == nullptr || u->ingameTickets == nullptr) {
        return;
    }
    shown ? u->ingameTickets->Show(false) : u->ingameTickets->Hide(false);
}

// The delay matters only for the animated change; the plain one ignores it.
void CareerTicketsScene::SetTicketsValue(int tickets, int maxTickets, float delay, bool animated) {
    UI* u = game.ui();
    if (u == nullptr || u->ingameTickets == nullptr) {
        return;
    }
    animated ? u->ingameTickets->SetValueAnimated(tickets, maxTickets, delay)
             : u->ingameTickets->SetValue(tickets, maxTickets);
}

void CareerTicketsScene::Notify(const std::string& text) {
    game.Notify(text, StateGameBase::LABEL_WHITE);
}

std::string CareerTicketsScene::OneBallText() const {
    return StateGameBase::Localised(&Localization::txt1Ball, "1 BALL");
}

void CareerTicketsScene::ShowLifeSlotsAfterPickup() {
    if (UI* u = game.ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(game.lives.size()), 0.666f);
    }
}

} // namespace Vexa
