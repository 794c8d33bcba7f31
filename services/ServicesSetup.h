#pragma once
// Puts the real services of ads, analytics and the publisher SDK behind the foundation's service interfaces
// (GameServices): the publisher-SDK glue, the analytics pair, and the loading-time starts of the session
// tracker, the deep-link handler, the ad wrapper and the idle logger. The other services of GameServices are
// left as they are. The application calls Install once before the game starts and registers the SDK system
// with its frame loop.

namespace engine {
class Application;
}

namespace Vexa {

/// Static installer of this folder's services.
class ServicesSetup {
public:
    /// Installs the factories; calling it again replaces them (the side services keep wrapping the same inner
    /// ones).
    static void Install();
    /// Registers the frame system that delivers the stand-in SDKs' callbacks.
    static void RegisterFrameSystem(engine::Application& application);
};

} // namespace Vexa
