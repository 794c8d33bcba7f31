#pragma once
// The play-test mode's entry component: a level designer plays one level outside the career, with a chosen ball
// model and world, optional opponents (ghost followers, built-in recorded runs, machine-learned agents), a run
// timer, and recording and replay of the run. It mirrors the game's own entry on a small scale: its own state
// machine and shared context with two states, StateDebugLoading (ten steps, one per frame, that bring up what
// the play-test needs) and StateDebugGame (the play). Only the play-test developer scene carries it; the
// shipped start-up never creates one.

#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class DebugRespawner;
class Gameplay;
class SoundController;
class VisualSphereView;

/// The play-test controller and its settings.
class DebugController : public engine::Behaviour {
public:
    /// Its machine's two states are registered under these ids (the machine is its own, not the game's).
    static constexpr StateId LOADING = StateId::Loading;
    static constexpr StateId GAME = StateId::Game;

    std::unique_ptr<StateMachine> stateMachine;
    /// The current state's class name, refreshed after every step of the machine (for inspection).
    std::string currentState;
    VexaSphereModels debugModel = VexaSphereModels::Tolvin;
    bool debugIsPVP = false;
    bool debugIsGhost = false;
    VexaSphereModels debugModelOpponent = VexaSphereModels::Tolvin;
    engine::Ref<VisualSphereView> customSphereView;
    int environment = 1;
    bool hideUIOnPlay = false;
    bool showRecording = false;
    bool loadAllAvailableOpponents = false;
    bool physicalOpponents = false;
    bool randomOpponentsName = false;
    std::vector<std::string> opponentsToLoad;
    int mlAgentsCount = 0;
    float mlAgentsHandicap = 0.0f;
    float mlAgentsAtStartSpacing = 1.5f;
    int mlAgentsAtStartColumns = 4;
    /// The panel shows its race-replay row (and the game state replays races by id instead of playing).
    bool showPlayRecordPanel = false;
    std::unique_ptr<SharedData> shared;

    // What the loading brought up, for the game state (the shared context holds the game's interfaces only).
    engine::Ref<Gameplay> gameplay;
    engine::Ref<SoundController> soundController;
    engine::Ref<DebugRespawner> respawner;

    /// The scene's controller, or null.
    static DebugController* Find();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Vexa
