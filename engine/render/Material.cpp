#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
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

void Material::SetShader(std::shared_ptr<Shader> value) {
    if (value == nullptr) {
        throw std::logic_error("Material::SetShader: null shader");
    }
    shader = std::move(value);
}

const Material::Value* Material::FindValue(std::string_view property) const {
    for (const auto& [key, value] : values) {
        if (key == property) {
            return &value;
        }
    }
    return nullptr;
}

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

void Material::SetInt(std::string_view property, int value) {
    Slot(property, ShaderPropertyType::Int).vector = Vector4(static_cast<float>(value), 0.0f, 0.0f, 0.0f);
}

int Material::GetInt(std::string_view property) const {
    return static_cast<int>(Read(property).x);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Slot(property, ShaderPropertyType::Vector).vector = value;
}

Vector4 Material::GetVector(std::string_view property) const {
    return Read(property);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property, ShaderPropertyType::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Value* value = FindValue(property);
    return value != nullptr ? value->texture : nullptr;
}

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

} // namespace engine
