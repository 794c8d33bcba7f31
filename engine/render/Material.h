#pragma once
// A shader plus the values of its named properties: colours, floats, ints, vectors and textures with offset and
// scale ("_Color", "_MainTex", "_OverlayTex", "_Saturation", "_Alpha", "_ClipPlane", "_Clip", "_Overlay",
// "_StencilRef", "_Tint" ...). Materials are shared by renderers through shared_ptr; a renderer's per-object copy is
// an ordinary copy made with the copy constructor.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;

/// Shader property values.
class Material {
public:
    /// A material of the shader with the shader's defaults; a null shader throws std::logic_error.
    explicit Material(std::shared_ptr<Shader> shader);
    /// A copy with the same shader, values and queue, named after the source.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    /// A material of the named shader, or nullptr (and the shader's log line) when it does not exist.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    /// Changes the shader and keeps every value set so far; a null shader throws std::logic_error.
    void SetShader(std::shared_ptr<Shader> value);

    /// True when the shader declares the property.
    bool HasProperty(std::string_view property) const { return shader->HasProperty(property); }

    void SetColor(std::string_view property, Color value);
    /// The value set, else the shader's default, else transparent black.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    int GetInt(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    /// Sets a texture (nullptr clears it: the shader then samples white).
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    /// Texture coordinate offset of a texture property, in texture units.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    /// Texture coordinate scale (tiling) of a texture property; default (1, 1).
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;

    /// "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    /// "_MainTex".
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 GetMainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 GetMainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    /// Draw order: the material's own queue, or the shader's when none was set.
    int GetRenderQueue() const { return renderQueue >= 0 ? renderQueue : shader->RenderQueue(); }
    /// Sets the queue; -1 returns to the shader's.
    void SetRenderQueue(int queue) { renderQueue = queue; }

    /// A stored value (render system only).
    struct Value {
        ShaderPropertyType type = ShaderPropertyType::Float;
        Vector4 vector;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };
    /// The stored value of a property, or nullptr when none was set.
    const Value* FindValue(std::string_view property) const;

private:
    Value& Slot(std::string_view property, ShaderPropertyType type);
    Vector4 Read(std::string_view property) const;

    std::shared_ptr<Shader> shader;
    std::string name;
    std::vector<std::pair<std::string, Value>> values;
    int renderQueue = -1;
};

} // namespace engine
