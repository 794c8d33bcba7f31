#pragma once
// Earlier layouts of the player record, stored under the same key "UserInventory". Kept so that a record of
// any layout converts step by step to the next one; none is used during normal play.
//
// Layout history: 1-3 indented JSON without tag (read over an empty record, defaults from
// "Settings/v1/UserInventory" .. "v3/UserInventory" when nothing is stored); 4 and 5 compact JSON with the
// integrity tag over their defaults ("Settings/v4/UserInventory", "Settings/v5/UserInventory"); 5 converts a
// layout-4 text when it meets one. The current layout (666) does not convert older texts.

#include "core/legacy/LayoutV1.h"
#include "core/legacy/LayoutV2.h"
#include "core/legacy/LayoutV3.h"
#include "core/legacy/LayoutV4.h"
#include "core/legacy/LayoutV5.h"
