#pragma once
// InGameNotificationLabel: a floating run message ("+1" on a pickup) that pops up from (0, 250) at scale 0.3,
// grows to 1 and rises to (0, 750) over 0.8 s while fading after 0.5 s, then hides itself; where the screen is too
// short for that path the message starts and ends lower, under its ceiling. ShowBig is the large
// form the banana mode uses for its last seconds. Each Show restarts the animation. The animation runs on the
// game clock; when that clock stops (a pause, a window over the run) the message hides instead of freezing.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <string>

namespace engine {
class Outline;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

/// A floating run message.
class InGameNotificationLabel : public UIItem {
public:
    engine::Text* label = nullptr;
    engine::Outline* outline = nullptr;
    /// The HUD element the rising message stays under (the level title and its bar); while it is hidden the
    /// message stays under the top of the screen.
    engine::RectTransform* ceiling = nullptr;

    /// Space kept between the risen message and its ceiling, UI units.
    static constexpr float CEILING_MARGIN = 12.0f;
    /// The shortest rise of a message, UI units.
    static constexpr float MIN_RISE = 250.0f;

    void SetLabel(const std::string& text, engine::Color color);
    using UIItem::Show;
    void Show(bool instant) override;
    /// The big form: from (0, 0) to scale 5 and (0, 250) over 0.8 s, fading after 0.2 s.
    void ShowBig();
    /// Label alpha; the outline is on only while the alpha is above 0.9. What keeps a fading white message
    /// readable over a pale sky is the template's drop shadow, which fades with the text.
    void SetAlpha(float v);

    /// Ends a running message at once while the game clock stands still, so it never hangs over a stopped run.
    void Update() override;
    void OnDestroy() override;

    static engine::FieldList<InGameNotificationLabel> Fields();

    /// The highest centre a message of the given scale may reach, in its anchored-position space.
    float HighestCentre(float scale) const;

private:
    void Play(engine::Vector2 from, engine::Vector2 to, float endScale, float fadeDelay, float fadeTime);
    void KillAll();
    engine::Sequence seqScale;
    engine::Sequence seqAlpha;
    engine::Sequence seqPosition;
};

} // namespace Vexa
