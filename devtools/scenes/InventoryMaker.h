#pragma once
// The inventory maker (`vexa-dev --developer --scene inventory-maker`): a support tool that rebuilds a player's
// record in the version-4 layout from what the backend knows of that player. It signs in under the player's
// identity, asks every catalogued level's leaderboard for the player's best time one request at a time, and
// builds a version-4 record with those levels unlocked, their times and stars, the levels below the highest one
// filled in as passed, and the ball count of the milestone levels reached. The stored text is left in
// generatedInventory.

#include "core/legacy/LayoutV4.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "races/backend/BackendOperations.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexa {

class Backend;
class DebugSocialData;

class InventoryMakerV4 : public engine::Behaviour {
public:
    /// Levels whose record adds a ball to the record's ball count.
    static constexpr int MILESTONE_LEVELS[] = {1, 6, 14, 22, 30};

    engine::Ref<Backend> backend;
    engine::Ref<DebugSocialData> debugSocialData;
    bool _IsUserConflict = false;
    std::string GUID, InstallID, GameCenterID, PlayerName, AppVersion;
    int Segment = 0;
    bool doGenerateInventory = false;
    std::string status;
    std::string generatedInventory;
    bool generating = false;
    VexaV4::v4_UserInventory userInventory;
    bool waitingForResponse = false;
    int currentLevel = 1;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartGeneration();
    void OnGetLeaderboardResponse(const std::optional<ResponseContentGetLeaderboardData>& response);
    /// The completion step: missing levels, ball count, the status and the stored text.
    void FinishGeneration();

private:
    /// The generation waits one frame after the last level before it finishes.
    bool finishNextFrame = false;
};

/// The scene: a backend client on the settings' test address and the tool.
void BuildInventoryMakerScene(engine::Scene& scene);

} // namespace Vexa
