#pragma once
// The screens of the menu, the run and the finish that the UI root holds. A screen with a behaviour of its own has
// its own header, included here; one without is a window (or a plain element) declared below by its name alone.

#include "engine/serial/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIItem.h"
#include "ui/UIWindow.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGateOffers.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/MenuScreens.h"

namespace engine {
class RectTransform;
}

namespace Vexa {

#define VEXA_UI_SCREEN(Name, Parent)                                                                                   \
    class Name : public Parent {                                                                                       \
    public:                                                                                                            \
        static engine::FieldList<Name> Fields() { return engine::FieldList<Name>(#Name).Base<Parent>(); }              \
    }

// Windows.
VEXA_UI_SCREEN(ScreenFinishRaces, UIWindow);

#undef VEXA_UI_SCREEN

} // namespace Vexa
