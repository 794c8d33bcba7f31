#pragma once
// The interface every camera pose source implements, and the component base the rig's providers share so the
// camera operator can switch them on and off.

#include "core/OrientedPoint.h"
#include "engine/scene/Behaviour.h"

namespace DromelX {

/// A source of camera poses.
class ICameraPoseProvider {
public:
    virtual ~ICameraPoseProvider() = default;
    /// The camera pose for this frame.
    virtual Vexa::OrientedPoint GetPose() = 0;
    /// Back to the provider's start state.
    virtual void Reset() = 0;
};

/// A pose provider that is an engine component.
class CameraPoseProviderComponent : public engine::Behaviour, public ICameraPoseProvider {};

} // namespace DromelX
