#pragma once
// Colour helpers shared across the game: alpha changes for fades, hex colours for styles and skies, and a few
// library functions of the same family (HSV, lighten, desaturate, packed integers). All pure and static.

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Vexa {

/// Static colour functions.
class ColorUtils {
public:
    /// The colour with alpha replaced.
    static engine::Color SetAlpha(engine::Color color, float alpha);
    /// The colour with alpha replaced by alpha / 255.
    static engine::Color SetAlpha(engine::Color color, int alpha);
    /// Hue h in degrees, saturation, value and alpha in 0..1 to a colour.
    static engine::Color FromHSV(float h, float s, float v, float a);
    /// Each of r, g, b moved towards 1 by the fraction; opaque white when a channel then exceeds 1.
    static engine::Color Lighten(engine::Color color, float percent);
    /// Each of r, g, b moved towards the luminance 0.3 r + 0.6 g + 0.1 b by the fraction; alpha kept.
    static engine::Color Desaturate(engine::Color color, float percent);
    /// r x 65536 + g x 256 + b; alpha dropped.
    static int ToInt(engine::Color32 colorRGB);
    /// The packed colour of r x 65536 + g x 256 + b, opaque.
    static engine::Color32 FromInt(int colorINT);
    /// Six upper-case hex digits RRGGBB without "#".
    static std::string ToHex(engine::Color32 color);
    /// RRGGBB (opaque) or RRGGBBAA, without "#"; (0, 0, 0, 0) for text that is not such a colour.
    static engine::Color FromHex(std::string_view hex);
};

} // namespace Vexa
