#include "obstacles/ObstacleTypes.h"

namespace Vexa {

void RegisterPlatformItems() {}

} // namespace Vexa
