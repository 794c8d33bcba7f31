#pragma once
// Ball models (skins), the value naming the player's ball, and the catalogue mapping each model to the view
// class that shows it. The model values are stored in the player record and must never change.

#include <cstdint>
#include <string>
#include <vector>

namespace Vexa {

/// Ball models; stored by value in the player record and in older layouts.
enum class VexaSphereModels : int32_t {
    none = 0,
    Tolvin = 1,
    OldBall = 2,
    Melon = 3,
    OilSpill = 4,
    Cat = 5,
    Ball8 = 6,
    Skull = 7,
    RoboBall = 8,
    Baseball = 9,
    Apple = 10,
    Hamburger = 11,
    Bomb = 12,
    Candy = 13,
    Basketball = 14,
    Tomato = 15,
    Lollipop = 16,
    Pumpkin = 17,
    Bling = 18,
    RoboBall2 = 19,
    SoccerBall = 20,
    Ameoba = 21,
    Pixel = 22,
    Football = 23,
    Money = 24,
    Dragon = 25,
    Logo = 26,
    Flash = 27,
    ChristmasGlobe = 28,
    Boss = 29,
    Plasma = 30,
    Cop = 31,
    Planet = 32,
    Cipcip = 33,
    Cake = 34,
    Atom = 35,
    Eyeball = 36,
    WreckingBall = 37,
    Halloween = 38,
    Earth = 39,
};

/// Name of a model as written in code ("Tolvin"); "none" for none, the number for a value without a name.
std::string ToString(VexaSphereModels model);

/// Which ball the player uses: model plus its top-speed and handling factors (1 for every economy ball).
class VexaSphereData {
public:
    VexaSphereModels model = VexaSphereModels::none;
    float topSpeed = 1.0f; ///< Top-speed factor, dimensionless.
    float handling = 1.0f; ///< Handling factor, dimensionless.

    /// Sets all three fields.
    void Init(VexaSphereModels newModel, float newTopSpeed, float newHandling) {
        model = newModel;
        topSpeed = newTopSpeed;
        handling = newHandling;
    }
};

/// One catalogue entry: the model and the name of the view class that shows it.
class VexaSphereDetails {
public:
    VexaSphereDetails(VexaSphereModels model, std::string name, std::string viewType)
        : model(model), name(std::move(name)), viewType(std::move(viewType)) {}

    VexaSphereModels model;
    std::string name;     ///< Display name; empty for every entry.
    std::string viewType; ///< Class name of the ball view ("VisualSphereViewTolvin"); the view pool maps it.

    /// Number of catalogue entries.
    static constexpr int detailsCount = 39;

    /// The entry of a model; nullptr for none or a value without an entry.
    static const VexaSphereDetails* GetDetails(VexaSphereModels model);
    /// The entry's name (empty); throws std::logic_error for a model without an entry.
    static const std::string& GetName(VexaSphereModels model);
    /// A model drawn uniformly from the catalogue with the engine's random generator.
    static VexaSphereModels GetRandomModel();
    /// Builds the table once; later calls do nothing.
    static void InitDetails();
    /// The table in catalogue order.
    static const std::vector<VexaSphereDetails>& Details();
};

/// Garage slot: upgrade levels of the ball's parts.
struct VexaSphereVisualInfo {
    int tireLevel = 0;
    int bodyLevel = 0;
    int coreLevel = 0;
};

/// Garage slot: physical factors of the ball.
struct VexaSpherePhysicalInfo {
    float maxTopSpeed = 0.0f;
    float topSpeed = 0.0f;
    float handling = 0.0f;
};

/// Garage slot view record.
struct SlotInfoVO {
    std::string sphereName;
    VexaSphereData sphereData;
    VexaSphereVisualInfo visualInfo;
    VexaSpherePhysicalInfo physicalInfo;
};

} // namespace Vexa
