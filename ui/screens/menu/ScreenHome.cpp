#include "ui/screens/menu/ScreenHome.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/HelpArrow.h"
#include "ui/HudButtons.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

using MenuScreenUtil::Invoke;

// --- home screen ---

void ScreenHome::Init() {
    if (buttonRaces != nullptr) {
        buttonRaces->AddListener(this, &ScreenHome::ButtonRaces_OnClick);
    }
    if (buttonBalls != nullptr) {
        buttonBalls->AddListener(this, &ScreenHome::ButtonBalls_OnClick);
    }
    if (buttonShop != nullptr) {
        buttonShop->AddListener(this, &ScreenHome::ButtonShop_OnClick);
    }
    if (buttonEnvironments != nullptr) {
        buttonEnvironments->AddListener(this, &ScreenHome::ButtonEnvironments_OnClick);
    }
    if (buttonWOF != nullptr) {
        buttonWOF->AddListener(this, &ScreenHome::ButtonWOF_OnClick);
    }
    if (buttonSettings != nullptr) {
        buttonSettings->AddListener(this, &ScreenHome::ButtonSettings_OnClick);
    }
    if (buttonEnvironmentsProgress != nullptr) {
        buttonEnvironmentsProgress->GetGameObject()->SetActive(false);
    }
    UIItem::Init();
}

void ScreenHome::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        MenuScreenUtil::SetText(labelSideButtonBalls, loc->txtBalls);
        MenuScreenUtil::SetText(labelSideButtonWorlds, loc->txtWorlds);
        MenuScreenUtil::SetText(callToActionLabel, loc->txtSwipeX3);
    }
    if (buttonEnvironmentsProgress != nullptr) {
        buttonEnvironmentsProgress->GetGameObject()->SetActive(false);
    }
}

void ScreenHome::OnDisable() {
    tweenNotification.Kill();
    UIItem::OnDisable();
}

void ScreenHome::SetActions(std::function<void()> onRaces, std::function<void()> onSpheres,
                            std::function<void()> onEnvironments, std::function<void()> onWOF,
                            std::function<void()> onSettings, std::function<void()> onShop) {
    OnRaces = std::move(onRaces);
    OnSpheres = std::move(onSpheres);
    OnEnvironments = std::move(onEnvironments);
    OnWOF = std::move(onWOF);
    OnSettings = std::move(onSettings);
    OnShop = std::move(onShop);
}

void ScreenHome::SetScale(float scale) {
    if (scale <= 0.0f) {
        return;
    }
    const engine::Vector3 s{scale, scale, scale};
    if (sideButtons != nullptr) {
        sideButtons->GetTransform()->SetLocalScale(s);
    }
    if (topLeftContainer != nullptr) {
        topLeftContainer->GetTransform()->SetLocalScale(s);
    }
    if (callToActionContainer != nullptr) {
        callToActionContainer->GetTransform()->SetLocalScale(s);
    }
    if (buttonTimedChest != nullptr) {
        buttonTimedChest->GetTransform()->SetLocalScale(s);
    }
}

void ScreenHome::SetActiveSphereNotification(bool state) {
    StopTweenNotification();
    if (buttonBallsNotification == nullptr) {
        return;
    }
    buttonBallsNotification->SetActive(state);
    if (!state) {
        return;
    }
    engine::GameObject* mark = buttonBallsNotification;
    tweenNotification = engine::Tweens::CreateSequence();
    tweenNotification.AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(true); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(true); });
    tweenNotification.SetLoops(-1, engine::LoopType::Restart);
}

void ScreenHome::StopTweenNotification() {
    tweenNotification.Kill();
}

void ScreenHome::ButtonRaces_OnClick() {
    Invoke(OnRaces);
}
void ScreenHome::ButtonBalls_OnClick() {
    Invoke(OnSpheres);
}
void ScreenHome::ButtonShop_OnClick() {
    Invoke(OnShop);
}
void ScreenHome::ButtonEnvironments_OnClick() {
    Invoke(OnEnvironments);
}
void ScreenHome::ButtonWOF_OnClick() {
    Invoke(OnWOF);
}
void ScreenHome::ButtonSettings_OnClick() {
    Invoke(OnSettings);
}

engine::FieldList<ScreenHome> ScreenHome::Fields() {
    return engine::FieldList<ScreenHome>("ScreenHome")
        .Base<UIItem>()
        .Add("buttonTimedChest", &ScreenHome::buttonTimedChest)
        .Add("buttonWOF", &ScreenHome::buttonWOF)
        .Add("buttonEnvironments", &ScreenHome::buttonEnvironments)
        .Add("buttonBalls", &ScreenHome::buttonBalls)
        .Add("buttonBallsNotification", &ScreenHome::buttonBallsNotification)
        .Add("buttonShop", &ScreenHome::buttonShop)
        .Add("sideButtons", &ScreenHome::sideButtons)
        .Add("labelSideButtonWorlds", &ScreenHome::labelSideButtonWorlds)
        .Add("labelSideButtonBalls", &ScreenHome::labelSideButtonBalls)
        .Add("buttonEnvironmentsProgress", &ScreenHome::buttonEnvironmentsProgress)
        .Add("buttonRaces", &ScreenHome::buttonRaces)
        .Add("buttonRacesLock", &ScreenHome::buttonRacesLock)
        .Add("buttonRacesTickets", &ScreenHome::buttonRacesTickets)
        .Add("topLeftContainer", &ScreenHome::topLeftContainer)
        .Add("buttonSettings", &ScreenHome::buttonSettings)
        .Add("callToActionContainer", &ScreenHome::callToActionContainer)
        .Add("callToActionLabel", &ScreenHome::callToActionLabel);
}

} // namespace Vexa
