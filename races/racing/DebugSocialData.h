#pragma once
// Substitute sign-in values for developer test scenes. Unless AllowOnLive is called before it starts, the
// component removes its own object, so a stray one in a shipped scene changes nothing.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>

namespace Vexa {

/// Developer stand-in values of the signed-in user.
class DebugSocialData : public engine::Behaviour {
public:
    static inline engine::Ref<DebugSocialData> instance;

    bool debugIsAuthenticated = true;
    std::string debugUserId = "debugUserId";
    std::string debugUserName = "debugUserName";
    bool allowOnLive = false;

    void AllowOnLive() { allowOnLive = true; }

    /// An instance exists.
    static bool isActive() { return instance.Get() != nullptr; }
    /// Active and its debugIsAuthenticated.
    static bool userIsAuthenticated() { return isActive() && instance->debugIsAuthenticated; }
    /// The instance's debug id, none while inactive.
    static std::optional<std::string> userId();
    /// The instance's debug name, none while inactive.
    static std::optional<std::string> userName();

    void Start() override;
    void OnDestroy() override;
};

} // namespace Vexa
