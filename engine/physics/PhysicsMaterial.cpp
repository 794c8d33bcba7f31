/*
 * Keeps the friction and bounce values of surfaces valid, shares materials by name and blends the
 * values of two touching surfaces. Every number set through Create or a setter is checked first,
 * so a bad one throws before it is stored. Register fills one map for the whole process, Find
 * reads it and falls back to Resources, and ClearRegistry empties it. The shared default lives
 * outside that map, so clearing the registry leaves it alive.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// A function-local static is built on first use, so materials may be registered during static
// initialisation of other files. The transparent comparator std::less<> lets Find search with a
// string_view without building a std::string.
std::map<std::string, std::shared_ptr<PhysicsMaterial>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<PhysicsMaterial>, std::less<>> registry;
    return registry;
}

float CheckedCoefficient(float value, const char* what) {
    // NaN compares false with everything and would pass the sign test alone, so finiteness is
    // tested as well.
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::logic_error(std::string("[PhysicsMaterial] ") + what + " must be finite and not negative");
    }
    return value;
}

} // namespace

PhysicsMaterial::PhysicsMaterial(std::string name) : name(std::move(name)) {}

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Create(std::string name, float dynamicFriction, float staticFriction,
                                                         float bounciness, PhysicsMaterialCombine frictionCombine,
                                                         PhysicsMaterialCombine bounceCombine) {
    auto material = std::make_shared<PhysicsMaterial>(std::move(name));
    material->SetDynamicFriction(dynamicFriction);
    material->SetStaticFriction(staticFriction);
    material->SetBounciness(bounciness);
    material->SetFrictionCombine(frictionCombine);
    material->SetBounceCombine(bounceCombine);
    return material;
}

const std::shared_ptr<PhysicsMaterial>& PhysicsMaterial::Default() {
    static const std::shared_ptr<PhysicsMaterial> material = std::make_shared<PhysicsMaterial>("Default");
    return material;
}

void PhysicsMaterial::Register(std::shared_ptr<PhysicsMaterial> material) {
    if (!material) {
        throw std::logic_error("[PhysicsMaterial] cannot register a null material");
    }
    // std::move is only a cast here; the pointer is emptied inside the assignment, after GetName
    // has supplied the key.
    Registry()[material->GetName()] = std::move(material);
}

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Find(std::string_view name) {
    auto& registry = Registry();
    const auto it = registry.find(name);
    if (it != registry.end()) {
        return it->second;
    }
    if (Resources::Exists(name)) {
        // The loaded material is not added to the registry, so a later Find of the same name asks
        // Resources again.
        return Resources::Load<PhysicsMaterial>(name); // logs when the file is not a material
    }
    Log::Warning("[PhysicsMaterial] no material named ", name);
    return nullptr;
}

bool PhysicsMaterial::SameAs(const PhysicsMaterial& other) const {
    return name == other.name && dynamicFriction == other.dynamicFriction && staticFriction == other.staticFriction &&
           bounciness == other.bounciness && frictionCombine == other.frictionCombine &&
           bounceCombine == other.bounceCombine;
}

// The default is compared first because Default() does not enter it in the map. The map is then
// searched directly instead of through Find, which could load a file or log a warning.
std::shared_ptr<PhysicsMaterial> PhysicsMaterial::RegisteredTwin() const {
    if (SameAs(*Default())) {
        return Default();
    }
    const auto& registry = Registry();
    const auto it = registry.find(name);
    return it != registry.end() && SameAs(*it->second) ? it->second : nullptr;
}

void PhysicsMaterial::ClearRegistry() {
    Registry().clear();
}

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
    // The larger enum value wins, so the order of the enumerators is part of the rule. Friction
    // 0.6 with Average against 0.5 with Multiply gives 0.6 * 0.5 = 0.3.
    switch (std::max(modeA, modeB)) {
    case PhysicsMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicsMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
        return a * b;
    case PhysicsMaterialCombine::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

void PhysicsMaterial::SetDynamicFriction(float value) {
    dynamicFriction = CheckedCoefficient(value, "dynamic friction");
}

void PhysicsMaterial::SetStaticFriction(float value) {
    staticFriction = CheckedCoefficient(value, "static friction");
}

void PhysicsMaterial::SetBounciness(float value) {
    // std::clamp would let NaN through, so non-finite values throw, while finite ones are pulled
    // into range: 1.5 becomes 1 and -0.2 becomes 0.
    if (!std::isfinite(value)) {
        throw std::logic_error("[PhysicsMaterial] bounciness must be finite");
    }
    bounciness = std::clamp(value, 0.0f, 1.0f);
}

} // namespace engine
