/*
 * Holds a material's property values as a short list of name and value pairs, searched by name on
 * each access. The setters go through Slot, which finds or adds an entry and tags it with a type.
 * The numeric getters go through Read, which falls back to the shader's declared default, while
 * the texture getters look only at values set here. For storage, PackStored sorts the list into
 * one map per type, UnpackStored resolves the shader and textures and rebuilds the list through
 * the same setters, and CheckStored hands over the error that UnpackStored left.
 */
#include "engine/render/Material.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/FieldList.h"

#include <stdexcept>

namespace engine {

// Throws std::logic_error, through the constructor below, when no "Standard" shader is found.
Material::Material() : Material(Shader::Find("Standard")) {}

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
    // The parameter has the same name as the member and has already been moved from, so the check
    // and the name lookup must go through this->.
    if (this->shader == nullptr) {
        throw std::logic_error("Material: null shader");
    }
    name = this->shader->GetName();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (shader == nullptr) {
        return nullptr;
    }
    return std::make_shared<Material>(std::move(shader));
}

// The material's name and queue stay as they are too. Values the new shader does not declare
// remain in the list, and a value set earlier still wins over the new shader's default.
void Material::SetShader(std::shared_ptr<Shader> value) {
    if (value == nullptr) {
        throw std::logic_error("Material::SetShader: null shader");
    }
    shader = std::move(value);
}

// The pointer refers into the values vector, so it stays valid only until a property is added or
// the list is rebuilt.
const Material::Value* Material::FindValue(std::string_view property) const {
    for (const auto& [key, value] : values) {
        if (key == property) {
            return &value;
        }
    }
    return nullptr;
}

// Finds or appends the entry for a property. An existing entry takes the type of the latest
// setter, which decides the map PackStored writes it to: SetFloat on a property that was a colour
// makes it a stored float. The reference must be used at once, since adding another property can
// move the entries.
Material::Value& Material::Slot(std::string_view property, ShaderPropertyType type) {
    for (auto& [key, value] : values) {
        if (key == property) {
            value.type = type;
            return value;
        }
    }
    values.emplace_back(std::string(property), Value());
    Value& slot = values.back().second;
    slot.type = type;
    if (type != ShaderPropertyType::Texture) {
        slot.vector = Read(property);
    }
    return slot;
}

// The type is not checked, so a getter can read a value set as another type: after SetColor with
// red 0.5, GetFloat gives 0.5, the x component.
Vector4 Material::Read(std::string_view property) const {
    if (const Value* value = FindValue(property)) {
        return value->vector;
    }
    if (const ShaderProperty* declared = shader->FindProperty(property)) {
        return declared->defaultValue;
    }
    return Vector4();
}

void Material::SetColor(std::string_view property, Color value) {
    Slot(property, ShaderPropertyType::Color).vector = Vector4(value.r, value.g, value.b, value.a);
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 v = Read(property);
    return Color(v.x, v.y, v.z, v.w);
}

void Material::SetFloat(std::string_view property, float value) {
    Slot(property, ShaderPropertyType::Float).vector = Vector4(value, 0.0f, 0.0f, 0.0f);
}

float Material::GetFloat(std::string_view property) const {
    return Read(property).x;
}

// Ints share the float vector with the other types, so they are exact only up to 16777216 in
// magnitude.
void Material::SetInt(std::string_view property, int value) {
    Slot(property, ShaderPropertyType::Int).vector = Vector4(static_cast<float>(value), 0.0f, 0.0f, 0.0f);
}

// The cast drops the fraction towards zero: 2.7 set as a float reads back as 2.
int Material::GetInt(std::string_view property) const {
    return static_cast<int>(Read(property).x);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Slot(property, ShaderPropertyType::Vector).vector = value;
}

Vector4 Material::GetVector(std::string_view property) const {
    return Read(property);
}

// Replaces only the texture; an offset or scale set before stays. Passing nullptr keeps the entry,
// now without a texture.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property, ShaderPropertyType::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Value* value = FindValue(property);
    return value != nullptr ? value->texture : nullptr;
}

// Works before any texture is set: the entry is then created with a null texture and keeps the
// offset for later.
void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Slot(property, ShaderPropertyType::Texture).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Value* value = FindValue(property);
    return value != nullptr ? value->offset : Vector2(0.0f, 0.0f);
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Slot(property, ShaderPropertyType::Texture).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Value* value = FindValue(property);
    return value != nullptr ? value->scale : Vector2(1.0f, 1.0f);
}

// --- Stored form ------------------------------------------------------------------------------------------------

FieldList<StoredMaterialTexture> StoredMaterialTexture::Fields() {
    return FieldList<StoredMaterialTexture>("MaterialTexture")
        .Add("path", &StoredMaterialTexture::path)
        .Add("png", &StoredMaterialTexture::png)
        .Add("offset", &StoredMaterialTexture::offset)
        .Add("scale", &StoredMaterialTexture::scale);
}

// Only the name and the queue are stored straight from their members. The rest passes through the
// mirror maps, so PackStored has to fill them before a write and UnpackStored has to run before
// CheckStored can report its result.
FieldList<Material> Material::Fields() {
    return FieldList<Material>("Material")
        .Add("name", &Material::name)
        .Add("shader", &Material::storedShader)
        .Add("renderQueue", &Material::renderQueue)
        .Add("colors", &Material::storedColors)
        .Add("floats", &Material::storedFloats)
        .Add("ints", &Material::storedInts)
        .Add("vectors", &Material::storedVectors)
        .Add("textures", &Material::storedTextures)
        .BeforeWrite(&Material::PackStored)
        .AfterRead(&Material::UnpackStored)
        .Check(&Material::CheckStored);
}

void Material::PackStored() {
    storedShader = shader->GetName();
    // The maps may still hold entries from an earlier write, which would otherwise be stored again
    // after the value changed type.
    storedColors.clear();
    storedFloats.clear();
    storedInts.clear();
    storedVectors.clear();
    storedTextures.clear();
    for (const auto& [property, value] : values) {
        const Vector4& v = value.vector;
        switch (value.type) {
        case ShaderPropertyType::Color:
            storedColors[property] = Color(v.x, v.y, v.z, v.w);
            break;
        case ShaderPropertyType::Float:
            storedFloats[property] = v.x;
            break;
        case ShaderPropertyType::Int:
            storedInts[property] = static_cast<int>(v.x);
            break;
        case ShaderPropertyType::Vector:
            storedVectors[property] = v;
            break;
        // An entry without a texture is written as well, so a scale of (4, 4) set on its own
        // survives; path and png then stay empty and read back as a null texture.
        case ShaderPropertyType::Texture: {
            StoredMaterialTexture stored;
            stored.offset = value.offset;
            stored.scale = value.scale;
            if (value.texture) {
                stored.path = Resources::PathOf(value.texture.get());
                if (stored.path.empty()) {
                    // Only a Texture2D can be encoded to PNG here; any other kind without a path
                    // gets the warning and keeps just its offset and scale.
                    if (const auto* image = dynamic_cast<const Texture2D*>(value.texture.get())) {
                        stored.png = Base64Encode(image->EncodeToPNG());
                    } else {
                        Log::Warning("[Material] ", name, ": the texture of ", property,
                                     " lives on the GPU only and is stored as none");
                    }
                }
            }
            storedTextures[property] = std::move(stored);
            break;
        }
        }
    }
}

// Resolves the shader and every texture into locals first and changes the shader and values only
// once all of them are found. An early return therefore leaves both as they were, with the reason
// in storedError.
void Material::UnpackStored() {
    storedError.clear();
    // Looked up without Shader::Find's log line: the read reports the unknown name itself.
    std::shared_ptr<Shader> found;
    for (const std::string& known : Shader::AllNames()) {
        if (known == storedShader) {
            found = Shader::Find(known);
        }
    }
    if (!found) {
        storedError = "the shader \"" + storedShader + "\" does not exist";
        return;
    }
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
    for (const auto& [property, stored] : storedTextures) {
        std::shared_ptr<Texture> texture;
        // The path wins when both path and png are present; the image is decoded only when the
        // path is empty.
        if (!stored.path.empty()) {
            texture = Resources::Load<Texture2D>(stored.path);
            if (!texture) {
                storedError = "the texture '" + stored.path + "' of " + property + " cannot be loaded";
                return;
            }
        } else if (!stored.png.empty()) {
            auto bytes = Base64Decode(stored.png);
            texture = bytes ? Texture2D::LoadFromMemoryDeferred(std::move(*bytes)) : nullptr;
            if (!texture) {
                storedError = "the stored image of " + property + " is not a PNG";
                return;
            }
        }
        textures.emplace_back(property, std::move(texture));
    }
    shader = std::move(found);
    // Values set before the read are dropped. A name that occurs in several maps ends up with the
    // type applied last, so one in both colors and floats becomes a float.
    values.clear();
    for (const auto& [property, value] : storedColors) {
        SetColor(property, value);
    }
    for (const auto& [property, value] : storedFloats) {
        SetFloat(property, value);
    }
    for (const auto& [property, value] : storedInts) {
        SetInt(property, value);
    }
    for (const auto& [property, value] : storedVectors) {
        SetVector(property, value);
    }
    for (auto& [property, texture] : textures) {
        // The offset and scale still come from the mirror map, so it may be cleared only after
        // this loop.
        const StoredMaterialTexture& stored = storedTextures.at(property);
        SetTexture(property, std::move(texture));
        SetTextureOffset(property, stored.offset);
        SetTextureScale(property, stored.scale);
    }
    storedColors.clear();
    storedFloats.clear();
    storedInts.clear();
    storedVectors.clear();
    storedTextures.clear();
}

std::string Material::CheckStored() {
    std::string error = std::move(storedError);
    // A moved-from string has no guaranteed content, so it is cleared explicitly to keep the
    // message out of the next check.
    storedError.clear();
    return error;
}

} // namespace engine
