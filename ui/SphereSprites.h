#pragma once
// The scene tables of pictures: SphereSprites gives the picture of a ball model (index-parallel to the fixed
// progression table of 39 models), EnvironmentSprites the picture of a world (entry n - 1 for world n). Each
// table becomes the instance when the engine wakes it (the last one woken wins). Missing tables and entries log
// an error and give none; callers then leave their image without a sprite.

#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldList.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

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

    void Awake() override;
    void OnDestroy() override;
    static engine::FieldList<EnvironmentSprites> Fields();
};

} // namespace Vexa
