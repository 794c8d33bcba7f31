#include "obstacles/ObstacleTypes.h"

namespace Vexa {

void RegisterPushItems() {}

} // namespace Vexa
