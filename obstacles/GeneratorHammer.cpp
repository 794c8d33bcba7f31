/*
 * Builds the hammer from bands and caps laid around rings of points, either the full render mesh
 * or the head's cylinder for collision. Small lambdas describe a ring as a function of the step
 * number, and Band and Cap walk those steps and add the geometry to an EditableMesh, which
 * GenerateMesh exports. Positions and angles come from the same few formulas, so pieces with equal
 * resolution line up. Winding depends on the order in which rings and cap centres are passed.
 */
#include "obstacles/GeneratorHammer.h"

#include "obstacles/ObstacleItem.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

/// One ring angle in radians: (q * i + 90) degrees, q being 360 / n in whole degrees.
float RingAngle(int i, int n) {
    // Integer division: 24 segments give 15 degrees, and step 24 lands on 450, the same direction
    // as step 0. The ring closes only if n divides 360 (7 segments of 51 degrees stop at 357), and
    // n must not be 0.
    const int q = 360 / n;
    return static_cast<float>(q * i + 90) * Mathf::DEG2RAD;
}

Point3D Point(Vector3 position, Vector3 normal, Vector2 uv) {
    Point3D point;
    point.position = position;
    point.normal = normal;
    point.uv = uv;
    return point;
}

/// The head's ring point at angle a (radians) and position x along the head's axis.
Vector3 HeadRing(float x, float r, float zh, float a) {
    // At 90 degrees this is z = zh + r, the side towards the hinge. With the default sizes zh is
    // -4.5, so the head reaches from z = -4 to z = -5.
    return {x, -r * std::cos(a), zh + r * std::sin(a)};
}

Vector3 HeadNormal(float a) {
    return {0.0f, -std::cos(a), std::sin(a)};
}

/// A cap of triangles around centre; ring(i) gives the ring point of step i; centreBetween puts the centre between
/// the two ring points (A_i, centre, A_(i-1)), else last (A_i, A_(i-1), centre).
template <class Ring>
void Cap(EditableMesh& editMesh, int submesh, int n, const Point3D& centre, bool centreBetween, Ring ring) {
    // Starts at 1 because a step joins point i to point i - 1. Points 0 and n share a position on
    // a closed ring but are built separately, so the texture can end at a different u from where
    // it began.
    for (int i = 1; i <= n; ++i) {
        const Point3D a = ring(i);
        const Point3D previous = ring(i - 1);
        // The two orders wind in opposite directions. Caps at opposite ends of a cylinder
        // therefore need opposite values of centreBetween to face outwards.
        if (centreBetween) {
            GenerateTriangle(editMesh, submesh, a, centre, previous);
        } else {
            GenerateTriangle(editMesh, submesh, a, previous, centre);
        }
    }
}

/// A band of rectangles (A_i, A_(i-1), C_i, C_(i-1)) between two rings.
template <class RingA, class RingC> void Band(EditableMesh& editMesh, int submesh, int n, RingA ringA, RingC ringC) {
    for (int i = 1; i <= n; ++i) {
        GenerateRectangle(editMesh, submesh, ringA(i), ringA(i - 1), ringC(i), ringC(i - 1));
    }
}

} // namespace

MeshStats GeneratorHammer::GenerateMesh(engine::Mesh& mesh, bool isCollider) const {
    // The count has to cover the sub-mesh numbers used below: the collider writes to 0 alone, the
    // renderer to 0 to 5.
    EditableMesh editMesh(isCollider ? 1 : RENDERER_SUBMESH_COUNT);
    if (isCollider) {
        GenerateCollider(editMesh);
    } else {
        GenerateRenderer(editMesh);
    }
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorHammer::GenerateRenderer(EditableMesh& editMesh) const {
    const float r = settings.headDiameter / 2.0f;
    const float hl = settings.headLength;
    const float m = settings.headMargin;
    const float zh = r - settings.hammerLength;
    const float dH = settings.handleDiameter;
    const float rh = dH / 2.0f;
    const float rl = settings.handleLinkDiameter / 2.0f;
    // The head's near side is at headDiameter - hammerLength, and the sleeve goes on from there:
    // -4 + 0.666 = -3.334 with the defaults.
    const float linkEnd = settings.headDiameter - settings.hammerLength + settings.handleLinkLength;
    const int n = settings.headResolution;
    const int nh = settings.handleResolution;
    const int ng = settings.hingeResolution;
    const float circumference = 2.0f * Mathf::PI * r;
    // headMargin should stay below half of headLength: at half the middle band has no width, and
    // beyond it the band's two rings change places.
    const float inner = hl / 2.0f - m;
    const auto fraction = [](int i, int count) { return static_cast<float>(i) / static_cast<float>(count); };

    // Head middle band.
    const auto middle = [&](float x) {
        // x is captured by value because it is a parameter of the outer lambda and gone by the
        // time Band calls the inner one. The other ring makers copy their parameters for the same
        // reason.
        return [&, x](int i) {
            const float a = RingAngle(i, n);
            return Point(HeadRing(x, r, zh, a), HeadNormal(a), {circumference * fraction(i, n), x});
        };
    };
    Band(editMesh, 0, n, middle(-inner), middle(inner));

    // End bands: the texture wraps once around per band width.
    const auto endBand = [&](float x, float uSign, float v) {
        // v is 0 at the head's outer edges and 1 at the middle band, so it runs in opposite
        // directions along x on the two ends. The sign of u flips with it, which leaves the
        // texture turned by half a turn and not mirrored.
        return [&, x, uSign, v](int i) {
            const float a = RingAngle(i, n);
            return Point(HeadRing(x, r, zh, a), HeadNormal(a), {uSign * circumference * fraction(i, n) / m, v});
        };
    };
    Band(editMesh, 1, n, endBand(-hl / 2.0f, -1.0f, 0.0f), endBand(-inner, -1.0f, 1.0f));
    Band(editMesh, 1, n, endBand(inner, 1.0f, 1.0f), endBand(hl / 2.0f, 1.0f, 0.0f));

    // Head caps.
    const auto headCap = [&](float x, float uSign, Vector3 normal) {
        // uSign is opposite on the two caps because they are seen from opposite sides; with one
        // sign the picture would be mirrored on one of them.
        return [&, x, uSign, normal](int i) {
            const float a = RingAngle(i, n);
            return Point(HeadRing(x, r, zh, a), normal, {0.5f + uSign * std::cos(a) / 2.0f, 0.5f + std::sin(a) / 2.0f});
        };
    };
    const Vector3 left(-1.0f, 0.0f, 0.0f);
    const Vector3 right(1.0f, 0.0f, 0.0f);
    Cap(editMesh, 2, n, Point({-hl / 2.0f, 0.0f, zh}, left, {0.5f, 0.5f}), true, headCap(-hl / 2.0f, -1.0f, left));
    Cap(editMesh, 2, n, Point({hl / 2.0f, 0.0f, zh}, right, {0.5f, 0.5f}), false, headCap(hl / 2.0f, 1.0f, right));

    // Handle and sleeve: rings about the z axis.
    const auto zRing = [&](float radius, float z, int count, auto uvOf) {
        return [&, radius, z, count, uvOf](int i) {
            const float a = RingAngle(i, count);
            return Point({-radius * std::cos(a), radius * std::sin(a), z}, {-std::cos(a), std::sin(a), 0.0f},
                         uvOf(i, a));
        };
    };
    const Vector3 back(0.0f, 0.0f, 1.0f);
    // The handle goes through the hinge, whose radius is dH, and sticks out by half of dH: it ends
    // at 0.375 for a 0.25 handle.
    const float handleEnd = 1.5f * dH;
    const auto handleUV = [&](float v) {
        return [&, v](int i, float) { return Vector2(2.0f * fraction(i, nh) + 0.5f, v); };
    };
    // Handle and sleeve both start at zh, the head's axis, so their open ends are hidden inside
    // the head and no gap shows at its curved surface.
    Band(editMesh, 3, nh, zRing(rh, zh, nh, handleUV(2.0f * (zh - handleEnd))),
         zRing(rh, handleEnd, nh, handleUV(0.0f)));
    const auto handleCap = [&](int i) {
        const float a = RingAngle(i, nh);
        return Point({-rh * std::cos(a), rh * std::sin(a), handleEnd}, back,
                     {0.5f + std::cos(a) / 2.0f, 0.5f + std::sin(a) / 2.0f});
    };
    Cap(editMesh, 3, nh, Point({0.0f, 0.0f, handleEnd}, back, {0.5f, 0.5f}), false, handleCap);

    const auto sleeveUV = [&](float v) {
        return [&, v](int i, float) { return Vector2(2.0f * Mathf::PI * rl * fraction(i, nh) + 0.5f, v); };
    };
    Band(editMesh, 4, nh, zRing(rl, zh, nh, sleeveUV(-(settings.headDiameter + settings.handleLinkLength) / 2.0f)),
         zRing(rl, linkEnd, nh, sleeveUV(0.0f)));
    // The sleeve cap's texture is not divided by the diameter, unlike the other caps.
    const auto sleeveCap = [&](int i) {
        const float a = RingAngle(i, nh);
        return Point({-rl * std::cos(a), rl * std::sin(a), linkEnd}, back,
                     {0.5f + rl * std::cos(a), 0.5f + rl * std::sin(a)});
    };
    Cap(editMesh, 4, nh, Point({0.0f, 0.0f, linkEnd}, back, {0.5f, 0.5f}), false, sleeveCap);

    // Hinge: a ring about the y axis of radius dH.
    const auto hingeRing = [&](float y, float v) {
        return [&, y, v](int i) {
            const float a = RingAngle(i, ng);
            return Point({-dH * std::cos(a), y, dH * std::sin(a)}, {-std::cos(a), 0.0f, std::sin(a)},
                         {2.0f * fraction(i, ng), v});
        };
    };
    // The upper ring comes first here, unlike the bands above, which run towards +x or +z. In this
    // ring's coordinates that order is the one that winds the surface outwards.
    Band(editMesh, 5, ng, hingeRing(dH, 0.0f), hingeRing(-dH, 1.0f));
    const auto hingeCap = [&](float y, float uSign, Vector3 normal) {
        return [&, y, uSign, normal](int i) {
            const float a = RingAngle(i, ng);
            return Point({-dH * std::cos(a), y, dH * std::sin(a)}, normal,
                         {0.5f + uSign * std::cos(a) / 2.0f, 0.5f + std::sin(a) / 2.0f});
        };
    };
    const Vector3 down(0.0f, -1.0f, 0.0f);
    const Vector3 up(0.0f, 1.0f, 0.0f);
    Cap(editMesh, 5, ng, Point({0.0f, -dH, 0.0f}, down, {0.5f, 0.5f}), false, hingeCap(-dH, 1.0f, down));
    Cap(editMesh, 5, ng, Point({0.0f, dH, 0.0f}, up, {0.5f, 0.5f}), true, hingeCap(dH, -1.0f, up));
}

// Uses the renderer's formulas for r, zh and the ring angles, so the collider matches the visible
// head; a change to the head's placement has to be made in both methods.
void GeneratorHammer::GenerateCollider(EditableMesh& editMesh) const {
    const float r = settings.headDiameter / 2.0f;
    const float hl = settings.headLength;
    const float zh = r - settings.hammerLength;
    const int n = settings.headResolution;
    const float circumference = 2.0f * Mathf::PI * r;
    const auto ring = [&](float x) {
        return [&, x](int i) {
            const float a = RingAngle(i, n);
            return Point(HeadRing(x, r, zh, a), HeadNormal(a),
                         {circumference * static_cast<float>(i) / static_cast<float>(n), x});
        };
    };
    const auto ringA = ring(-hl / 2.0f);
    const auto ringC = ring(hl / 2.0f);
    const Point3D centreB = Point({-hl / 2.0f, 0.0f, zh}, {-1.0f, 0.0f, 0.0f}, {0.5f, 0.5f});
    const Point3D centreC = Point({hl / 2.0f, 0.0f, zh}, {1.0f, 0.0f, 0.0f}, {0.5f, 0.5f});
    // A step adds one side rectangle and a triangle for either cap, 96 triangles for 24 segments.
    // The cap triangles reuse the side's ring points, so their rim normals point outwards from the
    // axis and not along it.
    for (int i = 1; i <= n; ++i) {
        GenerateRectangle(editMesh, 0, ringA(i), ringA(i - 1), ringC(i), ringC(i - 1));
        GenerateTriangle(editMesh, 0, ringA(i), centreB, ringA(i - 1));
        GenerateTriangle(editMesh, 0, ringC(i), ringC(i - 1), centreC);
    }
}

} // namespace Vexa
