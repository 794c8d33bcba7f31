#pragma once
// The fields of the tuning panel: a labelled slider with a text field beside it, and a drop-down list. Each shows
// one float through IField, so the panel's holder reads and writes them by child name without knowing the kind.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Dropdown;
class InputField;
class Slider;
class Text;
} // namespace engine

namespace Vexa {

/// A panel field that shows one float.
class IField {
public:
    virtual ~IField() = default;
    /// The value shown.
    virtual float GetValue() = 0;
    /// Shows a new value.
    virtual void SetValue(float amount) = 0;
};

/// A slider with a text field and a caption; the two controls follow each other.
class LabeledSliderInput : public engine::Behaviour, public IField {
public:
    engine::Ref<engine::Slider> sliderElement;
    engine::Ref<engine::InputField> inputFieldElement;
    engine::Ref<engine::Text> labelElement;
    std::string labelName;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool useWholeNumbers = false;
    float value = 0.0f;

    void Awake() override;
    float GetValue() override { return value; }
    void SetValue(float amount) override;

    /// The text form of a value in the input field (up to six significant digits, no trailing zeros).
    static std::string FormatValue(float v);
    /// Typed text as a value: a number, else 0 (partly numeric text such as "12ab" counts as not a number).
    static float ParseValue(const std::string& text);

private:
    void OnSliderChanged(float v);
    void OnInputEnded(const std::string& text);
};

/// A drop-down list whose value is the selected option's index.
class DropdownField : public engine::Behaviour, public IField {
public:
    engine::Ref<engine::Dropdown> dDown;

    void Awake() override;
    float GetValue() override;
    /// Selects the option at the index `amount` truncated toward zero.
    void SetValue(float amount) override;
};

} // namespace Vexa
