/*
 * Fills a window that offers the player nothing to press, so the code that opened it also has to
 * close it.
 */
#include "ui/screens/menu/ScreenNoInternetLock.h"

#include "engine/scene/GameObject.h"

namespace Vexa {

using engine::GameObject;

void ScreenNoInternetLock::BuildContent() {
    GameObject* root = GetGameObject();
    WarningMark(root, {0, 150});
    Body(root, "Message", "NO CONNECTION", 56, {0, -50}, {760, 80});
    Body(root, "Waiting", "Waiting for the internet to come back", 34, {0, -125}, {760, 60});
    Dots(root, {0, -250}, "E8344E");
}

void ScreenNoInternetLock::Init() {
    // No field refers to the content here, so the object itself is checked rather than a pointer.
    if (!HasContent(GetGameObject())) {
        BuildContent();
    }
    UIWindow::Init();
}

engine::FieldList<ScreenNoInternetLock> ScreenNoInternetLock::Fields() {
    return engine::FieldList<ScreenNoInternetLock>("ScreenNoInternetLock").Base<UIWindow>();
}

} // namespace Vexa
