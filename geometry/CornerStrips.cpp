/*
 * Builds the strips of a cornered terrain piece from rows that describe its right-hand outline,
 * mirroring x for the left. The wall and margin strips copy their advancements from the rows,
 * while the top and bottom derive theirs from z afterwards. Seen across the piece, the strips'
 * points run in one continuous direction: up the left wall, over the top to the right, down the
 * right wall and back along the underside. Point order within a row therefore matters and differs
 * between the sides.
 */
#include "geometry/CornerStrips.h"

#include "geometry/LevelEditorConfig.h"

namespace Vexa::corners {

using engine::Vector3;

namespace {

constexpr float H = LevelEditorConfig::terrainHeight;
constexpr float M = LevelEditorConfig::terrainMargin;

Vector3 OutlinePoint(const OutlineRow& row, float xSign, float y) {
    return {xSign * row.x, y, row.z};
}

Vector3 OutlineNormal(const OutlineRow& row, float xSign) {
    // Only x is mirrored, matching OutlinePoint, so a mirrored normal still points outwards.
    return {xSign * row.normal.x, row.normal.y, row.normal.z};
}

Vector3 InnerPoint(const OutlineRow& row, float xSign) {
    // Moves the outline point inwards by the margin, against its normal. A zero normal leaves the
    // inner point on the outline, giving a margin of no width there.
    return OutlinePoint(row, xSign, 0.0f) - OutlineNormal(row, xSign) * M;
}

Point3D MakePoint(Vector3 position, Vector3 normal, float lengthwise) {
    Point3D point;
    point.position = position;
    point.normal = normal;
    point.lengthwisePosition = lengthwise;
    return point;
}

/// Two-point row in the order first, second with lengthwise 0 and length.
Edge3D TwoPointRow(const Edge2D& edge2D, Point3D first, Point3D second, float length) {
    Edge3D row(edge2D);
    first.lengthwisePosition = 0.0f;
    second.lengthwisePosition = length;
    row.points = {first, second};
    row.length = length;
    return row;
}

/// Top and bottom advance by the z difference of the rows, 0 across a corner boundary.
void ZAdvancements(Strip& strip, const std::vector<OutlineRow>& rows) {
    for (size_t i = 0; i < strip.size(); ++i) {
        // rows and strip run in parallel, one row per entry. Rows at z 0, 1 and 3 without corner
        // flags give the middle one 1 forward and 2 backwards. The z is that of the built point,
        // which for the top is already inset by the margin.
        const float z = strip[i].points.front().position.z;
        strip[i].advancementForward =
            (i == 0 || rows[i].cornerStart) ? 0.0f : z - strip[i - 1].points.front().position.z;
        strip[i].advancementBackwards =
            (i + 1 == strip.size() || rows[i].cornerEnd) ? 0.0f : strip[i + 1].points.front().position.z - z;
    }
}

} // namespace

std::vector<float> Angles(int cornerRezolution) {
    std::vector<float> angles;
    const float step = 90.0f / static_cast<float>(cornerRezolution);
    for (int i = 0; i <= cornerRezolution; ++i) {
        // Multiplying instead of summing steps avoids accumulated rounding. A resolution of 4
        // gives five angles: 0, 22.5, 45, 67.5 and 90.
        angles.push_back(static_cast<float>(i) * step);
    }
    return angles;
}

Vector3 SafeNormal(Vector3 v) {
    const float magnitude = v.Magnitude();
    return magnitude > 0.00001f ? v / magnitude : Vector3::Zero();
}

Strip SideStrip(const Edge2D& edge2D, float xSign, const std::vector<OutlineRow>& rows, const CentreRow* centre) {
    Strip strip;
    auto add = [&](Vector3 top, Vector3 bottom, Vector3 normal, float forward, float backwards) {
        Point3D t = MakePoint(top, normal, 0.0f);
        Point3D b = MakePoint(bottom, normal, 0.0f);
        // The left wall runs bottom to top and the right one top to bottom, so lengthwise 0 lies
        // at the bottom on the left and at the top on the right.
        Edge3D row = xSign < 0.0f ? TwoPointRow(edge2D, b, t, H) : TwoPointRow(edge2D, t, b, H);
        row.advancementForward = forward;
        row.advancementBackwards = backwards;
        strip.push_back(std::move(row));
    };
    for (const OutlineRow& row : rows) {
        add(OutlinePoint(row, xSign, 0.0f), OutlinePoint(row, xSign, -H), OutlineNormal(row, xSign), row.sideForward,
            row.sideBackwards);
    }
    if (centre != nullptr) {
        // The cap row sits on the centre line at x 0, where the walls of both sides meet, and
        // faces forward. Being the last row, it advances 0 backwards.
        add(Vector3(0.0f, 0.0f, centre->z), Vector3(0.0f, -H, centre->z), Vector3::Forward(), centre->sideForward,
            0.0f);
    }
    return strip;
}

Strip TopSideStrip(const Edge2D& edge2D, float xSign, const std::vector<OutlineRow>& rows, const CentreRow* centre) {
    Strip strip;
    auto add = [&](Vector3 outer, Vector3 inner, float forward, float backwards) {
        Point3D o = MakePoint(outer, Vector3::Up(), 0.0f);
        Point3D i = MakePoint(inner, Vector3::Up(), 0.0f);
        // Both margins run from smaller to larger x: outer to inner on the left, inner to outer on
        // the right.
        Edge3D row = xSign < 0.0f ? TwoPointRow(edge2D, o, i, M) : TwoPointRow(edge2D, i, o, M);
        row.advancementForward = forward;
        row.advancementBackwards = backwards;
        strip.push_back(std::move(row));
    };
    for (const OutlineRow& row : rows) {
        add(OutlinePoint(row, xSign, 0.0f), InnerPoint(row, xSign), row.sideForward, row.sideBackwards);
    }
    if (centre != nullptr) {
        // The inner point lies one margin behind the front face, since the cap's outward direction
        // is +z.
        add(Vector3(0.0f, 0.0f, centre->z), Vector3(0.0f, 0.0f, centre->z - M), centre->sideForward, 0.0f);
    }
    return strip;
}

Strip TopStrip(const Edge2D& edge2D, const std::vector<OutlineRow>& rows) {
    Strip strip;
    for (const OutlineRow& row : rows) {
        Edge3D edge(edge2D);
        Point3D left = MakePoint(InnerPoint(row, -1.0f), Vector3::Up(), 0.0f);
        Point3D right = MakePoint(InnerPoint(row, 1.0f), Vector3::Up(), 0.0f);
        // Measured from the centre line, so the left point is normally negative and the right one
        // positive.
        left.centerwisePosition = left.position.x;
        right.centerwisePosition = right.position.x;
        edge.points = {left, right};
        strip.push_back(std::move(edge));
    }
    ZAdvancements(strip, rows);
    return strip;
}

Strip BottomStrip(const Edge2D& edge2D, const std::vector<OutlineRow>& rows) {
    Strip strip;
    for (const OutlineRow& row : rows) {
        Edge3D edge(edge2D);
        Point3D right = MakePoint(OutlinePoint(row, 1.0f, -H), Vector3::Down(), 0.0f);
        Point3D left = MakePoint(OutlinePoint(row, -1.0f, -H), Vector3::Down(), 0.0f);
        // The underside runs right to left, so x is negated to keep the centerwise value rising
        // along the row: an outline x of 4 gives -4, then 4.
        right.centerwisePosition = -right.position.x;
        left.centerwisePosition = -left.position.x;
        edge.points = {right, left};
        strip.push_back(std::move(edge));
    }
    ZAdvancements(strip, rows);
    return strip;
}

Strip ColliderStrip(const Edge2D& edge2D, const std::vector<OutlineRow>& rows) {
    Strip strip;
    for (const OutlineRow& row : rows) {
        Edge3D edge(edge2D);
        // The absolute value keeps the left points left of the right ones even for a row with
        // negative x.
        const float x = row.x < 0.0f ? -row.x : row.x;
        edge.points = {MakePoint(Vector3(-x, -H, row.z), Vector3::Down(), 0.0f),
                       MakePoint(Vector3(-x, 0.0f, row.z), Vector3::Up(), 0.0f),
                       MakePoint(Vector3(x, 0.0f, row.z), Vector3::Up(), 0.0f),
                       MakePoint(Vector3(x, -H, row.z), Vector3::Down(), 0.0f)};
        strip.push_back(std::move(edge));
    }
    return strip;
}

} // namespace Vexa::corners
