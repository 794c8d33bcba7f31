#pragma once
// A slider that follows the ghost player's position in its record and, when a developer drags it and lets go,
// seeks the ghost player to the slider's value (0..1 of the first record's length).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class Slider;
}

namespace Vexa {

/// Scrubbing bar of the ghost player.
class RecordingProgressBar : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    /// Taken from the bar's own object when it starts.
    engine::Ref<engine::Slider> slider;
    bool sliderTouched = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Seeks the ghost player to the slider's value.
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Vexa
