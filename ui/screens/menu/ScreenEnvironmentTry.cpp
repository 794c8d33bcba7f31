/*
 * Runs the window that offers a world to try: it shows a preview picture and passes a tap on
 * either button to a stored callback. Init has the default layout built when no layout is present
 * and then binds the buttons, Show replaces the built-in captions with localized ones, and
 * SetEnvironment swaps the picture. ForgetLayout clears the pointers that Init tests, so that a
 * later Init counts the layout as absent.
 */
#include "ui/screens/menu/ScreenEnvironmentTry.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/SphereSprites.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

namespace {
namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetText;

void ScreenEnvironmentTry::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this);
    title = HeaderTitle(root);
    GameObject* frame = Kit::Rect(root, "PreviewFrame", {0.5f, 0.5f}, {0, 70}, {660, 420});
    Kit::Image(frame, UIStyle::SPRITE_PANEL, engine::Color::White());
    // The picture is 36 units narrower and 30 lower than its frame, which leaves a border of 18 at
    // the sides and 15 above and below.
    preview = MKit::Icon(frame, "Preview", WORLD_PREVIEW, {0, 0}, {624, 390}, engine::Color::White());
    buttonTry = IconCaptionButton(root, "ButtonTry", {0, -235}, {500, 130}, REWARDED, UIStyle::ICON_RVTICKET, "TRY IT",
                                  &buttonTryLabel);
    buttonExit = TextButton(root, "ButtonExit", {0, -375}, "NO THANKS", &buttonExitLabel);
}

void ScreenEnvironmentTry::Init() {
    // Offered now and then: its preview and buttons go while it is shut.
    BuildDefaultLayout(buttonTry == nullptr && buttonExit == nullptr && preview == nullptr, true,
                       [this] { BuildContent(); });
    // Binding follows the build, because until then the button pointers of a default layout are
    // null.
    Bind(buttonExit, this, &ScreenEnvironmentTry::ButtonExit_OnClick);
    Bind(buttonTry, this, &ScreenEnvironmentTry::ButtonTry_OnClick);
    UIWindow::Init();
}

void ScreenEnvironmentTry::Show(bool instant) {
    UIWindow::Show(instant);
    // Without a Localization instance the English captions given in BuildContent stay.
    if (Localization* loc = Localization::instance()) {
        SetText(title, loc->txtNewWorld);
        SetText(buttonTryLabel, loc->txtTryIt);
        SetText(buttonExitLabel, loc->txtNoThanks);
    }
}

// Call this with the layout in place: while preview is null only the number is stored, and
// BuildContent starts from WORLD_PREVIEW without reading environment.
void ScreenEnvironmentTry::SetEnvironment(int world) {
    environment = world;
    if (preview != nullptr) {
        // Without a picture for the world the preview keeps its default picture.
        if (auto sprite = EnvironmentSprites::GetSprite(world)) {
            preview->SetSprite(std::move(sprite));
        }
    }
}

// Both arguments have the same type, so a swapped pair still compiles; exit comes first.
void ScreenEnvironmentTry::SetActions(std::function<void()> onExit, std::function<void()> onTry) {
    OnExit = std::move(onExit);
    OnTry = std::move(onTry);
}

// Leaves title alone, since BuildContent assigns it anew.
void ScreenEnvironmentTry::ForgetLayout() {
    buttonTry = buttonExit = nullptr;
    buttonTryLabel = buttonExitLabel = nullptr;
    preview = nullptr;
}

engine::FieldList<ScreenEnvironmentTry> ScreenEnvironmentTry::Fields() {
    return engine::FieldList<ScreenEnvironmentTry>("ScreenEnvironmentTry")
        .Base<UIWindow>()
        .Add("title", &ScreenEnvironmentTry::title)
        .Add("buttonTryLabel", &ScreenEnvironmentTry::buttonTryLabel)
        .Add("buttonExitLabel", &ScreenEnvironmentTry::buttonExitLabel)
        .Add("buttonTry", &ScreenEnvironmentTry::buttonTry)
        .Add("buttonExit", &ScreenEnvironmentTry::buttonExit)
        .Add("environment", &ScreenEnvironmentTry::environment)
        .Add("preview", &ScreenEnvironmentTry::preview);
}

} // namespace Vexa
