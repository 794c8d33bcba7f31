#pragma once
// The pause window of a run: resume, back to menu (only when the owner passes a quit action) and the music and
// sound toggles. The owning game-mode state binds it together with its other listeners.

#include "engine/serial/FieldListFwd.h"
#include "ui/UIWindow.h"

#include <functional>

namespace engine {
class Text;
}

namespace Vexa {

class UIButton;
class UIButtonToggle;

/// The pause window.
class ScreenPause : public UIWindow {
public:
    static engine::FieldList<ScreenPause> Fields();

    std::function<void()> OnResume, OnQuit, OnMusic, OnSound;
    UIButton* buttonResume = nullptr;
    engine::Text* buttonResumeLabel = nullptr;
    UIButton* buttonQuit = nullptr;
    engine::Text* buttonQuitLabel = nullptr;
    UIButtonToggle* buttonMusic = nullptr;
    UIButtonToggle* buttonSound = nullptr;

    void Init() override;
    /// Stores the four actions; the quit button shows exactly when onQuit is set.
    void SetActions(std::function<void()> onResume, std::function<void()> onQuit, std::function<void()> onMusic,
                    std::function<void()> onSound);
    void Show(bool instant) override;

private:
    void BuildContent();
};

} // namespace Vexa
