#pragma once
// Every screen and window of the menu and its meta-game, for the UI root's list of screens.

#include "ui/screens/menu/ScreenCollections.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenMenuWindows.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"
