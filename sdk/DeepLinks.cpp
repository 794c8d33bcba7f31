/*
 * Keeps the start link as plain readable state, while a link activated at run time is copied into
 * a callback and raised as an event from a later Dispatcher poll.
 */
#include "sdk/DeepLinks.h"

#include "sdk/Dispatcher.h"

namespace sdk {

engine::Event<std::string> DeepLinks::OnDeepLinkActivated;

namespace {

std::string& StartUrl() {
    static std::string url;
    return url;
}

} // namespace

const std::string& DeepLinks::AbsoluteUrl() {
    return StartUrl();
}

void DeepLinks::SetStartUrl(const std::string& url) {
    StartUrl() = url;
}

void DeepLinks::Activate(const std::string& url) {
    Dispatcher::Post(0.0, [url] { OnDeepLinkActivated.Invoke(url); });
}

void DeepLinks::Reset() {
    StartUrl().clear();
}

} // namespace sdk
