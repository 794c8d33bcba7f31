/*
 * Registers the reward multiplier, its item and the gift with the engine's component registry; the
 * including program calls it once per type set.
 */
#include "ui/screens/ScreenTypes.h"

#include "engine/serial/ComponentRegistry.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/UIRewardMultiplier.h"

namespace Vexa {

void RegisterCareerScreenTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIRewardMultiplier>();
    ComponentRegistry::Register<UIRewardMultiplierItem>();
    ComponentRegistry::Register<Gift>();
}

} // namespace Vexa
