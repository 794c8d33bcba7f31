#pragma once
// The play-test panel's recording panel: after a run it offers to play the run's record back, to save it and to
// finish recording. Saving also hides the panel.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Vexa {

/// Recording panel.
class SaveRecordPanel : public engine::Behaviour {
public:
    std::function<void()> OnPlayGameRecord;
    std::function<void()> OnSaveGameRecord;
    std::function<void()> OnFinishRecording;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Button> buttonFinish;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonSave;

    /// Builds the panel (title, description, play, save and finish buttons, bound) under the parent, hidden.
    static SaveRecordPanel* Create(engine::GameObject* parent);

    void Show();
    void Hide();
    /// Stores the three actions; any may be empty.
    void SetActions(std::function<void()> play, std::function<void()> save, std::function<void()> finish);

    void OnButtonPlayGameRecord();
    /// Saves, then hides the panel.
    void OnButtonSaveGameRecord();
    void OnButtonFinishGameRecord();
};

} // namespace Vexa
