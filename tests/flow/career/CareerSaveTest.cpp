// What changes of the record leave on disk: the headless game on a preferences file, read back through a
// second connection right after, with no explicit save and no quit in between (as after a crash or a kill).
#include "tests/flow/career/CareerGame.h"

#include "core/Crypto.h"
#include "core/UserInventory.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferencesStore.h"
#include "flow/menu/MediatorTimedChest.h"
#include "level/FinishGate.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "tests/support/TempDir.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

class CareerSaveTest : public careertest::CareerGame {
protected:
    void SetUp() override {
        CareerGame::SetUp();
        // The game now runs on a file: everything loading stored so far goes with it.
        auto file = engine::PreferencesStore::Open(path.string());
        ASSERT_NE(file, nullptr);
        engine::PreferencesStore& memory = engine::Preferences::Store();
        for (const std::string& key : memory.Keys()) {
            const auto value = *memory.Get(key);
            if (const auto* text = std::get_if<std::string>(&value)) {
                file->SetString(key, *text);
            } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
                file->SetInt(key, *number);
            } else {
                file->SetFloat(key, std::get<float>(value));
            }
        }
        ASSERT_TRUE(file->Save());
        engine::Preferences::SetStore(std::move(file));
    }
    void TearDown() override {
        CareerGame::TearDown();
        engine::Preferences::UseInMemoryStore();
    }

    /// The record as a second connection reads it from the file.
    std::unique_ptr<UserInventory> RecordOnDisk() {
        auto other = engine::PreferencesStore::Open(path.string());
        EXPECT_NE(other, nullptr);
        return other ? UserInventory::CreateInstance(other->GetString(UserInventory::STORAGE_KEY), true) : nullptr;
    }

    vexatest::TempDir dir;
    std::filesystem::path path = dir / "prefs.db";
};

TEST_F(CareerSaveTest, AFinishedLevelAndItsCoinsAreOnDiskWhenTheMenuIsBack) {
    const int coinsBefore = Eco().GetCoins();
    const int levelBefore = Eco().GetLastUnlockedLevel();
    RunIntoTheFinishGate(12);
    StepSeconds(5.0f);
    Click(Root().screenFinishNormal->buttonContinue);
    StepSeconds(4.5f);
    Click(Root().screenGiftProgress->buttonContinue);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 1.0f));
    Step();

    auto record = RecordOnDisk();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->corrupted);
    EXPECT_EQ(record->GetCoins(), coinsBefore + 120);
    EXPECT_EQ(record->GetLastUnlockedLevel(), levelBefore + 1);
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
}

TEST_F(CareerSaveTest, TheTimedChestsCoinsAreOnDiskAfterTheFrameOfTheCollect) {
    Shared().chestPresentedWithTimer = true;
    Shared().chestTimerStart = engine::Time::TimeSinceStart() - 1000.0f; // long due
    const int coinsBefore = Eco().GetCoins();
    MediatorTimedChest* chest = MediatorTimedChest::Create(
        Shared(), [] {}, 0.0f);
    ASSERT_NE(chest, nullptr);
    const int amount = chest->coinsAmount;
    Root().screenTimedChest->OnCollect(); // adds the coins without saving the record itself
    Step();

    auto record = RecordOnDisk();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetCoins(), coinsBefore + amount);
}

} // namespace
} // namespace Vexa
