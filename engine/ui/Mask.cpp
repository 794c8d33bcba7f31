/*
 * Lists the mask's one stored setting for reading and writing.
 */
#include "engine/ui/Mask.h"
#include "engine/serial/FieldList.h"

namespace engine {

FieldList<Mask> Mask::Fields() {
    return FieldList<Mask>("Mask").Add("showMaskGraphic", &Mask::showMaskGraphic);
}

} // namespace engine
