#pragma once
// Draws the canvases with OpenGL: each sorting canvas in ascending sorting order, its draw list back to front,
// consecutive graphics with the same texture, material, clip rect and stencil state merged into one draw call.
// Overlay canvases draw in screen pixels over everything the cameras drew; screen-space-camera and world-space
// canvases draw with their camera's view, projection and viewport (into its render texture when it has one),
// without depth test, over what that camera drew. Runs inside the render system's overlay pass.
//
// UI vertex attributes, for custom UI shaders (materials given to Graphic::SetMaterial):
//   location 0 vec3 aPosition (world), 1 vec3 aNormal, 2 vec4 aTangent, 3 vec4 aColor (0..1),
//   4 vec4 aUV0 (xy: texture coordinate), 5 vec4 aUV1, 6 vec4 aUV2, 7 vec4 aUV3.
// Uniforms the renderer sets: vx_ViewProj (world to clip), vx_WorldToCanvas (world to the canvas's rect space),
// vx_ClipRect (xMin, yMin, xMax, yMax in canvas space) and vx_ClipOn (0/1), _MainTex (the graphic's texture unless
// the material sets one) with _MainTex_ST, and every property the material sets.

#include <cstdint>
#include <memory>

namespace engine {

class Shader;

/// Counters of the last UI draw.
struct UiRenderStats {
    int canvases = 0;  ///< Sorting canvases drawn.
    int graphics = 0;  ///< Graphics drawn.
    int drawCalls = 0; ///< Draw calls issued.
    int vertices = 0;  ///< Vertices submitted.
};

/// The GL side of the UI.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// The default UI shader ("UI/Default"), registered on first use.
    static std::shared_ptr<Shader> DefaultShader();

    /// Draws every canvas; the screen is the bound framebuffer of the given pixel size.
    void DrawAll(int screenWidth, int screenHeight);
    /// A key of what DrawAll would draw now: 0 when nothing; two frames with the same key draw the same picture.
    /// A graphic with a material of its own (whose properties may change unseen) gives a new key every time.
    static uint64_t ContentKey();
    /// Counters of the last DrawAll.
    const UiRenderStats& Stats() const { return stats; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    UiRenderStats stats;
};

} // namespace engine
