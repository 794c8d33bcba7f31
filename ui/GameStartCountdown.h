#pragma once
// GameStartCountdown: the big countdown text before a race or an arena match. Its owners set the text ("3", "2",
// "1", "GO!") and drive the transition value from 0 to 1 for each count: the text rises by 150 units, grows from
// 1 to 2 and fades in and out at the ends.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <string>

namespace engine {
class Outline;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

/// The start countdown's text.
class GameStartCountdown : public engine::Behaviour {
public:
    void SetText(const std::string& text);
    /// Applies one count's look at value v (0..1).
    void SetTransition(float v);

    void Awake() override;

    static engine::FieldList<GameStartCountdown> Fields();

private:
    engine::RectTransform* rectTransform = nullptr;
    engine::Text* label = nullptr;
    engine::Outline* outline = nullptr;
};

} // namespace Vexa
