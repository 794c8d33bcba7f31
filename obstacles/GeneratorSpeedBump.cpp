/*
 * Sweeps a circular arc along x and closes it with sloping end caps. ArcAngle turns height, radius
 * and buried depth into an angle or rejects them; Generate then steps across the arc, keeps the
 * previous column of four points and joins it to the current one. GenerateMesh wraps this with the
 * buffer and the export.
 */
#include "obstacles/GeneratorSpeedBump.h"

#include "obstacles/ObstacleItem.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

Point3D Point(Vector3 position, Vector3 normal, Vector2 uv) {
    Point3D point;
    point.position = position;
    point.normal = normal;
    point.uv = uv;
    return point;
}

} // namespace

MeshStats GeneratorSpeedBump::GenerateMesh(engine::Mesh& mesh) const {
    EditableMesh editMesh(SUBMESH_COUNT);
    // The result can be ignored: without an arc nothing was added, and an empty mesh is exported.
    Generate(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

std::optional<float> GeneratorSpeedBump::ArcAngle() const {
    const float h = settings.height;
    const float r = settings.radius;
    const float b = settings.buried;
    // Outside (0, 2r] the circle never reaches the cut plane (or the arc is empty) and the angle is undefined.
    if (!(r > 0.0f) || !(h + b > 0.0f) || !(h + b <= 2.0f * r)) {
        // The negated comparisons also bring NaN settings here, since a comparison with NaN is
        // false.
        return std::nullopt;
    }
    // With the defaults this is 2 acos(0.23 / 0.5), about 125.2 degrees.
    return 2.0f * std::acos((r - h - b) / r) * 57.29578f;
}

bool GeneratorSpeedBump::Generate(EditableMesh& editMesh) const {
    const float L = settings.length;
    const float h = settings.height;
    const float r = settings.radius;
    const float b = settings.buried;
    const int n = settings.rezolution;
    const std::optional<float> angle = ArcAngle();
    if (!angle || n < 1) {
        engine::Log::Warning("[GeneratorSpeedBump] No arc for height ", h, ", buried ", b, ", radius ", r,
                             " and rezolution ", n);
        return false;
    }
    const float arcAngle = *angle;
    // Dividing x by this length gives v the same scale as texU, which covers the arc once from 0
    // to 1.
    const float arcLength = r * Mathf::PI * arcAngle / 180.0f;
    const float halfStrip = L / 2.0f - h;

    Point3D previousP, previousQ, previousR, previousS;
    for (int i = 0; i <= n; ++i) {
        // The sweep is centred on 90 degrees, the crest. The defaults go from 27.4 to 152.6
        // degrees, where w = 0.23 puts the strip at z = -0.02, exactly the buried depth.
        const float theta =
            ((180.0f - arcAngle) / 2.0f + arcAngle / static_cast<float>(n) * static_cast<float>(i)) * Mathf::DEG2RAD;
        const float u = r * (1.0f - std::cos(theta));
        const float w = r * std::sin(theta);
        Vector2 m(u - r, w);
        m = m.Magnitude() > 0.00001f ? m.Normalized() : Vector2(0.0f, 0.0f);
        const float across = u - r;
        const float texU = static_cast<float>(i) / static_cast<float>(n);

        const Vector3 stripNormal(0.0f, m.x, m.y);
        const Point3D P = Point({-halfStrip, across, h + w - r}, stripNormal, {texU, 0.5f - halfStrip / arcLength});
        const Point3D Q = Point({halfStrip, across, h + w - r}, stripNormal, {texU, 0.5f + halfStrip / arcLength});
        // Each cap reaches out from the strip's end by as much as the strip's point stands above the ground.
        const float reach = w + L / 2.0f - r;
        // With the defaults reach is 2 m at the crest, against 1.75 m for the strip's end, and
        // 1.73 m at the arc's ends.
        const Point3D R = Point({-reach, across, -b}, {-m.y, m.x, 0.0f}, {texU, 0.5f - reach / arcLength});
        const Point3D S = Point({reach, across, -b}, {m.y, m.x, 0.0f}, {texU, 0.5f + reach / arcLength});
        // The first pass has no earlier column and just stores its points.
        if (i >= 1) {
            GenerateRectangle(editMesh, 0, P, previousP, Q, previousQ);
            GenerateTriangle(editMesh, 0, P, R, previousP);
            GenerateTriangle(editMesh, 0, previousP, R, previousR);
            GenerateTriangle(editMesh, 0, previousQ, S, Q);
            GenerateTriangle(editMesh, 0, previousS, S, previousQ);
        }
        previousP = P;
        previousQ = Q;
        previousR = R;
        previousS = S;
    }
    return true;
}

} // namespace Vexa
