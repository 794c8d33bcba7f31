#pragma once
// The full-screen overlay the ad wrapper puts up while a rewarded video plays and while it waits for the video's
// final result, and the no-connection notice. It blocks the game, shows a loading animation, and offers its
// close button only after a delay of real time (independent of the time scale), so the player cannot leave
// before the SDK had a chance to answer. This component holds the overlay's logic; the look (canvas, button,
// loading dots, the button's appear animation) is drawn by an IAdControllerUIView that the UI template supplies.
//
// Show rules: a request for the open view only replaces the close action (its delay keeps running); a request
// for the other view switches over and restarts the delay; hiding acts only on the open view; the close button
// runs the action, then closes the overlay whatever the action did.

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>

namespace Dromel {

/// What the overlay's look must offer.
class IAdControllerUIView {
public:
    virtual ~IAdControllerUIView() = default;
    /// Shows or hides the whole overlay.
    virtual void SetCanvasEnabled(bool enabled) = 0;
    /// Shows or hides the close button.
    virtual void SetCloseButtonVisible(bool visible) = 0;
    /// Shows or hides the loading animation.
    virtual void SetLoadingDotsVisible(bool visible) = 0;
    /// Plays the close button's appear animation from its start, in real time.
    virtual void PlayCloseButtonAppear() = 0;
};

/// Overlay logic of the ad wrapper.
class AdControllerUI : public engine::Behaviour {
public:
    /// Which view is open.
    enum class ViewType { none = 0, noConnection = 1, underAd = 2 };

    /// Seconds of real time before the close button appears; overwritten by every show request.
    float closeButtonDelay = 4.0f;
    /// What the close button does; may be empty.
    std::function<void()> OnClose;
    ViewType currentOpenView = ViewType::none;

    /// Opens (show) or closes the under-ad view.
    void ShowUnderAdView(bool show, std::function<void()> onClose, float buttonDelay);
    /// Opens (show) or closes the no-connection view.
    void ShowNoConnectionView(bool show, std::function<void()> onClose, float delay);
    /// The close button's handler.
    void OnButtonClose();

    /// Sets the look (owned by the UI template; may be null: the logic runs without one).
    void SetView(IAdControllerUIView* view);
    /// The overlay is up.
    bool IsCanvasEnabled() const { return canvasEnabled; }
    /// The close button shows.
    bool IsCloseButtonVisible() const { return closeButtonVisible; }

    void OnDestroy() override;

    static engine::FieldList<AdControllerUI> Fields();

private:
    void Show(ViewType view, bool show, std::function<void()> onClose, float delay);
    void StopDelay();
    engine::Routine CloseDelay(float delay);
    void SetCanvas(bool enabled);
    void SetCloseButton(bool visible);

    engine::RoutineHandle showCouroutine;
    IAdControllerUIView* view = nullptr;
    bool canvasEnabled = false;
    bool closeButtonVisible = false;
};

} // namespace Dromel
