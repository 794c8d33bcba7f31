/*
 * Rebuilds a version-4 player record by asking for one level's leaderboard after another. Update
 * works as a small state machine: it idles until doGenerateInventory is set, then sends a request
 * for currentLevel, waits for the answer and repeats. OnGetLeaderboardResponse stores the result
 * and moves to the next level; FinishGeneration fills the gaps and writes the text.
 * StartGeneration copies the identity fields into the client and the record, so they have to be
 * filled in before the flag is set.
 */
#include "devtools/scenes/InventoryMaker.h"

#include "core/EconomySettings.h"
#include "core/LevelCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/DemoScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "races/backend/Backend.h"
#include "races/backend/BackendConfig.h"
#include "races/racing/DebugSocialData.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace Vexa {

void InventoryMakerV4::Awake() {
    if (Backend* client = Backend::Load()) {
        client->loadingIndicator = nullptr;
        backend = client;
    }
    engine::GameObject* social = engine::GameObject::Create("DebugSocialData");
    auto* data = social->AddComponent<DebugSocialData>();
    data->AllowOnLive();
    debugSocialData = data;
}

void InventoryMakerV4::Start() {
    status = "waiting...";
}

void InventoryMakerV4::Update() {
    if (Backend* client = backend.Get()) {
        _IsUserConflict = client->HaveUserConflict();
    }
    if (!generating) {
        if (doGenerateInventory) {
            doGenerateInventory = false;
            StartGeneration();
        }
        return;
    }
    if (finishNextFrame) {
        finishNextFrame = false;
        FinishGeneration();
        return;
    }
    const ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    // Levels run from 1 up to and including the count: with 30 levels the run ends once
    // currentLevel reaches 31. An empty catalogue goes straight to the finish.
    if (currentLevel > catalogue.GetLevelsCount()) {
        finishNextFrame = true;
        return;
    }
    status = "processing Level " + std::to_string(currentLevel) + " ...";
    if (waitingForResponse) {
        return;
    }
    Backend* client = backend.Get();
    if (client == nullptr) {
        status = "no backend client";
        generating = false;
        return;
    }
    // Set before the call, because a response delivered inside GetLeaderboard clears it. Set
    // afterwards, it would stay true and the run would wait for an answer that had already come.
    waitingForResponse = true;
    client->GetLeaderboard(currentLevel, catalogue.GetLevelVersion(currentLevel), -1, this,
                           [this](const std::optional<ResponseContentGetLeaderboardData>& response) {
                               OnGetLeaderboardResponse(response);
                           });
}

void InventoryMakerV4::StartGeneration() {
    generating = true;
    status = "starting...";
    userInventory = VexaV4::v4_UserInventory::CreateInstance("", false);
    userInventory.appVersion = AppVersion;
    userInventory.playerName = PlayerName;
    if (DebugSocialData* social = debugSocialData.Get()) {
        social->debugIsAuthenticated = true;
        social->debugUserId = GameCenterID;
        social->debugUserName = PlayerName;
    }
    if (Backend* client = backend.Get()) {
        client->SetGUID(GUID);
        client->Debug_SetInstallID(InstallID);
        client->SetAppVersion(AppVersion);
        client->SetSegment(Segment);
        client->SetPlayerName(PlayerName);
    }
    currentLevel = 1;
    waitingForResponse = false;
    finishNextFrame = false;
}

void InventoryMakerV4::OnGetLeaderboardResponse(const std::optional<ResponseContentGetLeaderboardData>& response) {
    const ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    // A missing response and a time of 0 are treated alike: nothing is recorded and the run moves
    // on without a retry. FinishGeneration can still fill the level in if a higher one was
    // recorded.
    if (response && response->UserTime > 0) {
        const int version = catalogue.GetLevelVersion(currentLevel);
        userInventory.UnlockLevel(currentLevel, version);
        const int stars = catalogue.GetStarsCountForTime(currentLevel, response->UserTime).value_or(0);
        userInventory.SetBestTime(currentLevel, version, response->UserTime, stars);
    }
    waitingForResponse = false;
    ++currentLevel;
}

void InventoryMakerV4::FinishGeneration() {
    const ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    const int highest = userInventory.GetLastUnlockedLevelID();
    std::ostringstream text;
    text << "Done! "
         << "\nLast Unlocked: Level " << highest << "\nTotal Stars: " << userInventory.GetTotalNumberOfStars();
    std::vector<int> missing;
    // With times for levels 1, 2 and 5, for example, `highest` is 5, and levels 3 and 4 are
    // unlocked with time 0 and no stars. The status then reports 2 missing levels, (3,4).
    for (int id = 1; id < highest; ++id) {
        if (userInventory.Find(id) == nullptr) {
            userInventory.UnlockLevel(id, catalogue.GetLevelVersion(id));
            userInventory.ResetLevelVersion(id);
            if (VexaV4::v4_UserLevelData* level = userInventory.Find(id)) {
                level->bestTime = 0;
                level->stars = 0;
            }
            missing.push_back(id);
        }
    }
    text << "\nMissing levels: " << missing.size();
    if (!missing.empty()) {
        text << " (";
        for (size_t i = 0; i < missing.size(); ++i) {
            text << (i > 0 ? "," : "") << missing[i];
        }
        text << ")";
    }
    status = text.str();
    // Counted after the gaps are filled, so milestones without a time of their own count too: with
    // 15 as the highest level, 1, 6 and 14 are found, which gives 3 balls and a last used index of
    // 2. A count of 0 or 1 leaves both ball fields as they were.
    const int milestones =
        static_cast<int>(std::count_if(std::begin(MILESTONE_LEVELS), std::end(MILESTONE_LEVELS),
                                       [this](int id) { return userInventory.Find(id) != nullptr; }));
    if (milestones > 1) {
        userInventory.spheresCount = milestones;
        userInventory.lastUsedSphereIndex = milestones - 1;
    }
    generating = false;
    // Comes last so that the stored text includes the filled levels and the ball count.
    generatedInventory = userInventory.ToSecuredJson();
}

void BuildInventoryMakerScene(engine::Scene& scene) {
    engine::BuildDemoScene(scene);
    // The tool talks to the test backend of the settings, never to the live one.
    BackendConfig::SetBaseAddress(BackendConfig::urlBaseTest());
    // The tool is added after the address is set, because its Awake loads the backend client.
    scene.CreateGameObject("InventoryMakerV4")->AddComponent<InventoryMakerV4>();
}

} // namespace Vexa
