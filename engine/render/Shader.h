#pragma once
// A named shader: GLSL 330 core sources (kept within what maps to OpenGL ES 3.0), the properties a material may
// set on it, and its fixed render state (blending, depth, culling, stencil, queue). Built-in shaders are registered
// on first lookup; other modules (the UI) register their own with Shader::Register.

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/GpuHandle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Kind of a shader property.
enum class ShaderPropertyType { Color, Float, Int, Vector, Texture };

/// One property a material of this shader may set, with its default.
struct ShaderProperty {
    std::string name;                                    ///< "_Color", "_MainTex" ...
    ShaderPropertyType type = ShaderPropertyType::Float; ///< Kind of value.
    Vector4 defaultValue;                                ///< Colour (r,g,b,a), float/int in x, or vector.
};

/// Colour blending of a shader's output.
enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
/// Faces not drawn.
enum class CullMode { Off, Back, Front };
/// How the shader uses the stencil buffer with the material's "_StencilRef".
enum class StencilMode {
    None,    ///< Stencil untouched.
    Write,   ///< Always passes and writes the reference where drawn.
    Equal,   ///< Draws only where the stencil equals the reference.
    NotEqual ///< Draws only where the stencil differs from the reference.
};
/// What the renderer feeds the shader.
enum class ShaderKind {
    Surface, ///< Ordinary mesh shader (lit or unlit).
    Skybox   ///< Drawn as a full-screen background from the view direction.
};

/// Render queues: lower draws first; above TRANSPARENT sorts back to front.
constexpr int RENDER_QUEUE_BACKGROUND = 1000;
constexpr int RENDER_QUEUE_GEOMETRY = 2000;
constexpr int RENDER_QUEUE_ALPHA_TEST = 2450;
constexpr int RENDER_QUEUE_TRANSPARENT = 3000;
constexpr int RENDER_QUEUE_OVERLAY = 4000;

/// Fixed state and sources of a shader.
struct ShaderDescription {
    std::string name;                        ///< Lookup name ("Standard", "Unlit/PortalShader").
    std::string vertexSource;                ///< GLSL body after the version line and defines.
    std::string fragmentSource;              ///< GLSL body after the version line and defines.
    std::vector<std::string> defines;        ///< Feature switches compiled in ("LIT", "FOG" ...).
    std::vector<ShaderProperty> properties;  ///< What materials may set.
    ShaderKind kind = ShaderKind::Surface;   ///< Surface or skybox.
    int renderQueue = RENDER_QUEUE_GEOMETRY; ///< Default queue of its materials.
    BlendMode blend = BlendMode::Opaque;     ///< Output blending.
    bool zWrite = true;                      ///< Writes depth.
    bool zTest = true;                       ///< Tests depth (less-or-equal).
    CullMode cull = CullMode::Back;          ///< Culled faces.
    StencilMode stencil = StencilMode::None; ///< Stencil use.
    bool colorWrite = true;                  ///< Writes colour at all.
    bool castsShadows = true;                ///< Drawn into the shadow map (opaque surfaces only).
    bool lit = false;                        ///< Reads the directional light, ambient and shadows.
    bool screenSampled = false;              ///< Reads _MainTex at its own pixel's place in the viewport.
};

/// A named shader program.
class Shader {
public:
    explicit Shader(ShaderDescription description);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The shader of that name, or nullptr and one log line when none is registered.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Registers (or replaces) a shader under its name.
    static void Register(std::shared_ptr<Shader> shader);
    /// Names of every registered shader, sorted.
    static std::vector<std::string> AllNames();

    const std::string& GetName() const { return description.name; }
    const ShaderDescription& Description() const { return description; }
    /// True when materials of this shader have the property.
    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
    /// The declared property, or nullptr.
    const ShaderProperty* FindProperty(std::string_view name) const;
    int RenderQueue() const { return description.renderQueue; }
    /// GPU program names (render system only).
    GpuHandle& Gpu() const { return gpu; }

private:
    ShaderDescription description;
    mutable GpuHandle gpu;
};

namespace detail {
/// The built-in shader set (engine/render/BuiltinShaders.cpp).
std::vector<ShaderDescription> BuiltinShaders();
} // namespace detail

} // namespace engine
