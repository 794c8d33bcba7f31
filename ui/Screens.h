#pragma once
// The screens of the menu, the run and the finish that the UI root holds, each in its own header.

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
#include "ui/screens/races/ScreenFinishRaces.h"
