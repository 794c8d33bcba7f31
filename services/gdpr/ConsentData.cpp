/*
 * Describes the consent records to the serializer and renders them as log text. The field lists
 * tie JSON keys to members for both the web call and the stored preferences, so one change there
 * affects both. The log forms build on the enumeration names and on HiddenIdentifier, and the
 * numbered identifier slots are reached through Id and IdTypeAt, so that callers can loop over
 * them.
 */
#include "services/gdpr/ConsentData.h"

#include "engine/crypto/Md5.h"
#include "engine/serial/FieldList.h"

namespace GDPR {

const char* ToString(App value) {
    switch (value) {
    case App::Undefined:
        return "Undefined";
    case App::Vexa:
        return "Vexa";
    }
    // Reached when the integer matches no enumerator, which can happen because enumerations travel
    // as plain integers in JSON.
    return "Undefined";
}

const char* ToString(Platform value) {
    switch (value) {
    case Platform::iOS:
        return "iOS";
    case Platform::Android:
        return "Android";
    default:
        return "Undefined";
    }
}

const char* ToString(Action value) {
    switch (value) {
    case Action::InitialConsent:
        return "InitialConsent";
    case Action::UpdateConsent:
        return "UpdateConsent";
    }
    // A default-constructed ConsentData has action 0, which has no enumerator; it is shown as the
    // number.
    return "0";
}

const char* ToString(IdType value) {
    switch (value) {
    case IdType::PlatformPlayerId:
        return "PlatformPlayerId";
    case IdType::UserGuid:
        return "UserGuid";
    case IdType::InstallId:
        return "InstallId";
    default:
        return "Undefined";
    }
}

const char* ToString(AdvertisingIdTracking value) {
    switch (value) {
    case AdvertisingIdTracking::Enabled:
        return "Enabled";
    case AdvertisingIdTracking::Disabled:
        return "Disabled";
    default:
        return "Undefined";
    }
}

const char* ToString(ConsentStatus value) {
    return value == ConsentStatus::success ? "success" : "fail";
}

// The same identifier gives the same tag each time, so log entries can be matched. Six hex digits
// leave about 16.7 million tags, so equal tags suggest the same identifier but do not prove it. An
// empty identifier stays empty, which keeps a missing one visible in the log.
std::string HiddenIdentifier(const std::string& identifier) {
    if (identifier.empty()) {
        return "";
    }
    return "<id " + engine::Md5Hex("consent-log:" + identifier).substr(0, 6) + ">";
}

// The strings are the JSON keys. Renaming one changes the request and also stops records already
// stored under the old key from filling that member.
engine::FieldList<ConsentData> ConsentData::Fields() {
    using D = ConsentData;
    return engine::FieldList<D>("ConsentData")
        .Add("App", &D::App)
        .Add("Platform", &D::Platform)
        .Add("Version", &D::Version)
        .Add("Action", &D::Action)
        .Add("DeviceId", &D::DeviceId)
        .Add("AdvertisingId", &D::AdvertisingId)
        .Add("AdvertisingIdTracking", &D::AdvertisingIdTracking)
        .Add("CustomData", &D::CustomData)
        .Add("Id1", &D::Id1)
        .Add("Id1Type", &D::Id1Type)
        .Add("Id2", &D::Id2)
        .Add("Id2Type", &D::Id2Type)
        .Add("Id3", &D::Id3)
        .Add("Id3Type", &D::Id3Type)
        .Add("Id4", &D::Id4)
        .Add("Id4Type", &D::Id4Type)
        .Add("Id5", &D::Id5)
        .Add("Id5Type", &D::Id5Type);
}

// Slots count from 1, so k = 1 is Id1 and k = 5 is Id5. The remainder wraps larger numbers (6
// gives Id1 again), and k must be at least 1. The reference points into this record and lives no
// longer than it does.
std::string& ConsentData::Id(int k) {
    std::string* ids[] = {&Id1, &Id2, &Id3, &Id4, &Id5};
    return *ids[(k - 1) % 5];
}

IdType& ConsentData::IdTypeAt(int k) {
    IdType* types[] = {&Id1Type, &Id2Type, &Id3Type, &Id4Type, &Id5Type};
    return *types[(k - 1) % 5];
}

// The GDPR:: prefix is needed: inside the struct, plain ToString finds this method and hides the
// free functions.
std::string ConsentData::ToString() const {
    std::string text = "ConsentData: ";
    text += "\n\tApp: " + std::string(GDPR::ToString(App));
    text += "\tPlatform: " + std::string(GDPR::ToString(Platform));
    text += "\tVersion: " + std::to_string(Version);
    text += "\tAction: " + std::string(GDPR::ToString(Action));
    text += "\n\tDeviceId: " + HiddenIdentifier(DeviceId);
    text += "\n\tAdvertisingId: " + HiddenIdentifier(AdvertisingId);
    text += "\n\tAdvertisingIdTracking: " + std::string(GDPR::ToString(AdvertisingIdTracking));
    for (int k = 1; k <= 5; ++k) {
        text += "\n\tId" + std::to_string(k) + ": " + HiddenIdentifier(Id(k));
        text += "\tId" + std::to_string(k) + "Type: " + GDPR::ToString(IdTypeAt(k));
    }
    // CustomData is printed as it stands, unlike the identifiers above.
    text += "\n\tCustomData: " + CustomData;
    return text;
}

engine::FieldList<ABTestingData> ABTestingData::Fields() {
    using D = ABTestingData;
    return engine::FieldList<D>("ABTestingData")
        .Add("App", &D::App)
        .Add("Platform", &D::Platform)
        .Add("Version", &D::Version)
        .Add("SegmentMod2", &D::SegmentMod2)
        .Add("SegmentMod3", &D::SegmentMod3)
        .Add("SegmentMod4", &D::SegmentMod4)
        .Add("SegmentMod5", &D::SegmentMod5)
        .Add("SegmentMod6", &D::SegmentMod6)
        .Add("SegmentMod7", &D::SegmentMod7)
        .Add("SegmentMod8", &D::SegmentMod8)
        .Add("SegmentMod9", &D::SegmentMod9);
}

std::string ABTestingData::ToString() const {
    std::string text = "\tAbTestingData: ";
    text += "\tApp: " + std::string(GDPR::ToString(App));
    text += "\tPlatform: " + std::string(GDPR::ToString(Platform));
    text += "\tVersion: " + std::to_string(Version);
    // Must stay in ascending order, because the loop derives each label from the position: index 0
    // is SegmentMod2 and index 7 is SegmentMod9.
    const int segments[] = {SegmentMod2, SegmentMod3, SegmentMod4, SegmentMod5,
                            SegmentMod6, SegmentMod7, SegmentMod8, SegmentMod9};
    for (int i = 0; i < 8; ++i) {
        text += "\n\t\tSegmentMod" + std::to_string(i + 2) + ": " + std::to_string(segments[i]);
    }
    return text;
}

// Both records are optional, so an answer can carry a status and a message alone.
engine::FieldList<BackendResponse> BackendResponse::Fields() {
    using D = BackendResponse;
    return engine::FieldList<D>("BackendResponse")
        .Add("Status", &D::Status)
        .Add("Message", &D::Message)
        .Add("ConsentData", &D::ConsentData)
        .Add("ABTestingData", &D::ABTestingData);
}

} // namespace GDPR
