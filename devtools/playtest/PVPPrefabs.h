#pragma once
// The arena prototypes' templates, built in code under their resource paths: the bomb (a dark ball on a child,
// its pick-up trigger on a child tagged "PowerBomb"), the HUD holder with its overlay canvas, the score label,
// the opponent marker, the per-ball bomb-time marker, the round time bar and the full-screen red alert. The
// mediators and the play-test state instantiate them through PrefabLibrary::Instantiate.

namespace Vexa {

/// Paths and registration of the arena prototypes' templates.
class PVPPrefabs {
public:
    static constexpr const char* POWER_BOMB = "Prefabs/PowerBomb";
    static constexpr const char* MULTIPLAYER_HUD = "Prefabs/MultiplayerHud";
    static constexpr const char* SCORE = "Prefabs/PVPScore";
    static constexpr const char* OPPONENT_IMAGE = "Prefabs/OpponentImage";
    static constexpr const char* PLAYER_PROGRESS = "Prefabs/PVPPlayerProgress";
    static constexpr const char* TIME = "Prefabs/PVPTime";
    static constexpr const char* RED_ALERT = "Prefabs/PVPRedAlert";

    /// Tag of the bomb's trigger object; an opponent entering it reports the bomb.
    static constexpr const char* POWER_BOMB_TAG = "PowerBomb";
    /// Radius of the bomb's trigger at scale one, metres.
    static constexpr float POWER_BOMB_TRIGGER_RADIUS = 0.6f;
    /// Sorting order of the HUD canvas: over the game's interface, under the developer overlays.
    static constexpr int HUD_SORTING_ORDER = 40;

    /// Registers (again) every builder with the prefab library; the mediators call it before each use.
    static void Register();
};

} // namespace Vexa
