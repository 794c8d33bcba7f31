/*
 * Writes the counter's text and fill amount, skipping whichever element is not assigned.
 */
#include "ui/InGameBanana.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

#include <cmath>
#include <string>

namespace Vexa {

void InGameBanana::SetCount(int count) {
    if (labelCount != nullptr) {
        labelCount->SetText(std::to_string(count));
    }
}

void InGameBanana::SetProgress(float p) {
    if (imageProgress != nullptr) {
        imageProgress->SetFillAmount(p);
    }
}

void InGameBanana::SetTime(float time, float totalTime) {
    // Rounding up makes the fill move in whole-second steps: time 7.4 of 20 gives 1 - 8 / 20 =
    // 0.6. A total of zero or less would make the division meaningless, so the fill is then left
    // unchanged.
    if (totalTime > 0.0f) {
        SetProgress(1.0f - std::ceil(time) / totalTime);
    }
}

engine::FieldList<InGameBanana> InGameBanana::Fields() {
    return engine::FieldList<InGameBanana>("InGameBanana")
        .Base<UIItem>()
        .Add("imageBg", &InGameBanana::imageBg)
        .Add("imageProgressBG", &InGameBanana::imageProgressBG)
        .Add("imageProgress", &InGameBanana::imageProgress)
        .Add("icon", &InGameBanana::icon)
        .Add("labelCount", &InGameBanana::labelCount);
}

} // namespace Vexa
