#pragma once
// The first state: brings the program up in twelve fixed steps, at most one started per frame, each waiting
// for its completion report before the next starts. A static progress event reports (step + 1) / 12 before
// each step and 2 when loading has finished. A step whose service never reports gives up after
// STEP_TIMEOUT_SECONDS of real time with a warning and loading goes on; a completion that arrives late, after
// its step gave up or finished, is ignored, so it never counts for a later step.

#include "core/BaseState.h"
#include "core/Services.h"
#include "engine/core/Event.h"

#include <array>
#include <functional>
#include <string>

namespace Vexa {

/// Loading state.
class StateLoading : public BaseState {
public:
    /// Number of loading steps.
    static constexpr int STEP_COUNT = 12;
    /// Real seconds a step may wait for its report before loading goes on without it.
    static inline float STEP_TIMEOUT_SECONDS = 20.0f;
    /// Raised with (index + 1) / 12 before each step and with 2 after the end of loading.
    static engine::Event<float> OnLoadProgressUpdate;

    using Loader = void (StateLoading::*)();

    StateLoading(StateMachine& stateMachine, SharedData& shared) : BaseState(stateMachine, shared) {}
    ~StateLoading() override;

    void Enter() override;
    void Update() override;
    void Exit() override;

    /// The completion report of the step started last.
    void OnResourceLoaded();
    /// Name of step index 0..11 as logged.
    static const char* StepName(int index);

    int currentIndex = 0;
    bool currentLoaded = true;
    ILoadable* currentResource = nullptr;
    bool loadingFinished = false;

private:
    // A completion report bound to the step that was current when it was made.
    std::function<void()> CompletionForCurrentStep();
    void WaitFor(ILoadable& resource);
    void ReleaseResource();
    void FinishLoading();
    /// Developer mode only: the object "DEBUG View User Inventory" first among the roots, with the developer
    /// inventory viewer bound to the economy.
    void DEBUG_LoadDEVStuff();

    void LoadGenerics();
    void LoadSocial();
    void LoadEconomy();
    void LoadOfflineEarnings();
    void LoadWithConsent();
    void LoadAfterConsent();
    void LoadUI();
    void LoadGameplay();
    void LoadGameRecording();
    void LoadSounds();
    void LoadLevels();
    void LoadVisualSphere();
    void OnLevelsLoaded();

    std::array<Loader, STEP_COUNT> loaders{};
    int stepGeneration = 0;     ///< Counts started steps; a report carries the generation it was made for.
    double stepStartTime = 0.0; ///< Unscaled seconds since start.
    engine::EventToken resourceToken;
};

} // namespace Vexa
