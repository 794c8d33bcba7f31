#pragma once
// The races composer scene's entry component and the alternative start marker. The controller runs the
// composer's own state machine and shared context (loading, then the game state, one way); the start point is
// a trigger placed inside a race segment that puts the ball on it and numbers the record made from there.

#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Vexa {

class Gameplay;
class Level;
class SoundController;

class DebugRacesController : public engine::Behaviour {
public:
    static constexpr StateId LOADING = StateId::Loading;
    static constexpr StateId GAME = StateId::Game;

    static inline engine::Ref<DebugRacesController> instance;

    /// The gameplay rig the loading brought up.
    engine::Ref<Gameplay> gameplay;
    engine::Ref<Level> level;
    std::unique_ptr<StateMachine> stateMachine;
    /// The current state's class name, refreshed every frame.
    std::string currentState;
    VexaSphereModels debugModel = VexaSphereModels::OldBall;
    /// Environment of the level's sounds.
    int environment = 1;
    /// The panel's recording panel is shown.
    bool showRecording = false;
    std::unique_ptr<SharedData> shared;
    /// Version of the race segments a playback joins (the shipped segments are versions 2 and 3).
    int segmentVersion = 2;
    engine::Ref<SoundController> soundController;

    /// Registers the template "Prefabs/DebugRacesController".
    static void RegisterTemplate();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

/// An alternative start inside a level: the ball passing it is put on it.
class DebugRacesStartPoint : public engine::Behaviour {
public:
    /// Set when one is created while the game runs.
    static inline bool IsActive = false;
    /// The game state's handler (assigned, not added).
    static inline std::function<void(DebugRacesStartPoint*)> OnDebugRacesStartPointReached;

    /// Its number as shown over it in the level's authoring view (the running game shows no label).
    std::string label;
    int index = 0;

    /// Adds a start point with its trigger (a box across the track) at a local position under parent.
    static DebugRacesStartPoint* Create(engine::GameObject* parent, int index, engine::Vector3 localPosition);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Vexa
