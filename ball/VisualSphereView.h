#pragma once
// A ball as it is seen, apart from its body: three model parts (tire, body, core) under a chain of containers
// (heading, tilt, spin) so heading, ground tilt and rolling spin show independently, a shadow caster and, for
// named racers, a name label and a race-position label. One subclass per ball model lets a model add effects.

#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Vexa {

class PlayerPositionSphereDisplay;

/// Which use a view is shaped for.
enum class VisualSphereMode : int { GAME = 0, GARAGE = 1 };

/// The view of one ball.
class VisualSphereView : public engine::Behaviour {
public:
    /// Name and path of one part resource.
    struct PartDetailsVO {
        std::string path;
        std::string name;
    };

    engine::Ref<engine::GameObject> tirePart, bodyPart, corePart;
    engine::Ref<engine::GameObject> tirePartGhost, bodyPartGhost, corePartGhost;
    engine::Ref<engine::Transform> tiltContainer, headingContainer, spinContainer;
    std::string sphereName;
    VexaSphereModels sphereModel = VexaSphereModels::none;
    bool isGhost = false;
    engine::Ref<engine::GameObject> sphereShadowCaster;
    engine::Ref<PlayerPositionSphereDisplay> playerPositionDisplay;
    std::vector<std::shared_ptr<engine::Material>> sphereMaterials;
    std::vector<float> sharedMaterialsMinAlpha;
    bool isTransparent = true;
    bool initiatedMaterials = false;

    virtual void SetActive(bool state);
    virtual void SetFXActive(bool state) {}
    virtual void SetLayer(int layer);
    virtual void SetSphereName();
    /// The type of the in-game controller this model uses.
    virtual const std::type_info& GetGameControllerType() const;
    virtual void SetLevels(int tireLevel, int bodyLevel, int coreLevel);
    virtual void SetMode(VisualSphereMode mode);
    virtual PartDetailsVO GetTirePathDetails(int level, bool ghost) {
        return GetNameAndPathForPart("Tire", level, ghost);
    }
    virtual PartDetailsVO GetBodyPathDetails(int level, bool ghost) {
        return GetNameAndPathForPart("Body", level, ghost);
    }
    virtual PartDetailsVO GetCorePathDetails(int level, bool ghost) {
        return GetNameAndPathForPart("Core", level, ghost);
    }
    /// "<Model>[ Ghost]/<Part>_<level>", named "<Part>_<level>".
    virtual PartDetailsVO GetNameAndPathForPart(const std::string& partType, int level, bool ghost);
    /// The part object of a resource (the ball part library), or null.
    virtual engine::GameObject* LoadPartResource(const PartDetailsVO& details);

    /// Containers, shadow caster, optional name label, layer VexaSphere, scale 1.
    void Init(bool ghost, const std::string& playerName);
    /// Shows or hides the heading container and the shadow caster (the root keeps its state).
    void SetVisible(bool visible);
    /// Shows the race position above 0; removes the label otherwise.
    void SetPlayerPosition(int position);
    bool IsGhost() const { return isGhost; }
    /// Refused with a warning: a view is made ghost or not.
    void SetIsGhost(bool value);
    VexaSphereModels GetSphereModel() const { return sphereModel; }
    /// Ghost views: see-through parts within 3 units of the player's ball.
    void SetTransparrent(float sqrDistanceFromPlayer);
    void UpdateTransparency();
    void oldInitMaterialsForGost();
    void OldSetTransparrent(float sqrDistanceFromPlayer);

protected:
    void SetPart(engine::Ref<engine::GameObject>& slot, engine::GameObject* newPart, engine::Transform* parent);
    void ResetParenting();
    void ResetTransforms();
};

/// Declares a model view: sets its model and keeps the default game controller.
#define VEXA_MODEL_VIEW(Model)                                                                                         \
    class VisualSphereView##Model : public VisualSphereView {                                                          \
    public:                                                                                                            \
        void SetSphereName() override {                                                                                \
            sphereModel = VexaSphereModels::Model;                                                                     \
            sphereName.clear();                                                                                        \
        }                                                                                                              \
    };

VEXA_MODEL_VIEW(Tolvin)
VEXA_MODEL_VIEW(OldBall)
VEXA_MODEL_VIEW(Melon)
VEXA_MODEL_VIEW(OilSpill)
VEXA_MODEL_VIEW(Cat)
VEXA_MODEL_VIEW(Ball8)
VEXA_MODEL_VIEW(RoboBall)
VEXA_MODEL_VIEW(Baseball)
VEXA_MODEL_VIEW(Apple)
VEXA_MODEL_VIEW(Hamburger)
VEXA_MODEL_VIEW(Candy)
VEXA_MODEL_VIEW(Basketball)
VEXA_MODEL_VIEW(Tomato)
VEXA_MODEL_VIEW(Lollipop)
VEXA_MODEL_VIEW(RoboBall2)
VEXA_MODEL_VIEW(SoccerBall)
VEXA_MODEL_VIEW(Ameoba)
VEXA_MODEL_VIEW(Pixel)
VEXA_MODEL_VIEW(Football)
VEXA_MODEL_VIEW(Money)
VEXA_MODEL_VIEW(Dragon)
VEXA_MODEL_VIEW(Logo)
VEXA_MODEL_VIEW(Flash)
VEXA_MODEL_VIEW(ChristmasGlobe)
VEXA_MODEL_VIEW(Boss)
VEXA_MODEL_VIEW(Plasma)
VEXA_MODEL_VIEW(Cop)
VEXA_MODEL_VIEW(Planet)
VEXA_MODEL_VIEW(Cipcip)
VEXA_MODEL_VIEW(Cake)
VEXA_MODEL_VIEW(Atom)
VEXA_MODEL_VIEW(Eyeball)
VEXA_MODEL_VIEW(Halloween)
VEXA_MODEL_VIEW(Earth)
#undef VEXA_MODEL_VIEW

/// The ring ball: its in-game controller counter-spins the ring.
class VisualSphereViewBling : public VisualSphereView {
public:
    void SetSphereName() override {
        sphereModel = VexaSphereModels::Bling;
        sphereName.clear();
    }
    const std::type_info& GetGameControllerType() const override;
};

/// A model whose part carries a particle effect (fuse sparks, flames, mist), started with the effects.
class VisualSphereViewWithParticles : public VisualSphereView {
public:
    engine::Ref<engine::ParticleSystem> particles; ///< The effect, found when the view is first shown.
    void SetActive(bool state) override;
    void SetFXActive(bool state) override;
    /// Restarts the effect from its first frame: stop, clear, play.
    void StartParticles();

protected:
    /// The effect object of this model's parts, or null.
    virtual engine::ParticleSystem* FindParticles() const = 0;
};

class VisualSphereViewBomb : public VisualSphereViewWithParticles {
public:
    void SetSphereName() override {
        sphereModel = VexaSphereModels::Bomb;
        sphereName.clear();
    }

protected:
    engine::ParticleSystem* FindParticles() const override;
};

class VisualSphereViewPumpkin : public VisualSphereViewWithParticles {
public:
    void SetSphereName() override {
        sphereModel = VexaSphereModels::Pumpkin;
        sphereName.clear();
    }

protected:
    engine::ParticleSystem* FindParticles() const override;
};

class VisualSphereViewSkull : public VisualSphereViewWithParticles {
public:
    void SetSphereName() override {
        sphereModel = VexaSphereModels::Skull;
        sphereName.clear();
    }

protected:
    engine::ParticleSystem* FindParticles() const override;
};

/// The wrecking ball: its weight is hidden on the UI layers and kept off the game's physics layer.
class VisualSphereViewWreckingBall : public VisualSphereView {
public:
    void SetSphereName() override {
        sphereModel = VexaSphereModels::WreckingBall;
        sphereName.clear();
    }
    void SetLayer(int layer) override;
};

} // namespace Vexa
