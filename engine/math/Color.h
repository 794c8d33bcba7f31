#pragma once
// Colours: Color with float channels (normally 0..1, HDR values allowed) and Color32 with byte channels.

#include "engine/math/Vector4.h"

#include <cstdint>

namespace engine {

struct Color32;

/// An RGBA colour with float channels; default (0, 0, 0, 0); == compares like Vector4.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    /// A colour; alpha defaults to opaque.
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    /// Bytes scaled to 0..1.
    Color(Color32 c);

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// Fully transparent black.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Channel-wise interpolation with t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Channel-wise interpolation without clamping t.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    /// Hue, saturation and value (each 0..1) to an opaque colour.
    static Color HSVToRGB(float h, float s, float v);
    /// Colour to hue, saturation and value (each 0..1).
    static void RGBToHSV(Color c, float& h, float& s, float& v);

    /// This colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// sRGB-encoded channels converted to linear light (alpha unchanged).
    Color Linear() const;
    /// Linear channels converted to sRGB encoding (alpha unchanged).
    Color Gamma() const;
    /// Perceived brightness (Rec. 601 weights).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    constexpr float MaxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    /// As a Vector4 (r, g, b, a).
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Channel-wise product (tinting).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    /// Approximate equality: squared distance of the channels below 1e-10.
    bool operator==(Color o) const { return ToVector4() == o.ToVector4(); }
    bool operator!=(Color o) const { return !(*this == o); }
};

constexpr Color operator*(float s, Color c) {
    return c * s;
}

/// An RGBA colour with byte channels (vertex colours, texture pixels); default (0, 0, 0, 0).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Channels clamped to 0..1, scaled to 0..255 and rounded (NaN becomes 0).
    Color32(Color c);

    /// Channel-wise interpolation with t clamped to [0, 1].
    static Color32 Lerp(Color32 a, Color32 b, float t);

    constexpr bool operator==(const Color32& o) const = default;
};

} // namespace engine
