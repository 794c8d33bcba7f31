#pragma once
// PageDotsDisplay: one dot per page, the current one highlighted. Exclamation: an element class without
// behaviour of its own (a mark the template places).

#include "engine/math/Color.h"
#include "engine/serial/FieldList.h"
#include "ui/UIItem.h"

#include <vector>

namespace engine {
class Image;
}

namespace Vexa {

/// Page dots.
class PageDotsDisplay : public UIItem {
public:
    engine::Color normalPageColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color currentPageColor = engine::Color::White();
    std::vector<engine::Image*> pageDots;
    int currentPageIndex = 0;

    void SetPageIndex(int index);
    /// Colours the dots; an index outside them highlights none.
    void UpdatePageDots();

    static engine::FieldList<PageDotsDisplay> Fields();
};

/// A mark without behaviour.
class Exclamation : public UIItem {
public:
    static engine::FieldList<Exclamation> Fields() {
        return engine::FieldList<Exclamation>("Exclamation").Base<UIItem>();
    }
};

} // namespace Vexa
