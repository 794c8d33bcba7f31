#pragma once
// The scene tables of pictures: SphereSprites gives the picture of a ball model (index-parallel to the fixed
// progression table of 39 models), EnvironmentSprites the picture of a world (entry n - 1 for world n). Each
// table becomes the instance when the engine wakes it (the last one woken wins). Missing tables and entries log
// an error and give none; callers then leave their image without a sprite. The pictures themselves are PNGs under
// assets/UI/Balls/ and assets/UI/Worlds/, made by the bake tool (vexa-bake --pictures assets/UI);
// AddPictureTables gives a UI root both tables loaded from them.

#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace Vexa {

/// Pictures of the ball models.
class SphereSprites : public engine::Behaviour {
public:
    /// The models in table order; spritesSpheres is parallel to it.
    static const std::array<VexaSphereModels, 39>& spheresSpritesProgression();
    std::vector<std::shared_ptr<engine::Sprite>> spritesSpheres;

    static inline SphereSprites* instance = nullptr;
    /// The sprite of the model, or none (logged).
    static std::shared_ptr<engine::Sprite> GetSprite(VexaSphereModels sphereModel);
    /// The model's index in the table, or -1.
    static int GetSphereSpriteIndex(VexaSphereModels sphereModel);
    /// Resource path of the model's picture: "UI/Balls/<model name>".
    static std::string PicturePath(VexaSphereModels sphereModel);
    /// Fills spritesSpheres from the pictures in table order; a missing picture logs and leaves its entry empty.
    void LoadPictures();

    void Awake() override;
    void OnDestroy() override;
    static engine::FieldList<SphereSprites> Fields();
};

/// Pictures of the worlds.
class EnvironmentSprites : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> spritesEnvironments;

    static inline EnvironmentSprites* instance = nullptr;
    /// The sprite of world environment (1-based), or none (logged).
    static std::shared_ptr<engine::Sprite> GetSprite(int environment);
    /// Worlds 1 to this have pictures (the numbered world records; the seasonal world 667 has no entry).
    static constexpr int PICTURED_WORLDS = 20;
    /// Resource path of the world's picture: "UI/Worlds/World_<n>".
    static std::string PicturePath(int environment);
    /// Fills spritesEnvironments with worlds 1 to PICTURED_WORLDS; a missing picture logs and leaves it empty.
    void LoadPictures();

    void Awake() override;
    void OnDestroy() override;
    static engine::FieldList<EnvironmentSprites> Fields();
};

/// Adds "PictureTables" under the parent: a SphereSprites and an EnvironmentSprites with their pictures loaded.
engine::GameObject* AddPictureTables(engine::GameObject& parent);

} // namespace Vexa
