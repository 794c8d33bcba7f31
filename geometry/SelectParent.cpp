/*
 * Destroys just the marker component on waking, guarded by the authoring flag.
 */
#include "geometry/SelectParent.h"

#include "geometry/LevelItem.h"

namespace Vexa {

void SelectParent::Awake() {
    if (!AuthoringHost::editing) {
        engine::Object::Destroy(this);
    }
}

} // namespace Vexa
