/*
 * Wraps calls on optional template parts in null checks, and fills placeholders in texts.
 */
#include "ui/screens/menu/MenuScreenUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIItem.h"

namespace Vexa::MenuScreenUtil {

void SetText(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetActive(engine::GameObject* object, bool state) {
    if (object != nullptr) {
        object->SetActive(state);
    }
}

void ShowItem(UIItem* item, bool state, bool instant) {
    if (item != nullptr) {
        item->Show(state, instant);
    }
}

std::string Format(const std::string& format, const std::string& value) {
    std::string out = format;
    const std::string key = "{0}";
    // The search resumes after the inserted value, so a value that itself contains the key is not
    // expanded again, which would never end. "{0} of {0}" with 12 becomes "12 of 12".
    for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + value.size())) {
        out.replace(at, key.size(), value);
    }
    return out;
}

} // namespace Vexa::MenuScreenUtil
