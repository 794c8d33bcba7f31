#include "devtools/playtest/DebugRespawner.h"

#include "ball/Gameplay.h"
#include "core/SharedData.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/Selector.h"
#include "devtools/playtest/SelectorButton.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"

#include <string>

namespace Vexa {

namespace {

Level* LevelManagerCurrentLevel(SharedData&) {
    engine::Scene* scene = engine::Scene::Current();
    LevelManager* manager = scene != nullptr ? scene->FindObjectOfType<LevelManager>() : nullptr;
    return manager != nullptr ? manager->currentLevel() : nullptr;
}

/// The pose just before a finish object: a local point of its transform, looking along its forward.
OrientedPoint BeforeObject(const engine::GameObject& object, engine::Vector3 localPoint) {
    const engine::Transform* t = object.GetTransform();
    return OrientedPoint(t->TransformPoint(localPoint), engine::Quaternion::LookRotation(t->Forward()));
}

} // namespace

DebugRespawner* DebugRespawner::LoadOrCreate() {
    if (engine::Scene* scene = engine::Scene::Current()) {
        if (auto* existing = scene->FindObjectOfType<DebugRespawner>(true)) {
            return existing;
        }
    }
    PlaytestPrefabs::Register();
    return PlaytestPrefabs::LoadedComponent<DebugRespawner>(ResourceHandler::LoadDebugRespawner(), "respawner");
}

void DebugRespawner::BuildPanel(engine::GameObject& root) {
    using engine::Anchor;
    engine::UiBuilder::MakeCanvas(root, {1080, 1920}, 0.5f, 90);
    engine::GameObject* row =
        engine::UiBuilder::CreateRect(&root, "SpawnSelector", Anchor::BottomLeft, {20, 200}, {1040, 220});
    auto* grid = row->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({96, 64});
    grid->SetSpacing({8, 8});
    auto* respawner = root.AddComponent<DebugRespawner>();
    respawner->spawnSelector = row->AddComponent<Selector>();
}

void DebugRespawner::Update() {
    if (!gameplay) {
        if (engine::GameObject* game = engine::GameObject::Find("Game")) {
            gameplay = game->GetComponent<Gameplay>();
        }
    }
    if (level) {
        const Level* current = nullptr;
        if (shared != nullptr) {
            current = (currentLevelOf ? currentLevelOf : LevelManagerCurrentLevel)(*shared);
        }
        if (shared == nullptr || current == level.Get()) {
            return;
        }
    }
    if (haveSpawnPointsButtons) {
        RemoveButtons();
    }
    level = FindLevel();
    if (Level* found = level.Get()) {
        cheatingUsed = false;
        AddSpawnPointsButtons(found->GetNumberOfSpawnPoints_Debug());
    }
}

Level* DebugRespawner::FindLevel() {
    if (shared != nullptr) {
        return (currentLevelOf ? currentLevelOf : LevelManagerCurrentLevel)(*shared);
    }
    engine::GameObject* object = engine::GameObject::Find("LEVEL");
    Level* found = object != nullptr ? object->GetComponent<Level>() : nullptr;
    if (found == nullptr) {
        engine::Log::Info("DebugRespawner: Level not found");
    }
    return found;
}

void DebugRespawner::RemoveButtons() {
    if (Selector* row = spawnSelector.Get()) {
        row->DestroyButtons();
    }
    haveSpawnPointsButtons = false;
}

void DebugRespawner::AddSpawnPointsButtons(int count) {
    RemoveButtons();
    Selector* row = spawnSelector.Get();
    if (row == nullptr) {
        return;
    }
    for (int id = 0; id <= count + 1; ++id) {
        const int buttonID = id <= count ? id : FINISH_ID;
        SelectorButton* button = SelectorButton::Create("SelectorButton_" + std::to_string(id <= count ? id : count));
        button->offsetDisplayValue = 0;
        button->SetId(buttonID);
        row->AddButton(button);
        button->OnButtonSelected.Add(this, &DebugRespawner::Respawn);
    }
    haveSpawnPointsButtons = true;
}

std::optional<OrientedPoint> DebugRespawner::TargetPose(int id) {
    Level* current = level.Get();
    const auto inLevelFrame = [current](const OrientedPoint& levelSpace) {
        const engine::Transform* t = current->GetTransform();
        return OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation()).TransformOrientedPoint(levelSpace);
    };
    if (id == FINISH_ID) {
        if (current != nullptr) {
            for (Checkpoint* checkpoint : current->checkpoints) {
                if (checkpoint != nullptr) {
                    current->SetCheckpointActivated(checkpoint->triggerCollider, true);
                }
            }
            for (CheckpointV2* checkpoint : current->checkpointsV2) {
                if (checkpoint != nullptr) {
                    current->SetCheckpointV2Activated(checkpoint->triggerCollider, true);
                }
            }
        }
        // The finish objects give world poses, used as they are; only the level's own finish point is in level
        // space.
        if (const engine::GameObject* platform = engine::GameObject::Find("FinishPlatform")) {
            return BeforeObject(*platform, {0.0f, -3.0f, 0.5f});
        }
        if (const engine::GameObject* dummy = engine::GameObject::Find("Dummy Finish")) {
            return BeforeObject(*dummy, {0.0f, 0.5f, -7.0f});
        }
        if (current != nullptr && !current->pointFinish.isNone()) {
            const OrientedPoint& finish = current->pointFinish;
            return inLevelFrame(OrientedPoint(finish.TransformPoint({0.0f, 0.5f, -2.0f}), finish.rotation));
        }
        return std::nullopt;
    }
    if (current == nullptr) {
        return std::nullopt;
    }
    if (id == 0) {
        return inLevelFrame(current->GetStartSpawnPoint(engine::Space::Self));
    }
    if (id < 1 || id > current->GetNumberOfSpawnPoints_Debug()) {
        return std::nullopt;
    }
    return inLevelFrame(current->GetSpawnpointByIndex_Debug(id - 1));
}

void DebugRespawner::Respawn(int id) {
    cheatingUsed = true;
    Gameplay* g = gameplay.Get();
    if (g == nullptr) {
        return;
    }
    const std::optional<OrientedPoint> pose = TargetPose(id);
    if (!pose) {
        engine::Log::Info("[DebugRespawner] No pose for button ", id, ": the ball stays where it is");
        return;
    }
    g->spawnPoint = *pose;
    g->Respawn(5.0f);
}

} // namespace Vexa
