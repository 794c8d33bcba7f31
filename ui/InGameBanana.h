#pragma once
// InGameBanana: the banana mode's HUD counter: a count text and a fill image that drains with the run's time.

#include "ui/UIItem.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// The banana mode's counter.
class InGameBanana : public UIItem {
public:
    engine::Image* imageBg = nullptr;
    engine::Image* imageProgressBG = nullptr;
    engine::Image* imageProgress = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* labelCount = nullptr;

    void SetCount(int count);
    /// Fill amount of the progress image.
    void SetProgress(float p);
    /// Fill = 1 - ceil(time) / totalTime (time and totalTime in seconds).
    void SetTime(float time, float totalTime);

    static engine::FieldList<InGameBanana> Fields();
};

} // namespace Vexa
