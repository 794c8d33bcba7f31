#pragma once
// Surface properties of colliders: friction, bounciness and how two touching surfaces combine them.
// Materials are shared by pointer; the registry lets resources and code look them up by name
// ("PhysicsMaterials/Terrain"). Materials may also be files under assets/ loaded through Resources
// ("PhysicsMaterials/Terrain.json": {"name":"PhysicsMaterials/Terrain","dynamicFriction":0.6,"staticFriction":0.6,
// "bounciness":0,"frictionCombine":0,"bounceCombine":0}, combine modes as the numbers of PhysicsMaterialCombine);
// Find looks in the registry first and then there.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

template <class T> class FieldList;

/// How the values of two touching materials are combined. When the two materials ask for different modes the
/// one later in this list wins (Average < Minimum < Multiply < Maximum).
enum class PhysicsMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// Friction and bounce of a surface.
class PhysicsMaterial {
public:
    /// Default friction of a new material (both coefficients), dimensionless.
    static constexpr float DEFAULT_FRICTION = 0.6f;

    /// A material named name with the default values (friction 0.6, bounciness 0, average combine).
    explicit PhysicsMaterial(std::string name = "Default");

    /// A new material with the given values; throws std::logic_error on negative or non-finite values.
    static std::shared_ptr<PhysicsMaterial>
    Create(std::string name, float dynamicFriction = DEFAULT_FRICTION, float staticFriction = DEFAULT_FRICTION,
           float bounciness = 0.0f, PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average,
           PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average);

    /// The material colliders use when none is set (shared, never registered under a name).
    static const std::shared_ptr<PhysicsMaterial>& Default();

    /// Registers the material under its name, replacing an earlier one of that name.
    static void Register(std::shared_ptr<PhysicsMaterial> material);
    /// The material registered under name, else the one loaded through Resources from that path, or null (logged)
    /// when there is neither.
    static std::shared_ptr<PhysicsMaterial> Find(std::string_view name);
    /// Forgets every registered material (tests and scene unloads).
    static void ClearRegistry();

    /// Combines two coefficients by the winning mode of the two.
    static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);

    const std::string& GetName() const { return name; }
    /// Friction while sliding, dimensionless, >= 0; this is the coefficient the solver uses.
    float GetDynamicFriction() const { return dynamicFriction; }
    void SetDynamicFriction(float value);
    /// Friction at rest, dimensionless, >= 0. Kept for callers; the solver has a single coefficient and uses the
    /// dynamic one.
    float GetStaticFriction() const { return staticFriction; }
    void SetStaticFriction(float value);
    /// Restitution, 0 (no bounce) to 1 (elastic); values outside are clamped.
    float GetBounciness() const { return bounciness; }
    void SetBounciness(float value);
    PhysicsMaterialCombine GetFrictionCombine() const { return frictionCombine; }
    void SetFrictionCombine(PhysicsMaterialCombine mode) { frictionCombine = mode; }
    PhysicsMaterialCombine GetBounceCombine() const { return bounceCombine; }
    void SetBounceCombine(PhysicsMaterialCombine mode) { bounceCombine = mode; }

    /// True when both have the same name and values.
    bool SameAs(const PhysicsMaterial& other) const;
    /// The registered material of this name when it has these same values, else null; never logs.
    std::shared_ptr<PhysicsMaterial> RegisteredTwin() const;

    /// The stored fields; a read fails on negative or non-finite coefficients.
    static FieldList<PhysicsMaterial> Fields();

private:
    std::string CheckFields();

    std::string name;
    float dynamicFriction = DEFAULT_FRICTION;
    float staticFriction = DEFAULT_FRICTION;
    float bounciness = 0.0f;
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;
};

} // namespace engine
