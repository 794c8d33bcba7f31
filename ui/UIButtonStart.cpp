/*
 * Binds OnClick once at Init and reads action at click time, so the action can be replaced or
 * emptied without rebinding.
 */
#include "ui/UIButtonStart.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void UIButtonStart::Init() {
    UIButton::Init();
    AddListener(this, &UIButtonStart::OnClick);
}

void UIButtonStart::OnClick() {
    if (action) {
        action();
    }
}

engine::FieldList<UIButtonStart> UIButtonStart::Fields() {
    return engine::FieldList<UIButtonStart>("UIButtonStart").Base<UIButton>();
}

} // namespace Vexa
