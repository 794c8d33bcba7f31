#pragma once
// A selector button that stands for one level template: it shows the level's resource name ("c_012_v03") and
// raises OnButtonLevelSelected(button id, level id, version, prefix) when clicked.

#include "devtools/playtest/SelectorButton.h"

#include <string>

namespace Vexa {

/// A level button of the play-test panel.
class SelectorButtonLevel : public SelectorButton {
public:
    int levelID = 0;
    int levelVersion = 0;
    std::string levelPrefix;
    /// Raised with (button id, level id, version, prefix) on a click.
    engine::Event<int, int, int, std::string> OnButtonLevelSelected;

    int GetLevelID() const { return levelID; }
    void SetLevelID(int value) { levelID = value; }
    int GetLevelVersion() const { return levelVersion; }
    void SetLevelVersion(int value) { levelVersion = value; }
    const std::string& GetLevelPrefix() const { return levelPrefix; }
    void SetLevelPrefix(std::string value) { levelPrefix = std::move(value); }

    /// The label: the level's resource name.
    void SetText() override;
    /// Raises OnButtonLevelSelected.
    void Button_OnClick() override;
};

} // namespace Vexa
