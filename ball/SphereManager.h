#pragma once
// The pool of ball views: one view per collection model at start, handed out to whoever shows a ball (the run,
// spawn points, life slots, ball screens, gifts) and parked under a hidden parent when released. Each user gives
// the view its behaviour through one of the PrepareFor... operations, which strip any earlier controller.

#include "core/Services.h"
#include "core/VexaSphere.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Vexa {

class VisualSphereView;
class VisualSphereGameController;
class VisualSphereGarageController;
class VisualSphereSpawnpointController;
class VisualSphereLifeController;
class VisualSphereUIController;

/// The ball view pool (owned by the shared context).
class SphereManager : public ISphereManager {
public:
    engine::Ref<engine::Transform> spheresViewParent;       ///< Transform of the inactive "Unused Sphere Views".
    std::vector<engine::Ref<VisualSphereView>> sphereViews; ///< Every view the pool made.
    engine::Ref<VisualSphereView> currentView;              ///< The player's current ball view.

    /// Builds the parked views of the listed models.
    void Init(const std::vector<VexaSphereModels>& models) override;
    /// Takes the model's view as the current one and switches its effects on.
    void ShowSphere(VexaSphereModels model) override;

    /// A parked view of the model, or a new one; unparented, active state unchanged.
    VisualSphereView* GetSphereView(VexaSphereModels model);
    /// Strips and parks a pool view; a view the pool does not know is destroyed with a warning.
    void ReleaseSphereView(VisualSphereView* view);

    /// A new hidden view of the model's class with its parts at level 5 (and a name label for a name).
    static VisualSphereView* CreateVisualSphere(VexaSphereModels model, bool isGhost, const std::string& playerName);
    /// Destroys every controller on the view's object.
    static void ClearControllers(VisualSphereView* view);
    static VisualSphereGameController* PrepareForGame(VisualSphereView* view);
    static VisualSphereGarageController* PrepareForGarage(VisualSphereView* view);
    static VisualSphereSpawnpointController* PrepareForSpawnpoint(VisualSphereView* view, engine::Transform* parent);
    static VisualSphereLifeController* PrepareForLife(VisualSphereView* view, engine::Vector2 screenPos,
                                                      engine::Camera* camTransition, engine::Camera* camFinal,
                                                      int slotIndex);
    static VisualSphereUIController* PrepareForUI(VisualSphereView* view, engine::Vector2 screenPos,
                                                  engine::Camera* cam, float scale);

private:
    bool IsParked(const VisualSphereView* view) const;
};

} // namespace Vexa
