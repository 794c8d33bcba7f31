#pragma once
// The consent module's records and enumerations. Their JSON forms (field names as keys in declared order,
// enumerations as integers) are the consent service's wire format and the stored values of "GDPR" and "GDPRAB".
// The log text forms hide every identifier (device, advertising and user ids): only a short digest is shown,
// enough to tell two ids apart in a log without revealing either.

#include "engine/serial/FieldListFwd.h"

#include <optional>
#include <string>

namespace GDPR {

/// The application as the consent service knows it.
enum class App { Undefined = 0, Vexa = 1 };
enum class Platform { Undefined = 0, iOS = 1, Android = 2 };
enum class Action { InitialConsent = 1, UpdateConsent = 2 };
enum class IdType { Undefined = 0, PlatformPlayerId = 1, UserGuid = 2, InstallId = 3 };
enum class AdvertisingIdTracking { Undefined = 0, Enabled = 1, Disabled = 2 };
/// The result given to the game's callback.
enum class ConsentStatus { success = 0, fail = 1 };

const char* ToString(App value);
const char* ToString(Platform value);
const char* ToString(Action value);
const char* ToString(IdType value);
const char* ToString(AdvertisingIdTracking value);
const char* ToString(ConsentStatus value);
/// "<id " and a six-digit digest ">" for a non-empty identifier; "" for an empty one.
std::string HiddenIdentifier(const std::string& identifier);

/// The consent record: request body and stored value of "GDPR".
struct ConsentData {
    GDPR::App App = GDPR::App::Undefined;
    GDPR::Platform Platform = GDPR::Platform::Undefined;
    int Version = 0;
    GDPR::Action Action = static_cast<GDPR::Action>(0);
    std::string DeviceId;
    std::string AdvertisingId;
    GDPR::AdvertisingIdTracking AdvertisingIdTracking = GDPR::AdvertisingIdTracking::Undefined;
    std::string CustomData;
    std::string Id1;
    GDPR::IdType Id1Type = GDPR::IdType::Undefined;
    std::string Id2;
    GDPR::IdType Id2Type = GDPR::IdType::Undefined;
    std::string Id3;
    GDPR::IdType Id3Type = GDPR::IdType::Undefined;
    std::string Id4;
    GDPR::IdType Id4Type = GDPR::IdType::Undefined;
    std::string Id5;
    GDPR::IdType Id5Type = GDPR::IdType::Undefined;

    static engine::FieldList<ConsentData> Fields();
    /// The k-th identifier (1..5) and its type.
    std::string& Id(int k);
    GDPR::IdType& IdTypeAt(int k);
    const std::string& Id(int k) const { return const_cast<ConsentData*>(this)->Id(k); }
    GDPR::IdType IdTypeAt(int k) const { return const_cast<ConsentData*>(this)->IdTypeAt(k); }
    /// The log text, identifiers hidden.
    std::string ToString() const;
};

/// The segment record returned by the service; stored under "GDPRAB". -1 means a missing segment.
struct ABTestingData {
    GDPR::App App = GDPR::App::Undefined;
    GDPR::Platform Platform = GDPR::Platform::Undefined;
    int Version = -1;
    int SegmentMod2 = -1;
    int SegmentMod3 = -1;
    int SegmentMod4 = -1;
    int SegmentMod5 = -1;
    int SegmentMod6 = -1;
    int SegmentMod7 = -1;
    int SegmentMod8 = -1;
    int SegmentMod9 = -1;

    static engine::FieldList<ABTestingData> Fields();
    std::string ToString() const;
};

/// The service's answer.
struct BackendResponse {
    /// 0 is success.
    int Status = 1;
    std::string Message;
    std::optional<GDPR::ConsentData> ConsentData;
    std::optional<GDPR::ABTestingData> ABTestingData;

    static engine::FieldList<BackendResponse> Fields();
};

} // namespace GDPR
