#pragma once
// A shader plus the values of its named properties: colours, floats, ints, vectors and textures with offset and
// scale ("_Color", "_MainTex", "_OverlayTex", "_Saturation", "_Alpha", "_ClipPlane", "_Clip", "_Overlay",
// "_StencilRef", "_Tint" ...). Materials are shared by renderers through shared_ptr; a renderer's per-object copy is
// an ordinary copy made with the copy constructor.
//
// Stored form (inline in templates, or a file "Materials/X.json" loaded through Resources):
//     {"name":"Terrain","shader":"Standard","renderQueue":-1,
//      "colors":{"_Color":{"r":1,"g":1,"b":1,"a":1}},"floats":{"_Glossiness":0.2},"ints":{"_StencilRef":1},
//      "vectors":{"_ClipPlane":{"x":0,"y":1,"z":0,"w":0}},
//      "textures":{"_MainTex":{"path":"Textures/Grass","png":"","offset":{"x":0,"y":0},"scale":{"x":1,"y":1}}}}
// Properties are keyed by name in sorted order, so the same material always gives the same text. A texture is
// stored by its resource path when it was loaded through Resources, else (a texture made in code) as the Base64 of
// its PNG; render textures are not stored. A read fails when the shader or a texture path is unknown.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;
template <class T> class FieldList;

/// A texture slot in a material's stored form.
struct StoredMaterialTexture {
    /// Resource path of the texture ("Textures/Grass"), or empty.
    std::string path;
    /// Base64 PNG of a texture made in code (only when there is no path).
    std::string png;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};

    static FieldList<StoredMaterialTexture> Fields();
};

/// Shader property values.
class Material {
public:
    /// A material of the built-in "Standard" shader (what a stored material starts from before it is read).
    Material();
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

    /// The stored fields (see the top of this file).
    static FieldList<Material> Fields();

private:
    void PackStored();
    void UnpackStored();
    std::string CheckStored();

    Value& Slot(std::string_view property, ShaderPropertyType type);
    Vector4 Read(std::string_view property) const;

    std::shared_ptr<Shader> shader;
    std::string name;
    std::vector<std::pair<std::string, Value>> values;
    int renderQueue = -1;

    // Mirrors of the shader and values, filled while the material is written or read.
    std::string storedShader;
    std::map<std::string, Color> storedColors;
    std::map<std::string, float> storedFloats;
    std::map<std::string, int> storedInts;
    std::map<std::string, Vector4> storedVectors;
    std::map<std::string, StoredMaterialTexture> storedTextures;
    std::string storedError;
};

} // namespace engine
