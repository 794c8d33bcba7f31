/*
 * Converts and adjusts colours without any stored state. Float channels normally run from 0 to 1
 * and Color32 channels from 0 to 255. FromHex reads digit pairs through HexDigit and answers
 * malformed text with a clear colour, while FromInt undoes ToInt for opaque colours.
 */
#include "ui/ColorUtils.h"

#include <cstdio>

namespace Vexa {

using engine::Color;
using engine::Color32;

Color ColorUtils::SetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

Color ColorUtils::SetAlpha(Color color, int alpha) {
    // The argument's type picks the scale: an int 1 means 1/255, a float 1 means opaque.
    return {color.r, color.g, color.b, static_cast<float>(alpha) / 255.0f};
}

Color ColorUtils::FromHSV(float h, float s, float v, float a) {
    if (s == 0.0f) {
        return {v, v, v, a};
    }
    // The hue is cut into sectors of 60 degrees: i is the sector, f the position inside it. For h
    // = 90 and s = v = 1, x = 1.5, i = 1, f = 0.5, p = 0 and q = 0.5, giving (0.5, 1, 0).
    const float x = h / 60.0f;
    const int i = static_cast<int>(x); // truncation towards zero
    const float f = x - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0:
        return {v, t, p, a};
    case 1:
        return {q, v, p, a};
    case 2:
        return {p, v, t, a};
    case 3:
        return {p, q, v, a};
    case 4:
        return {t, p, v, a};
    default:
        return {v, p, q, a};
    }
}

Color ColorUtils::Lighten(Color color, float percent) {
    Color c{color.r + (1.0f - color.r) * percent, color.g + (1.0f - color.g) * percent,
            color.b + (1.0f - color.b) * percent, color.a};
    // A percent above 1 can lead here: 0.2 with 1.5 becomes 1.4.
    if (c.r > 1.0f || c.g > 1.0f || c.b > 1.0f) {
        return Color::White();
    }
    return c;
}

Color ColorUtils::Desaturate(Color color, float percent) {
    const float l = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return {color.r + (l - color.r) * percent, color.g + (l - color.g) * percent, color.b + (l - color.b) * percent,
            color.a};
}

int ColorUtils::ToInt(Color32 colorRGB) {
    return colorRGB.r * 65536 + colorRGB.g * 256 + colorRGB.b;
}

Color32 ColorUtils::FromInt(int colorINT) {
    // A remainder keeps the sign of a negative number, so 256 is added: -1 gives 255. The packed
    // 66051 splits into 1, 2 and 3.
    auto byte = [](int v) { return static_cast<std::uint8_t>(((v % 256) + 256) % 256); };
    return {byte(colorINT / 65536), byte(colorINT / 256), byte(colorINT), 255};
}

std::string ColorUtils::ToHex(Color32 color) {
    char text[8];
    std::snprintf(text, sizeof(text), "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

Color ColorUtils::FromHex(std::string_view hex) {
    // Both lengths are even, which keeps hex[i + 1] inside the text.
    if (hex.size() != 6 && hex.size() != 8) {
        return Color::Clear();
    }
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return Color::Clear();
        }
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

} // namespace Vexa
