#pragma once
// The consent test scene's driver: holds the test inputs (application, identifier kinds and values) and runs
// the consent module's operations from one-shot triggers, checked once per frame in a fixed order, or from the
// test form's buttons. It switches the module's log on so every step can be followed.

#include "engine/scene/Behaviour.h"
#include "services/gdpr/ConsentData.h"

#include <map>
#include <string>
#include <vector>

namespace GDPR {

/// Consent test driver.
class DataProtectionTest : public engine::Behaviour {
public:
    bool initAtStart = false;
    App application = App::Vexa;
    std::vector<IdType> userDataKeys;
    std::vector<std::string> userDataValues;
    bool doInit = false;
    bool doHaveConsent = false;
    bool doInitialConsent = false;
    bool doUpdateConsent = false;
    bool doNewUserData = false;
    bool doClearPreferences = false;

    void DoInit();
    void DoHaveConsent();
    void DoInitialConsent();
    void DoUpdateConsent();
    void DoGetABTestingData();
    void DoNewUserData() { GenerateNewUserData(); }
    /// One value per key: "Id{i+1}:{key name}  {HH:mm:ss}".
    void GenerateNewUserData();
    void DoClearPreferences();
    void ConsentCallback(ConsentStatus status);
    /// Keys mapped to the values at the same index (a missing value is empty).
    std::map<IdType, std::string> GetUserDataDictionary() const;

    /// The local time of day as "HH:mm:ss" (the console's and the generated values' clock).
    static std::string ClockText();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void Log(const std::string& method, const std::string& message);
};

} // namespace GDPR
