/*
 * Runs a baked level as a game session beside the editor. Start switches the authoring host off,
 * instantiates the template, makes the ball's rig and sets the level up, then adds a director
 * object whose Update waits until both are ready before it places the ball. The ball therefore
 * starts after Start has returned, and BallStarted tells when. The destructor takes the session
 * apart, director first.
 */
#include "devtools/editor/EditorPlayTest.h"

#include "geometry/LevelItem.h"
#include "geometry/RuntimeParts.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereView.h"
#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "level/Environment.h"
#include "level/Level.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

namespace {

/// Puts the ball on its pose once the level and the rig have started, and respawns it when it falls.
class PlayTestDirector : public engine::Behaviour {
public:
    engine::Ref<Level> level;
    engine::Ref<Gameplay> gameplay;
    // Filled in Update and kept here so that the session's destructor can find the ball's view and
    // destroy it.
    engine::Ref<VisualSphereView> view;
    int spawnpoint = -1;
    bool begun = false;

    void Update() override {
        Level* l = level.Get();
        Gameplay* g = gameplay.Get();
        // Tried again on each update until the level is initialized and the rig has started. Once
        // begun is set the rest never runs again, so the handlers are added a single time.
        if (begun || !l || !g || !l->initialized || !g->started) {
            return;
        }
        begun = true;
        g->OnSphereDeath.Add(this, &PlayTestDirector::OnDeath);
        g->OnSpawnpointReached.Add(this, &PlayTestDirector::OnSpawnpoint);
        g->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetHandling(GameConfig::HANDLING_MAX);
        VisualSphereView* v = SphereManager::CreateVisualSphere(VexaSphereModels::Melon, false, "");
        if (v) {
            v->SetActive(true);
            view = engine::Ref<VisualSphereView>(v);
            g->SetVisualSphereGameController(SphereManager::PrepareForGame(v));
        }
        g->EnableCamera(true, nullptr);
        g->ActivateCamera(true);
        const int count = static_cast<int>(l->spawnpoints.size());
        // With 3 spawnpoints the numbers 1 to 3 pick one, while -1, 0 and 4 give the level's
        // start.
        g->spawnPoint = spawnpoint >= 1 && spawnpoint <= count
                            ? l->GetSpawnpointByNumber(spawnpoint, engine::Space::World)
                            : l->GetStartSpawnPoint(engine::Space::World);
        g->Activate();
        g->SetInteractable(true);
        g->Respawn(5.0f);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }

    // The handlers must leave a rig that outlives the director, if only briefly, or its events
    // would call into a destroyed object.
    void OnDestroy() override {
        if (Gameplay* g = gameplay.Get()) {
            g->OnSphereDeath.Remove(this, &PlayTestDirector::OnDeath);
            g->OnSpawnpointReached.Remove(this, &PlayTestDirector::OnSpawnpoint);
        }
    }

private:
    void OnDeath() {
        if (Gameplay* g = gameplay.Get()) {
            g->Respawn(5.0f);
        }
    }
    void OnSpawnpoint(engine::Collider* collider) {
        Level* l = level.Get();
        // A collider the level does not know as a spawnpoint is ignored.
        if (l && l->HaveSpawnpoint(collider)) {
            l->SetSpawnpointActivated(collider, true);
            gameplay->SetSpawnPoint(l->GetSpawnpoint(collider));
        }
    }
};

} // namespace

bool EditorPlayTest::Start(const std::string& templateText, const std::string& name, int spawnpoint) {
    // Both switches are set before the template is instantiated, so its parts come up in run-time
    // mode. LevelEditor::StopPlayTest sets them back.
    AuthoringHost::editing = false;
    RuntimeParts::SetPartsPlaying(true);
    std::shared_ptr<engine::Template> baked = engine::Template::FromJson(templateText, name);
    engine::GameObject* root = baked ? engine::Instantiate(baked) : nullptr;
    Level* loaded = root ? root->GetComponent<Level>() : nullptr;
    // Reached when the text does not parse, does not instantiate or has no Level on its root. Only
    // the last case leaves an object to destroy, and the session's references are still empty.
    if (!loaded) {
        engine::Log::Error("[EditorPlayTest] The baked level ", name, " does not load");
        if (root) {
            engine::Object::DestroyImmediate(root);
        }
        return false;
    }
    level = engine::Ref<Level>(loaded);
    Gameplay* rig = Gameplay::CreateFromTemplate();
    // A missing rig does not fail the start: the level runs, and the director goes on waiting
    // because its gameplay reference stays empty.
    if (rig) {
        rig->standAlone = false;
        gameplay = engine::Ref<Gameplay>(rig); // linked to the level as the game's rig is, by the launch's wiring
    }
    // As the game's level manager and menu set a level up: its coins (group 0) and its key, and the world's
    // light, ambient, fog and sky (the level's own world, else the first world a player owns), so the run looks
    // as it will in the game.
    loaded->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    loaded->PrepareActiveCollectableKey(0, 0);
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        setter->SetUpEnvironment(loaded->environmentID > 0 ? loaded->environmentID
                                                           : EconomySettings::environments.front());
    }
    loaded->Init(engine::Vector3::Zero(), engine::Quaternion::Identity(), false);
    loaded->SetEnablePhysics(true);
    loaded->StartLevel();
    engine::GameObject* directorObject = engine::GameObject::Create("Play Test Director");
    auto* d = directorObject->AddComponent<PlayTestDirector>();
    d->level = level;
    d->gameplay = gameplay;
    d->spawnpoint = spawnpoint;
    director = engine::Ref<engine::GameObject>(directorObject);
    return true;
}

bool EditorPlayTest::BallStarted() const {
    auto* d = director ? director->GetComponent<PlayTestDirector>() : nullptr;
    return d && d->begun;
}

EditorPlayTest::~EditorPlayTest() {
    // Taken out before the director is destroyed, since the session itself keeps no reference to
    // the ball's view.
    engine::Ref<VisualSphereView> view;
    if (engine::GameObject* d = director.Get()) {
        if (auto* component = d->GetComponent<PlayTestDirector>()) {
            view = component->view;
        }
        // Goes before the rig so that its OnDestroy can still reach the rig and remove the
        // handlers.
        engine::Object::DestroyImmediate(d);
    }
    if (Gameplay* g = gameplay.Get()) {
        g->Deactivate();
        engine::Object::DestroyImmediate(g->GetGameObject());
    }
    if (VisualSphereView* v = view.Get()) {
        engine::Object::DestroyImmediate(v->GetGameObject());
    }
    if (Level* l = level.Get()) {
        engine::Object::DestroyImmediate(l->GetGameObject());
    }
}

} // namespace Vexa
