#pragma once
// UIWindow: an element that opens over the rest of the interface (a dialog, an info panel, a bubble, a full
// screen). Registered windows take part in the window stack of UIWindowManager: while one is open a dimming
// underlay lies directly behind the topmost, catches touches outside it and may close it. An animated show
// registers the window when its transition actually begins (after the show delay) and raises OnUIWindowOpen; an
// instant show registers at once and raises nothing; a hide deregisters at the call. UIWindowScreen is a window
// that spans its canvas.
//
// A window that builds its default layout in code may let that layout go once it has closed (releaseLayoutOnClose):
// the objects BuildLayout made are destroyed when the hide has ended, and the next use of the window (Show, or any
// call that runs EnsureInit) builds them again. A window a session shows now and then so holds nothing while shut.

#include "engine/core/Event.h"
#include "ui/UIItem.h"
#include "engine/scene/Ref.h"
#include "ui/UIPublicEvents.h"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
} // namespace engine

namespace Vexa {

class UIButton;

/// A window of the interface.
class UIWindow : public UIItem {
public:
    /// Raised when the window is closed by its close button or by a click outside it.
    engine::Event<> OnWindowClose;
    /// Raised when the window has finished showing.
    engine::Event<> OnWindowShown;

    WindowType type = WindowType::Unknown;
    /// Takes part in the window stack.
    bool registeredWindow = false;
    /// A touch on the underlay closes it.
    bool closeWithClickOutside = false;
    /// The close button, or null.
    UIButton* closeButton = nullptr;

    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// Hides the window with its transition, then raises OnWindowClose.
    void CloseWindow();

    void OnDestroy() override;

    /// True while the layout BuildLayout made exists (false before the first use and after a release).
    bool HasLayout() const { return !builtLayout.empty(); }

    static engine::FieldList<UIWindow> Fields();

protected:
    /// Runs build, which adds the window's default layout anywhere under the window, and notes the objects it
    /// added so that a release can take them away.
    void BuildLayout(const std::function<void()>& build);
    /// For Init: when the window has no layout (none from the template, or the last one released), builds the
    /// default one; release says whether it goes again when the window has closed (decided at the first Init).
    void BuildDefaultLayout(bool noLayout, bool release, const std::function<void()>& build);
    /// Clears the window's references into its layout; called when the layout is released (its objects are
    /// queued for destruction at the end of the frame).
    virtual void ForgetLayout() {}
    /// True until the first Init has ended: what binds to the template's own objects (the close button) is done
    /// once, not again when a released layout is built anew.
    bool FirstInit() const { return !wired; }

    /// The layout BuildLayout made goes when the window has closed and is built again at its next use.
    bool releaseLayoutOnClose = false;

private:
    void Transition_OnShowStarted();
    void Transition_OnHideStarted();
    void Transition_OnShowFinished();
    void Transition_OnHideFinished();
    /// Destroys the layout once the window is shut, when the window lets it go.
    void ReleaseLayout();

    std::vector<engine::Ref<engine::GameObject>> builtLayout;
    bool wired = false;
};

/// A full-screen window, 4 units wider than the canvas it spans; its transitions take 0.15 s.
class UIWindowScreen : public UIWindow {
public:
    static constexpr float titleLineLength = 140.0f;
    static constexpr float titleHeight = 64.0f;
    static constexpr int titleFontSize = 40;
    engine::RectTransform* content = nullptr;
    bool autosizeTitleBackground = true;
    engine::RectTransform* titleParent = nullptr;

    void Init() override;
    /// Layout refresh, then the close button becomes the last child at (-80, 0) (editing tools).
    void Refresh() override;
    /// Makes the window span the canvas width (plus 4 units).
    void RefreshLayout();

    static engine::FieldList<UIWindowScreen> Fields();

private:
    engine::Canvas* parentCanvas = nullptr;
    engine::RectTransform* parentCanvasRect = nullptr;
};

} // namespace Vexa
