/*
 * Keeps a selected index into a list of options, mirrors it in a caption and builds a temporary
 * pop-up for choosing another. An index picked by a caller or a row goes through Set, which clamps
 * it, rewrites the caption and then notifies. Show creates two object trees, a blocker under the
 * root canvas and the rows under this object, and Hide destroys both. The list Ref doubles as the
 * open flag that a click toggles on. Rows are built from the options at opening, so later option
 * changes appear at the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace engine {

namespace {
/// Sorting order of an open list: above every screen.
constexpr int LIST_SORTING_ORDER = 30000;
} // namespace

void Dropdown::SetOptions(std::vector<OptionData> value) {
    options = std::move(value);
    // Clamps the old index to the new options without telling listeners; this-> is needed because
    // the parameter hides the member.
    Set(this->value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        options.push_back({t, nullptr});
    }
    // The index stays, but a list that was empty now has an option 0 to show.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    // With three options, index 7 becomes 2 and -1 becomes 0; an empty list gives 0, since clamp
    // needs a non-negative upper bound.
    const int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != value;
    value = clamped;
    RefreshShownValue();
    if (changed && notify) {
        // Runs last, so a listener already sees the new value and caption.
        onValueChanged.Invoke(value);
    }
}

void Dropdown::SetCaptionText(Text* value) {
    captionText = Ref<Text>(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value) {
    captionImage = Ref<Image>(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index is not checked here: it relies on Set and ClearOptions keeping value inside a
    // non-empty list.
    const OptionData* option = options.empty() ? nullptr : &options[static_cast<size_t>(value)];
    if (Text* t = captionText.Get()) {
        t->SetText(option ? option->text : std::string());
    }
    if (Image* i = captionImage.Get()) {
        i->SetSprite(option ? option->image : nullptr);
        i->SetEnabled(option != nullptr && option->image != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        IsExpanded() ? Hide() : Show();
    }
}

void Dropdown::Show() {
    RectTransform* own = GetGameObject()->GetComponent<RectTransform>();
    Canvas* canvas = Canvas::Nearest(GetGameObject());
    if (IsExpanded() || own == nullptr || canvas == nullptr) {
        return;
    }
    Canvas* root = canvas->GetRootCanvas();
    // The blocker covers the root canvas behind the list and closes it.
    GameObject* b = GameObject::Create("Blocker", root->GetTransform());
    auto* brt = b->AddComponent<RectTransform>();
    brt->StretchToParent();
    auto* bcanvas = b->AddComponent<Canvas>();
    bcanvas->SetOverrideSorting(true);
    // One below the list, so rows win the raycast where they overlap and the blocker takes clicks
    // elsewhere.
    bcanvas->SetSortingOrder(LIST_SORTING_ORDER - 1);
    auto* bimage = b->AddComponent<Image>();
    // Invisible; the image is there to give raycasts something to hit.
    bimage->SetColor(Color::Clear());
    auto* bbutton = b->AddComponent<Button>();
    bbutton->SetTransition(Selectable::Transition::None);
    bbutton->onClick.AddListener([this] { Hide(); });
    blocker = Ref<GameObject>(b);

    GameObject* l = GameObject::Create("Dropdown List", GetTransform());
    auto* lrt = l->AddComponent<RectTransform>();
    // Anchored to this control's bottom edge with the pivot at its own top, the list hangs below
    // at equal width; three rows of 40 make it 120 high.
    lrt->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    lrt->SetPivot({0.5f, 1.0f});
    lrt->SetSizeDelta({0.0f, itemHeight * static_cast<float>(options.size())});
    lrt->SetAnchoredPosition({0.0f, 0.0f});
    auto* lcanvas = l->AddComponent<Canvas>();
    lcanvas->SetOverrideSorting(true);
    lcanvas->SetSortingOrder(LIST_SORTING_ORDER);
    auto* limage = l->AddComponent<Image>();
    const Graphic* target = GetTargetGraphic();
    limage->SetColor(target ? target->GetColor() : Color::White());
    if (auto* ownImage = dynamic_cast<const Image*>(target)) {
        limage->SetSprite(ownImage->GetSprite());
        limage->SetType(ownImage->GetType());
    }
    list = Ref<GameObject>(l);
    const Text* caption = captionText.Get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, l->GetTransform());
        auto* irt = item->AddComponent<RectTransform>();
        // Row 2 at height 40 starts 80 below the list's top. The calls after it keep this vertical
        // placement and stretch the row across the list's width.
        irt->SetInsetAndSizeFromParentEdge(RectEdge::Top, itemHeight * static_cast<float>(i), itemHeight);
        irt->SetAnchorMin({0.0f, irt->GetAnchorMin().y});
        irt->SetAnchorMax({1.0f, irt->GetAnchorMax().y});
        irt->SetSizeDelta({0.0f, itemHeight});
        irt->SetAnchoredPosition({0.0f, irt->GetAnchoredPosition().y});
        auto* background = item->AddComponent<Image>();
        background->SetColor(static_cast<int>(i) == value ? Color(0.85f, 0.92f, 1.0f, 1.0f) : Color(1, 1, 1, 0.0f));
        auto* button = item->AddComponent<Button>();
        // Each row's listener captures its own copy, as the loop counter is gone by the time of
        // the click.
        const int index = static_cast<int>(i);
        button->onClick.AddListener([this, index] {
            SetValue(index);
            Hide();
        });
        GameObject* label = GameObject::Create("Item Label", item->GetTransform());
        auto* trt = label->AddComponent<RectTransform>();
        trt->StretchToParent();
        trt->SetOffsetMin({10.0f, 0.0f});
        trt->SetOffsetMax({-10.0f, 0.0f});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        // Hits pass through the label to the row's image.
        text->SetRaycastTarget(false);
        text->SetAlignment(TextAnchor::MiddleLeft);
        if (caption != nullptr) {
            text->SetFont(caption->GetFont());
            text->SetFontSize(caption->GetFontSize());
            text->SetColor(caption->GetColor());
        }
    }
}

void Dropdown::Hide() {
    Object::Destroy(list.Get());
    Object::Destroy(blocker.Get());
    // Resetting the Refs makes IsExpanded false at once, so the next Show can build a new pair.
    list.Reset();
    blocker.Reset();
}

void Dropdown::OnDisable() {
    // The blocker is not a child of this object, so disabling the dropdown would otherwise leave
    // it covering the screen.
    Hide();
    Selectable::OnDisable();
}

FieldList<Dropdown> Dropdown::Fields() {
    return FieldList<Dropdown>("Dropdown")
        .Base<Selectable>()
        .Add("options", &Dropdown::options)
        .Add("value", &Dropdown::value)
        .Add("captionText", &Dropdown::captionText)
        .Add("captionImage", &Dropdown::captionImage)
        .Add("itemHeight", &Dropdown::itemHeight);
}

} // namespace engine
