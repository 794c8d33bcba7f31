#include "obstacles/ObstacleTypes.h"

namespace Vexa {

void RegisterHammerItems() {}

} // namespace Vexa
