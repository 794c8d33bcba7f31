/*
 * Converts colours between float and byte channels, sRGB and linear light, and RGB and HSV. Going
 * to bytes, channels pass through ToByte; Color32::Lerp widens to Color, blends there and rounds
 * once at the end.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Negated so that NaN, which fails the comparison, also gives 0 and never reaches the cast.
    if (!(channel > 0.0f)) {
        return 0;
    }
    return static_cast<std::uint8_t>(Mathf::RoundHalfToEven(Mathf::Min(channel, 1.0f) * 255.0f));
}

float ToLinear(float c) {
    // Negative channels take this linear branch too, so pow never gets a negative base.
    if (c <= 0.04045f) {
        return c / 12.92f;
    }
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
    if (c <= 0.0031308f) {
        return c * 12.92f;
    }
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

} // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return Color32(Color::Lerp(Color(a), Color(b), t));
}

Color Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::Gamma() const {
    return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return 1 itself for a tiny negative h; % 6 turns sector 6 back into 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float max = c.MaxColorComponent();
    const float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // Hue in sixths of a turn: (1, 0, 0.5) gives -0.5, which Repeat wraps to about 0.917.
    if (max == c.r) {
        hue = (c.g - c.b) / delta;
    } else if (max == c.g) {
        hue = 2.0f + (c.b - c.r) / delta;
    } else {
        hue = 4.0f + (c.r - c.g) / delta;
    }
    h = Mathf::Repeat(hue / 6.0f, 1.0f);
}

} // namespace engine
