/*
 * Builds a small panel whose three buttons run actions supplied by its owner. Create makes the
 * widgets and binds the clicks once; SetActions can then swap what the clicks do without touching
 * the bindings. The panel knows nothing about records itself, and the owner also decides which
 * buttons are shown at each stage.
 */
#include "devtools/playtest/SaveRecordPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace Vexa {

SaveRecordPanel* SaveRecordPanel::Create(engine::GameObject* parent) {
    using engine::Anchor;
    using engine::UiBuilder::CreateButton;
    using engine::UiBuilder::CreateText;
    // Top right, under the run time: the middle of the screen stays on the ball and its opponents.
    engine::Image* back = engine::UiBuilder::CreateImage(parent, "SaveRecordPanel", Anchor::TopRight, {-20, -110},
                                                         {700, 420}, engine::Color(0, 0, 0, 0.75f));
    engine::GameObject* go = back->GetGameObject();
    // Switched off before the component and the widgets are added, so nothing of the panel appears
    // until Show is called.
    go->SetActive(false);
    auto* panel = go->AddComponent<SaveRecordPanel>();
    panel->textTitle = CreateText(go, "Title", Anchor::Top, {0, -20}, {660, 70}, "RECORDING", 48);
    panel->textDescription = CreateText(go, "Description", Anchor::Top, {0, -100}, {660, 120}, "", 32);
    panel->buttonPlay = CreateButton(go, "ButtonPlay", Anchor::BottomLeft, {20, 20}, {200, 90}, "PLAY");
    panel->buttonSave = CreateButton(go, "ButtonSave", Anchor::Bottom, {0, 20}, {200, 90}, "SAVE");
    panel->buttonFinish = CreateButton(go, "ButtonFinish", Anchor::BottomRight, {-20, 20}, {200, 90}, "FINISH");
    panel->buttonPlay->onClick.AddListener(panel, &SaveRecordPanel::OnButtonPlayGameRecord);
    panel->buttonSave->onClick.AddListener(panel, &SaveRecordPanel::OnButtonSaveGameRecord);
    panel->buttonFinish->onClick.AddListener(panel, &SaveRecordPanel::OnButtonFinishGameRecord);
    return panel;
}

void SaveRecordPanel::Show() {
    GetGameObject()->SetActive(true);
}

void SaveRecordPanel::Hide() {
    GetGameObject()->SetActive(false);
}

// All three actions are replaced together, so an empty argument also clears the earlier action,
// and its button then calls nothing.
void SaveRecordPanel::SetActions(std::function<void()> play, std::function<void()> save, std::function<void()> finish) {
    OnPlayGameRecord = std::move(play);
    OnSaveGameRecord = std::move(save);
    OnFinishRecording = std::move(finish);
}

void SaveRecordPanel::OnButtonPlayGameRecord() {
    if (OnPlayGameRecord) {
        OnPlayGameRecord();
    }
}

void SaveRecordPanel::OnButtonSaveGameRecord() {
    if (OnSaveGameRecord) {
        OnSaveGameRecord();
    }
    // Hiding comes after the action and does not depend on one being set, so the panel closes on
    // Save even when there was nothing to call.
    Hide();
}

void SaveRecordPanel::OnButtonFinishGameRecord() {
    if (OnFinishRecording) {
        OnFinishRecording();
    }
}

} // namespace Vexa
