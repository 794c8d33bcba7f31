/*
 * Answers the queries from one static reference, which Start sets only with allowOnLive on;
 * without it the component destroys its whole object.
 */
#include "races/racing/DebugSocialData.h"

#include "engine/scene/GameObject.h"

namespace Vexa {

std::optional<std::string> DebugSocialData::userId() {
    if (!isActive()) {
        return std::nullopt;
    }
    return instance->debugUserId;
}

std::optional<std::string> DebugSocialData::userName() {
    if (!isActive()) {
        return std::nullopt;
    }
    return instance->debugUserName;
}

void DebugSocialData::Start() {
    if (!allowOnLive) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
}

void DebugSocialData::OnDestroy() {
    // A component that never registered, or was replaced, leaves the reference alone.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

} // namespace Vexa
