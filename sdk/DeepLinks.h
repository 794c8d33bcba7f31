#pragma once
// Links that open the app. On the desktop a link comes from the command line (--open-url): the application hands
// it over with SetStartUrl before the game starts, or with Activate while it runs. Links are data: the platform
// passes their text on unchanged and acts on none of them.

#include "engine/core/Event.h"

#include <string>

namespace sdk {

/// Static deep-link source.
class DeepLinks {
public:
    /// The link that started the app, or empty.
    static const std::string& AbsoluteUrl();
    /// Sets the start link (the command line's --open-url).
    static void SetStartUrl(const std::string& url);
    /// A link opened while the app runs; OnDeepLinkActivated follows from a later Dispatcher poll.
    static void Activate(const std::string& url);
    /// Clears the start link (tests).
    static void Reset();

    /// Raised with the link's full text.
    static engine::Event<std::string> OnDeepLinkActivated;
};

} // namespace sdk
