/*
 * Answers which picture belongs to a ball model or a world number, through two scene components
 * that each publish themselves in a static pointer. LoadPictures fills a component's vector in a
 * fixed order; the static GetSprite then turns its argument into a position in the current
 * instance's vector. Filling order and index arithmetic therefore have to change together, or
 * pictures move to the wrong owner. A lookup needs a component that has been woken and filled;
 * otherwise it yields a null sprite, which callers must accept.
 */
#include "ui/SphereSprites.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using M = VexaSphereModels;

namespace {

/// The sprite at the path, or none with one line naming the class and what is missing.
std::shared_ptr<engine::Sprite> LoadPicture(const std::string& path, const char* owner, const std::string& what) {
    // Runs once for each picture, 59 times in one AddPictureTables call (39 models and 20 worlds),
    // so registering has to stay harmless when repeated.
    engine::Sprite::RegisterLoader();
    if (!engine::Resources::Exists(path)) {
        engine::Log::Warning("[", owner, "] No picture for ", what, " at ", path);
        return nullptr;
    }
    return engine::Resources::Load<engine::Sprite>(path);
}

} // namespace

const std::array<VexaSphereModels, 39>& SphereSprites::spheresSpritesProgression() {
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers. A model's position here is its picture's index: Skull is entry 7, and inserting a
    // model before it would shift every later picture.
    static const std::array<VexaSphereModels, 39> table = {
        M::Tolvin,   M::OldBall,      M::Ball8,     M::Cat,     M::Baseball, M::RoboBall,   M::Melon,
        M::Skull,    M::Apple,        M::Hamburger, M::Bomb,    M::Candy,    M::Basketball, M::Tomato,
        M::Lollipop, M::OilSpill,     M::RoboBall2, M::Pumpkin, M::Bling,    M::SoccerBall, M::Ameoba,
        M::Pixel,    M::Football,     M::Money,     M::Dragon,  M::Logo,     M::Flash,      M::ChristmasGlobe,
        M::Boss,     M::Plasma,       M::Cop,       M::Planet,  M::Cipcip,   M::Cake,       M::Atom,
        M::Eyeball,  M::WreckingBall, M::Halloween, M::Earth};
    return table;
}

int SphereSprites::GetSphereSpriteIndex(VexaSphereModels sphereModel) {
    const auto& table = spheresSpritesProgression();
    // A linear search where the first match wins, so a model listed twice would use its earlier
    // position. Ball8 gives 2.
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == sphereModel) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<engine::Sprite> SphereSprites::GetSprite(VexaSphereModels sphereModel) {
    if (instance == nullptr) {
        engine::Log::Error("[SphereSprites] instance not found ");
        return nullptr;
    }
    const int index = GetSphereSpriteIndex(sphereModel);
    if (index < 0) {
        engine::Log::Error("[SphereSprites] sprite not found for sphere model: ", ToString(sphereModel));
        return nullptr;
    }
    // The vector is also a serialized field, so its length need not be 39.
    if (index >= static_cast<int>(instance->spritesSpheres.size())) {
        return nullptr; // a table shorter than the models: the picture is simply missing
    }
    return instance->spritesSpheres[static_cast<size_t>(index)];
}

std::string SphereSprites::PicturePath(VexaSphereModels sphereModel) {
    return "UI/Balls/" + ToString(sphereModel);
}

void SphereSprites::LoadPictures() {
    spritesSpheres.clear();
    for (VexaSphereModels model : spheresSpritesProgression()) {
        // Pushes even a null result. If the Cat picture is missing, entry 3 stays empty and
        // Baseball keeps entry 4; skipping it would shift the rest.
        spritesSpheres.push_back(LoadPicture(PicturePath(model), "SphereSprites", "ball model " + ToString(model)));
    }
}

void SphereSprites::Awake() {
    instance = this;
}

void SphereSprites::OnDestroy() {
    // When a second table has woken since, the pointer belongs to that one and must survive the
    // destruction of this one.
    if (instance == this) {
        instance = nullptr;
    }
}

engine::FieldList<SphereSprites> SphereSprites::Fields() {
    return engine::FieldList<SphereSprites>("SphereSprites").Add("spritesSpheres", &SphereSprites::spritesSpheres);
}

std::shared_ptr<engine::Sprite> EnvironmentSprites::GetSprite(int environment) {
    if (instance == nullptr) {
        engine::Log::Error("[EnvironmentSprites] instance not found ");
        return nullptr;
    }
    // World 1 reads entry 0 and world 20 entry 19. World 0 gives -1 and, with 20 entries, world
    // 667 gives 666; both fail the range test below.
    const int index = environment - 1;
    if (index < 0 || index >= static_cast<int>(instance->spritesEnvironments.size())) {
        engine::Log::Error("[EnvironmentSprites] sprite not found for environment: ", environment);
        return nullptr;
    }
    return instance->spritesEnvironments[static_cast<size_t>(index)];
}

std::string EnvironmentSprites::PicturePath(int environment) {
    return "UI/Worlds/World_" + std::to_string(environment);
}

void EnvironmentSprites::LoadPictures() {
    spritesEnvironments.clear();
    // Starts at 1 and includes the last world, so that world n lands in entry n - 1, as GetSprite
    // expects.
    for (int world = 1; world <= PICTURED_WORLDS; ++world) {
        spritesEnvironments.push_back(
            LoadPicture(PicturePath(world), "EnvironmentSprites", "world " + std::to_string(world)));
    }
}

void EnvironmentSprites::Awake() {
    instance = this;
}

void EnvironmentSprites::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

engine::FieldList<EnvironmentSprites> EnvironmentSprites::Fields() {
    return engine::FieldList<EnvironmentSprites>("EnvironmentSprites")
        .Add("spritesEnvironments", &EnvironmentSprites::spritesEnvironments);
}

engine::GameObject* AddPictureTables(engine::GameObject& parent) {
    engine::GameObject* tables = engine::GameObject::Create("PictureTables", parent.GetTransform());
    // Filling works on the component itself and does not go through instance, so it does not
    // depend on Awake having run.
    tables->AddComponent<SphereSprites>()->LoadPictures();
    tables->AddComponent<EnvironmentSprites>()->LoadPictures();
    return tables;
}

} // namespace Vexa
