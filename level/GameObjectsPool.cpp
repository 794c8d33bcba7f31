/*
 * Keeps copies of one object for reuse and makes a new one when no spare is left. Two vectors run
 * in step: pool holds the copies and used tells which are handed out. Get, Release and ReleaseAll
 * first drop entries whose object is gone, then work by index.
 */
#include "level/SpawnerPool.h"

#include "level/LevelFieldKit.h"

namespace Vexa {

GameObjectsPool* GameObjectsPool::Create(std::string name, std::function<engine::GameObject*()> makeCopy,
                                         int initialObjectCount) {
    engine::GameObject* object = engine::GameObject::Create("GameObjectsPool_" + name);
    auto* pool = object->AddComponent<GameObjectsPool>();
    pool->original = std::move(makeCopy);
    pool->originalName = std::move(name);
    // An empty makeCopy ends the loop at once and a null copy is skipped, so the pool may start
    // smaller than asked.
    for (int i = 0; i < initialObjectCount && pool->original; ++i) {
        if (engine::GameObject* copy = pool->original()) {
            copy->GetTransform()->SetParent(object->GetTransform());
            copy->SetActive(false);
            pool->pool.emplace_back(copy);
            pool->used.push_back(false);
        }
    }
    return pool;
}

void GameObjectsPool::CheckPool() {
    // Walks backwards because erase shifts later entries down. Both vectors lose the same index,
    // which keeps them in step.
    for (size_t i = pool.size(); i-- > 0;) {
        if (!pool[i]) {
            pool.erase(pool.begin() + static_cast<long>(i));
            used.erase(used.begin() + static_cast<long>(i));
        }
    }
}

engine::GameObject* GameObjectsPool::Get() {
    CheckPool();
    int free = -1;
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) {
            // There is no break, so the last free index wins.
            free = static_cast<int>(i);
        }
    }
    if (free >= 0) {
        used[static_cast<size_t>(free)] = true;
        engine::GameObject* object = pool[static_cast<size_t>(free)].Get();
        // The active flag is not touched here; Release left the object inactive, so the caller
        // switches it on.
        object->GetTransform()->SetParent(GetTransform()->GetRoot());
        return object;
    }
    engine::GameObject* copy = original ? original() : nullptr;
    if (copy) {
        // The new copy joins as used, so a later Release finds it.
        pool.emplace_back(copy);
        used.push_back(true);
    }
    return copy;
}

void GameObjectsPool::Release(engine::GameObject* go) {
    CheckPool();
    if (!go) {
        return;
    }
    bool matched = false;
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].Get() == go) {
            matched = true;
            used[i] = false;
            go->GetTransform()->SetParent(GetTransform());
            go->SetActive(false);
        }
    }
    // An object this pool does not hold is destroyed, not kept.
    if (!matched) {
        engine::Log::Warning("[GameObjectsPool] GameObject not found in pool: ", go->GetName(), " (GameObject)");
        engine::Object::Destroy(go);
    }
}

void GameObjectsPool::ReleaseAll() {
    CheckPool();
    for (size_t i = 0; i < pool.size(); ++i) {
        used[i] = false;
        pool[i]->GetTransform()->SetParent(GetTransform());
        pool[i]->SetActive(false);
    }
}

// --- Stored fields ---

engine::FieldList<GameObjectsPool> GameObjectsPool::Fields() {
    return engine::FieldList<GameObjectsPool>("GameObjectsPool").Add("originalName", &GameObjectsPool::originalName);
}

} // namespace Vexa
