#include "devtools/playtest/MediatorPVPBase.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/OpponentIcon.h"
#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/SharedData.h"
#include "devtools/playtest/FantasyNameGenerator.h"
#include "devtools/playtest/PVPPrefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/Powerups.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "races/arena/AIInputProcessorPVP.h"

#include <algorithm>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

std::vector<Vector3> MediatorPVPBase::RoamingPoints() {
    std::vector<Vector3> points;
    for (int x = -10; x <= 10; x += 5) {
        for (int z = -10; z <= 10; z += 5) {
            points.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    return points;
}

OrientedPoint MediatorPVPBase::RandomGridPose(int lo, int hi, float y) {
    const int x = engine::Random::Range(lo, hi + 1);
    const int z = engine::Random::Range(lo, hi + 1);
    return OrientedPoint(Vector3(static_cast<float>(x), y, static_cast<float>(z)), Quaternion::Identity());
}

MediatorPVPBase::~MediatorPVPBase() {
    SetActiveListeners(false);
    CancelPending();
}

Gameplay* MediatorPVPBase::FindGameplay(SharedData& sharedData) {
    if (auto* g = dynamic_cast<Gameplay*>(sharedData.gameplay.get())) {
        return g;
    }
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<Gameplay>() : nullptr;
}

void MediatorPVPBase::InitCommon(SharedData& sharedData, engine::Canvas* canvas, Gameplay* gameplayFacade) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    PVPPrefabs::Register();
    shared = &sharedData;
    multiplayerCanvas = canvas;
    gameplay = gameplayFacade;
    mainVexaTarget = gameplayFacade != nullptr ? gameplayFacade->GetVexaTarget() : nullptr;
    players->clear();
    if (VexaTarget* me = mainVexaTarget.Get()) {
        me->playerName = PLAYER_NAME;
        me->playerScore = 0;
        me->isDead = false;
        players->emplace_back(me);
    }
    if (!namegen) {
        engine::GameObject* holder = engine::GameObject::Create(FantasyNameGenerator::OBJECT_NAME);
        namegen = holder->AddComponent<FantasyNameGenerator>();
        Track(holder);
    }
}

std::string MediatorPVPBase::NextName() const {
    const FantasyNameGenerator* names = namegen.Get();
    return names != nullptr ? names->GetRandomName() : std::string();
}

VexaTarget* MediatorPVPBase::Player(size_t i) const {
    return i < players->size() ? (*players)[i].Get() : nullptr;
}

void MediatorPVPBase::Track(engine::GameObject* object) {
    if (object != nullptr) {
        created.emplace_back(object);
    }
}

void MediatorPVPBase::DestroyCreatedObjects() {
    for (const engine::Ref<engine::GameObject>& ref : created) {
        if (engine::GameObject* object = ref.Get()) {
            engine::Object::Destroy(object);
        }
    }
    created.clear();
}

engine::GameObject* MediatorPVPBase::AddToCanvas(const char* path) {
    if (multiplayerCanvas == nullptr) {
        return nullptr;
    }
    PVPPrefabs::Register();
    engine::GameObject* object = PrefabLibrary::Instantiate(path);
    if (object == nullptr) {
        return nullptr;
    }
    engine::Transform* t = object->GetTransform();
    t->SetParent(multiplayerCanvas->GetGameObject()->GetTransform(), false);
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
    t->SetLocalScale(Vector3::One());
    Track(object);
    return object;
}

namespace {

engine::Camera* GameCamera(Gameplay* g) {
    CameraOperator* op = g != nullptr ? g->GetCameraOperator() : nullptr;
    return op != nullptr ? op->theCamera.Get() : nullptr;
}

} // namespace

void MediatorPVPBase::CreatePlayerProgress(VexaTarget* vexaTarget) {
    engine::GameObject* object = AddToCanvas(PVPPrefabs::PLAYER_PROGRESS);
    auto* progress = object != nullptr ? object->GetComponent<PlayerProgress>() : nullptr;
    if (progress == nullptr || vexaTarget == nullptr) {
        return;
    }
    if (auto* rect = engine::RectTransform::Of(object)) {
        rect->SetAnchoredPosition({0.0f, -50.0f});
    }
    progress->vexaTarget = vexaTarget;
    progress->vexaTargetPlayer = mainVexaTarget.Get();
    progress->theCamera = GameCamera(gameplay.Get());
    vexaTarget->playerProgress = progress;
}

PhysicalOpponent* MediatorPVPBase::CreateOpponentBall(VexaSphereModels model, const OrientedPoint& pose,
                                                      bool withSpawnPose, const std::string& name) {
    PhysicalOpponent* opponent = PhysicalOpponent::Create(ToString(model));
    Track(opponent->GetGameObject());
    VexaTarget* target = opponent->vexaTarget.Get();
    target->playerScore = 0;
    if (withSpawnPose) {
        target->spawnPoint = pose;
    }
    if (VisualSphereView* view = SphereManager::CreateVisualSphere(model, false, "")) {
        Track(view->GetGameObject());
        if (VisualSphereGameController* controller = SphereManager::PrepareForGame(view)) {
            controller->SetVexaTarget(target);
            opponent->visualSphere = controller;
        }
        target->inRaceView = view;
        view->SetActive(true);
    }
    auto* ai = opponent->GetGameObject()->AddComponent<AIInputProcessorPVP>();
    ai->vexaTargetSelf = target;
    ai->wayPoints = RoamingPoints();
    ai->vexaTargetPlayer = mainVexaTarget.Get();
    ai->currentPowerBombs = currentPowerBombs;
    if (withSpawnPose) {
        ai->players = players;
    }
    opponent->inputProcessor = ai;
    opponent->SetActive(true);
    ResetOpponent(target, pose);
    opponent->SetInteractable(true);
    if (engine::GameObject* marker = AddToCanvas(PVPPrefabs::OPPONENT_IMAGE)) {
        if (auto* icon = marker->GetComponent<OpponentIcon>()) {
            icon->vexaTarget = target;
            icon->vexaTargetPlayer = mainVexaTarget.Get();
            icon->theCamera = GameCamera(gameplay.Get());
            target->playerName = name;
            icon->SetDetails(model, name);
        }
    }
    target->playerName = name;
    if (withSpawnPose) {
        CreatePlayerProgress(target);
    }
    players->emplace_back(target);
    return opponent;
}

void MediatorPVPBase::ResetOpponent(VexaTarget* opponent, const OrientedPoint& pose) {
    PhysicalOpponent* body = opponent != nullptr ? opponent->physicalOpponent.Get() : nullptr;
    if (body == nullptr) {
        return;
    }
    body->Reset();
    body->SetToPositionAndOrientation(pose);
}

OrientedPoint MediatorPVPBase::OpponentReturnPose(VexaTarget* opponent) const {
    return opponent->spawnPoint;
}

void MediatorPVPBase::ShowView(VexaTarget* vexaTarget, bool shown) {
    if (vexaTarget == nullptr) {
        return;
    }
    VisualSphereBaseController* view = nullptr;
    if (PhysicalOpponent* body = vexaTarget->physicalOpponent.Get()) {
        view = body->visualSphere.Get();
    } else {
        view = vexaTarget->visualSphereController.Get();
    }
    if (view != nullptr && shown) {
        view->Show();
    } else if (view != nullptr) {
        view->Hide();
    }
}

void MediatorPVPBase::Explode(const VexaTarget* vexaTarget) {
    if (vexaTarget == nullptr) {
        return;
    }
    if (engine::GameObject* particle = ResourceHandler::LoadParticleExplosion()) {
        particle->GetTransform()->SetPosition(vexaTarget->position);
    }
}

VexaTarget* MediatorPVPBase::OpponentOf(const PhysicalOpponent* opponent) const {
    if (opponent == nullptr) {
        return nullptr;
    }
    VexaTarget* target = opponent->vexaTarget.Get();
    for (size_t i = 1; i < players->size(); ++i) {
        if (target != nullptr && (*players)[i].Get() == target) {
            return target;
        }
    }
    return nullptr;
}

VexaTarget* MediatorPVPBase::OpponentOf(const engine::GameObject* object) const {
    return object != nullptr ? OpponentOf(object->GetComponent<PhysicalOpponent>()) : nullptr;
}

bool MediatorPVPBase::IsPlayerBall(const engine::GameObject* object) const {
    const VexaTarget* me = mainVexaTarget.Get();
    const PhysicalSphere* body = me != nullptr ? me->physicalSphere.Get() : nullptr;
    return object != nullptr && body != nullptr && body->GetGameObject() == object;
}

// --- bombs ---

PowerBomb* MediatorPVPBase::CreatePowerBomb() {
    PVPPrefabs::Register();
    engine::GameObject* object = PrefabLibrary::Instantiate(PVPPrefabs::POWER_BOMB);
    PowerBomb* bomb = object != nullptr ? object->GetComponent<PowerBomb>() : nullptr;
    if (bomb == nullptr) {
        engine::Log::Error("[MediatorPVP] The bomb could not be made");
    }
    return bomb;
}

bool MediatorPVPBase::HasPowerBomb(const VexaTarget* vexaTarget) const {
    return vexaTarget != nullptr && vexaTarget->powerBomb.Get() != nullptr;
}

void MediatorPVPBase::RemovePlayersBombs(VexaTarget* vexaTarget) {
    if (vexaTarget == nullptr) {
        return;
    }
    for (engine::Ref<engine::Component>* slot : {&vexaTarget->powerBomb, &vexaTarget->deadBomb}) {
        if (engine::Component* bomb = slot->Get()) {
            auto& bombs = *currentPowerBombs;
            bombs.erase(std::remove_if(bombs.begin(), bombs.end(),
                                       [bomb](const engine::Ref<PowerBomb>& b) { return b.Get() == bomb; }),
                        bombs.end());
            engine::Object::Destroy(bomb->GetGameObject());
        }
        slot->Reset();
    }
}

namespace {

/// The bomb of a pick-up trigger: the PowerBomb on the trigger's parent object.
PowerBomb* BombOfTrigger(const engine::Collider* collider) {
    if (collider == nullptr) {
        return nullptr;
    }
    engine::Transform* parent = collider->GetTransform()->GetParent();
    return parent != nullptr ? parent->GetGameObject()->GetComponent<PowerBomb>() : nullptr;
}

void PickUp(VexaTarget* ball, engine::Collider* collider) {
    PowerBomb* bomb = BombOfTrigger(collider);
    if (ball == nullptr || bomb == nullptr || !bomb->isCollectable() || ball->powerBomb.Get() != nullptr ||
        ball->isDead) {
        return;
    }
    bomb->SetCollected(ball->GetTransform());
    ball->powerBomb = bomb;
}

} // namespace

void MediatorPVPBase::PhysicalSphere_OnPowerBombReached(engine::Collider* collider) {
    PickUp(mainVexaTarget.Get(), collider);
}

void MediatorPVPBase::PhysicalOpponent_OnPowerBombReached(PhysicalOpponent* opponent, engine::Collider* collider) {
    PickUp(OpponentOf(opponent), collider);
}

void MediatorPVPBase::Kill(VexaTarget* victim, VexaTarget* killer) {
    if (victim == nullptr || killer == nullptr) {
        return;
    }
    auto* bomb = dynamic_cast<PowerBomb*>(killer->powerBomb.Get());
    victim->isDead = true;
    victim->deadBomb = bomb;
    if (bomb != nullptr) {
        bomb->SetKilled(victim->GetTransform());
    }
    ShowView(victim, false);
    killer->powerBomb.Reset();
    engine::Ref<VexaTarget> ref(victim);
    if (victim == mainVexaTarget.Get()) {
        After(KILL_EXPLOSION_DELAY, [this, ref] {
            VexaTarget* me = ref.Get();
            if (me == nullptr) {
                return;
            }
            RemovePlayersBombs(me);
            Explode(me);
            After(PLAYER_REVIVAL_DELAY, [this, ref] {
                if (VexaTarget* again = ref.Get()) {
                    ShowView(again, true);
                    again->isDead = false;
                    if (Gameplay* g = gameplay.Get()) {
                        g->Respawn(RESPAWN_CAMERA_OFFSET);
                    }
                }
            });
        });
        return;
    }
    After(KILL_EXPLOSION_DELAY, [this, ref] {
        VexaTarget* opponent = ref.Get();
        if (opponent == nullptr) {
            return;
        }
        ResetOpponent(opponent, OpponentReturnPose(opponent));
        ShowView(opponent, true);
        opponent->isDead = false;
        RemovePlayersBombs(opponent);
        Explode(opponent);
    });
}

void MediatorPVPBase::TryPassBomb(VexaTarget* from, VexaTarget* to) {
    if (from == nullptr || to == nullptr || from == to) {
        return;
    }
    auto* bomb = dynamic_cast<PowerBomb*>(from->powerBomb.Get());
    const float now = engine::Time::TimeSinceStart();
    if (bomb == nullptr || now <= from->powerBombTime + PASS_BLOCK_TIME || HasPowerBomb(to)) {
        return;
    }
    bomb->SetCollected(to->GetTransform());
    to->powerBomb = bomb;
    to->powerBombTime = now;
    from->powerBomb.Reset();
}

// --- bindings and lifetime ---

void MediatorPVPBase::After(float seconds, std::function<void()> action) {
    pending.erase(std::remove_if(pending.begin(), pending.end(), [](const engine::Tween& t) { return !t.IsActive(); }),
                  pending.end());
    pending.push_back(engine::Tweens::DelayedCall(seconds, std::move(action)));
}

void MediatorPVPBase::CancelPending() {
    for (engine::Tween& t : pending) {
        t.Kill();
    }
    pending.clear();
}

void MediatorPVPBase::SetActiveListeners(bool state) {
    for (auto it = unbind.rbegin(); it != unbind.rend(); ++it) {
        (*it)();
    }
    unbind.clear();
    if (!state) {
        return;
    }
    if (Gameplay* g = gameplay.Get()) {
        // The facade may go before the mediator: its events are left alone once it is gone.
        engine::EventToken death = g->OnSphereDeath.Add([this] { Gameplay_OnSphereDeath(); });
        engine::EventToken contact = g->OnSphereCollision.Add(
            [this](const engine::Collision& c, engine::Rigidbody* body) { Gameplay_OnSphereCollision(c, body); });
        unbind.push_back([ref = gameplay, death, contact] {
            if (Gameplay* alive = ref.Get()) {
                alive->OnSphereDeath.Remove(death);
                alive->OnSphereCollision.Remove(contact);
            }
        });
    }
    Bind(PhysicalSphere::OnPowerBombReached, [this](engine::Collider* c) { PhysicalSphere_OnPowerBombReached(c); });
    Bind(PhysicalOpponent::OnSphereDeath, [this](PhysicalOpponent* o) { PhysicalOpponent_OnSphereDeath(o); });
    Bind(PhysicalOpponent::OnSphereCollision,
         [this](PhysicalOpponent* o, const engine::Collision& c, engine::Rigidbody* body) {
             PhysicalOpponent_OnSphereCollision(o, c, body);
         });
    Bind(PhysicalOpponent::OnPowerBombReached,
         [this](PhysicalOpponent* o, engine::Collider* c) { PhysicalOpponent_OnPowerBombReached(o, c); });
}

void MediatorPVPBase::OnDestroyMediator() {
    BaseMediator::OnDestroyMediator();
    SetActiveListeners(false);
    CancelPending();
}

} // namespace Vexa
