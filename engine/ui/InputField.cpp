/*
 * Edits a line or block of UTF-8 text and shows it through a Text component. The caret and the
 * anchor are byte offsets into the text, and the range between them is the selection. Keys and
 * typed characters are handled while the field has focus; edits go through the insert and delete
 * helpers, then Changed, which redraws and notifies listeners. Refresh is the one place that
 * pushes state to the text, placeholder, caret and selection images, so code that alters text,
 * offsets or focus has to call it afterwards. Escape, Enter, deselection and disabling all end
 * editing through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, which is what lets the
// helpers below find character starts.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Steps back over a whole character, so the caret does not land inside one: in "aé", which is 3
// bytes long, 3 goes to 1. At the start it stays at 0.
int PreviousBoundary(const std::string& s, int i) {
    if (i <= 0) {
        return 0;
    }
    --i;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) {
        --i;
    }
    return i;
}

int NextBoundary(const std::string& s, int i) {
    const int n = static_cast<int>(s.size());
    if (i >= n) {
        return n;
    }
    ++i;
    while (i < n && IsContinuation(static_cast<unsigned char>(s[i]))) {
        ++i;
    }
    return i;
}

// Counts just the bytes that start a character, so "aé" counts as 2 although it takes 3 bytes.
int CodepointCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) {
        n += IsContinuation(c) ? 0 : 1;
    }
    return n;
}

// Reads the character at i, which must be below the size, and moves i past it. The first byte
// tells how many follow: C3 A9 gives (3 << 6) | 29 hex = E9 hex. A sequence cut off by the end of
// the string stops there.
uint32_t Decode(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    while (extra-- > 0 && i < s.size()) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

} // namespace

// Listeners are told even when the text stays the same, and they receive the filtered text, which
// may be shorter than the value passed in.
void InputField::SetText(std::string value) {
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    std::string accepted;
    size_t i = 0;
    while (i < value.size()) {
        const size_t start = i;
        const uint32_t cp = Decode(value, i);
        const std::string piece = value.substr(start, i - start);
        const std::string saved = text;
        // Accepts judges a character against the member text, so that briefly holds the part
        // accepted so far; otherwise the old contents would count towards the limit and the sign
        // and point checks. In an integer field "1-2" becomes "12", because the minus is not at
        // offset 0.
        text = accepted;
        const bool ok = Accepts(cp, static_cast<int>(accepted.size()));
        text = saved;
        if (ok) {
            accepted += piece;
        }
    }
    text = std::move(accepted);
    // The new text may be shorter, so both offsets are pulled back to its end.
    caret = std::min(caret, static_cast<int>(text.size()));
    anchor = std::min(anchor, static_cast<int>(text.size()));
    Refresh();
}

void InputField::SetTextComponent(Text* value) {
    textComponent = Ref<Text>(value);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder = Ref<Graphic>(value);
    Refresh();
}

// Tells whether one character may be added to the current text at byte offset at. The text must
// already be in the state the character would join.
bool InputField::Accepts(uint32_t cp, int at) const {
    if (cp == '\r' || (cp == '\n' && lineType == LineType::SingleLine) || (cp < 0x20 && cp != '\n')) {
        return false;
    }
    // The limit counts characters, not bytes; zero or less means no limit.
    if (characterLimit > 0 && CodepointCount(text) >= characterLimit) {
        return false;
    }
    switch (contentType) {
    case ContentType::IntegerNumber:
        return (cp >= '0' && cp <= '9') || (cp == '-' && at == 0 && text.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return (cp >= '0' && cp <= '9') || (cp == '-' && at == 0 && text.find('-') == std::string::npos) ||
               (cp == '.' && text.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
        // The range test comes first because isalnum is undefined for values beyond an unsigned
        // char.
        return cp < 0x80 && std::isalnum(static_cast<int>(cp));
    default:
        return true;
    }
}

void InputField::DeleteSelection() {
    const int s = SelectionStart(), e = SelectionEnd();
    if (s != e) {
        text.erase(static_cast<size_t>(s), static_cast<size_t>(e - s));
    }
    // Runs even for an empty selection, so caret and anchor are equal whenever this returns.
    caret = anchor = s;
}

// Goes character by character, so a mixed string loses just the characters that are refused.
// Listeners hear of the whole string once, at the end.
void InputField::Insert(const std::string& utf8) {
    size_t i = 0;
    bool changed = false;
    while (i < utf8.size()) {
        const size_t start = i;
        const uint32_t cp = Decode(utf8, i);
        if (SelectionStart() != SelectionEnd()) {
            DeleteSelection();
            changed = true;
        }
        if (!Accepts(cp, caret)) {
            continue;
        }
        text.insert(static_cast<size_t>(caret), utf8.substr(start, i - start));
        // Advances by the bytes of the piece, not by one, which keeps the caret on a character
        // start.
        caret += static_cast<int>(i - start);
        anchor = caret;
        changed = true;
    }
    if (changed) {
        Changed();
    }
}

void InputField::Changed() {
    Refresh();
    onValueChanged.Invoke(text);
}

std::string InputField::Shown() const {
    if (contentType == ContentType::Password) {
        return std::string(static_cast<size_t>(CodepointCount(text)), '*');
    }
    return text;
}

void InputField::SetCaretPosition(int position) {
    caret = anchor = std::clamp(position, 0, static_cast<int>(text.size()));
    Refresh();
}

void InputField::SelectAll() {
    anchor = 0;
    caret = static_cast<int>(text.size());
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || readOnly) {
        return;
    }
    if (EventSystem* es = EventSystem::Current();
        es != nullptr && es->GetCurrentSelectedGameObject() != GetGameObject()) {
        es->SetSelectedGameObject(GetGameObject());
    }
    if (!focused) {
        focused = true;
        // Taken just when focus begins, so clicking again in a focused field does not replace the
        // text that Escape brings back.
        textAtStart = text;
        Input::SetTextInputActive(true);
        if (OnScreenKeyboardHook) {
            OnScreenKeyboardHook(*this, true);
        }
    }
    Refresh();
}

void InputField::DeactivateInputField() {
    // Several paths can end the same edit; this test makes onEndEdit fire once for it. Focus is
    // cleared before the hook and the listeners run, so a nested call returns here.
    if (!focused) {
        return;
    }
    focused = false;
    Input::SetTextInputActive(false);
    if (OnScreenKeyboardHook) {
        OnScreenKeyboardHook(*this, false);
    }
    anchor = caret;
    Refresh();
    onEndEdit.Invoke(text);
}

// Turns a screen point into a byte offset in the text. Without a usable text component that is the
// end of the text, and if the point cannot be converted the caret stays where it is.
int InputField::PositionFromScreen(Vector2 screenPoint, const Camera* cam) {
    Text* t = textComponent.Get();
    if (t == nullptr || t->GetRectTransform() == nullptr) {
        return static_cast<int>(text.size());
    }
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*t->GetRectTransform(), screenPoint, cam, local)) {
        return caret;
    }
    const Text::Layout& layout = t->GetLayout();
    if (contentType == ContentType::Password) {
        // One '*' per code point: count cells, then walk the real text by code points.
        int cells = 0;
        for (const auto& g : layout.glyphs) {
            // A point past the middle of a star counts as after it. Two stars into "éa" walks two
            // characters and gives byte 3, not 2.
            if (local.x > g.penX + g.advance * 0.5f) {
                ++cells;
            }
        }
        int pos = 0;
        for (int k = 0; k < cells; ++k) {
            pos = NextBoundary(text, pos);
        }
        return pos;
    }
    int best = static_cast<int>(text.size());
    for (const auto& g : layout.glyphs) {
        const float top = layout.lineTops[static_cast<size_t>(g.line)];
        const float bottom = top - layout.lineHeights[static_cast<size_t>(g.line)];
        // A point below this line belongs to a later one, but the last line also takes the points
        // beneath it.
        if (local.y < bottom && g.line + 1 < static_cast<int>(layout.lineTops.size())) {
            continue;
        }
        if (local.x < g.penX + g.advance * 0.5f) {
            return g.byteIndex;
        }
        best = NextBoundary(text, g.byteIndex);
        if (local.y >= bottom) {
            // keep scanning this line
        }
    }
    return std::min(best, static_cast<int>(text.size()));
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || eventData.button != PointerButton::Left) {
        return;
    }
    ActivateInputField();
    // Sets both offsets, so a press starts with an empty selection; dragging then moves the caret
    // alone and the anchor marks the other end.
    caret = anchor = PositionFromScreen(eventData.position, eventData.PressEventCamera());
    Refresh();
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (!focused) {
        return;
    }
    caret = PositionFromScreen(eventData.position, eventData.PressEventCamera());
    Refresh();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused || readOnly) {
        return;
    }
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Shared by the arrow, Home and End keys: with Shift held the anchor stays and the selection
    // grows or shrinks, otherwise it follows the caret.
    auto move = [&](int to) {
        caret = std::clamp(to, 0, static_cast<int>(text.size()));
        if (!shift) {
            anchor = caret;
        }
        Refresh();
    };
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        // Without Shift, an existing selection collapses to its left end instead of moving one
        // character; the right arrow does the same with the right end.
        move(!shift && SelectionStart() != SelectionEnd() ? SelectionStart() : PreviousBoundary(text, caret));
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        move(!shift && SelectionStart() != SelectionEnd() ? SelectionEnd() : NextBoundary(text, caret));
    }
    if (Input::GetKeyDown(KeyCode::Home)) {
        move(0);
    }
    if (Input::GetKeyDown(KeyCode::End)) {
        move(static_cast<int>(text.size()));
    }
    if (Input::GetKeyDown(KeyCode::Delete)) {
        if (SelectionStart() == SelectionEnd()) {
            // With nothing selected, moving the caret past the next character while the anchor
            // stays selects that character, so one deletion path serves both cases.
            caret = NextBoundary(text, caret);
        }
        DeleteSelection();
        Changed();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // The restored text is announced as a change before editing ends, so onEndEdit also gets
        // it. The return drops characters typed in the same frame.
        text = textAtStart;
        caret = anchor = static_cast<int>(text.size());
        Changed();
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::InputString();
    std::string pending;
    // Ordinary characters are gathered and inserted as a run, but backspace and Enter first flush
    // what came before them. "ab\bc" inserts "ab", removes the b, then inserts "c", leaving "ac".
    // Once focus is lost the rest is ignored.
    for (size_t i = 0; i < typed.size() && focused; ++i) {
        const char c = typed[i];
        if (c == '\b' || (c == '\n' && lineType == LineType::SingleLine)) {
            if (!pending.empty()) {
                Insert(pending);
                pending.clear();
            }
            if (c == '\b') {
                if (SelectionStart() == SelectionEnd()) {
                    // Selects the character before the caret. At the start of the text the anchor
                    // does not move, so nothing is deleted and no change is reported.
                    anchor = PreviousBoundary(text, caret);
                }
                if (SelectionStart() != SelectionEnd()) {
                    DeleteSelection();
                    Changed();
                }
            } else {
                DeactivateInputField();
            }
            continue;
        }
        pending += c;
    }
    if (!pending.empty() && focused) {
        Insert(pending);
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Ends the edit when the field is disabled, so that text input and the on-screen keyboard hook
    // are switched off with it.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Refresh() {
    Text* t = textComponent.Get();
    if (t != nullptr) {
        // With markup off, tags the user types appear as plain characters.
        t->SetSupportRichText(false);
        t->SetText(Shown());
    }
    if (Graphic* p = placeholder.Get()) {
        p->SetEnabled(text.empty() && !focused);
    }
    if (t == nullptr || t->GetRectTransform() == nullptr) {
        return;
    }
    // Caret and selection images, children of the text object, placed from its layout.
    auto makeImage = [&](const char* name, Color color) {
        GameObject* o = GameObject::Create(name, t->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        // Anchors and pivot sit in the lower-left corner, which is why the positions set further
        // down have r.x and r.y subtracted.
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt->SetPivot({0.0f, 0.0f});
        auto* image = o->AddComponent<Image>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
        return image;
    };
    // Both images are made on the first refresh with focus and then reused; a field that was never
    // focused has none and returns early below.
    if (!caretImage && focused) {
        caretImage = Ref<Image>(makeImage("Caret", t->GetColor()));
    }
    if (!selectionImage && focused) {
        selectionImage = Ref<Image>(makeImage("Selection", Color(0.66f, 0.81f, 1.0f, 0.75f)));
        selectionImage->GetTransform()->SetAsFirstSibling();
    }
    if (!caretImage || !selectionImage) {
        return;
    }
    const Text::Layout& layout = t->GetLayout();
    const Rect r = t->GetRectTransform()->GetRect();
    // Finds the x position and the line of a byte offset. In a password "éa", offset 2 lies after
    // one character and so maps to star 1.
    auto xAt = [&](int byte, int& line) {
        // The shown text equals the text except for passwords, where each code point is one '*'.
        const int shownByte = contentType == ContentType::Password ? CodepointCount(text.substr(0, byte)) : byte;
        float x = r.x;
        line = 0;
        for (const auto& g : layout.glyphs) {
            // Glyphs before the offset leave x at their right edge, which serves for the end of
            // the text. A glyph starting exactly at the offset takes over with its own position
            // and line, so after a line break the caret stands at the start of the new line.
            if (g.byteIndex < shownByte) {
                x = g.penX + g.advance;
                line = g.line;
            } else {
                if (g.byteIndex == shownByte) {
                    x = g.penX;
                    line = g.line;
                }
                break;
            }
        }
        // With no glyphs to measure, the caret goes where the first character would appear: the
        // remainder by 3 picks left, centre or right.
        if (layout.glyphs.empty()) {
            const int column = static_cast<int>(t->GetAlignment()) % 3;
            x = column == 0 ? r.x : column == 1 ? r.x + r.width * 0.5f : r.x + r.width;
        }
        return x;
    };
    int caretLine = 0;
    const float caretX = xAt(caret, caretLine);
    // An empty layout has no line to measure, so the height is estimated: font size 20 gives 24,
    // centred vertically in the rect.
    const float lineHeight = layout.lineHeights.empty() ? static_cast<float>(t->GetFontSize()) * 1.2f
                                                        : layout.lineHeights[static_cast<size_t>(caretLine)];
    const float lineTop = layout.lineTops.empty() ? r.y + r.height * 0.5f + lineHeight * 0.5f
                                                  : layout.lineTops[static_cast<size_t>(caretLine)];
    RectTransform* caretRect = caretImage->GetRectTransform();
    caretRect->SetSizeDelta({2.0f, lineHeight});
    // The line's top is given with y pointing up, so its height is subtracted to reach the lower
    // edge where the pivot is.
    caretRect->SetAnchoredPosition({caretX - r.x, lineTop - lineHeight - r.y});
    int startLine = 0, endLine = 0;
    const float x0 = xAt(SelectionStart(), startLine), x1 = xAt(SelectionEnd(), endLine);
    RectTransform* selRect = selectionImage->GetRectTransform();
    selRect->SetSizeDelta({std::max(0.0f, (endLine == startLine ? x1 : r.x + r.width) - x0), lineHeight});
    selRect->SetAnchoredPosition({x0 - r.x, lineTop - lineHeight - r.y});
    // Caret and selection exclude each other: a focused field shows one of them, an unfocused
    // field neither.
    selectionImage->SetEnabled(focused && SelectionStart() != SelectionEnd());
    caretImage->SetEnabled(focused && SelectionStart() == SelectionEnd());
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Skipped without focus or with a selection, so blinking does not bring back a caret that
    // Refresh has hidden. Unscaled time keeps it going when game time is slowed or stopped.
    if (Image* c = caretImage.Get(); c != nullptr && focused && SelectionStart() == SelectionEnd()) {
        // Blinks twice a second.
        c->SetEnabled(static_cast<int>(Time::UnscaledTime() * 2.0f) % 2 == 0);
    }
}

// Caret, anchor and focus are left out, being state of the running edit and not settings.
FieldList<InputField> InputField::Fields() {
    return FieldList<InputField>("InputField")
        .Base<Selectable>()
        .Add("text", &InputField::text)
        .Add("textComponent", &InputField::textComponent)
        .Add("placeholder", &InputField::placeholder)
        .Add("contentType", &InputField::contentType)
        .Add("lineType", &InputField::lineType)
        .Add("characterLimit", &InputField::characterLimit)
        .Add("readOnly", &InputField::readOnly);
}

} // namespace engine
