#pragma once
// Axis-aligned 2D rectangle (screen and UI space): position of the minimum corner plus size.

#include "engine/math/Vector2.h"

namespace engine {

/// A rectangle at (x, y) with width and height; a negative size is allowed and flips min and max.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// The rectangle spanning the two corners.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    /// The corner at (x, y).
    constexpr Vector2 Position() const { return {x, y}; }
    /// (width, height).
    constexpr Vector2 Size() const { return {width, height}; }
    /// The middle point.
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// The corner with the smallest coordinates.
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    /// The corner with the largest coordinates.
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    /// True when the point lies inside; min edges included, max edges excluded.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    /// True when the two rectangles share some area.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    /// The point at normalised coordinates (0..1 across each axis).
    constexpr Vector2 NormalizedToPoint(Vector2 normalized) const {
        return {XMin() + (XMax() - XMin()) * normalized.x, YMin() + (YMax() - YMin()) * normalized.y};
    }
    /// Exact equality.
    constexpr bool operator==(const Rect& o) const = default;
};

} // namespace engine
