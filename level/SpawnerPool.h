#pragma once
// Recycling of the objects spawners throw: a list of objects with a parallel list of used flags. Taking returns
// the free entry with the lowest index (a new object from the factory when none is free); releasing only clears
// the flag (the object deactivates itself). GameObjectsPool is the scene-object pool of the ticket views.
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace Vexa {

/// A generic pool of spawned objects.
template <class T> class SpawnerPool {
public:
    using CreateObject = std::function<T*()>;

    explicit SpawnerPool(CreateObject create) : create(std::move(create)) {}

    std::vector<T*> objects;
    std::vector<bool> isUsed;

    /// The lowest free entry, marked used; a new object when none is free (null when the factory gives none).
    T* GetObject() {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!isUsed[i]) {
                isUsed[i] = true;
                return objects[i];
            }
        }
        T* made = create ? create() : nullptr;
        if (made) {
            objects.push_back(made);
            isUsed.push_back(true);
        }
        return made;
    }

    /// Clears the flag of every entry that is the object; logs a foreign object and leaves it alone.
    void ReleaseObject(T* anObject) {
        bool matched = false;
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i] == anObject) {
                isUsed[i] = false;
                matched = true;
            }
        }
        if (!matched) {
            engine::Log::Warning("[SpawnerPool] Object not found in pool: ",
                                 anObject ? anObject->GetGameObject()->GetName() : std::string("null"));
        }
    }

private:
    CreateObject create;
};

/// A pool of scene objects copied from one template object.
class GameObjectsPool : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<GameObjectsPool> Fields();
    std::vector<engine::Ref<engine::GameObject>> pool;
    std::vector<bool> used;
    /// Makes a new copy of the pooled object (the pool's "template").
    std::function<engine::GameObject*()> original;
    std::string originalName;

    /// A pool object "GameObjectsPool_" + name with initialObjectCount free copies.
    static GameObjectsPool* Create(std::string name, std::function<engine::GameObject*()> makeCopy,
                                   int initialObjectCount);
    void CheckPool();
    /// The highest free entry, parented under the pool object (not activated); a new copy when none is free.
    engine::GameObject* Get();
    void Release(engine::GameObject* go);
    void ReleaseAll();
};

} // namespace Vexa
