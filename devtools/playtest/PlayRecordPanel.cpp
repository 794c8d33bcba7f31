/*
 * Builds the row with the race number field and its two buttons, and turns presses into the
 * OnLoadGameRecord and OnPlayGameRecord callbacks. The row knows nothing of races: it checks that
 * the text is a usable number and leaves the rest to whoever set the callbacks.
 */
#include "devtools/playtest/PlayRecordPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"

#include <charconv>

namespace Vexa {

PlayRecordPanel* PlayRecordPanel::Create(engine::GameObject* parent) {
    using engine::Anchor;
    engine::GameObject* go =
        engine::UiBuilder::CreateRect(parent, "PlayRecordPanel", Anchor::BottomLeft, {20, 140}, {620, 90});
    auto* panel = go->AddComponent<PlayRecordPanel>();
    engine::Image* fieldFace = engine::UiBuilder::CreateImage(go, "InputRaceID", Anchor::Left, {0, 0}, {300, 90});
    engine::Text* fieldText = engine::UiBuilder::CreateText(fieldFace->GetGameObject(), "Text", Anchor::Stretch,
                                                            {10, 4}, {10, 4}, "", 34, engine::Color::Black());
    auto* field = fieldFace->GetGameObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(fieldText);
    panel->inputRaceID = field;
    // The row's 620 units are used up exactly: field 0 to 300, LOAD 310 to 460, PLAY 470 to 620,
    // with gaps of 10.
    engine::Button* load = engine::UiBuilder::CreateButton(go, "ButtonLoad", Anchor::Left, {310, 0}, {150, 90}, "LOAD");
    engine::Button* play = engine::UiBuilder::CreateButton(go, "ButtonPlay", Anchor::Left, {470, 0}, {150, 90}, "PLAY");
    load->onClick.AddListener(panel, &PlayRecordPanel::OnButtonLoadGameRecord);
    play->onClick.AddListener(panel, &PlayRecordPanel::OnButtonPlayGameRecord);
    return panel;
}

std::optional<int64_t> PlayRecordPanel::ParseRaceID(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number of at least 1. " 42 " gives 42; "42a" stops before the
    // end, "0" and "-5" are too small, "+5" is not accepted by from_chars, and a number too big
    // for 64 bits sets the error.
    if (text.empty() || error != std::errc() || ptr != end || value < 1) {
        return std::nullopt;
    }
    return value;
}

void PlayRecordPanel::OnButtonPlayGameRecord() {
    // With no callback set, a press does nothing.
    if (OnPlayGameRecord) {
        OnPlayGameRecord();
    }
}

void PlayRecordPanel::OnButtonLoadGameRecord() {
    engine::InputField* field = inputRaceID.Get();
    if (field == nullptr) {
        return;
    }
    // Text that does not parse is ignored silently and stays in the field.
    if (const std::optional<int64_t> id = ParseRaceID(field->GetText()); id && OnLoadGameRecord) {
        OnLoadGameRecord(*id);
    }
}

} // namespace Vexa
