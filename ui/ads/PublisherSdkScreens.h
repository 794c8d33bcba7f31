#pragma once
// The desktop's picture of the publisher SDK's own screens. On a phone the SDK draws its privacy screen and its
// app-tracking prompt over the game; the desktop stand-in (sdk::PublisherSdk) only keeps which one is up, so this
// canvas shows it: the privacy screen with a link to the privacy page and a close button, the tracking prompt
// with its two answers. It follows the stand-in every frame and needs no calls.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

namespace engine {
class Canvas;
class GameObject;
} // namespace engine

namespace Vexa {

class UIButton;

/// Full-screen panels of the publisher SDK stand-in's screens.
class PublisherSdkScreens : public engine::Behaviour {
public:
    engine::Canvas* canvas = nullptr;
    engine::GameObject* privacyPanel = nullptr;
    engine::GameObject* trackingPanel = nullptr;
    UIButton* buttonPrivacyClose = nullptr;
    /// Opens the privacy page (the stand-in's privacyUrl setting) in the browser.
    UIButton* buttonPrivacyPolicy = nullptr;
    UIButton* buttonTrackingAllow = nullptr;
    UIButton* buttonTrackingDeny = nullptr;

    void Awake() override;
    void Update() override;

    static engine::FieldList<PublisherSdkScreens> Fields();

private:
    void Refresh();
};

} // namespace Vexa
