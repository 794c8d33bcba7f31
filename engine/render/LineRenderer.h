#pragma once
// Draws a polyline as a camera-facing strip: points in world space (or the object's space), a width and a colour
// that run from start to end.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Mesh;
template <class T> class FieldList;

/// Renderer of a line through points.
class LineRenderer : public Renderer {
public:
    LineRenderer();
    ~LineRenderer() override;

    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    /// One point; throws std::logic_error out of range.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    /// Points are world positions (true) or in the object's local space (false).
    bool GetUseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }
    /// Widths at the first and last point, metres.
    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float metres) { startWidth = metres; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float metres) { endWidth = metres; }
    void SetWidth(float metres) { startWidth = endWidth = metres; }
    Color GetStartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    Color GetEndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }
    /// Joins the last point back to the first.
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

    /// The stored fields: those of Renderer, the points, widths, colours and loop flag.
    static FieldList<LineRenderer> Fields();

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
