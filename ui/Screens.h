#pragma once
// The screens of the menu, the run and the finish that the UI root holds. Each is a window (or a plain element)
// with its name until the issue that gives it its behaviour replaces its line here with a header of its own.

#include "engine/serial/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIItem.h"
#include "ui/UIWindow.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGateOffers.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"

namespace engine {
class RectTransform;
}

namespace Vexa {

#define VEXA_UI_SCREEN(Name, Parent)                                                                                   \
    class Name : public Parent {                                                                                       \
    public:                                                                                                            \
        static engine::FieldList<Name> Fields() { return engine::FieldList<Name>(#Name).Base<Parent>(); }              \
    }

// Plain elements.
VEXA_UI_SCREEN(ScreenHome, UIItem);
VEXA_UI_SCREEN(ScreenWorlds, UIItem);
VEXA_UI_SCREEN(ScreenGarage, UIItem);
VEXA_UI_SCREEN(ScreenBallsCollection, UIItem);
VEXA_UI_SCREEN(ScreenPVPIngame, UIItem);

// Windows.
VEXA_UI_SCREEN(ScreenShop, UIWindow);
VEXA_UI_SCREEN(ScreenSettings, UIWindow);
VEXA_UI_SCREEN(ScreenWOF, UIWindow);
VEXA_UI_SCREEN(ScreenStartRaces, UIWindow);
VEXA_UI_SCREEN(ScreenNoTickets, UIWindow);
VEXA_UI_SCREEN(ScreenRVTicketOffer, UIWindow);
VEXA_UI_SCREEN(ScreenRaceLevelOffer, UIWindow);
VEXA_UI_SCREEN(ScreenRateUs, UIWindow);
VEXA_UI_SCREEN(ScreenEnvironmentTry, UIWindow);
VEXA_UI_SCREEN(ScreenGarageHelp, UIWindow);
VEXA_UI_SCREEN(ScreenTimedChest, UIWindow);
VEXA_UI_SCREEN(ScreenPickGame, UIWindow);
VEXA_UI_SCREEN(ScreenOEConsent, UIWindow);
VEXA_UI_SCREEN(ScreenOEReward, UIWindow);
VEXA_UI_SCREEN(ScreenNoInternet, UIWindow);
VEXA_UI_SCREEN(ScreenNoInternetLock, UIWindow);
VEXA_UI_SCREEN(ScreenFinishRace, UIWindow);
VEXA_UI_SCREEN(ScreenFinishPortals, UIWindow);
VEXA_UI_SCREEN(ScreenFinishBanana, UIWindow);
VEXA_UI_SCREEN(ScreenFinishRaces, UIWindow);
VEXA_UI_SCREEN(ScreenPVPStart, UIWindow);
VEXA_UI_SCREEN(ScreenFinishPVP, UIWindow);

#undef VEXA_UI_SCREEN


} // namespace Vexa
