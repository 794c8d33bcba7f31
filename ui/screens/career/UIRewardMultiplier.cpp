/*
 * Turns a looping tween into an arrow position, a lit cell and a multiplier. Show lays out the
 * row, measures the cells and starts the sweep; from then on each tween step goes through
 * SetTransition, which updates arrow, highlight and multiplier together. Update keeps a per-frame
 * copy of the transition for StopOnShownCell to return to. The tween's callbacks hold this object,
 * so the tween is killed on hide and on destruction.
 */
#include "ui/screens/career/UIRewardMultiplier.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void UIRewardMultiplierItem::Awake() {
    if (bg == nullptr) {
        bg = GetGameObject()->GetComponent<engine::Image>();
    }
    // The flag is also a listed field and may arrive as true. ApplyColors is called directly
    // because SetHighlighted(false) would return early on a false flag and leave the colours
    // unset.
    isHighlighted = false;
    ApplyColors();
}

void UIRewardMultiplierItem::SetHighlighted(bool state) {
    // SetTransition calls this for every cell at every tween step; only a cell whose state changes
    // is recoloured.
    if (state == isHighlighted) {
        return;
    }
    isHighlighted = state;
    ApplyColors();
}

void UIRewardMultiplierItem::ApplyColors() {
    if (bg != nullptr) {
        bg->SetColor(isHighlighted ? bgColorHighlight : bgColorNormal);
    }
    if (fg != nullptr) {
        fg->SetColor(isHighlighted ? fgColorHighlight : fgColorNormal);
    }
    if (label != nullptr) {
        label->SetColor(isHighlighted ? labelColorHighlight : labelColorNormal);
    }
}

void UIRewardMultiplier::Show(bool instant) {
    UIItem::Show(instant);
    // The cells' edges are read from the row as it lies now, not as the last layout pass left it.
    if (itemsContainer != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*itemsContainer);
    }
    // Must come before StartAnimation, which calls SetTransition at once and reads these edges.
    RefreshItemsPositions();
    StartAnimation();
}

void UIRewardMultiplier::Hide(bool instant) {
    UIItem::Hide(instant);
    tween.Kill();
}

void UIRewardMultiplier::RefreshItemsPositions() {
    itemsPositions.clear();
    for (UIRewardMultiplierItem* item : items) {
        auto* rect = engine::RectTransform::Of(item->GetGameObject());
        const float x = item->GetTransform()->GetLocalPosition().x;
        // For a cell with a centred pivot, local x -200 and width 100 give the edge -150.
        // SetTransition compares edges with the arrow's anchored x, so both need the same origin.
        itemsPositions.push_back(x + (rect != nullptr ? rect->GetRect().width * 0.5f : 0.0f));
    }
}

void UIRewardMultiplier::StartAnimation() {
    tween.Kill();
    SetTransition(0.0f);
    // Without this reset, a stop before the next Update would return to a place from the previous
    // sweep.
    shownTransition = 0.0f;
    tween = engine::Tweens::CreateSequence();
    tween.Append(engine::Tweens::Value(-1.0f, 1.0f, duration, [this](float v) { SetTransition(v); }).SetEase(ease));
    // The second leg ends where the first begins, so the endless loop has no jump. With duration 1
    // a full loop takes 2 seconds.
    tween.Append(engine::Tweens::Value(1.0f, -1.0f, duration, [this](float v) { SetTransition(v); }).SetEase(ease));
    tween.SetLoops(-1);
    tween.SetUpdate(engine::UpdateType::Unscaled);
    tween.SetTarget(this);
}

void UIRewardMultiplier::StopAnimation() {
    tween.Kill();
}

void UIRewardMultiplier::StopOnShownCell() {
    // The tween is stopped first so that no later step overwrites the restored position.
    StopAnimation();
    SetTransition(shownTransition);
}

void UIRewardMultiplier::Update() {
    shownTransition = transition;
}

void UIRewardMultiplier::SetTransition(float v) {
    transition = v;
    const float x = arrowMaxOffset * v;
    if (arrow != nullptr) {
        engine::Vector2 p = arrow->GetAnchoredPosition();
        p.x = x;
        arrow->SetAnchoredPosition(p);
    }
    // Takes the first edge beyond x, so items must run from left to right. With edges -180, -60,
    // 60, 180 and offset 300, v = 0.1 gives x = 30 and index 2.
    size_t index = 0;
    for (size_t i = 0; i < itemsPositions.size(); ++i) {
        if (itemsPositions[i] > x) {
            index = i;
            break;
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->SetHighlighted(i == index);
    }
    // With fewer multipliers than cells, a cell without one keeps the previous multiplier instead
    // of reading past the end.
    if (index < itemsMultipliers.size()) {
        currentMultiplier = itemsMultipliers[index];
    }
}

void UIRewardMultiplier::OnDestroy() {
    tween.Kill();
}

// The ease is not listed, so it keeps the header's default unless code sets it; the cell edges are
// measured on show.
engine::FieldList<UIRewardMultiplier> UIRewardMultiplier::Fields() {
    return engine::FieldList<UIRewardMultiplier>("UIRewardMultiplier")
        .Base<UIItem>()
        .Add("arrow", &UIRewardMultiplier::arrow)
        .Add("arrowMaxOffset", &UIRewardMultiplier::arrowMaxOffset)
        .Add("duration", &UIRewardMultiplier::duration)
        .Add("itemsContainer", &UIRewardMultiplier::itemsContainer)
        .Add("items", &UIRewardMultiplier::items)
        .Add("itemsMultipliers", &UIRewardMultiplier::itemsMultipliers);
}

// The colours are not listed and come from the header's defaults unless code sets them.
engine::FieldList<UIRewardMultiplierItem> UIRewardMultiplierItem::Fields() {
    return engine::FieldList<UIRewardMultiplierItem>("UIRewardMultiplierItem")
        .Add("bg", &UIRewardMultiplierItem::bg)
        .Add("fg", &UIRewardMultiplierItem::fg)
        .Add("label", &UIRewardMultiplierItem::label)
        .Add("isHighlighted", &UIRewardMultiplierItem::isHighlighted);
}

} // namespace Vexa
