/*
 * Moves the slider in one of two directions, chosen by sliderTouched: the playback position drives
 * it while untouched, and its value drives the playback once on release.
 */
#include "devtools/playtest/RecordingProgressBar.h"

#include "engine/ui/Slider.h"
#include "races/records/GameRecordPlayer.h"

namespace Vexa {

void RecordingProgressBar::Start() {
    slider = GetComponent<engine::Slider>();
}

void RecordingProgressBar::Update() {
    if (engine::Slider* s = slider.Get(); s != nullptr && !sliderTouched) {
        // The silent setter keeps this per-frame write from looking like a change made by the
        // user.
        s->SetValueWithoutNotify(GameRecordPlayer::Debug_GetPosition());
    }
}

void RecordingProgressBar::OnPointerDown(engine::PointerEventData&) {
    sliderTouched = true;
}

void RecordingProgressBar::OnPointerUp(engine::PointerEventData&) {
    sliderTouched = false;
    if (engine::Slider* s = slider.Get()) {
        GameRecordPlayer::Debug_SetPosition(s->GetValue());
    }
}

} // namespace Vexa
