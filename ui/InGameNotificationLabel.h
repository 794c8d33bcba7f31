#pragma once
// InGameNotificationLabel: a floating run message ("+1" on a pickup) that pops up from (0, 250) at scale 0.3,
// grows to 1 and rises to (0, 750) over 0.8 s while fading after 0.5 s, then hides itself. ShowBig is the large
// form the banana mode uses for its last seconds. Each Show restarts the animation. The animation runs on the
// game clock; when that clock stops (a pause, a window over the run) the message hides instead of freezing.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <string>

namespace engine {
class Outline;
class Text;
} // namespace engine

namespace Vexa {

/// A floating run message.
class InGameNotificationLabel : public UIItem {
public:
    engine::Text* label = nullptr;
    engine::Outline* outline = nullptr;

    void SetLabel(const std::string& text, engine::Color color);
    using UIItem::Show;
    void Show(bool instant) override;
    /// The big form: from (0, 0) to scale 5 and (0, 250) over 0.8 s, fading after 0.2 s.
    void ShowBig();
    /// Label alpha; the outline is on only above 0.9.
    void SetAlpha(float v);

    /// Ends a running message at once while the game clock stands still, so it never hangs over a stopped run.
    void Update() override;
    void OnDestroy() override;

    static engine::FieldList<InGameNotificationLabel> Fields();

private:
    void Play(engine::Vector2 from, engine::Vector2 to, float endScale, float fadeDelay, float fadeTime);
    void KillAll();
    engine::Sequence seqScale;
    engine::Sequence seqAlpha;
    engine::Sequence seqPosition;
};

} // namespace Vexa
