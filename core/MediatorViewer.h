#pragma once
// Developer aid placed by hand: lists the names of the live mediators of a manager. The manager and the refresh
// flag are set from outside (the inspector, a developer screen); after a frame in which refresh is set the list
// is rebuilt in registration order and refresh is cleared.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class MediatorManager;

/// Developer list of live mediators.
class MediatorViewer : public engine::Behaviour {
public:
    std::weak_ptr<MediatorManager> mediatorManager;
    bool refresh = false;
    std::vector<std::string> mediators;
    int currentMediatorCount = 0; ///< Shown but not maintained.

    void Start() override;
    void LateUpdate() override;
};

} // namespace Vexa
