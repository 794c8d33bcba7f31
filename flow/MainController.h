#pragma once
// The game scene's entry component: creates the state machine and the shared context, adds one state of every id
// the composition root registered (core/StateRegistry.h), enters loading, then steps the machine once per frame. Every
// change of the stored state (the player record, settings) is committed at the end of the frame that made it, and the
// store is also flushed when the window loses focus, the game is minimised and on quit.

#include "engine/core/FrameSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/storage/PreferencesCommitter.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Vexa {

class SharedData;
class StateMachine;

/// Entry component of the game scene.
class MainController : public engine::Behaviour {
public:
    MainController();
    ~MainController() override;

    /// Makes the game scene's entry object "MainController" in the current scene.
    static MainController* CreateGameEntry();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    StateMachine* GetStateMachine() const { return stateMachine.get(); }
    SharedData* GetShared() const { return shared.get(); }
    /// Name of the current state's type ("StateMenu"); empty before start.
    std::string CurrentStateName() const;

private:
    std::unique_ptr<SharedData> shared;
    std::unique_ptr<StateMachine> stateMachine;

    // At the end of every frame: the changed player record into the store, then the store onto the disk; once more
    // after the quit hooks, for what they wrote.
    class RecordCommitter : public engine::FrameSystem {
    public:
        explicit RecordCommitter(MainController& owner) : owner(owner) {}
        void OnEndOfFrame() override;
        void OnQuit() override { OnEndOfFrame(); }

    private:
        MainController& owner;
        engine::PreferencesCommitter preferences;
    };
    RecordCommitter committer{*this};
};

} // namespace Vexa
