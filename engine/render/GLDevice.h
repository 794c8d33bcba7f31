#pragma once
// Internal to engine/render: the GL objects behind meshes, textures, render targets and shaders, made on demand in
// the live context, plus a small cache of fixed-function state. One device exists per live context; resources
// record the device generation their names belong to (see GpuHandle).

#include "engine/render/GpuHandle.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Mesh;
class Texture;
class RenderTexture;
} // namespace engine

namespace engine::gpu {

/// A linked program with cached uniform locations and sampler units.
struct Program {
    GLuint id = 0;
    /// Shaders using this program: shaders that differ only in their render state (blend, culling, queue) assemble
    /// the same sources and share one program.
    int users = 0;
    /// The assembled vertex and fragment sources it was linked from.
    std::string sourceKey;
    std::unordered_map<std::string, GLint> locations;
    std::unordered_map<std::string, int> samplerUnits;
    /// Location of a uniform, -1 when the program has none of that name.
    GLint Location(std::string_view name) const {
        auto it = locations.find(std::string(name));
        return it == locations.end() ? -1 : it->second;
    }
};

/// GL resources of the live context.
class Device {
public:
    /// Takes over the current context; throws std::logic_error when another device is live.
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The live device, or nullptr when no context is live.
    static Device* Current();
    /// Generation of the live device (0 when none).
    static uint32_t LiveGeneration();

    /// Uploads the mesh if it changed; false when it has no vertices.
    bool PrepareMesh(const Mesh& mesh);
    /// Draws one sub-mesh of a prepared mesh.
    void DrawSubMesh(const Mesh& mesh, int subMesh);
    /// GL texture name for a texture (uploading or creating it); the white texture for nullptr.
    GLuint TextureName(const Texture* texture);
    /// Framebuffer of a render texture (created on demand); 0 on failure.
    GLuint RenderTargetFramebuffer(const RenderTexture& target);
    /// Creates a render texture's storage; false on failure.
    bool CreateRenderTarget(const RenderTexture& target);
    /// The compiled program of a shader, or nullptr when it failed to compile (logged once).
    const Program* GetProgram(const Shader& shader);

    /// Sets blending, depth, culling, colour mask and stencil for a shader and a stencil reference.
    void ApplyState(const ShaderDescription& state, int stencilRef);
    /// Draws a triangle covering the viewport (positions in clip space at attribute 0).
    void DrawFullScreenTriangle();
    /// The shadow map's framebuffer and depth texture at the given size, texels (recreated when the size changes).
    GLuint ShadowFramebuffer(int width, int height);
    GLuint ShadowTexture() const { return shadowTexture; }
    /// Size of the shadow map's texture, texels; 0 before the first ShadowFramebuffer.
    int ShadowWidth() const { return shadowWidth; }
    int ShadowHeight() const { return shadowHeight; }
    /// Depth texture that reads "fully lit", bound when no shadow map is used.
    GLuint NoShadowTexture() const { return noShadowTexture; }

    /// Deletes a resource's names if they belong to this device.
    void Release(GpuHandle& handle, HandleKind kind);

private:
    void CreateSharedObjects();

    uint32_t generation = 0;
    GLuint fullScreenVao = 0;
    GLuint fullScreenVbo = 0;
    GLuint shadowFbo = 0;
    GLuint shadowTexture = 0;
    GLuint noShadowTexture = 0;
    int shadowWidth = 0;
    int shadowHeight = 0;
    std::unordered_map<GLuint, Program> programs;
    std::unordered_map<std::string, GLuint> programsBySource;
};

} // namespace engine::gpu
