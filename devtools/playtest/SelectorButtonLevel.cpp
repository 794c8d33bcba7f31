/*
 * Replaces the base button's label and click action, so a click here raises the level event and
 * not the base OnButtonSelected.
 */
#include "devtools/playtest/SelectorButtonLevel.h"

#include "engine/ui/Text.h"
#include "level/ResourceHandler.h"

namespace Vexa {

void SelectorButtonLevel::SetText() {
    if (engine::Text* label = textfield.Get()) {
        label->SetText(ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix));
    }
}

void SelectorButtonLevel::Button_OnClick() {
    OnButtonLevelSelected.Invoke(id, levelID, levelVersion, levelPrefix);
}

} // namespace Vexa
