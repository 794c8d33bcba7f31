#pragma once
// The identity under which this installation talks to the backend: its own install id (made once on the device),
// the user id the backend assigned, the install id the backend last reported, the player name, the app version
// and the A/B segment. Ids and name are plain identifiers, stored as text in the preferences under four keys;
// there is no password or token. Setters change memory only; Save stores, and the preferences store's own save
// puts it on disk.

#include "races/backend/BackendData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vexa {

/// The installation's backend identity.
class BackendCredentials {
public:
    /// A platform player id of this value counts as no id.
    static constexpr const char* ignoreGameCenterId = "1000";
    static constexpr const char* ppKeyGUID = "UserGUID";
    static constexpr const char* ppKeyInstallID = "UserInstallID";
    static constexpr const char* ppKeyPlayerName = "UserPlayerName";
    static constexpr const char* ppKeyRemoteInstallID = "UserRemoteInstallID";

    /// Empty members, then Load.
    BackendCredentials();
    virtual ~BackendCredentials() = default;

    /// Stores guid, installID, playerName and remoteInstallID under their keys, in that order.
    virtual void Save();
    /// Reads the four stored texts; with no install id, makes one and uses it as both ids (stored by the next Save).
    virtual void Load();

    /// The snapshot a request carries; InstallID is the local id, never the remote one.
    BackendLoginData GetBackendLoginData() const;
    /// The signed-in platform player's id; empty when not signed in or when the id is ignoreGameCenterId.
    static std::string GetGameCenterID();
    /// Replaces the platform sign-in as the source of the player id (tests); an empty function restores it.
    static void SetGameCenterIdSourceForTesting(std::function<std::string()> source);

    void SetGUID(const std::string& value) { guid = value; }
    void SetRemoteInstallID(const std::string& value) { remoteInstallID = value; }
    void SetPlayerName(const std::string& value) { playerName = value; }
    void SetSegment(std::int32_t value) { segment = value; }
    void SetAppVersion(const std::string& value) { appVersion = value; }
    const std::string& GetPlayerName() const { return playerName; }
    /// Sets both install ids, without saving.
    void DebugSetInstallID(const std::string& value);
    /// Every member and the platform player id, for developer screens.
    void DebugGetCredentials(std::string& outGuid, std::string& outInstallID, std::string& outPlayerName,
                             std::int32_t& outSegment, std::string& outAppVersion, std::string& outGameCenterId,
                             std::string& outRemoteInstallID) const;

    std::string guid;
    std::string installID;
    std::string playerName;
    std::string remoteInstallID;
    /// Sent with requests; not stored.
    std::string appVersion;
    /// Sent with requests; not stored.
    std::int32_t segment = 0;
};

} // namespace Vexa
