#pragma once
// InputField: editable text. A press focuses it (it becomes the selected object, asks the platform for text input
// and the on-screen keyboard through OnScreenKeyboardHook) and puts the caret where it was pressed; dragging
// selects. While focused it takes the frame's typed text from engine/input: characters insert (checked against the
// content type and the character limit), backspace and delete remove, left/right/home/end move the caret (with
// shift they select), return ends a single-line edit, escape cancels to the text before the edit. Ending the edit
// (return, a press elsewhere, Deactivate) raises onEndEdit with the text. A caret and the selection are drawn as
// small images over the text component.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace engine {

class Text;
class Image;

/// A text the player types.
class InputField : public Selectable, public IPointerClickHandler, public IDragHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Password = 4 };
    enum class LineType { SingleLine = 0, MultiLine = 1 };

    /// Asked to show (true) or hide (false) an on-screen keyboard for a field; none by default.
    static inline std::function<void(InputField& field, bool show)> OnScreenKeyboardHook;

    /// Called with the text after each change.
    UiEvent<const std::string&> onValueChanged;
    /// Called with the text when an edit ends.
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Replaces the text (trimmed to the content type and limit); listeners hear of a change.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    Text* GetTextComponent() const { return textComponent.Get(); }
    void SetTextComponent(Text* value);
    /// Shown while the text is empty.
    Graphic* GetPlaceholder() const { return placeholder.Get(); }
    void SetPlaceholder(Graphic* value);
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value) { contentType = value; }
    LineType GetLineType() const { return lineType; }
    void SetLineType(LineType value) { lineType = value; }
    /// Most characters (code points) allowed; 0 for no limit.
    int GetCharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value) { characterLimit = value < 0 ? 0 : value; }
    bool GetReadOnly() const { return readOnly; }
    void SetReadOnly(bool value) { readOnly = value; }

    /// True while the field takes typed text.
    bool IsFocused() const { return focused; }
    /// Focuses the field (selects it and opens text input).
    void ActivateInputField();
    /// Ends the edit (raises onEndEdit).
    void DeactivateInputField();
    /// Caret place, bytes into the text.
    int GetCaretPosition() const { return caret; }
    void SetCaretPosition(int position);
    /// The selected range [start, end), bytes.
    int SelectionStart() const { return std::min(anchor, caret); }
    int SelectionEnd() const { return std::max(anchor, caret); }
    /// Selects the whole text.
    void SelectAll();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override {}
    void OnDrag(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;

    static FieldList<InputField> Fields();

private:
    bool Accepts(uint32_t codepoint, int at) const;
    void Insert(const std::string& utf8);
    void DeleteSelection();
    int PositionFromScreen(Vector2 screenPoint, const Camera* cam);
    void Refresh();
    void Changed();
    std::string Shown() const;

    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    bool readOnly = false;

    bool focused = false;
    int caret = 0;
    int anchor = 0;
    std::string textAtStart;
    Ref<Image> caretImage;
    Ref<Image> selectionImage;
};

} // namespace engine
