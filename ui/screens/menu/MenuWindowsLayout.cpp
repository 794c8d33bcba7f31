// The default layouts of the menu's smaller windows, built when the UI template gives a window no content.
#include "ui/screens/menu/ScreenMenuWindows.h"
