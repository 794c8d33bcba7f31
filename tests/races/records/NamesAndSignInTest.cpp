/*
 * Checks where the names shown for players come from: random opponent names, the platform sign-in
 * and a debug component. Draws use the engine's shared random state, so the tests that depend on
 * chance seed it first. Sign-in answers are queued and take effect only when
 * sdk::Dispatcher::Poll() runs, so queries made before that still see a signed-out user. The last
 * test joins the parts: the installed races services fill SharedData with recorder, ghost player
 * and opponent names, and supply the signed-in name.
 */
#include "races/racing/DebugSocialData.h"
#include "races/records/NameGenerator.h"
#include "races/racing/RacesServices.h"
#include "races/racing/SocialManager.h"

#include "core/Economy.h"
#include "core/Services.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "flow/GameCommon.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "sdk/Dispatcher.h"
#include "sdk/PlatformSignIn.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

using Dromel::NameGenerator;

TEST(OpponentNames, TheHandleTableHasItsSizeAndForm) {
    const auto& names = NameGenerator::names();
    // Going through a set means that a repeated handle does not add to the count of 189.
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 189u);
    int withDigits = 0;
    int trailingSpace = 0;
    for (const std::string& name : names) {
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 15u) << name;
        for (char c : name) {
            // The cast is needed because std::isalnum is undefined for negative char values.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string("_$-^ ").find(c) != std::string::npos)
                << name;
        }
        // The bool adds 0 or 1, so a handle with several digits still counts once.
        withDigits += std::any_of(name.begin(), name.end(), [](char c) { return std::isdigit(c) != 0; });
        trailingSpace += name.back() == ' ';
    }
    EXPECT_EQ(withDigits, 59);
    EXPECT_EQ(trailingSpace, 1);
}

TEST(OpponentNames, DrawsGiveHandlesOrNumberedPlayerNames) {
    // A numbered name is "Player" plus five digits, 11 characters in all, so the digits start at
    // position 6.
    const auto isNumbered = [](const std::string& name) {
        return name.size() == 11 && name.rfind("Player", 0) == 0 &&
               std::all_of(name.begin() + 6, name.end(), [](char c) { return std::isdigit(c) != 0; });
    };
    // A fixed seed makes the counts below the same on each run.
    engine::Random::InitState(3);
    EXPECT_TRUE(isNumbered(NameGenerator::GetNameForDraw(0.1f))); // 0.1 itself is a numbered draw
    EXPECT_TRUE(isNumbered(NameGenerator::GetNameForDraw(0.0f)));
    const auto& names = NameGenerator::names();
    int handles = 0;
    bool sawTrailingSpace = false;
    for (int i = 0; i < 4000; ++i) {
        const std::string name = NameGenerator::GetRandomName();
        if (isNumbered(name)) {
            const int number = std::stoi(name.substr(6));
            EXPECT_GE(number, 11111);
            EXPECT_LT(number, 99999);
        } else {
            ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
            ++handles;
            sawTrailingSpace |= name.back() == ' '; // returned with its space
        }
    }
    // About one draw in ten is numbered, so 4000 draws should give some 3600 handles; the
    // tolerance accepts 3480 to 3720. If handles are drawn evenly, the one with a trailing space
    // turns up about 19 times.
    EXPECT_NEAR(handles / 4000.0, 0.9, 0.03);
    EXPECT_TRUE(sawTrailingSpace);
}

namespace {

class SignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        sdk::PlatformSignIn::Reset();
        auto economy = std::make_shared<Vexa::Economy>();
        economy->Init();
        shared.SetEconomy(economy);
    }
    // Sign-in state, the name provider and the services outlive the fixture, so they are put back
    // for the next test to start signed out.
    void TearDown() override {
        sdk::PlatformSignIn::Reset();
        Vexa::GameCommon::signedInUserName = nullptr;
        Vexa::GameServices::ResetToStandIns();
    }

    // Declared before the shared data and therefore destroyed after it.
    vexatest::HeadlessWorld world;
    Vexa::SharedData shared;
};

} // namespace

TEST_F(SignInTest, QueriesAreEmptyUntilTheUserIsSignedIn) {
    EXPECT_FALSE(Vexa::SocialManager::IsAuthenticated());
    EXPECT_EQ(Vexa::SocialManager::GetUserId(), "");
    EXPECT_EQ(Vexa::SocialManager::GetUserName(), "");
    // Constructing the manager is enough to start the sign-in; the result waits for the poll.
    Vexa::SocialManager manager(shared);
    sdk::Dispatcher::Poll(); // the answer arrives later, on the main thread
    EXPECT_TRUE(Vexa::SocialManager::IsAuthenticated());
    EXPECT_FALSE(Vexa::SocialManager::GetUserId().empty());
    // This id is treated as no id and comes back empty, while "L12" passes through unchanged.
    EXPECT_EQ(Vexa::SocialManager::UsableUserId("1000"), "");
    EXPECT_EQ(Vexa::SocialManager::UsableUserId("L12"), "L12");
}

// A player name of blanks only is replaced by "Player" plus at least one more character, even
// though the sign-in failed. The inner scope destroys the manager while the answer to its own
// request is still queued, and the final poll must cope with that.
TEST_F(SignInTest, AFailedSignInStillNormalisesThePlayerName) {
    shared.economy->SetPlayerName("  ");
    {
        Vexa::SocialManager manager(shared);
        engine::LogCapture log;
        manager.OnSocialAuthenticated(false);
        EXPECT_TRUE(log.Contains("[Social] Authenticated: False UserName: )"));
    }
    const std::string name = shared.economy->GetPlayerName();
    EXPECT_EQ(name.rfind("Player", 0), 0u) << name;
    EXPECT_GT(name.size(), 6u);
    sdk::Dispatcher::Poll(); // the manager is gone: its late answer is dropped
}

TEST_F(SignInTest, ADebugComponentStartedWithoutAllowOnLiveLeavesNoInstance) {
    auto* debug = world.CreateObject("DebugSocial")->AddComponent<Vexa::DebugSocialData>();
    world.Step(2);
    EXPECT_FALSE(Vexa::DebugSocialData::isActive());
    EXPECT_FALSE(Vexa::DebugSocialData::userIsAuthenticated());
    EXPECT_FALSE(Vexa::DebugSocialData::userId().has_value());
    (void)debug;

    auto* allowed = world.CreateObject("DebugSocialLive")->AddComponent<Vexa::DebugSocialData>();
    // Has to come before the first step, in which the component starts. The first component was
    // stepped without it and never became active.
    allowed->AllowOnLive();
    world.Step(1);
    EXPECT_TRUE(Vexa::DebugSocialData::userIsAuthenticated());
    EXPECT_EQ(Vexa::DebugSocialData::userName(), "debugUserName");
}

TEST_F(SignInTest, TheRacesServicesLoadTheRecorderAndGhostPlayerAndNameOpponents) {
    Vexa::InstallRacesServices();
    Vexa::InstallRacesServices(); // installing again wraps once
    Vexa::GameServices::Get().side->LoadGameRecording(shared);
    EXPECT_EQ(shared.gameRecorder.Get(), Vexa::GameRecorder::instance.Get());
    EXPECT_EQ(shared.gameRecordPlayer.Get(), Vexa::GameRecordPlayer::instance.Get());
    ASSERT_NE(shared.gameRecorder.Get(), nullptr);
    EXPECT_EQ(shared.gameRecorder->GetGameObject()->GetName(), "GameRecorder");
    EXPECT_EQ(shared.gameRecordPlayer->GetGameObject()->GetName(), "GameRecordPlayer");

    shared.UpdateOpponentsDetails();
    ASSERT_EQ(shared.opponentsNames.size(), 8u);
    const auto& names = NameGenerator::names();
    for (const std::string& name : shared.opponentsNames) {
        EXPECT_TRUE(name.rfind("Player", 0) == 0 || std::find(names.begin(), names.end(), name) != names.end()) << name;
    }
    // No two opponents of a race share a name.
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        shared.UpdateOpponentsDetails();
        EXPECT_EQ(std::set<std::string>(shared.opponentsNames.begin(), shared.opponentsNames.end()).size(), 8u);
    }

    // No callback is passed, so the signed-in name has to reach GameCommon through the installed
    // services. The assertion below also keeps an empty function from being called.
    sdk::PlatformSignIn::Authenticate(nullptr);
    sdk::Dispatcher::Poll();
    ASSERT_TRUE(Vexa::GameCommon::signedInUserName);
    EXPECT_EQ(Vexa::GameCommon::signedInUserName().value_or(""), Vexa::SocialManager::GetUserName());
}
