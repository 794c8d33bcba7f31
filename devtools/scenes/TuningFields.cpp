/*
 * Keeps a slider, a text field and one stored float in step, and exposes a drop-down's selected
 * index as a float. Awake connects the listeners; from then on a slider move rewrites the text,
 * while a finished edit is parsed, clamped and pushed to the slider. Text is replaced without
 * notification, so an update started at either control does not run in circles.
 */
#include "devtools/scenes/TuningFields.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Vexa {

void LabeledSliderInput::Awake() {
    if (engine::Slider* slider = sliderElement.Get()) {
        slider->onValueChanged.AddListener(this, &LabeledSliderInput::OnSliderChanged);
        slider->SetWholeNumbers(useWholeNumbers);
        slider->SetMinValue(minValue);
        slider->SetMaxValue(maxValue);
    }
    if (engine::InputField* field = inputFieldElement.Get()) {
        field->onEndEdit.AddListener(this, &LabeledSliderInput::OnInputEnded);
        field->SetContentType(useWholeNumbers ? engine::InputField::ContentType::IntegerNumber
                                              : engine::InputField::ContentType::DecimalNumber);
    }
    if (engine::Text* label = labelElement.Get()) {
        label->SetText(labelName);
    }
}

std::string LabeledSliderInput::FormatValue(float v) {
    char text[32];
    // Six significant digits can round what is shown: 1234567 becomes "1.23457e+06", while value
    // keeps the full float.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

float LabeledSliderInput::ParseValue(const std::string& text) {
    float v = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, v);
    // The whole text must be one finite number. from_chars skips no leading space and takes no
    // plus sign, so " 5" and "+5" give 0, as does "1e99", which overflows a float.
    if (error != std::errc() || ptr != end || !std::isfinite(v)) {
        return 0.0f;
    }
    return v;
}

void LabeledSliderInput::OnSliderChanged(float v) {
    value = v;
    if (engine::InputField* field = inputFieldElement.Get()) {
        field->SetTextWithoutNotify(FormatValue(v));
    }
}

void LabeledSliderInput::OnInputEnded(const std::string& text) {
    // Text that is not a number becomes 0 before the clamp, so with a range of 2 to 10 it ends as
    // 2. The clamp needs minValue to be no greater than maxValue.
    value = std::clamp(ParseValue(text), minValue, maxValue);
    if (engine::Slider* slider = sliderElement.Get()) {
        slider->SetValue(value);
    }
    if (engine::InputField* field = inputFieldElement.Get()) {
        // Disabled while the text is replaced so the replacement raises no edit of its own.
        field->SetEnabled(false);
        field->SetTextWithoutNotify(FormatValue(value));
        field->SetEnabled(true);
    }
}

void LabeledSliderInput::SetValue(float amount) {
    value = amount;
    if (engine::InputField* field = inputFieldElement.Get()) {
        field->SetTextWithoutNotify(FormatValue(amount));
    }
    if (engine::Slider* slider = sliderElement.Get()) {
        slider->SetValue(value); // clamps and, on a change, reports back through OnSliderChanged
    }
}

void DropdownField::Awake() {
    dDown = GetComponent<engine::Dropdown>();
}

float DropdownField::GetValue() {
    engine::Dropdown* list = dDown.Get();
    // A missing list reads as 0, the same as its first option being selected.
    return list != nullptr ? static_cast<float>(list->GetValue()) : 0.0f;
}

void DropdownField::SetValue(float amount) {
    if (engine::Dropdown* list = dDown.Get()) {
        list->SetValue(static_cast<int>(std::trunc(amount)));
    }
}

} // namespace Vexa
