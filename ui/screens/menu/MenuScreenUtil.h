#pragma once
// Small helpers shared by the menu screens: invoking an owner's action only when it is set, and null-safe
// writes to the optional parts of a template (a screen may lack any button or label).

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Vexa {

class UIItem;

namespace MenuScreenUtil {

/// Runs the action when it is set.
inline void Invoke(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

/// Writes a label when it exists.
void SetText(engine::Text* label, const std::string& text);
/// Activates or deactivates an object when it exists.
void SetActive(engine::GameObject* object, bool state);
/// Shows or hides an element when it exists.
void ShowItem(UIItem* item, bool state, bool instant);
/// Replaces every "{0}" in a format with the value.
std::string Format(const std::string& format, const std::string& value);

} // namespace MenuScreenUtil
} // namespace Vexa
