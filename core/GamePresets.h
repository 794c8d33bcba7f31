#pragma once
// A look preset placed by hand in showcase scenes: presentation switches and one colour per visible part of each
// kind of level piece. Init builds recoloured copies of the pieces' colourable materials from them; the source
// materials stay untouched. The main game never creates one. The first preset that wakes is instance(); a
// second logs "Duplicate GamePresets" and changes nothing.

#include "core/VexaSphere.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <cstdint>

namespace engine {
class Material;
}

namespace Vexa {

/// Look preset of a scene.
class GamePresets : public engine::Behaviour {
public:
    /// How a piece kind is drawn; carried, not applied by Init.
    enum class Style : int32_t { Default = 0, Colorable = 1 };
    using MaterialRef = std::shared_ptr<engine::Material>;
    /// Finds a source material: a material set's resource path and the slot in it ("sides", "top" ...), or an
    /// empty slot for a single material. Null when missing.
    using MaterialSource = std::function<MaterialRef(const std::string& path, const std::string& slot)>;

    /// Where Init takes its sources; the default loads the material resource path (slot empty) or path/slot.
    static MaterialSource materialSource;
    /// The first preset that woke and still exists, or null.
    static GamePresets* instance();

    void Awake() override;
    /// Builds fresh copies of every colourable material and colours them ("_Color"); earlier copies are dropped.
    void Init();

    // Switches.
    bool ShowUI = true;
    bool Sound_FX = true;
    bool Sound_Music = true;
    bool ShowTutorial = false;
    float CameraDistance = 0.0f;      ///< World units; 0 keeps the game's.
    float CameraAngleVertical = 0.0f; ///< Degrees; 0 keeps the game's.
    float CameraAngleLateral = 0.0f;  ///< Degrees.
    VexaSphereModels BallSkin = VexaSphereModels::none;

    static constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

    Style SkyStyle = Style::Default;
    engine::Color SkyColor = GREY;
    MaterialRef skyColorableMaterial;

    Style lvlTerrainStyle = Style::Default;
    engine::Color lvlTerrainColorTop = GREY, lvlTerrainColorTopSides = GREY, lvlTerrainColorSides = GREY,
                  lvlTerrainColorBottom = GREY;
    std::vector<MaterialRef> lvlTerrainMaterials; ///< [sides, topSides, top, bottom].

    Style lvlRailsStyle = Style::Default;
    engine::Color lvlRailsColor = GREY;
    std::vector<MaterialRef> lvlRailsMaterials;

    Style lvlBalancePlatformStyle = Style::Default;
    engine::Color lvlBalancePlatformColorMiddle = GREY, lvlBalancePlatformColorSides = GREY,
                  lvlBalancePlatformColorNuts = GREY;
    std::vector<MaterialRef> lvlBalancePlatformMaterials; ///< [sides, middle].
    std::vector<MaterialRef> lvlBalancePlatformNutsMaterials;

    Style lvlPushBoxStyle = Style::Default;
    engine::Color lvlPushBoxColor = GREY;
    std::vector<MaterialRef> lvlPushBoxMaterials;

    Style lvlPushSmallBoxStyle = Style::Default;
    engine::Color lvlPushSmallBoxColor = GREY;
    std::vector<MaterialRef> lvlPushSmallBoxMaterials;

    Style lvlPushBallStyle = Style::Default;
    engine::Color lvlPushBallColor = GREY;
    std::vector<MaterialRef> lvlPushBallMaterials;

    Style lvlCheckpointStyle = Style::Default;
    engine::Color lvlCheckpointColorBoby = GREY, lvlCheckpointColorOff = GREY, lvlCheckpointColorOn = GREY;
    std::vector<MaterialRef> lvlCheckpointMaterials; ///< [main, led].

    Style lvlHammerStyle = Style::Default;
    engine::Color lvlHammerColorBoby = GREY, lvlHammerColorCollar = GREY, lvlHammerColorFace = GREY,
                  lvlHammerColorHandle = GREY, lvlHammerColorHandleLink = GREY, lvlHammerColorHinge = GREY;
    std::vector<MaterialRef> lvlHammerMaterials;

    Style lvlSpeedBumpStyle = Style::Default;
    engine::Color lvlSpeedBumpColor = GREY;
    std::vector<MaterialRef> lvlSpeedBumpMaterials;

    Style lvlMovingPlatformStyle = Style::Default;
    engine::Color lvlMovingPlatformColorDetails = GREY, lvlMovingPlatformColorBottom = GREY,
                  lvlMovingPlatformColorTop = GREY;
    std::vector<MaterialRef> lvlMovingPlatformMaterials;

    Style lvlHingePlatformStyle = Style::Default;
    engine::Color lvlHingePlatformColorTop = GREY, lvlHingePlatformColorSide = GREY, lvlHingePlatformColorMount = GREY;
    std::vector<MaterialRef> lvlHingePlatformMaterialsPlatform; ///< [top, side].
    std::vector<MaterialRef> lvlHingePlatformMaterialsMount;    ///< [foot].
    std::vector<MaterialRef> lvlHingePlatformMaterialsNut;      ///< [foot, mount].

    Style lvlTrampolineStyle = Style::Default;
    engine::Color lvlTrampolineColor = GREY;
    std::vector<MaterialRef> lvlTrampolineMaterials;

    static engine::FieldList<GamePresets> Fields();

private:
    /// A coloured copy of a source material; null (logged) when the source is missing.
    static MaterialRef Copy(const std::string& path, const std::string& slot, const engine::Color* color);
};

} // namespace Vexa
