#pragma once
// Leaves a fading strip behind a moving object: a point is added each frame the object has moved at least the
// minimum vertex distance, and points older than the trail time (seconds, scaled) are dropped.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <memory>

namespace engine {

class Mesh;
template <class T> class FieldList;

/// Renderer of a trail behind its object.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;

    /// Lifetime of a point, seconds.
    float GetTime() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    /// Distance the object moves before a new point is added, metres.
    float GetMinVertexDistance() const { return minVertexDistance; }
    void SetMinVertexDistance(float metres) { minVertexDistance = metres; }
    /// Widths at the head (newest) and the tail (oldest), metres.
    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float metres) { startWidth = metres; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float metres) { endWidth = metres; }
    Color GetStartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    Color GetEndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }
    /// New points are added while emitting.
    bool GetEmitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }
    /// Removes every point (after a teleport, so no strip joins the old place to the new).
    void Clear() { points.clear(); }
    /// Points currently in the trail.
    int GetPositionCount() const { return static_cast<int>(points.size()); }

    /// Records the object's position after all movement of the frame.
    void LateUpdate() override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;
    Bounds GetBounds() const override;

    /// The stored settings (not the live points).
    static FieldList<TrailRenderer> Fields();

private:
    struct Point {
        Vector3 position;
        float birth = 0.0f; // scaled time, seconds
    };
    std::deque<Point> points;
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    bool emitting = true;
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
