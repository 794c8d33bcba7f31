#include "ball/GameplayRig.h"

#include "ball/CameraOperator.h"
#include "ball/GameInputProcessor.h"
#include "ball/Gameplay.h"
#include "ball/OpponentIcon.h"
#include "ball/PhysicalSphere.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaFallDistanceReset.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "core/Services.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

namespace {

/// The facade as the loading sequence sees it: the scene's Gameplay, made from the rig template when missing.
class GameplayService : public IGameplay {
public:
    GameplayService() {
        Gameplay* gameplay = Gameplay::Instance();
        if (!gameplay) {
            gameplay = Gameplay::CreateFromTemplate();
        }
        facade = gameplay;
        if (gameplay) {
            token = gameplay->OnLoaded.Add([this]() { OnLoaded.Invoke(); });
        }
    }
    ~GameplayService() override {
        if (Gameplay* gameplay = facade.Get()) {
            gameplay->OnLoaded.Remove(token);
        }
    }
    void SetStandaloneMode(bool standalone) override {
        if (Gameplay* gameplay = facade.Get()) {
            gameplay->SetStandaloneMode(standalone);
        }
    }
    void Init() override {
        if (Gameplay* gameplay = facade.Get()) {
            gameplay->Init();
        } else {
            // Without a rig the loading must not hang: report loaded so the game can carry on.
            OnLoaded.Invoke();
        }
    }

private:
    engine::Ref<Gameplay> facade;
    engine::EventToken token;
};

} // namespace

void GameplayRig::RegisterTemplate() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::ComponentRegistry::Register<Gameplay>("Vexa.Gameplay");
    engine::ComponentRegistry::Register<OpponentIcon>(); // the markers that follow a ball on a canvas
    engine::ComponentRegistry::Register<PlayerProgress>();
    engine::ComponentRegistry::Register<VexaTarget>("Vexa.VexaTarget");
    engine::ComponentRegistry::Register<PhysicalSphere>("Vexa.PhysicalSphere");
    engine::ComponentRegistry::Register<VexaFallDistanceReset>("Vexa.VexaFallDistanceReset");
    engine::ComponentRegistry::Register<CameraOperator>("Vexa.CameraOperator");
    engine::ComponentRegistry::Register<GameInputProcessor>("Vexa.GameInputProcessor");
    engine::Resources::RegisterTemplate(Gameplay::RIG_TEMPLATE, [](engine::GameObject& root) { Build(root); });
}

void GameplayRig::Build(engine::GameObject& root) {
    root.SetName("Game");
    root.AddComponent<Gameplay>();
    engine::GameObject* ball = engine::GameObject::Create("VexaSphere", root.GetTransform());
    ball->AddComponent<VexaTarget>();
    ball->AddComponent<PhysicalSphere>();
    ball->AddComponent<VexaFallDistanceReset>();
    engine::GameObject* rig = engine::GameObject::Create("CameraOperator", root.GetTransform());
    rig->AddComponent<CameraOperator>();
    engine::GameObject* input = engine::GameObject::Create("GameInput", root.GetTransform());
    input->AddComponent<GameInputProcessor>();
    // Engine components do not travel in templates: the rig's components find or make them when they wake up
    // (the ball its collider and body, the camera rig its camera, Gameplay its two UI cameras).
}

void GameplayRig::InstallServices() {
    RegisterTemplate();
    GameServices& services = GameServices::Get();
    services.createGameplay = [] { return std::make_shared<GameplayService>(); };
    services.createSphereManager = [] { return std::make_shared<SphereManager>(); };
    services.createSoundController = [] { return std::make_shared<SoundControllerService>(); };
}

} // namespace Vexa
