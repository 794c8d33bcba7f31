#pragma once
// Desktop stand-in of the product-analytics SDK: design, resource and ad events written as JSON lines to the
// events file of the data folder, and remote configuration values (texts) that become ready remoteDelaySeconds
// of real time after Initialize, announced by OnRemoteConfigsUpdated.

#include "engine/core/Event.h"

#include <string>

namespace sdk {

/// Direction of a resource event.
enum class ResourceFlow { Source, Sink };
/// What happened to an ad.
enum class AdAction { Show, FailedShow, RewardReceived };
/// Kind of ad.
enum class AdKind { RewardedVideo };

/// Static product-analytics SDK.
class ProductAnalytics {
public:
    /// Starts the SDK with the dashboard's keys (never logged); later calls do nothing.
    static void Initialize(const std::string& gameKey, const std::string& secretKey);
    static bool IsInitialized();
    /// A design event: one colon-separated id.
    static void AddDesignEvent(const std::string& eventId);
    /// A resource event.
    static void AddResourceEvent(ResourceFlow flow, const std::string& currency, int amount,
                                 const std::string& itemType, const std::string& itemId);
    /// An ad event.
    static void AddAdEvent(AdAction action, AdKind kind, const std::string& network, const std::string& placement);
    /// The remote configuration values have arrived.
    static bool IsRemoteConfigsReady();
    /// A remote value, or the default (also before they arrived).
    static std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue);
    /// Wire names of the enumerations.
    static const char* ToString(ResourceFlow flow);
    static const char* ToString(AdAction action);
    static const char* ToString(AdKind kind);
    /// Back to the state before Initialize (tests).
    static void Reset();

    /// Raised when the remote configuration values arrived.
    static engine::Event<> OnRemoteConfigsUpdated;
};

} // namespace sdk
