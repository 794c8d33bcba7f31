/*
 * Runs the prototype's level and respawn flow as a state machine whose state is static and whose
 * level objects belong to the controller found in the scene. The static calls look up that
 * controller and pass the work to its private methods. A load goes through a routine that removes
 * the old level, places the new one and ends in LevelReady. A respawn goes from WillSpawn through
 * one of the spawning states to ReadyToStart or ReadyToContinue, and the ball's first move then
 * sets Playing. Several steps choose their path from the previous state, so the order of state
 * assignments matters.
 */
#include "prototype/Game.h"

#include "core/utils/TimeUtils.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "prototype/BallBehaviour.h"
#include "prototype/BallKavro.h"
#include "prototype/OrbitCamera.h"
#include "prototype/SpawnPointOld.h"

#include <cstdio>

namespace Vexa::Prototype {

using engine::GameObject;
using engine::Vector3;

// A successful lookup is kept, while without a controller the search by name is repeated on every
// call.
Game* Game::GetInstance() {
    if (!instance) {
        GameObject* object = GameObject::Find(OBJECT_NAME);
        parentObject = object;
        instance = object ? object->GetComponent<Game>() : nullptr;
    }
    return instance.Get();
}

// Assigns the fields directly, so no state event is fired. The stored controller and the event
// subscribers are left as they are.
void Game::ResetStatics() {
    gameState = GameState::NoGame;
    gameStatePrevious = GameState::NoGame;
    currentLevelNumber = -1;
    currentLevelName.clear();
    currentGameMode = GameMode_legacy::Unknown;
    unloadResources = false;
    unloadResourcesLater = false;
    unloadResourcesFrameCounter = 0;
}

// Both fields are set before the event, so listeners can compare old and new. Assigning the same
// state twice makes the previous state equal to the current one.
void Game::SetGameState(GameState state) {
    gameStatePrevious = gameState;
    gameState = state;
    FireGameStateChangedEvent();
}

std::string Game::LevelPath(int levelNumber) {
    char folder[32];
    // Two digits are a minimum: 7 gives "Level.07" and 123 gives "Level.123". The buffer has room
    // for the longest int.
    std::snprintf(folder, sizeof(folder), "Level.%02d", levelNumber);
    return std::string("LevelPrefabs/") + folder + "/" + folder;
}

void Game::LoadLevel(int levelNumber) {
    LoadLevel(LevelPath(levelNumber), levelNumber);
}

void Game::LoadLevel(const std::string& path, int levelNumber) {
    if (Game* game = GetInstance()) {
        game->DoLoadLevel(path, levelNumber);
    }
}

void Game::UnloadLevel() {
    if (Game* game = GetInstance()) {
        game->DoUnloadLevel();
    }
}

void Game::ResetLevel() {
    if (Game* game = GetInstance()) {
        game->SetSpawnPointToLevelStart();
    }
}

bool Game::IsLevelLoading() {
    const Game* game = GetInstance();
    return game && game->levelLoading;
}

void Game::Respawn(bool restart, float delay) {
    if (Game* game = GetInstance()) {
        game->DoRespawn(restart, delay);
    }
}

void Game::CancelRespawn() {
    if (GetInstance()) {
        DromelX::TimeUtils::SetTimeScale(0.0f);
        // The spawning state in force becomes the previous state here, which is where the
        // continuation finds it again.
        SetGameState(GameState::CanceledSpawn);
    }
}

void Game::ContinueRespawn() {
    if (Game* game = GetInstance()) {
        game->DoContinueRespawn();
    }
}

void Game::Pause() {
    if (GetInstance()) {
        DromelX::TimeUtils::SetTimeScale(0.0f);
        SetGameState(GameState::Paused);
    }
}

void Game::Unpause(bool restorePreviousState) {
    if (GetInstance()) {
        DromelX::TimeUtils::SetTimeScale(1.0f);
        // Without the restore only time runs again and the state stays as it was, so the caller
        // has to assign the next one.
        if (restorePreviousState) {
            SetGameState(gameStatePrevious);
        }
    }
}

namespace {
// Null without a controller and also until the controller's start has stored the ball. The getters
// below then answer false and the setters do nothing.
BallBehaviour* TheBall() {
    Game* game = Game::GetInstance();
    return game ? game->ball.Get() : nullptr;
}
} // namespace

bool Game::GetTouchActive() {
    const BallBehaviour* b = TheBall();
    return b && b->processTouch;
}

void Game::SetTouchActive(bool active) {
    if (BallBehaviour* b = TheBall()) {
        b->processTouch = active;
    }
}

bool Game::GetDying() {
    const BallBehaviour* b = TheBall();
    return b && b->dying;
}

void Game::SetDying(bool dying) {
    if (BallBehaviour* b = TheBall()) {
        b->dying = dying;
    }
}

bool Game::BallActive() {
    const BallBehaviour* b = TheBall();
    return b && b->isActive;
}

bool Game::BallAirborne() {
    const BallBehaviour* b = TheBall();
    return b && b->isAirborne;
}

void Game::StopBall() {
    if (BallBehaviour* b = TheBall()) {
        b->StopMovement();
    }
}

void Game::UnloadResourcesLater() {
    if (!unloadResourcesLater) {
        unloadResourcesLater = true;
        unloadResourcesFrameCounter = 0;
    }
}

void Game::Awake() {
    engine::Time::SetTargetFrameRate(60);
}

void Game::Start() {
    ball = BallBehaviour::GetInstance();
    ballKavro = BallKavro::GetInstance();
    orbitCamera = OrbitCamera::GetInstance();
    BallBehaviour::BallWillDieEvent.Add(this, &Game::OnBallWillDie);
    BallBehaviour::BallFirstMoveEvent.Add(this, &Game::OnGameStart);
    // Set only once the handlers are added, so destruction removes them only if the start ran. The
    // ball's events are static and can outlast this controller.
    subscribed = true;
    StartRoutine(StartGameForDebug());
}

void Game::OnDestroy() {
    if (subscribed) {
        BallBehaviour::BallWillDieEvent.Remove(this, &Game::OnBallWillDie);
        BallBehaviour::BallFirstMoveEvent.Remove(this, &Game::OnGameStart);
        subscribed = false;
    }
}

// With a level in the scene the states run LevelReady, WillSpawn, SpawningForStart, ReadyToStart.
// The respawn follows even if no level was found.
engine::Routine Game::StartGameForDebug() {
    co_await engine::WaitSeconds(DEBUG_START_DELAY);
    engine::Log::Info("Starting game for debug ... ");
    DoStartLevel();
    DoRespawn(false, 0.0f);
}

void Game::FindMarkers() {
    // Cleared first, so a level that lacks a marker doesn't keep the one of the level before.
    levelCurrentStart.Reset();
    levelCurrentFinish.Reset();
    GameObject* level = levelCurrent.Get();
    if (!level) {
        return;
    }
    engine::Transform* start = level->GetTransform()->Find("Level Start");
    if (!start) {
        start = level->GetTransform()->Find("Level Start Old");
    }
    engine::Transform* finish = level->GetTransform()->Find("Level Finish");
    levelCurrentStart = start ? start->GetGameObject() : nullptr;
    levelCurrentFinish = finish ? finish->GetGameObject() : nullptr;
}

void Game::DoStartLevel() {
    // After a successful load the level is already stored and the search is skipped; it serves
    // levels placed in the scene beforehand.
    if (!levelCurrent) {
        engine::Log::Info("Game -> DoStartLevel : levelCurrent = null, looking for current level ...");
        levelCurrent = GameObject::Find("LEVEL");
        FindMarkers();
    }
    if (levelCurrent) {
        SetGameState(GameState::LevelReady);
    }
}

void Game::DoLoadLevel(const std::string& path, int levelNumber) {
    // Raised before the state event, so its listeners already see a load in progress.
    levelLoading = true;
    SetGameState(GameState::LevelLoading);
    StartRoutine(LoadRoutine(path, levelNumber));
}

// The path is taken by value because the routine goes on after its caller has returned, when a
// reference could point to a string that is gone. The routine itself doesn't respawn the ball; a
// respawn requested from LevelReady is treated as a first start.
engine::Routine Game::LoadRoutine(std::string path, int levelNumber) {
    co_await engine::NextFrame();
    DoUnloadLevel();
    // Built-in templates load at once here; the frame waits around the load keep the old pacing.
    std::shared_ptr<engine::Template> asset =
        engine::Resources::Exists(path) ? engine::Resources::Load<engine::Template>(path) : nullptr;
    if (asset) {
        // Number and name are assigned after the unload above, which resets both.
        currentLevelNumber = levelNumber;
        currentLevelName = asset->GetName();
        GameObject* level = engine::Instantiate(asset);
        if (level) {
            level->SetName("LEVEL " + currentLevelName);
            levelCurrent = level;
            FindMarkers();
            const GameObject* start = levelCurrentStart.Get();
            const GameObject* finish = levelCurrentFinish.Get();
            if (start && finish) {
                // Centres the course on the origin along its start-to-finish line.
                const Vector3 offset =
                    (start->GetTransform()->GetPosition() - finish->GetTransform()->GetPosition()) * 0.5f;
                level->GetTransform()->SetPosition(offset);
            }
            // Must follow the move, since the spawn point is computed from the start marker's
            // final position.
            SetSpawnPointToLevelStart();
        }
    } else {
        engine::Log::Error("ERROR : level ", levelNumber, " prefab not found at path: ", path);
    }
    co_await engine::NextFrame();
    DoStartLevel();
    if (OrbitCamera* camera = orbitCamera.Get()) {
        camera->Enable(true);
    }
    levelLoading = false;
}

void Game::DoUnloadLevel() {
    GameObject* level = levelCurrent.Get();
    if (!level) {
        return;
    }
    if (BallBehaviour* b = ball.Get()) {
        b->StopMovement();
        b->SetToNeutralPosition();
    }
    if (BallKavro* shell = ballKavro.Get()) {
        shell->Hide();
    }
    if (OrbitCamera* camera = orbitCamera.Get()) {
        camera->Enable(false);
    }
    Object::Destroy(level);
    // Listeners of this event can still read the old level's number and name, which are cleared
    // just after.
    SetGameState(GameState::NoGame);
    currentLevelNumber = -1;
    currentGameMode = GameMode_legacy::Unknown;
    currentLevelName.clear();
    levelCurrent.Reset();
    levelCurrentStart.Reset();
    levelCurrentFinish.Reset();
    gameStarted = false;
    gameFinished = false;
}

void Game::SetSpawnPointToLevelStart() {
    const GameObject* start = levelCurrentStart.Get();
    // A marker already queued for destruction counts as missing, and the spawn point then falls
    // back to the origin without rotation.
    if (!start || start->IsDestroyQueued()) {
        SpawnPointOld::SetPosition(Vector3::Zero(), true);
        SpawnPointOld::SetRotation(engine::Quaternion::Identity());
        return;
    }
    SpawnPointOld::SetPosition(SpawnPointOld::PointAboveStartMarker(*start), true);
    SpawnPointOld::SetRotation(start->GetTransform()->GetRotation());
}

void Game::DoRespawn(bool restart, float delay) {
    // Stores the state the respawn came from as the previous one, which the choice of spawning
    // state depends on.
    SetGameState(GameState::WillSpawn);
    if (delay != 0.0f) {
        StartRoutine(RespawnRoutine(restart, delay));
    } else {
        // Without a delay the sequence runs inside this call and, unless a listener holds it, has
        // finished when the call returns.
        RespawnAfterDelay(restart);
    }
}

engine::Routine Game::RespawnRoutine(bool restart, float delay) {
    co_await engine::WaitSeconds(delay);
    // Any state change during the delay (a pause, a load, another respawn's placing) drops this respawn.
    if (gameState == GameState::WillSpawn) {
        RespawnAfterDelay(restart);
    }
}

void Game::RespawnAfterDelay(bool restart) {
    GameState spawning = GameState::SpawningForReset;
    if (restart || SpawnPointOld::isLevelStart) {
        gameStarted = false;
        gameFinished = false;
        SetSpawnPointToLevelStart();
        spawning = GameState::SpawningForRestart;
    }
    // Checked last, so a first start wins over a restart. From Playing with no restart and a spawn
    // point away from the level start, the state stays SpawningForReset and leads to
    // ReadyToContinue.
    if (gameStatePrevious == GameState::LevelReady || gameStatePrevious == GameState::NoGame) {
        spawning = GameState::SpawningForStart;
    }
    SetGameState(spawning);
    if (OrbitCamera* camera = orbitCamera.Get()) {
        camera->CustomBehaviourWatchSpawnPoint();
    }
    if (BallKavro* shell = ballKavro.Get()) {
        shell->Hide();
    }
    // A listener may hold the respawn during this event, so the state is read again right after
    // it.
    FireWillRespawnEvent();
    if (gameState != GameState::CanceledSpawn) {
        DoContinueRespawn();
    }
}

void Game::DoContinueRespawn() {
    // A held respawn gets its spawning state back before the end of this method reads it:
    // SpawningForRestart, held and continued, still ends in ReadyToStart.
    if (gameState == GameState::CanceledSpawn) {
        DromelX::TimeUtils::SetTimeScale(1.0f);
        SetGameState(gameStatePrevious);
    }
    float delay = 0.0f;
    if (BallKavro* shell = ballKavro.Get()) {
        // The shell's appearing sets how long the ball waits for its release; without a shell the
        // delay is 0.
        delay = shell->Appear();
    }
    if (BallBehaviour* b = ball.Get()) {
        b->Reset(delay);
    }
    if (OrbitCamera* camera = orbitCamera.Get()) {
        camera->CustomBehaviourEndAll(1.0f);
    }
    // Called from any state other than these two, for example Playing, the method ends in
    // ReadyToContinue.
    const bool fromStart = gameState == GameState::SpawningForStart || gameState == GameState::SpawningForRestart;
    SetGameState(fromStart ? GameState::ReadyToStart : GameState::ReadyToContinue);
}

void Game::OnGameStart() {
    // The flag is cleared by a restart or an unload, so a respawn that continues the run sets
    // Playing again without another start event.
    if (!gameStarted) {
        gameStarted = true;
        FireGameStartEvent();
    }
    SetGameState(GameState::Playing);
}

void Game::OnBallWillDie() {
    // Listeners hear of the death while the state is still the one the ball died in; the respawn
    // changes it next.
    FireWillDieEvent();
    DoRespawn(false, 0.0f);
}

void Game::OnGameFinish(GameObject*) {
    // Reaching the finish again only assigns the state, which still fires the state event.
    if (!gameFinished) {
        gameFinished = true;
        FireGameWillFinishEvent();
    }
    SetGameState(GameState::Finished);
}

void Game::LateUpdate() {
    // Both requests are static flags, so one made without a controller waits for the next one's
    // update. A late unload that comes due also clears the immediate request, so a single routine
    // serves both.
    if (unloadResourcesLater) {
        ++unloadResourcesFrameCounter;
        if (unloadResourcesFrameCounter >= UNLOAD_LATER_FRAMES) {
            StartRoutine(UnloadRoutine());
            unloadResources = false;
            unloadResourcesLater = false;
        }
    }
    if (unloadResources) {
        StartRoutine(UnloadRoutine());
        unloadResources = false;
    }
}

engine::Routine Game::UnloadRoutine() {
    co_await engine::NextFrame();
    engine::Resources::UnloadUnusedAssets();
}

} // namespace Vexa::Prototype
