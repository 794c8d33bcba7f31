#pragma once
// What the play-test and the races composer share in bringing up and playing a level outside the career: the
// gameplay rig with a ball view of the developer's model, the recorder and ghost player, the level standing in the
// scene, handler bindings that take themselves off again, and the run's effects (checkpoints, keys, collectables,
// collisions, explosions, environment portals) as the career run plays them.

#include "ball/Gameplay.h"
#include "ball/PhysicalGhost.h"
#include "core/VexaSphere.h"
#include "level/Portals.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vexa {

class Level;
class SharedData;
class SoundController;
class VexaTarget;
class VisualSphereView;

namespace DebugRun {

/// Handlers bound to events, each with how to take it off again (guarded against an owner destroyed first).
class Bindings {
public:
    template <typename Owner, typename Event, typename Action> void Bind(Owner* owner, Event& event, Action action) {
        if (owner == nullptr) {
            return;
        }
        auto token = event.Add(std::move(action));
        engine::Ref<Owner> ref(owner);
        Event* e = &event;
        undo.push_back([ref, e, token] {
            if (ref) {
                e->Remove(token);
            }
        });
    }
    /// For an event that lives as long as the program (a static one).
    template <typename Event, typename Action> void BindStatic(Event& event, Action action) {
        auto token = event.Add(std::move(action));
        Event* e = &event;
        undo.push_back([e, token] { e->Remove(token); });
    }
    void OnUnbind(std::function<void()> step) { undo.push_back(std::move(step)); }
    /// Takes every handler off, last bound first.
    void UnbindAll();

private:
    std::vector<std::function<void()>> undo;
};

/// Binds the run handlers a developer state has under the game's names (ball start, death, checkpoints,
/// spawnpoints, keys, collectables, finish, collisions, explosions; ghosts' collectables; environment portals).
template <typename State> void BindRunHandlers(Bindings& bindings, Gameplay* g, State& state) {
    using engine::Collider;
    if (g != nullptr) {
        bindings.Bind(g, g->OnSphereStart, [&state] { state.Gameplay_OnSphereStart(); });
        bindings.Bind(g, g->OnSphereDeath, [&state] { state.Gameplay_OnSphereDeath(); });
        bindings.Bind(g, g->OnCheckpointV2Reached, [&state](Collider* c) { state.Gameplay_OnCheckpointV2Reached(c); });
        bindings.Bind(g, g->OnCheckpointReached, [&state](Collider* c) { state.Gameplay_OnCheckpointReached(c); });
        bindings.Bind(g, g->OnSpawnpointReached, [&state](Collider* c) { state.Gameplay_OnSpawnpointReached(c); });
        bindings.Bind(g, g->OnKeyReached, [&state](Collider* c) { state.Gameplay_OnKeyReached(c); });
        bindings.Bind(g, g->OnCollectableReached, [&state](Collider* c) { state.Gameplay_OnCollectableReached(c); });
        bindings.Bind(g, g->OnFinishReached, [&state] { state.Gameplay_OnFinishReached(); });
        bindings.Bind(g, g->OnSphereCollision, [&state](const engine::Collision& c, engine::Rigidbody* r) {
            state.Gameplay_OnSphereCollision(c, r);
        });
        bindings.Bind(g, g->OnPushObjectExplosion,
                      [&state](engine::Vector3 p, float r) { state.Gameplay_OnPushObjectExplosion(p, r); });
    }
    bindings.BindStatic(PhysicalGhost::OnCollectableTriggerEnter,
                        [&state](VexaTarget* t, Collider* c) { state.Ghost_OnCollectableReached(t, c); });
    bindings.BindStatic(EnvironmentPortal::OnEnvironmentChanged,
                        [&state](EnvironmentPortal* p) { state.EnvironmentPortal_OnEnvironmentChanged(p); });
    bindings.BindStatic(EnvironmentPortal::OnEnvironmentChangedBack, [](EnvironmentPortal*) {});
}

/// The collision effect ranges of a state (threshold, camera shake, particle scale).
struct CollisionEffects {
    float threshold;
    float durationMin, durationMax;
    float magnitudeMin, magnitudeMax;
    float scaleMin, scaleMax;
};

/// The gameplay rig, found or made, non-stand-alone, with a new view of model (or customView) bound to it; loaded
/// is called once the rig reports loaded, and stopWaiting is set to take that handler off. Null when there is
/// no rig (logged by the rig).
Gameplay* LoadGameplay(VexaSphereModels model, VisualSphereView* customView, std::function<void()> loaded,
                       std::function<void()>& stopWaiting);
/// The recorder and the ghost player, pointed at the gameplay's ball, into the shared data.
void LoadGameRecording(SharedData& shared, Gameplay* gameplay);

/// The level that stands in the scene: an authored one (baked now), else the first level object found.
Level* FindSceneLevel();
/// A level without a finish trigger (anywhere below it) gets one at its finish point, so that the ball's finish
/// is reported.
void EnsureFinishTrigger(Level& level);

void CheckpointReached(Level* level, SoundController* sound, engine::Collider* collider);
/// Also makes a spawning checkpoint's pose the gameplay's spawn point.
void CheckpointV2Reached(Level* level, Gameplay* gameplay, SoundController* sound, engine::Collider* collider);
void KeyReached(Level* level, SoundController* sound, engine::Collider* collider);
void CollectableReached(Level* level, Gameplay* gameplay, SoundController* sound, engine::Collider* collider);
void GhostCollectableReached(Level* level, VexaTarget* ghost, engine::Collider* collider);
/// Impact sound, camera shake and particles for an impact above the threshold.
void SphereCollision(Gameplay* gameplay, SoundController* sound, const CollisionEffects& effects,
                     const engine::Collision& collision, engine::Rigidbody* rigidBody);
void PushObjectExplosion(engine::Vector3 position, float radius);
/// Finds the scene's environment portals into portals and switches them on for a run's start: a single one, or
/// those numbered 0.
void StartEnvironmentPortals(std::vector<engine::Ref<EnvironmentPortal>>& portals);
/// Portal sound; of two or more portals only the one after the passed one stays on.
void EnvironmentPortalPassed(const std::vector<engine::Ref<EnvironmentPortal>>& portals, EnvironmentPortal* passed,
                             SoundController* sound);

} // namespace DebugRun

} // namespace Vexa
