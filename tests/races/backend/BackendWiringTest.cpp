// How the backend client reaches the rest of the game: the resource loader that makes it, the player name the
// sign-in rules forward to it, and the start-up check of the upload queue.

#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserDataHandler.h"
#include "core/UserPrefs.h"
#include "engine/scene/GameObject.h"
#include "level/ResourceHandler.h"
#include "races/backend/Backend.h"
#include "races/backend/BackendProgressQueue.h"
#include "races/racing/RacesServices.h"
#include "races/racing/SocialManager.h"
#include "tests/races/backend/BackendFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vexa;

TEST(BackendWiring, LoaderMakesTheNamedClientObject) {
    backendtest::BackendWorld b;
    Backend* backend = Backend::Load();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->GetGameObject()->GetName(), "Backend");
    EXPECT_NE(backend->backendCredentials, nullptr);
    EXPECT_NE(Backend::Load(), backend); // each call makes its own copy
}

TEST(BackendWiring, TheCheckedPlayerNameReachesTheSharedClient) {
    backendtest::BackendWorld b;
    SharedData shared;
    auto economy = std::make_shared<Economy>();
    economy->Init();
    economy->userInventory->playerName = "  Ana  ";
    shared.SetEconomy(economy);
    SocialManager social(shared);

    social.CheckPlayerName(); // no client yet: only the economy changes
    const std::string name = economy->GetPlayerName();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(b.backend->GetLoginData().PlayerName, "");

    shared.SetBackend(b.backend);
    social.CheckPlayerName();
    EXPECT_EQ(b.backend->GetLoginData().PlayerName, economy->GetPlayerName());
}

TEST(BackendWiring, StartUpCheckCoversTheUploadQueueOnceRacesServicesAreInstalled) {
    backendtest::BackendWorld b;
    UserPrefs::SetString(BackendProgressQueue::ppKey, "tampered counters");
    UserDataHandler::SetProgressionCheck({});
    EXPECT_TRUE(UserDataHandler::IsValidProgression());
    InstallRacesServices();
    EXPECT_FALSE(UserDataHandler::IsValidProgression());
    UserDataHandler::SetProgressionCheck({});
}

} // namespace
