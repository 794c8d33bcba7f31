/*
 * Textures and triangulates one strip of cross-section rows at a time. Texturing walks the rows
 * from the end where the strip joins its parent and builds each row's v on the row visited before
 * it, so the walk order matters. Triangulation copies the finished coordinates into mesh vertices,
 * so a strip has to be textured before it is added. Cells between neighbouring rows may be cut
 * across, and the cut points of a row are handed on so that the next cells can use the same
 * vertices.
 */
#include "geometry/GeneratorCommon.h"

#include "core/utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector2;

// Except with UVMapping::None, a row's v is its reference's v plus a step. The reference is the
// parent's edge for the first visited row and the row just visited from then on, so a row must be
// finished before the next one reads it. Without a parent the walk starts from v = 0 and direction
// 1.
void GeneratorCommon::CalculateStripUVs(Strip& strip, const Edge2D& edge2D, const Edge3D* connectEdge,
                                        bool advanceForward, bool inverseConnect, float connectDisplacement) {
    const int n = static_cast<int>(strip.size());
    if (n == 0) {
        return;
    }
    const float F = advanceForward ? 1.0f : -1.0f;
    const Edge3D* reference = connectEdge;
    int dir = 1;
    if (connectEdge != nullptr) {
        dir = inverseConnect ? -connectEdge->textureDirection : connectEdge->textureDirection;
    }
    // Walking backwards flips both this direction and F, and the two signs cancel in the step:
    // with no parent F = -1 and dir = -1, so an advance of 2 m still gives a step of +2.
    dir *= advanceForward ? 1 : -1;
    const Vector2 scale = edge2D.uvScale;

    for (int visit = 0; visit < n; ++visit) {
        Edge3D& edge = strip[static_cast<size_t>(advanceForward ? visit : n - 1 - visit)];
        if (visit > 0) {
            dir = reference->textureDirection;
        }
        edge.textureDirection = dir;
        const float advance = advanceForward ? edge.advancementForward : edge.advancementBackwards;
        const float step = F * advance * static_cast<float>(dir);
        const float L = edge.length;
        // A zero-length edge has no stretch: its divided terms count as 0 instead of NaN.
        const float inverseL = L > 0.0f ? 1.0f / L : 0.0f;
        const int count = edge.GetPointsCount();
        for (int k = 0; k < count; ++k) {
            const int idx = advanceForward ? k : count - 1 - k;
            Point3D& point = edge.points[static_cast<size_t>(idx)];
            float lambda = point.lengthwisePosition;
            float c = point.centerwisePosition;
            // Seen from the far end left and right swap, so the position is counted from the other
            // end and the centre offset changes sign: at L = 4 a point at 1 becomes 3. Edges with
            // reverseMirroring keep their own positions.
            if (!edge2D.reverseMirroing && !advanceForward) {
                lambda = L - lambda;
                c = -c;
            }
            // A parent with fewer points (a ring of another resolution) continues from its nearest point.
            float referenceV = 0.0f;
            if (reference != nullptr && reference->GetPointsCount() > 0) {
                referenceV =
                    reference->points[static_cast<size_t>(std::min(idx, reference->GetPointsCount() - 1))].uv.y;
            }
            float u = 0.5f;
            float v = 0.5f;
            switch (edge2D.uvMapping) {
            case UVMapping::None:
                break;
            case UVMapping::Tiled:
                v = referenceV + step * scale.y;
                break;
            case UVMapping::LengthwiseStreched:
                // Dividing both coordinates by the edge length keeps the texture's proportions: on
                // an edge of 4 m u runs from 0 to 1 and an advance of 2 m moves v by 0.5.
                u = lambda * inverseL;
                v = referenceV + step * inverseL;
                break;
            case UVMapping::LengthwiseLeft:
                u = lambda * scale.x;
                v = referenceV + step * scale.y;
                break;
            case UVMapping::LengthwiseRight:
                u = (L - lambda) * scale.x;
                v = referenceV + step * scale.y;
                break;
            case UVMapping::LengthwiseCenter:
                // The middle of the edge stays at u = 0.5 whatever its length: with L = 6 and
                // scale.x = 0.25 the ends get -0.25 and 1.25.
                u = scale.x * (lambda - L / 2.0f) + 0.5f;
                v = referenceV + step * scale.y;
                break;
            case UVMapping::VirtualCentered: {
                // The k-th visited point reads the k-th cross-section point (the virtual centre counts).
                float s = 1.0f;
                // A point whose normal looks down takes the displacement with the opposite sign:
                // with c = 2 and a displacement of 0.5 an upward point uses 2.5 and a downward one
                // 1.5.
                if (k < edge2D.GetPointsCount() && edge2D.points[static_cast<size_t>(k)].normal2D.y < 0.0f) {
                    s = -1.0f;
                }
                u = F * static_cast<float>(dir) * (scale.x * (c + s * connectDisplacement) + 0.5f);
                v = referenceV + step * scale.y;
                break;
            }
            case UVMapping::FixedU:
                u = point.fixedUV.x;
                v = referenceV + step * inverseL;
                break;
            }
            point.uv = Vector2(u, v);
        }
        // The pointer stays valid because the strip is not resized during the walk.
        reference = &edge;
    }
}

int GeneratorCommon::PieceCount(float width, float rezolution) {
    // Rounding first keeps float noise from adding a piece: a ratio of 3.000001 counts as 3, where
    // ceil alone would give 4.
    const float ratio = DromelX::FloatExtensions::Round_(width / rezolution, 5);
    if (std::isnan(ratio)) {
        return 1; // 0 / 0: a cell of no width at a resolution of 0
    }
    const float m = std::ceil(ratio);
    // The limit is tested while the count is still a float, because converting a value too large
    // for int is undefined.
    if (m > static_cast<float>(MAX_PIECES)) {
        return MAX_PIECES;
    }
    return m < 2.0f ? 1 : static_cast<int>(m);
}

// The first row only adds vertices. Each later row fills the cells between itself and the row
// before, using its own subMeshIndex for them.
void GeneratorCommon::AddStripToMesh(EditableMesh& editMesh, const Strip& strip, Triangulation triangulation,
                                     float rezolution) {
    std::vector<int32_t> previousRow;
    std::vector<int32_t> currentRow;
    std::vector<std::vector<int32_t>> records;
    std::vector<int32_t> currentSplit;
    std::vector<int32_t> previousSplit;
    bool first = true;
    for (const Edge3D& edge : strip) {
        currentRow.clear();
        for (const Point3D& point : edge.points) {
            currentRow.push_back(editMesh.AddVertex(point.position, point.normal, point.uv));
        }
        if (edge.tag == "loop" && !currentRow.empty()) {
            // Repeating the first index closes the ring without a new vertex: 8 points give 9
            // entries and so 8 cells.
            currentRow.push_back(currentRow.front());
        }
        if (first) {
            records.assign(currentRow.size(), {});
            first = false;
            previousRow.swap(currentRow);
            continue;
        }
        const int sub = edge.subMeshIndex;
        // Rows of one strip have equal point counts; a mismatch (hand-made strips) triangulates the common part.
        const size_t cells = std::min(currentRow.size(), previousRow.size());
        if (records.size() < cells) {
            records.resize(cells);
        }
        for (size_t j = 0; j + 1 < cells; ++j) {
            const int32_t c0 = currentRow[j], c1 = currentRow[j + 1];
            const int32_t p0 = previousRow[j], p1 = previousRow[j + 1];
            if (triangulation == Triangulation::None) {
                editMesh.AddTriangle(c0, c1, p1, sub);
                editMesh.AddTriangle(c0, p1, p0, sub);
                continue;
            }
            const float w = engine::Vector3::Distance(editMesh.GetVertex(c0), editMesh.GetVertex(c1));
            // The current row's width sets the count for both sides of the cell: 5 m at a
            // resolution of 2 is a ratio of 2.5, so 3 pieces cut at 1/3 and 2/3.
            const int m = PieceCount(w, rezolution);
            // The earlier cut is taken over only if it has the same number of pieces (3 pieces are
            // 4 indices). Otherwise, and for the first cells, whose record is empty, new points
            // are laid between p0 and p1 so that both sides match one to one.
            const bool reuse = records[j].size() == static_cast<size_t>(m) + 1;
            currentSplit.assign(1, c0);
            if (reuse) {
                previousSplit = records[j];
            } else {
                previousSplit.assign(1, p0);
            }
            for (int k = 1; k < m; ++k) {
                const float f = static_cast<float>(k) / static_cast<float>(m);
                currentSplit.push_back(editMesh.AddVertexLerp(c0, c1, f));
                if (!reuse) {
                    previousSplit.push_back(editMesh.AddVertexLerp(p0, p1, f));
                }
            }
            currentSplit.push_back(c1);
            if (!reuse) {
                previousSplit.push_back(p1);
            }
            for (int k = 0; k < m; ++k) {
                const int32_t a = currentSplit[static_cast<size_t>(k)];
                const int32_t b = currentSplit[static_cast<size_t>(k) + 1];
                const int32_t d = previousSplit[static_cast<size_t>(k)];
                const int32_t c = previousSplit[static_cast<size_t>(k) + 1];
                // a, b, c, d run round the piece, so both patterns wind like the uncut cell.
                if (triangulation == Triangulation::ZigZag) {
                    editMesh.AddTriangle(a, b, c, sub);
                    editMesh.AddTriangle(a, c, d, sub);
                } else {
                    const int32_t centre = editMesh.AddVertexMedian({a, b, c, d});
                    editMesh.AddTriangle(a, b, centre, sub);
                    editMesh.AddTriangle(b, c, centre, sub);
                    editMesh.AddTriangle(c, d, centre, sub);
                    editMesh.AddTriangle(d, a, centre, sub);
                }
            }
            records[j] = currentSplit;
        }
        previousRow.swap(currentRow);
    }
}

} // namespace Vexa
