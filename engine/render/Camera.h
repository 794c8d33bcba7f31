#pragma once
// A camera: what part of the world is drawn, how, and where to. Its view looks along its transform's +z with +y up
// (left-handed); the projection is perspective (vertical field of view, degrees) or orthographic (half height,
// metres). Screen coordinates are pixels from the bottom-left corner of the target (screen or render texture).
// The render system draws every active, enabled camera each frame in ascending depth; at the same depth the cameras
// that draw into a texture go first, so what the screen's cameras show of their pictures is from the same frame.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;
class Material;
template <class T> class FieldList;

/// What a camera does to its target before drawing.
enum class CameraClearFlags {
    Skybox,     ///< Sky (the camera's Skybox component, else the scene's), or the background colour without one.
    SolidColor, ///< The background colour.
    Depth,      ///< Depth and stencil only: draws over what earlier cameras drew.
    Nothing     ///< Nothing cleared.
};

/// A view into the scene.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    /// The first active, enabled camera tagged "MainCamera", or nullptr.
    static Camera* Main();
    /// Every active, enabled camera, in ascending depth (ties in creation order).
    static std::vector<Camera*> AllCameras();

    /// Vertical field of view, degrees (perspective only); clamped to [0.01, 179].
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Horizontal field of view for the current aspect, degrees.
    float GetHorizontalFieldOfView() const;
    /// Near clip distance, metres (> 0).
    float GetNearClipPlane() const { return nearClip; }
    void SetNearClipPlane(float metres) { nearClip = metres; }
    /// Far clip distance, metres.
    float GetFarClipPlane() const { return farClip; }
    void SetFarClipPlane(float metres) { farClip = metres; }
    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the view height for orthographic projection, metres.
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float metres) { orthographicSize = metres; }
    /// Width over height; follows the pixel rect unless set explicitly.
    float GetAspect() const;
    /// Fixes the aspect; ResetAspect returns to following the pixel rect.
    void SetAspect(float value) { aspect = value; }
    void ResetAspect() { aspect = 0.0f; }

    CameraClearFlags GetClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    Color GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    /// Bit i set: objects on layer i are drawn.
    uint32_t GetCullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    /// Draw order among cameras: lower first.
    float GetDepth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// Normalised viewport rectangle in [0, 1] of the target.
    Rect GetRect() const { return rect; }
    void SetRect(Rect value) { rect = value; }
    /// The viewport in pixels of the target.
    Rect GetPixelRect() const;
    int PixelWidth() const { return static_cast<int>(GetPixelRect().width); }
    int PixelHeight() const { return static_cast<int>(GetPixelRect().height); }
    /// Render texture drawn into instead of the screen; nullptr for the screen.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }

    /// True when only screen-sampled materials (those that read the picture at their own pixel's place, such as
    /// portals) of the screen's cameras read this camera's target texture: then each frame only the part of the
    /// picture they cover is drawn, and nothing while none of them is in view. Off by default.
    bool IsSampledAtScreenPlace() const { return sampledAtScreenPlace; }
    void SetSampledAtScreenPlace(bool value) { sampledAtScreenPlace = value; }

    /// True when the camera draws after the overlay passes (the interface) instead of among the cameras: a picture
    /// that covers the whole screen, the interface included, and reveals it as it fades. Off by default.
    bool IsDrawnOverInterface() const { return drawnOverInterface; }
    void SetDrawnOverInterface(bool value) { drawnOverInterface = value; }

    /// Copies every setting of another camera, its world pose and its object's layer.
    void CopyFrom(const Camera& other);

    /// World to view (left-handed: +z forward).
    Matrix4x4 WorldToCameraMatrix() const;
    /// View to clip space (OpenGL clip conventions).
    Matrix4x4 ProjectionMatrix() const;

    /// Pixels from the bottom-left (x, y) and view depth in metres (z, negative behind the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Normalised viewport position (x, y in [0, 1] inside the view) and view depth (z).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// The world point at screen pixel (x, y) and view depth z metres.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// The world point at viewport position (x, y) and view depth z metres.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// Ray from the near plane through a screen pixel (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f)); }
    /// Ray from the near plane through a viewport position.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// The stored settings (the target texture is not stored: render textures are made at run time).
    static FieldList<Camera> Fields();

private:
    std::string CheckFields();

    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float aspect = 0.0f; // 0: follow the pixel rect
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;
    bool sampledAtScreenPlace = false;
    bool drawnOverInterface = false;
};

/// A sky material for one camera, replacing the scene's skybox when that camera clears to sky.
class Skybox : public Behaviour {
public:
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    /// The stored fields: the sky material.
    static FieldList<Skybox> Fields();

private:
    std::shared_ptr<Material> material;
};

} // namespace engine
