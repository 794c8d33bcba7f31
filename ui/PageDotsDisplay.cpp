/*
 * Recolours the whole row of dots from the stored page index whenever that index is set.
 */
#include "ui/PageDotsDisplay.h"

#include "engine/ui/Image.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void PageDotsDisplay::SetPageIndex(int index) {
    currentPageIndex = index;
    UpdatePageDots();
}

void PageDotsDisplay::UpdatePageDots() {
    for (size_t i = 0; i < pageDots.size(); ++i) {
        if (pageDots[i] != nullptr) {
            // With index 1 and three dots, the middle one gets currentPageColor and the others
            // normalPageColor. Repainting them all also clears the previous highlight, and -1
            // matches no dot.
            pageDots[i]->SetColor(static_cast<int>(i) == currentPageIndex ? currentPageColor : normalPageColor);
        }
    }
}

engine::FieldList<PageDotsDisplay> PageDotsDisplay::Fields() {
    return engine::FieldList<PageDotsDisplay>("PageDotsDisplay")
        .Base<UIItem>()
        .Add("normalPageColor", &PageDotsDisplay::normalPageColor)
        .Add("currentPageColor", &PageDotsDisplay::currentPageColor)
        .Add("pageDots", &PageDotsDisplay::pageDots)
        .Add("currentPageIndex", &PageDotsDisplay::currentPageIndex);
}

} // namespace Vexa
