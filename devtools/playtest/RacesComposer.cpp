#include "devtools/playtest/RacesComposer.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/SharedData.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/PlaytestScene.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/LevelLinks.h"
#include "level/CompositeLevel.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "races/racing/RacesRules.h"
#include "races/records/CompositeGameRecord.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"

#include <string_view>

namespace Vexa {

namespace {

constexpr const char* SCENE = "races-composer";
constexpr int START_WORLD = 1;
/// Model of the joined ghost.
constexpr VexaSphereModels PLAYBACK_MODEL = VexaSphereModels::Cat;

std::string RecordKey(int levelID, int levelVersion, const std::string& prefix, const std::string& name) {
    return ResourceHandler::GetLevelResourceName(levelID, levelVersion, prefix) + "/" + name;
}

} // namespace

StateDebugGame* DebugRacesComposer::Game() const {
    DebugController* c = controller.Get();
    return c != nullptr && c->stateMachine ? dynamic_cast<StateDebugGame*>(c->stateMachine->CurrentState()) : nullptr;
}

bool DebugRacesComposer::KeepRun(int number) {
    StateDebugGame* game = Game();
    Level* level = game != nullptr ? game->CurrentLevel() : nullptr;
    if (number < 1 || level == nullptr || !game->runGameRecord || game->runInProgress) {
        return false;
    }
    KeepRecord(level->id, level->version, level->prefix, number, *game->runGameRecord);
    return true;
}

void DebugRacesComposer::KeepRecord(int levelID, int levelVersion, const std::string& prefix, int number,
                                    const GameRecord& record) {
    // A copy through the stored form: the play-test reuses its record for the next run.
    keptRecords[RecordKey(levelID, levelVersion, prefix, std::to_string(number))] =
        std::make_shared<GameRecord>(record.Encode());
    engine::Log::Info("[RacesComposer] Kept record ", number, " of ",
                      ResourceHandler::GetLevelResourceName(levelID, levelVersion, prefix));
}

std::shared_ptr<GameRecord> DebugRacesComposer::FindRecord(int levelID, int levelVersion, const std::string& prefix,
                                                           const std::string& name) const {
    const auto kept = keptRecords.find(RecordKey(levelID, levelVersion, prefix, name));
    if (kept != keptRecords.end()) {
        return kept->second;
    }
    return GameRecordsHandler::LoadGameRecordFromResources(levelID, levelVersion, prefix, name);
}

void DebugRacesComposer::StartPlayback(const std::vector<int>& levels, const std::vector<int>& recordings) {
    StateDebugGame* game = Game();
    DebugController* c = controller.Get();
    if (game == nullptr || c == nullptr) {
        engine::Log::Error("[RacesComposer] The play-test has not started; no playback");
        return;
    }
    if (GameRecorder* recorder = c->shared->gameRecorder.Get()) {
        recorder->ResetRecording();
    }
    game->GameReset();
    if (Gameplay* g = c->gameplay.Get()) {
        g->Deactivate();
    }
    DestroyPlayback();
    playbackLevels = levels;
    playbackRecordings = recordings;
    if (Level* placed = game->CurrentLevel()) {
        placed->GetGameObject()->SetActive(false);
    }

    CompositeLevel* course = CompositeLevel::Create(COURSE_NAME);
    playbackLevel = course;
    const auto add = [&](int id, int version, const char* prefix) {
        if (Level* part = ResourceHandler::LoadLevel(id, version, prefix)) {
            part->id = id;
            part->version = version;
            part->prefix = prefix;
            course->AddLevel(part);
        }
    };
    add(RacesRules::START_ID, RacesRules::START_VERSION, RacesRules::START_PREFIX);
    for (int id : levels) {
        add(id, segmentVersion, RacesRules::SEGMENT_PREFIX);
    }
    engine::Ref<CompositeLevel> ref(course);
    engine::Ref<DebugRacesComposer> self(this);
    auto token = std::make_shared<engine::EventToken>();
    *token = course->OnLoaded.Add([ref, self, token] {
        if (ref) {
            ref->OnLoaded.Remove(*token);
        }
        if (self && ref && self->playbackLevel.Get() == ref.Get()) {
            self->Playback_OnLoaded();
        }
    });
    course->Init(engine::Vector3::Zero(), engine::Quaternion::Identity(), true);
}

void DebugRacesComposer::Playback_OnLoaded() {
    CompositeLevel* course = playbackLevel.Get();
    DebugController* c = controller.Get();
    GameRecordPlayer* ghosts = c != nullptr ? c->shared->gameRecordPlayer.Get() : nullptr;
    if (course == nullptr || ghosts == nullptr) {
        return;
    }
    const std::vector<Level*> parts = course->levels;
    auto joined = std::make_shared<CompositeGameRecord>();
    // The start segment's record comes in several versions; the placed start segment's own runs are version 1.
    startRecordVersion = engine::Random::Range(1, START_RECORD_VERSIONS + 1);
    std::shared_ptr<GameRecord> start =
        FindRecord(RacesRules::START_ID, startRecordVersion, RacesRules::START_PREFIX, "1");
    if (!start) {
        start = FindRecord(RacesRules::START_ID, RacesRules::START_VERSION, RacesRules::START_PREFIX, "1");
    }
    std::string missing = start ? "" : RacesRules::START_PREFIX;
    if (start && !parts.empty()) {
        joined->AddGameRecord(start, parts.front());
    }
    for (size_t i = 0; i < playbackRecordings.size() && i < playbackLevels.size() && i + 1 < parts.size(); ++i) {
        const int id = playbackLevels[i];
        auto record = FindRecord(id, segmentVersion, RacesRules::SEGMENT_PREFIX, std::to_string(playbackRecordings[i]));
        if (!record) {
            missing += (missing.empty() ? "" : ", ") +
                       RacesRules::SegmentName(id, segmentVersion, RacesRules::SEGMENT_PREFIX) + " record " +
                       std::to_string(playbackRecordings[i]);
            continue;
        }
        joined->AddGameRecord(record, parts[i + 1]);
    }
    ghosts->UnloadGameRecords();
    playbackGhost = nullptr;
    if (!missing.empty()) {
        engine::Log::Error("[RacesComposer] No playback: missing records of ", missing);
        return;
    }
    joined->Prepare();
    OrientedPoint finish = course->GetFinishPoint();
    finish.position = finish.TransformPoint(engine::Vector3(0.0f, 1.0f, 4.0f));
    ghosts->SetFinishPoint(finish);
    VexaTarget* ghost =
        ghosts->LoadGameRecord(joined, true, PLAYBACK_MODEL, true, std::string(StateDebugGame::REPLAY_NAME), false);
    if (ghost == nullptr) {
        engine::Log::Error("[RacesComposer] The joined record could not be played");
        return;
    }
    playbackGhost = ghost;
    ghosts->StartPlaying();
    if (Gameplay* g = c->gameplay.Get()) {
        g->EnableCamera(true, ghost);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
}

void DebugRacesComposer::DestroyPlayback() {
    if (CompositeLevel* course = playbackLevel.Get()) {
        course->Destroy();
    }
    playbackLevel = nullptr;
}

void DebugRacesComposer::Restart() {
    DestroyPlayback();
    DebugController* c = controller.Get();
    if (c != nullptr) {
        if (GameRecordPlayer* ghosts = c->shared->gameRecordPlayer.Get()) {
            ghosts->UnloadGameRecords();
        }
        if (GameRecorder* recorder = c->shared->gameRecorder.Get()) {
            recorder->ResetRecording();
        }
    }
    playbackGhost = nullptr;
    StateDebugGame* game = Game();
    if (game == nullptr) {
        return;
    }
    if (Level* placed = game->CurrentLevel()) {
        placed->GetGameObject()->SetActive(true);
    }
    game->GameReset();
    game->GameStart();
}

void DebugRacesComposer::OnDestroy() {
    playbackLevel = nullptr;
}

std::pair<int, std::string> RacesComposerSceneSegment(const std::string& name) {
    if (name == SCENE) {
        return {RacesRules::START_ID, RacesRules::START_PREFIX};
    }
    const int id = SceneNameNumber(name, std::string(SCENE) + "-");
    if (id <= 0) {
        return {0, ""};
    }
    return {id, RacesRules::SEGMENT_PREFIX};
}

bool IsRacesComposerScene(const std::string& name) {
    return RacesComposerSceneSegment(name).first > 0;
}

bool BuildRacesComposerScene(engine::Scene& scene, const std::string& name) {
    const auto [id, prefix] = RacesComposerSceneSegment(name);
    if (id <= 0) {
        return false;
    }
    engine::Scene::SetCurrent(&scene);
    ResourceHandler::ResetPools();
    InstallLevelLinks();
    EnvironmentSetter::instance()->SetUpEnvironment(START_WORLD);
    constexpr int SEGMENT_VERSION = 2;
    const int version = prefix == RacesRules::START_PREFIX ? RacesRules::START_VERSION : SEGMENT_VERSION;
    Level* level = ResourceHandler::LoadLevel(id, version, prefix);
    if (level == nullptr) {
        return false; // the loader named the missing template
    }
    level->id = id;
    level->version = version;
    level->prefix = prefix;

    DebugController* controller = PlaytestPrefabs::LoadDebugController(); // inactive: the settings first
    if (controller == nullptr) {
        return false; // the loader named the missing template
    }
    controller->debugModel = VexaSphereModels::OldBall;
    controller->environment = START_WORLD;
    controller->showRecording = true;
    controller->GetGameObject()->SetActive(true);
    auto* composer = scene.CreateGameObject(DebugRacesComposer::OBJECT_NAME)->AddComponent<DebugRacesComposer>();
    composer->controller = controller;
    composer->segmentVersion = SEGMENT_VERSION;
    engine::Log::Info("[RacesComposer] Composing on ", ResourceHandler::GetLevelResourceName(id, version, prefix));
    return true;
}

} // namespace Vexa
