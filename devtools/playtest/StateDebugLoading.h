#pragma once
// The play-test's loading: ten steps built on enter, at most one started per frame; a step that completes at
// once lets the next one start in the following frame, and the change to the game state comes in the frame after
// the last step completed. The gameplay step waits for the ball rig's loaded event.
//
//   1 generics (preferences)      2 ball views (pool)          3 gameplay (rig and ball view; waits)
//   4 sounds                      5 UI (the play-test panel)   6 managers (mediators)
//   7 respawner                   8 run recorder, ghost player 9 backend client      10 levels common (nothing)

#include "core/BaseState.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace Vexa {

class DebugController;
class VisualSphereView;

class StateDebugLoading : public BaseState {
public:
    /// One step; plain functions, as calls through tables of member pointers miscompile under UBSan with GCC 12.
    using Loader = void (*)(StateDebugLoading&);
    static constexpr int STEP_COUNT = 10;

    StateDebugLoading(StateMachine& stateMachine, SharedData& shared, DebugController& controller,
                      VexaSphereModels debugModel, VisualSphereView* customSphereView);

    std::vector<Loader> loaders;
    bool currentLoaded = true;
    int currentIndex = 0;
    VexaSphereModels debugModel;
    engine::Ref<VisualSphereView> customSphereView;

    void Enter() override;
    void Exit() override {}
    void Update() override;

    void LoadGenerics();
    void LoadBallViews();
    void LoadGameplay();
    void LoadSounds();
    void LoadUI();
    void LoadManagers();
    void LoadRespawner();
    void LoadGameRecording();
    void LoadBackend();
    void LoadLevelsCommon();

private:
    /// The running step has completed; a wait on a resource's event ends.
    void OnResourceLoaded();
    DebugController& controller;
    /// Unsubscribes from the resource waited on, if any.
    std::function<void()> stopWaiting;
};

} // namespace Vexa
