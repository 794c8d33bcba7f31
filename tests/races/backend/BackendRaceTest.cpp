// Building the race and the upload item of a finished run from the economy's session and the run record.

#include "races/backend/BackendUtils.h"

#include "core/Crypto.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/LevelCatalogue.h"
#include "core/MissionTypes.h"
#include "core/UserInventory.h"
#include "engine/storage/Preferences.h"
#include "flow/GameCommon.h"
#include "races/records/GameRecord.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Vexa;

// Makes one CreateBackendProgress call for an economy in a session on level 12 and checks its
// three results: the record it fills in, the race put together from session and record, and the
// inventory as secured text. The call writes to the record it is given, so the checks compare the
// race with the record as it stands afterwards. Preferences switch to the in-memory store before
// the economy initialises, which keeps stored data on the machine out of the test.
TEST(BackendRaceFromRun, CarriesTheSessionTheBallAndTheRecordText) {
    engine::Preferences::UseInMemoryStore();
    vexatest::HeadlessWorld world;
    Economy economy;
    economy.Init();
    economy.userInventory->playerName = "Ana";
    economy.StartSession(12, std::make_shared<GameObjective>(MissionTypes::CollectCoins_old));

    GameRecord record;
    record.positions = {{1.0f, 2.0f, 3.0f}, {1.5f, 2.0f, 3.5f}};
    record.angularVelocities = {{0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}};
    record.groundNormals = {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    const BackendProgress progress =
        BackendUtils::CreateBackendProgress(economy, record, 61250, 2, BackendRaceStatus::FinishedFail);
    const BackendRace& race = progress.race;

    // Written onto the record first, so the record text carries them too.
    EXPECT_EQ(record.sphereModel, economy.GetSelectedSphere());
    EXPECT_FLOAT_EQ(record.sphereTopSpeed, GameCommon::GetPhysicalTopSpeed(1.0f));
    EXPECT_FLOAT_EQ(record.sphereHandling, GameCommon::GetPhysicalHandling(1.0f));
    // Milliseconds become seconds here: 61250 / 1000 = 61.25. The race below keeps the whole
    // 61250.
    EXPECT_FLOAT_EQ(record.gameTimeInSeconds, 61.25f);

    EXPECT_EQ(race.Track, 12);
    EXPECT_EQ(race.TrackVersion, EconomySettings::GetLevelCatalogue().GetLevelVersion(12));
    EXPECT_EQ(race.UserName, "Ana");
    EXPECT_EQ(race.RaceType, MissionTypes::CollectCoins_old);
    EXPECT_EQ(race.SphereModel, record.sphereModel);
    EXPECT_FLOAT_EQ(race.SphereSpeed, record.sphereTopSpeed);
    EXPECT_EQ(race.Time, 61250);
    EXPECT_EQ(race.Respawns, 2);
    EXPECT_EQ(race.RaceStatus, BackendRaceStatus::FinishedFail);
    // The race has no number of its own at this point.
    EXPECT_FALSE(race.Id.has_value());
    EXPECT_EQ(race.RaceData, record.Encode());
    // Decoding the text into a second record shows that it can be read back, with both positions
    // from above.
    GameRecord replay(race.RaceData);
    EXPECT_TRUE(replay.isValid());
    EXPECT_EQ(replay.positions.size(), 2u);

    std::string inventory;
    // The name is searched for only in the converted text, and the conversion must itself report
    // success.
    EXPECT_TRUE(Crypto::ConvertFromSecuredText(progress.userInventory, inventory));
    EXPECT_NE(inventory.find("Ana"), std::string::npos);
}

} // namespace
