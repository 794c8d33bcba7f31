#pragma once
// UIWindowManager: the stack of open registered windows and the dimming underlay behind the topmost. After every
// push and pop the underlay is refreshed: hidden (and the map camera given its input back) when the stack is
// empty, otherwise coloured for the top window, moved under the top window's parent and placed just before it.
// A window closed out of order is taken off the stack wherever it lies (with a log line), so a closed window
// never leaves the underlay catching touches.

#include "core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>

namespace Vexa {

class Overlay;
class ScrollCamera;
class UIWindow;

/// The window stack.
class UIWindowManager : public Singleton<UIWindowManager> {
public:
    /// The dimming underlay.
    Overlay* underlay = nullptr;
    /// The menu's map camera, or null; its interactable flag is cleared while a registered window is open.
    ScrollCamera* mapScrollCamera = nullptr;

    /// Pushes the window and refreshes the underlay.
    void RegisterOpenedWindow(UIWindow* window);
    /// Pops the window (or takes it out of the stack when it is not on top) and refreshes the underlay.
    void DeregisterOpenedWindow(UIWindow* window);
    /// The underlay colour for a window: black at 0.618 for screens, 0.2 with a close button, 0 for click-outside
    /// bubbles, 0.3 otherwise.
    static engine::Color GetUnderlayColor(const UIWindow& window);
    /// The open registered windows, bottom first.
    std::vector<UIWindow*> OpenedWindows() const;
    /// Drops a window that is being destroyed from the stack.
    void Forget(UIWindow* window);

    void Start() override;
    void OnDestroy() override;

    static engine::FieldList<UIWindowManager> Fields();

private:
    void RefreshUnderlay();
    void OnUnderlayClick();
    void SetMapInteractable(bool state);

    std::vector<engine::Ref<UIWindow>> openedWindows;
};

} // namespace Vexa
