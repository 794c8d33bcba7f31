#pragma once
// The play-test panel's race-replay panel: plays the current record, or loads a backend race by the id typed
// into its field. Only a whole positive 64-bit number is taken as an id.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class InputField;
} // namespace engine

namespace Vexa {

/// Race-replay panel.
class PlayRecordPanel : public engine::Behaviour {
public:
    std::function<void()> OnPlayGameRecord;
    std::function<void(int64_t)> OnLoadGameRecord;
    engine::Ref<engine::InputField> inputRaceID;

    /// Builds the panel (id field, play and load buttons, bound) under the parent.
    static PlayRecordPanel* Create(engine::GameObject* parent);
    /// The race id in a text: a whole decimal number of at least 1 (surrounding spaces allowed); none otherwise.
    static std::optional<int64_t> ParseRaceID(std::string_view text);

    void OnButtonPlayGameRecord();
    /// Invokes OnLoadGameRecord with the field's id when it holds one; nothing otherwise.
    void OnButtonLoadGameRecord();
};

} // namespace Vexa
