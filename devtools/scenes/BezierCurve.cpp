/*
 * Turns the curve into tables of straight pieces and answers length and position questions from
 * them. Length and GetPointAt both go through TableFor, which reuses the table of that sampling or
 * builds it in world space. Changes to the points, to closed or to the transform therefore show
 * only after SetDirty.
 */
#include "devtools/scenes/BezierCurve.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

namespace {
/// Tables kept at once; the oldest goes first when another sampling is asked.
constexpr size_t MAX_TABLES = 4;
/// Pieces per segment are capped so a mistyped sampling cannot exhaust memory.
constexpr int MAX_SAMPLING = 100000;
} // namespace

void BezierCurve::SetDirty() {
    tables.clear();
}

int BezierCurve::SegmentCount() const {
    if (points.size() < 2) {
        return 0;
    }
    // Four points make 3 segments when open and 4 when closed, the extra one running from the last
    // point to the first.
    return static_cast<int>(points.size()) - (closed ? 0 : 1);
}

Vector3 BezierCurve::CubicPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// The returned reference points into the tables vector, so it holds only until the next TableFor
// or SetDirty.
const BezierCurve::Table& BezierCurve::TableFor(int sampling) {
    sampling = std::clamp(sampling, 1, MAX_SAMPLING);
    for (const Table& table : tables) {
        if (table.sampling == sampling) {
            return table;
        }
    }
    if (tables.size() >= MAX_TABLES) {
        // The front entry is the one built first, even if it was used a moment ago.
        tables.erase(tables.begin());
    }
    Table& table = tables.emplace_back();
    table.sampling = sampling;
    const engine::Transform* transform = GetTransform();
    const int segments = SegmentCount();
    for (int s = 0; s < segments; ++s) {
        const Point& a = points[static_cast<size_t>(s)];
        const Point& b = points[static_cast<size_t>((s + 1) % static_cast<int>(points.size()))];
        // Later segments skip i = 0 because that point is the previous segment's end. Two segments
        // at sampling 30 give 31 + 30 = 61 entries.
        for (int i = s == 0 ? 0 : 1; i <= sampling; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampling);
            const Vector3 local =
                CubicPoint(a.position, a.position + a.handleOut, b.position + b.handleIn, b.position, t);
            const Vector3 world = transform->TransformPoint(local);
            const float before = table.positions.empty() ? 0.0f : table.distances.back();
            const float step = table.positions.empty() ? 0.0f : Vector3::Distance(table.positions.back(), world);
            table.positions.push_back(world);
            table.distances.push_back(before + step);
        }
    }
    // A single point has no segment but still gets one entry, so GetPointAt returns that point and
    // Length returns 0.
    if (table.positions.empty() && !points.empty()) {
        table.positions.push_back(transform->TransformPoint(points.front().position));
        table.distances.push_back(0.0f);
    }
    return table;
}

float BezierCurve::Length() {
    const Table& table = TableFor(resolution);
    return table.distances.empty() ? 0.0f : table.distances.back();
}

Vector3 BezierCurve::GetPointAt(float fraction, int sampling) {
    const Table& table = TableFor(sampling);
    if (table.positions.empty()) {
        return GetTransform()->GetPosition();
    }
    const float length = table.distances.back();
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 0.0f)) {
        return table.positions.front();
    }
    const float along = engine::Mathf::Clamp01(fraction) * length;
    // The first piece end at or beyond the distance; the point lies on the piece that ends there.
    const auto it = std::lower_bound(table.distances.begin(), table.distances.end(), along);
    // Handles fraction 0 and guarantees that an entry i - 1 exists below.
    if (it == table.distances.begin()) {
        return table.positions.front();
    }
    if (it == table.distances.end()) {
        return table.positions.back();
    }
    const size_t i = static_cast<size_t>(it - table.distances.begin());
    // With distances 0, 1, 3 and fraction 0.5, along is 1.5, the search stops at i = 2, and t =
    // (1.5 - 1) / 2 = 0.25.
    const float piece = table.distances[i] - table.distances[i - 1];
    const float t = piece > 0.0f ? (along - table.distances[i - 1]) / piece : 0.0f;
    return Vector3::Lerp(table.positions[i - 1], table.positions[i], t);
}

} // namespace Vexa
