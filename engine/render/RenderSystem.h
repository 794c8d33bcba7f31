#pragma once
// The frame system that draws: in OnRender every active, enabled camera in ascending depth, those drawing into a
// texture first at the same depth (each clears, draws its sky, the opaque queue front to back and the transparent
// queue back to front, with the sun's shadow map made for it), then the overlay passes (the UI), then the cameras
// drawn over the interface, then presents.
// Software GL pays for every pixel touched, so the shadow map is cleared and drawn only over the texels that the
// camera's visible shadow receivers can read, and a camera whose picture is only read at the screen place of its
// portal surfaces draws only the part they cover. Built without a context it is the null renderer of
// headless runs and does nothing.
//
// Conventions converted here once: the engine's left-handed world and view (+z forward) go to OpenGL clip space
// through Matrix4x4::Perspective/Ortho, and clockwise triangles are front faces (glFrontFace(GL_CW)).

#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GraphicsContext;
class Camera;
class Texture2D;
class RenderTexture;
namespace gpu {
class Device;
}

/// Counters of the last frame.
struct RenderStats {
    int cameras = 0;        ///< Cameras drawn.
    int drawCalls = 0;      ///< Draw calls issued, shadow pass included.
    int triangles = 0;      ///< Triangles submitted, shadow pass included.
    int shadowCasters = 0;  ///< Draws in the shadow pass.
    long shadowTexels = 0;  ///< Shadow-map texels cleared and drawn over, all cameras.
    long shadowStored = 0;  ///< Texels of the shadow map's texture (the part of the whole map it stores).
    long cameraPixels = 0;  ///< Pixels of the cameras' targets cleared and drawn over.
    int camerasSkipped = 0; ///< Cameras whose picture nothing in view reads or a held screen's cover hides.
    bool held = false;      ///< Nothing was drawn: the held screen kept its last picture (see ScreenHold).
};

/// Draws the scene's cameras into a graphics context.
class RenderSystem : public FrameSystem {
public:
    /// Draws with the given context (not owned; it must outlive this system); nullptr makes a null renderer.
    explicit RenderSystem(GraphicsContext* context);
    ~RenderSystem() override;

    void OnRender() override;
    /// Renders after the game's late work and the UI layout.
    int SystemOrder() const override { return 1000; }

    /// True when nothing is drawn (no context).
    bool IsNull() const { return device == nullptr; }
    /// Draws all cameras and overlays into the context without presenting (OnRender does this, then presents).
    void RenderFrame();
    /// Draws one camera now into its target (render texture or screen).
    void RenderCamera(Camera& camera);
    /// Reads the screen (the context's default framebuffer) into a texture; nullptr for the null renderer.
    std::shared_ptr<Texture2D> CaptureScreen() const;
    /// Writes the screen as PNG at the end of the next OnRender, before presenting; "" cancels.
    void RequestScreenshot(std::string path) { screenshotPath = std::move(path), screenshotFrame = 0; }
    /// Writes the screen as PNG at the end of the frame-th OnRender counted from now (1 = the next one; -1 = the
    /// last frame, when the application quits).
    void RequestScreenshot(std::string path, int frame) { screenshotPath = std::move(path), screenshotFrame = frame; }
    void OnQuit() override;
    /// Result of the last requested screenshot: true when written.
    bool LastScreenshotWritten() const { return screenshotWritten; }

    /// A pass drawn after all cameras into the screen (width, height in pixels); returns an id for removal.
    /// contentKey is a key of what the pass would draw now (0: nothing; equal keys draw the same): a held screen
    /// (ScreenHold) is drawn whenever a key differs from the one of the last drawn frame. A pass without it counts
    /// as changing every frame.
    int AddOverlayPass(std::function<void(int width, int height)> pass, std::function<uint64_t()> contentKey = {});
    void RemoveOverlayPass(int id);

    /// Counters of the last frame.
    const RenderStats& Stats() const { return stats; }
    /// Size of the sun's shadow map, texels (default 2048).
    void SetShadowMapSize(int texels) { shadowMapSize = texels; }

private:
    struct Impl;
    GraphicsContext* context = nullptr;
    std::unique_ptr<gpu::Device> device;
    std::unique_ptr<Impl> impl;
    struct Overlay {
        int id = 0;
        std::function<void(int, int)> pass;
        std::function<uint64_t()> contentKey;
    };
    /// Whether this frame may leave the last picture on screen (see ScreenHold).
    bool KeepsLastPicture();

    std::vector<Overlay> overlays;
    std::vector<std::pair<int, uint64_t>> drawnKeys; // overlays' content keys of the last drawn frame, while held
    int drawnWidth = 0;                              // size of the last drawn frame, pixels (0: none drawn yet)
    int drawnHeight = 0;
    int nextOverlayId = 1;
    std::string screenshotPath;
    int screenshotFrame = 0; // OnRender calls left until the screenshot; 0 or 1: the next one; -1: at quit
    bool screenshotWritten = false;
    int shadowMapSize = 2048;
    RenderStats stats;
};

} // namespace engine
