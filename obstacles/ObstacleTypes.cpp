/*
 * Runs the four family registrations a single time, behind a static flag, however often it is
 * called.
 */
#include "obstacles/ObstacleTypes.h"

namespace Vexa {

void RegisterObstacleItems() {
    static const bool registered = [] {
        RegisterPlatformItems();
        RegisterHammerItems();
        RegisterPushItems();
        RegisterSkinableItems();
        return true;
    }();
    (void)registered;
}

} // namespace Vexa
