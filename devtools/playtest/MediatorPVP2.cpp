#include "devtools/playtest/MediatorPVP2.h"

#include "ball/Gameplay.h"
#include "ball/OpponentIcon.h"
#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/PVPPrefabs.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "level/Powerups.h"

namespace Vexa {

using DromelX::GameTimer;
using engine::Quaternion;
using engine::Vector3;

OrientedPoint MediatorPVP2::PlayerSpawn() {
    return OrientedPoint(Vector3(-3.0f, 0.5f, 0.0f), Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));
}

std::array<OrientedPoint, 3> MediatorPVP2::OpponentSpawns() {
    return {OrientedPoint(Vector3(3.0f, 0.5f, 0.0f), Quaternion::LookRotation(Vector3::Left(), Vector3::Up())),
            OrientedPoint(Vector3(0.0f, 0.5f, -3.0f), Quaternion::LookRotation(Vector3::Forward(), Vector3::Up())),
            OrientedPoint(Vector3(0.0f, 0.5f, 3.0f), Quaternion::LookRotation(Vector3::Back(), Vector3::Up()))};
}

std::shared_ptr<MediatorPVP2> MediatorPVP2::Create(SharedData& shared, engine::Canvas* canvas) {
    auto mediator = std::make_shared<MediatorPVP2>();
    mediator->Init(shared, canvas);
    return mediator;
}

MediatorPVP2::~MediatorPVP2() {
    tweenRedAlert.Kill();
}

void MediatorPVP2::InitPlayer(SharedData& sharedData, engine::Canvas* canvas, Gameplay* gameplayFacade,
                              const OrientedPoint& spawn) {
    InitCommon(sharedData, canvas, gameplayFacade);
    GameTimer* timer = GameTimer::Create(TIMER_NAME);
    Track(timer->GetGameObject());
    runTimer = timer;
    VexaTarget* me = mainVexaTarget.Get();
    if (me != nullptr) {
        me->spawnPoint = spawn;
        CreatePlayerProgress(me);
    }
    if (Gameplay* g = gameplay.Get()) {
        g->SetSpawnPoint(spawn);
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
}

void MediatorPVP2::Init(SharedData& sharedData, engine::Canvas* canvas) {
    InitPlayer(sharedData, canvas, FindGameplay(sharedData), PlayerSpawn());
    if (engine::GameObject* bar = AddToCanvas(PVPPrefabs::TIME)) {
        engine::RectTransform::Of(bar)->SetAnchoredPosition({0.0f, -50.0f});
        timeSlider = bar->GetComponentInChildren<engine::Slider>(true);
    }
    if (engine::GameObject* alert = AddToCanvas(PVPPrefabs::RED_ALERT)) {
        engine::RectTransform::Of(alert)->SetAnchoredPosition({0.0f, 0.0f});
        redAlert = alert->GetComponent<engine::Image>();
        alert->SetActive(false);
    }
    const std::array<OrientedPoint, 3> spawns = OpponentSpawns();
    const VexaSphereModels models[] = {VexaSphereModels::OldBall, VexaSphereModels::Lollipop, VexaSphereModels::Skull};
    for (size_t i = 0; i < spawns.size(); ++i) {
        CreateOpponent(models[i], spawns[i], NextName());
    }
    SetActiveListeners(true);
    RoundStart();
}

void MediatorPVP2::CreateOpponent(VexaSphereModels model, const OrientedPoint& spawnPoint, const std::string& name) {
    CreateOpponentBall(model, spawnPoint, true, name);
}

// --- rounds ---

void MediatorPVP2::RoundStart() {
    roundFinished = false;
    ++roundCount;
    if (GameTimer* timer = runTimer.Get()) {
        timer->ResetTimer();
        timer->StartTimer(nullptr);
    }
    for (size_t i = 0; i < players->size(); ++i) {
        VexaTarget* ball = Player(i);
        if (ball == nullptr) {
            continue;
        }
        if (ball == mainVexaTarget.Get()) {
            if (Gameplay* g = gameplay.Get()) {
                g->Respawn(RESPAWN_CAMERA_OFFSET);
            }
        } else if (PhysicalOpponent* body = ball->physicalOpponent.Get()) {
            body->Reset();
        }
        ShowView(ball, true);
        if (static_cast<int>(i & 1u) == roundCount % 2) {
            if (PowerBomb* bomb = CreatePowerBomb()) {
                currentPowerBombs->emplace_back(bomb);
                bomb->SetCollected(ball->GetTransform());
                ball->powerBomb = bomb;
            }
        }
    }
}

void MediatorPVP2::RoundFinish() {
    HideRedAlert();
    roundFinished = true;
    for (size_t i = 0; i < players->size(); ++i) {
        VexaTarget* ball = Player(i);
        if (ball == nullptr) {
            continue;
        }
        if (HasPowerBomb(ball)) {
            RemovePlayersBombs(ball);
            ShowView(ball, false);
            Explode(ball);
        } else {
            ++ball->playerScore;
        }
    }
    After(ROUND_BREAK, [this] { RoundStart(); });
}

float MediatorPVP2::RemainingFraction() {
    GameTimer* timer = runTimer.Get();
    const float elapsed = timer != nullptr ? timer->GetTime(3) : 0.0f;
    const float remaining = 1.0f - engine::Mathf::Clamp01(elapsed / static_cast<float>(roundTime));
    return remaining < 0.0f ? 1.0f : remaining;
}

void MediatorPVP2::Step() {
    GameTimer* timer = runTimer.Get();
    const float remaining = RemainingFraction();
    if (remaining < 0.0001f && !roundFinished) {
        RoundFinish();
    }
    const float elapsed = timer != nullptr ? timer->GetTime(3) : 0.0f;
    if (static_cast<float>(roundTime) - elapsed <= RED_ALERT_TIME && !roundFinished) {
        ShowRedAlert();
    }
    if (timeSlider != nullptr) {
        timeSlider->SetValueWithoutNotify(remaining);
    }
    for (size_t i = 0; i < players->size(); ++i) {
        VexaTarget* ball = Player(i);
        auto* progress = ball != nullptr ? dynamic_cast<PlayerProgress*>(ball->playerProgress.Get()) : nullptr;
        if (progress != nullptr) {
            progress->SetSliderValue(remaining);
        }
    }
}

// --- the alert ---

void MediatorPVP2::ShowRedAlert() {
    if (redAlert == nullptr || tweenRedAlert.IsActive()) {
        return;
    }
    redAlert->GetGameObject()->SetActive(true);
    SetRedAlertAlpha(0.0f);
    auto setter = [this](float a) { SetRedAlertAlpha(a); };
    tweenRedAlert = engine::Tweens::CreateSequence();
    tweenRedAlert.Append(
        engine::Tweens::Value(0.0f, RED_ALERT_ALPHA, RED_ALERT_HALF_PERIOD, setter).SetEase(engine::Ease::Linear));
    tweenRedAlert.Append(
        engine::Tweens::Value(RED_ALERT_ALPHA, 0.0f, RED_ALERT_HALF_PERIOD, setter).SetEase(engine::Ease::Linear));
    tweenRedAlert.SetLoops(-1);
}

void MediatorPVP2::HideRedAlert() {
    tweenRedAlert.Kill();
    if (redAlert != nullptr) {
        SetRedAlertAlpha(0.0f);
        redAlert->GetGameObject()->SetActive(false);
    }
}

void MediatorPVP2::SetRedAlertAlpha(float value) {
    if (redAlert != nullptr) {
        engine::Color c = redAlert->GetColor();
        c.a = value;
        redAlert->SetColor(c);
    }
}

// --- contacts and falls ---

void MediatorPVP2::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody*) {
    engine::GameObject* other = collision.gameObject;
    VexaTarget* me = mainVexaTarget.Get();
    if (other == nullptr || other->GetLayer() != Layers::VexaSphere() || !HasPowerBomb(me)) {
        return;
    }
    if (VexaTarget* opponent = OpponentOf(other)) {
        TryPassBomb(me, opponent);
    }
}

void MediatorPVP2::PhysicalOpponent_OnSphereCollision(PhysicalOpponent* body, const engine::Collision& collision,
                                                      engine::Rigidbody*) {
    VexaTarget* opponent = OpponentOf(body);
    engine::GameObject* other = collision.gameObject;
    if (opponent == nullptr || other == nullptr || other->GetLayer() != Layers::VexaSphere() ||
        !HasPowerBomb(opponent)) {
        return;
    }
    if (VexaTarget* it = OpponentOf(other)) {
        TryPassBomb(opponent, it);
    } else if (IsPlayerBall(other)) {
        TryPassBomb(opponent, mainVexaTarget.Get());
    }
}

void MediatorPVP2::PhysicalOpponent_OnSphereDeath(PhysicalOpponent* body) {
    if (VexaTarget* opponent = OpponentOf(body)) {
        ResetOpponent(opponent, opponent->spawnPoint);
    }
}

void MediatorPVP2::OnDestroyMediator() {
    MediatorPVPBase::OnDestroyMediator();
    tweenRedAlert.Kill();
}

} // namespace Vexa
