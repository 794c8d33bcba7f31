#include "races/backend/BackendCredentials.h"

#include "core/UserPrefs.h"
#include "races/backend/BackendUtils.h"
#include "sdk/PlatformSignIn.h"

namespace Vexa {

namespace {

std::function<std::string()>& GameCenterIdSource() {
    static std::function<std::string()> source;
    return source;
}

} // namespace

BackendCredentials::BackendCredentials() {
    Load();
}

void BackendCredentials::Save() {
    UserPrefs::SetString(ppKeyGUID, guid);
    UserPrefs::SetString(ppKeyInstallID, installID);
    UserPrefs::SetString(ppKeyPlayerName, playerName);
    UserPrefs::SetString(ppKeyRemoteInstallID, remoteInstallID);
}

void BackendCredentials::Load() {
    guid = UserPrefs::GetString(ppKeyGUID, "");
    installID = UserPrefs::GetString(ppKeyInstallID, "");
    playerName = UserPrefs::GetString(ppKeyPlayerName, "");
    remoteInstallID = UserPrefs::GetString(ppKeyRemoteInstallID, "");
    if (installID.empty()) {
        installID = BackendUtils::GenerateUniqueID();
        remoteInstallID = installID;
    }
}

BackendLoginData BackendCredentials::GetBackendLoginData() const {
    BackendLoginData data;
    data.GameCenterId = GetGameCenterID();
    data.GUID = guid;
    data.InstallID = installID;
    data.PlayerName = playerName;
    data.AppVersion = appVersion;
    data.Segment = segment;
    return data;
}

std::string BackendCredentials::GetGameCenterID() {
    std::string id;
    if (GameCenterIdSource()) {
        id = GameCenterIdSource()();
    } else if (sdk::PlatformSignIn::IsAuthenticated()) {
        id = sdk::PlatformSignIn::LocalUserId();
    }
    return id == ignoreGameCenterId ? std::string() : id;
}

void BackendCredentials::SetGameCenterIdSourceForTesting(std::function<std::string()> source) {
    GameCenterIdSource() = std::move(source);
}

void BackendCredentials::DebugSetInstallID(const std::string& value) {
    installID = value;
    remoteInstallID = value;
}

void BackendCredentials::DebugGetCredentials(std::string& outGuid, std::string& outInstallID,
                                             std::string& outPlayerName, std::int32_t& outSegment,
                                             std::string& outAppVersion, std::string& outGameCenterId,
                                             std::string& outRemoteInstallID) const {
    outGuid = guid;
    outInstallID = installID;
    outPlayerName = playerName;
    outSegment = segment;
    outAppVersion = appVersion;
    outGameCenterId = GetGameCenterID();
    outRemoteInstallID = remoteInstallID;
}

} // namespace Vexa
