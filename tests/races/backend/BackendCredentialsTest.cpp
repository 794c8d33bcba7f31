// The backend identity: first start, stored keys, the snapshot, and the ignored platform id.

#include "races/backend/BackendCredentials.h"

#include "core/UserPrefs.h"
#include "engine/storage/Preferences.h"
#include "tests/races/backend/BackendFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Vexa;

// The stored keys of the identity; a first start must leave each of them absent.
const char* const KEYS[] = {BackendCredentials::ppKeyGUID, BackendCredentials::ppKeyInstallID,
                            BackendCredentials::ppKeyPlayerName, BackendCredentials::ppKeyRemoteInstallID};

class Credentials : public ::testing::Test {
protected:
    // The tests count on finding no stored keys, and the developer's real preferences must stay
    // untouched.
    void SetUp() override { engine::Preferences::UseInMemoryStore(); }
    // The source is shared by all credentials, so one left behind would feed later tests.
    void TearDown() override { BackendCredentials::SetGameCenterIdSourceForTesting({}); }
};

TEST_F(Credentials, AFirstStartMakesOneInstallIdForBothAndStoresNothing) {
    BackendCredentials credentials;
    EXPECT_FALSE(credentials.installID.empty());
    EXPECT_EQ(credentials.remoteInstallID, credentials.installID);
    EXPECT_EQ(credentials.guid, "");
    EXPECT_EQ(credentials.playerName, "");
    // A generated id has the usual GUID layout, in which four dashes separate five groups.
    int dashes = 0;
    for (char ch : credentials.installID) {
        dashes += ch == '-';
    }
    EXPECT_EQ(dashes, 4) << credentials.installID; // five parts
    // Constructing the credentials only reads; nothing is written until Save is called.
    for (const char* key : KEYS) {
        EXPECT_FALSE(UserPrefs::HasKey(key)) << key;
    }
    // Kept once saved: the next start reads it instead of making another.
    credentials.Save();
    EXPECT_EQ(BackendCredentials().installID, credentials.installID);
}

TEST_F(Credentials, TheSnapshotCarriesTheLocalInstallIdAndDropsTheIgnoredPlatformId) {
    UserPrefs::SetString(BackendCredentials::ppKeyGUID, "g");
    UserPrefs::SetString(BackendCredentials::ppKeyInstallID, "local");
    UserPrefs::SetString(BackendCredentials::ppKeyPlayerName, "Ana");
    UserPrefs::SetString(BackendCredentials::ppKeyRemoteInstallID, "remote");
    BackendCredentials credentials;
    credentials.SetAppVersion("2.0");
    credentials.SetSegment(3);
    // "1000" is the ignored id and leaves the snapshot's field empty, "P7" passes through, and an
    // empty id stays empty.
    for (const std::string id : {"1000", "P7", ""}) {
        // Captures the id by value, since the stored source outlives this round's string.
        BackendCredentials::SetGameCenterIdSourceForTesting([id] { return id; });
        const BackendLoginData data = credentials.GetBackendLoginData();
        EXPECT_EQ(data.GameCenterId, id == "1000" ? "" : id);
        EXPECT_EQ(data.GUID, "g");
        // The stored remote id differs on purpose, so sending the wrong one would be noticed.
        EXPECT_EQ(data.InstallID, "local");
        EXPECT_EQ(data.PlayerName, "Ana");
        EXPECT_EQ(data.AppVersion, "2.0");
        EXPECT_EQ(data.Segment, 3);
    }
}

// Needs no Credentials fixture, because BackendWorld sets up the in-memory preferences and the id
// source itself.
TEST(CredentialsInClient, AnAnswerWithUserDataIsStoredBesideTheLocalInstallId) {
    backendtest::BackendWorld b;
    b.backend->SetPlayerName("Ana");
    const std::string local = b.backend->DebugGetCredentials()->installID;
    // Operation status 2 brings user data without operation data, and that is enough for the ids
    // to be stored.
    b.server.AnswerText("api/saveinventory", backendtest::Envelope(200, 1, 2, "server-guid", "server-install"));
    b.backend->SaveInventory("inv");
    ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() == 1 && !b.backend->IsBusy(); }));
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyGUID), "server-guid");
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyRemoteInstallID), "server-install");
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyInstallID), local);
    // The envelope's PlayerName is empty, yet the stored name stays: an answer replaces the GUID
    // and the remote install id only.
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyPlayerName), "Ana");
}

} // namespace
