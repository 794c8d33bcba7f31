#include "obstacles/ObstacleTypes.h"

namespace Vexa {

void RegisterSkinableItems() {}

} // namespace Vexa
