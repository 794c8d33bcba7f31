#pragma once
// The game's binding to the consent module: this game's application member and no user identifiers.

#include "services/gdpr/DataProtection.h"

namespace Vexa {

/// Static consent binding.
class TolvinGDPR {
public:
    static void Init() { GDPR::DataProtection::Init(GDPR::App::Vexa, std::vector<GDPR::IdType>{}); }
    static bool haveConsent() { return GDPR::DataProtection::haveConsent(); }
    static void GetConsent(GDPR::DataProtection::ConsentResponse callback) {
        GDPR::DataProtection::GetConsent(GetConsentUserData(), std::move(callback));
    }
    static void UpdateConsent(GDPR::DataProtection::ConsentResponse callback) {
        GDPR::DataProtection::UpdateConsent(GetConsentUserData(), std::move(callback));
    }
    static std::optional<GDPR::ABTestingData> GetABTestingData() { return GDPR::DataProtection::GetABTestingData(); }
    /// The game reports no user identifiers.
    static GDPR::DataProtection::UserData GetConsentUserData() { return {}; }
};

} // namespace Vexa
