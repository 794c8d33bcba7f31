/*
 * Turns an incoming link into a pending parameter and an event. Awake claims the single instance,
 * subscribes to further links and then handles the one already present; both routes end in
 * OnDeepLinkActivation. OnDestroy gives up the subscription and the claim.
 */
#include "services/DeepLinkingHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "sdk/DeepLinks.h"

namespace Vexa {

engine::Event<DeepLinkingHandler::Param> DeepLinkingHandler::OnDeepLinkActivated;

DeepLinkingHandler::Param DeepLinkingHandler::ParameterOf(const std::string& url) {
    const std::size_t first = url.find('?');
    if (first == std::string::npos) {
        engine::Log::Error("Deep Linking: error extracting parameter");
        engine::Log::Warning("Deep Linking: parameter unknown");
        return Param::unknown;
    }
    const std::size_t next = url.find('?', first + 1);
    // For "x?epicrace?y" the piece is "epicrace", while "x?epicrace&y" yields "epicrace&y" and
    // matches nothing.
    const std::string piece = url.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
    if (piece == "epicrace") {
        return Param::epicrace;
    }
    if (piece == "earthday") {
        return Param::earthday;
    }
    engine::Log::Warning("Deep Linking: parameter unknown");
    return Param::unknown;
}

void DeepLinkingHandler::OnDeepLinkActivation(const std::string& url) {
    const Param param = ParameterOf(url);
    // An unrecognised link leaves an earlier pending one untouched.
    if (param == Param::unknown) {
        return;
    }
    // The state is complete before the event goes out, so a listener can read it or reset it at
    // once.
    deeplinkURL = url;
    deeplinkParam = param;
    isDeepLinkActivated = true;
    OnDeepLinkActivated.Invoke(param);
}

void DeepLinkingHandler::ResetDeepLinkActivation() {
    deeplinkParam = Param::unknown;
    isDeepLinkActivated = false;
    deeplinkURL.clear();
}

void DeepLinkingHandler::Awake() {
    // A second handler leaves before subscribing, so its OnDestroy has nothing to remove and keeps
    // current as it is.
    if (current && current != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    current = this;
    ResetDeepLinkActivation();
    linkToken = sdk::DeepLinks::OnDeepLinkActivated.Add([this](const std::string& url) { OnDeepLinkActivation(url); });
    subscribed = true;
    if (!sdk::DeepLinks::AbsoluteUrl().empty()) {
        OnDeepLinkActivation(sdk::DeepLinks::AbsoluteUrl());
    }
}

void DeepLinkingHandler::OnDestroy() {
    // The callback captures this and must not outlive the handler.
    if (subscribed) {
        sdk::DeepLinks::OnDeepLinkActivated.Remove(linkToken);
        subscribed = false;
    }
    if (current == this) {
        current = nullptr;
    }
}

} // namespace Vexa
