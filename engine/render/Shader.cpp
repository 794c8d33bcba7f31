/*
 * Keeps a process-wide table of shaders by name and looks up the properties of a single shader.
 * Find, Register and AllNames go through Registry, whose first call fills in the built-in set, so
 * registering a built-in name replaces that entry. A destroyed shader hands its program handle to
 * gpu::Release.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/GpuRelease.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> registry;
    static std::once_flag builtins;
    // The lambda writes to the map directly; calling Registry() in here would wait on the same
    // once flag.
    std::call_once(builtins, [] {
        for (ShaderDescription& description : detail::BuiltinShaders()) {
            auto shader = std::make_shared<Shader>(std::move(description));
            registry[shader->GetName()] = shader;
        }
    });
    return registry;
}

} // namespace

Shader::Shader(ShaderDescription description) : description(std::move(description)) {}

Shader::~Shader() {
    gpu::Release(gpu, gpu::HandleKind::Program);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) {
        Log::Error("[Shader] No shader named \"", name, "\"");
        return nullptr;
    }
    return it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (shader == nullptr) {
        throw std::logic_error("Shader::Register: null shader");
    }
    // std::move is only a cast here, so the name is read before the assignment empties the
    // pointer.
    Registry()[shader->GetName()] = std::move(shader);
}

std::vector<std::string> Shader::AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, shader] : Registry()) {
        names.push_back(name);
    }
    return names;
}

// The first match wins. The result points into this shader's own description and is valid only
// while the shader lives.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& property : description.properties) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace engine
