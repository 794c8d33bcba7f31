#pragma once
// Dropdown: shows the selected option in its caption; a click opens a list of every option below it (on its own
// canvas sorting order, over everything) with a full-screen blocker behind; picking an option sets the value and
// closes the list, a press on the blocker closes it unchanged.

#include "engine/ui/Selectable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;
class Text;

/// A pick-one list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// One option.
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        static FieldList<OptionData> Fields() {
            return FieldList<OptionData>("OptionData").Add("text", &OptionData::text).Add("image", &OptionData::image);
        }
    };

    /// Called with the new index when the value changes.
    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& GetOptions() const { return options; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Index of the selected option.
    int GetValue() const { return value; }
    /// Selects an option (clamped to the list); listeners hear of a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Text* GetCaptionText() const { return captionText.Get(); }
    void SetCaptionText(Text* value);
    Image* GetCaptionImage() const { return captionImage.Get(); }
    void SetCaptionImage(Image* value);
    /// Height of one row of the list, UI units.
    float GetItemHeight() const { return itemHeight; }
    void SetItemHeight(float value) { itemHeight = value; }
    /// Rewrites the caption from the value.
    void RefreshShownValue();

    /// Opens the list.
    void Show();
    /// Closes the list.
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

    static FieldList<Dropdown> Fields();

private:
    void Set(int index, bool notify);

    std::vector<OptionData> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 40.0f;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
};

} // namespace engine
