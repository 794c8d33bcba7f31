/*
 * Runs a timed collecting round against replayed ghosts. Enter fixes the level for this entry and
 * raises the stored counter, and ownLevel then loads that level, with LoadOpponents and
 * ShowRunDisplays as its hooks. While the run is in progress, Update compares the economy's run
 * time with the limit, drives the timer and countdown, and calls FinishGame when time is up. A
 * roulette ending goes through CreateFinishMediator instead, which first stores the run. Both
 * endings hand over bananaCount, which ghosts never change.
 */
#include "modes/StateGameBanana.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalGhost.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/Level.h"
#include "races/records/NameGenerator.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecordsHandler.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/UIButton.h"
#include "ui/UI.h"
#include "ui/VignetteNotification.h"
#include "modes/SideModeSteps.h"

namespace Vexa {

StateGameBanana::StateGameBanana(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared),
      ownLevel(*this, {[this](Level&) { LoadOpponents(); }, [this] { ShowRunDisplays(); }, &ghosts}) {
    // ghosts is declared before ownLevel, so it is already constructed when its address goes into
    // ownLevel's hooks, and it is destroyed after ownLevel. Keep that order of declaration.
    UseRunLevelSource(&ownLevel);
}

int StateGameBanana::LevelIDForCounter(int last) {
    // The inner remainder can be negative; adding LEVELS_COUNT and reducing again brings it into 0
    // to 3. Counter 5 gives 1, 5, 1 and so level 2; counter -1 gives -1, 3, 3 and so level 4.
    return ((last % LEVELS_COUNT) + LEVELS_COUNT) % LEVELS_COUNT + 1;
}

std::string StateGameBanana::RecordNameFor(int k, int r) {
    // For k = 1 the draws 0, 1, 2 give "3", "2", "1"; for k = 8 they give "24", "23", "22". The
    // triples do not overlap, so two ghosts cannot get the same record.
    return std::to_string(3 * k - r);
}

OwnLevelRun::Layout StateGameBanana::LevelLayout() const {
    OwnLevelRun::Layout layout;
    // Before Enter raises the counter this is the next entry's level; during a hunt, the level being played.
    const int stored = economy() != nullptr ? economy()->GetLastBananaLevel() : 0;
    layout.id = LevelIDForCounter(inHunt ? lastBananaLevel : stored);
    layout.prefix = PREFIX;
    layout.placement = OwnLevelRun::Placement::StartAtOrigin;
    layout.keepsTemplateID = true;
    layout.collectableGroup = CollectableGroups::Group1;
    layout.collectable = CollectableTypes::banana;
    layout.logName = "StateGameBanana";
    return layout;
}

StateGameBase::RunPolicy StateGameBanana::Policy() const {
    RunPolicy p;
    p.gates = false;
    p.roulette = true;
    p.pauseQuit = true;
    return p;
}

void StateGameBanana::Enter() {
    bananaCount = 0;
    notificationCount = COUNTDOWN_START;
    // Every entry advances the counter, finished or not (the inventory is saved at Exit).
    lastBananaLevel = economy() != nullptr ? economy()->GetLastBananaLevel() : 0;
    if (economy() != nullptr) {
        economy()->AddBananaLevel();
    }
    // Must be set before LevelLayout is called below. If the stored counter was 2, it is now 3:
    // with the flag set, lastBananaLevel 2 loads level 3, while without it the raised counter
    // would load level 4.
    inHunt = true;
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    ShowModeHud();
    ownLevel.Enter(LevelLayout());
}

void StateGameBanana::Start() {
    StateGameBase::Start();
    StartRunAtLoad(*this);
}

void StateGameBanana::OnFall() {
    CountFall();
    ownLevel.AfterFall();
}

void StateGameBanana::LoadOpponents() {
    // Ghosts from an earlier load go first, so loading again does not add to them.
    GhostRun::UnloadGhosts();
    const Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    for (int k = 1; k <= GHOSTS; ++k) {
        // The upper bound has to be exclusive, giving 0 to 2. A draw of 3 would turn k = 1 into
        // "0" and k = 2 into "3", which belongs to the triple before it.
        const std::string name = RecordNameFor(k, engine::Random::Range(0, 3));
        auto record = GameRecordsHandler::LoadGameRecordFromResources(level->id, level->version, level->prefix, name);
        GhostRun::LoadGhost(record, false, true, Dromel::NameGenerator::GetRandomName(),
                            false); // a missing one gives one ghost fewer
    }
}

void StateGameBanana::ShowRunDisplays() {
    // Cleared before the UI test, so both flags are right even when there is no UI.
    showingProgress = false;
    showingCoins = false;
    UI* u = ui();
    if (u == nullptr) {
        return;
    }
    HideItems(true, {u->levelProgressDisplay, u->buttonGameExit, u->levelCoinsDisplay});
    if (u->inGameBanana != nullptr) {
        ShowItem(u->inGameBanana);
        u->inGameBanana->SetCount(bananaCount);
        u->inGameBanana->SetProgress(0.0f);
    }
}

void StateGameBanana::OnListeners(bool active) {
    if (active) {
        // The event is static and so not tied to one ghost; the handler learns from its argument
        // which ghost made the contact.
        BindStatic(PhysicalGhost::OnCollectableTriggerEnter, [this](VexaTarget* ghost, engine::Collider* collider) {
            PhysicalGhost_OnCollectableReached(ghost, collider);
        });
    }
}

void StateGameBanana::PhysicalGhost_OnCollectableReached(VexaTarget* ghostTarget, engine::Collider* collider) {
    Level* level = currentLevel.Get();
    if (level == nullptr || ghostTarget == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
    // A missing gameplay or camera does not stop the collection: a null camera is passed on. The
    // ghost's transform is given as the target in place of the player's ball.
    level->CollectCollectable(collider, camera != nullptr ? camera->theCamera.Get() : nullptr,
                              ghostTarget->GetTransform()); // nothing is counted for the ghost
}

void StateGameBanana::OnOtherCollectableTaken(CollectableTypes type) {
    if (type != CollectableTypes::banana) {
        return;
    }
    // Counted before the UI is looked up, because the finish flow needs the number even if no
    // counter is on screen.
    ++bananaCount;
    if (UI* u = ui(); u != nullptr && u->inGameBanana != nullptr) {
        u->inGameBanana->SetCount(bananaCount);
    }
}

void StateGameBanana::Update() {
    StateGameBase::Update();
    // Tested after the base's Update, so a change of state made there already takes effect in this
    // frame.
    if (gameState != GameState::runInProgress || economy() == nullptr) {
        return;
    }
    // Run time: stops while the run is paused and runs on through deaths.
    const float t = economy()->GetGameTimeInSeconds();
    const float total = static_cast<float>(EconomySettings::bananaLevelTime);
    UI* u = ui();
    if (u != nullptr && u->inGameBanana != nullptr) {
        u->inGameBanana->SetTime(t, total);
    }
    // With a total of 30, the 5 becomes due at t = 25 and the 4 at t = 26. At most one number is
    // shown per frame. Without a vignette there is no flash to wait for and the label is shown
    // alone.
    VignetteNotification* vignette = u != nullptr ? u->vignetteNotification : nullptr;
    // A number whose moment comes while the previous flash is still up waits for it to end.
    if (notificationCount > 0 && total - t <= static_cast<float>(notificationCount) &&
        (vignette == nullptr || !vignette->isVisible)) {
        if (vignette != nullptr) {
            vignette->ShowOnce();
        }
        if (u != nullptr && u->inGameNotificationLabel != nullptr) {
            u->inGameNotificationLabel->SetLabel(std::to_string(notificationCount), LABEL_WHITE);
            u->inGameNotificationLabel->ShowBig();
        }
        // Lowered even when there was no UI to show the number. After 1 it reaches 0, which fails
        // the test above and ends the countdown.
        --notificationCount;
    }
    // Frames seldom land exactly on the limit, so any time at or past it ends the hunt.
    if (t >= total) {
        FinishGame();
    }
}

void StateGameBanana::FinishGame() {
    if (gameState != GameState::runInProgress) {
        return;
    }
    // Set before the rest, so a second call returns at the guard above and cannot create another
    // finish mediator.
    gameState = GameState::runFinished;
    HideRunHud(false);
    if (UI* u = ui()) {
        HideItems(false, {u->inGameBanana, u->vignetteNotification});
    }
    livesOnLevelFinish = CurrentLives();
    if (Gameplay* g = gameplay()) {
        g->SetInteractable(false);
        g->Deactivate(); // the ball stops where it is
    }
    // The ghosts' replay is paused through the shared record player, separately from stopping the
    // ball above.
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->PausePlaying();
    }
    // The time-out stores no record.
    finish.finishMediator = MediatorGameFinishBanana::Create(shared, FinishScreens::ForUI(shared), bananaCount,
                                                             [this] { OnFinishContinue(); });
}

bool StateGameBanana::FinishCurrentGameRecording() {
    return ghosts.FinishCurrentGameRecording(currentLevel.Get(), economy() != nullptr ? economy()->GetGameTime() : 0,
                                             "StateGameBanana");
}

std::shared_ptr<MediatorGameFinish> StateGameBanana::CreateFinishMediator() {
    // The result is not used: a run that could not be stored still gets its finish flow.
    FinishCurrentGameRecording(); // a roulette finish is stored, though this mode never reads own records
    return MediatorGameFinishBanana::Create(shared, FinishScreens::ForUI(shared), bananaCount,
                                            [this] { OnFinishContinue(); });
}

void StateGameBanana::OnExit() {
    // From here LevelLayout reads the stored counter again, so IsPlayable asks about the next
    // hunt's level.
    inHunt = false;
    StateGameBase::OnExit();
    if (UI* u = ui()) {
        // FinishGame hides these as well, but leaving from the pause screen does not depend on the
        // time-out, so they are hidden here too.
        HideItems(false, {u->inGameBanana, u->vignetteNotification});
    }
}

} // namespace Vexa
