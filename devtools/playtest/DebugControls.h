#pragma once
// The hidden developer menu of the game, drawn with the developer GUI over the game: reset of all progress,
// hiding the game's whole interface, unlocking the next career level, adding or removing 1000 coins, forcing the
// Christmas and Earth-day seasons, cycling the races A/B version, and the developer respawner, which is shown
// exactly while the menu is open. It exists only in developer mode (--developer or a debug build); there, with
// `useSecretGestureForMenu`, it opens only after consecutive taps in the secret zone (SecretTapZone), and the
// Hide button closes it again.
//
// A progress reset deletes the stored records and ends the program: the economy in memory would otherwise write
// the old progress back at the next save.

#include "devtools/playtest/SecretTapZone.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class DebugRespawner;
class Economy;
class SharedData;

/// The developer menu.
class DebugControls : public engine::Behaviour {
public:
    /// Object name the loading gives the menu's object.
    static constexpr const char* OBJECT_NAME = "DEBUG Controls";
    /// Taps needed to open the menu (the constructor's value is replaced when the component starts).
    static constexpr int TAPS_NEEDED = 5;
    /// Coins added or removed by one click.
    static constexpr int COINS_STEP = 1000;
    /// Stored records a progress reset deletes (besides the backend progress queue).
    static constexpr const char* RESET_KEYS[] = {"UserInventory", "STORED_SESSIONMANAGER_DATA", "STORED_ADMANAGER_DATA",
                                                 "rcVer"};

    /// A progress reset happened in this process.
    static inline bool justResetProgress = false;
    /// Ends the program after a progress reset; Application::Quit unless a test replaces it.
    static inline std::function<void()> quitApplication;

    SharedData* shared = nullptr;
    std::shared_ptr<Economy> economy;
    engine::Ref<DebugRespawner> debugRespawner;
    bool showDebugRespawner = true;
    bool showMenu = false;
    bool useSecretGestureForMenu = true;
    bool debugIsXmass = false;
    bool debugIsEarth = false;
    bool hide_All_UI = false;
    /// The player-name displays the UI hiding deactivated, shown again with the UI.
    std::vector<engine::Ref<engine::GameObject>> hiddenNameDisplays;
    /// Tap counting of the gesture (clickStartedInTheZone, consecutiveValidTaps).
    SecretTapZone gesture;
    int consecutiveValidTapsNeeded = 3;
    float standardButtonHeight = 0.0f; ///< Pixels, recomputed at every GUI pass.
    float standardButtonWidth = 0.0f;  ///< Pixels, recomputed at every GUI pass.

    /// Adds the menu to a new object "DEBUG Controls" first among the root objects.
    static DebugControls* Create(SharedData& shared, DebugRespawner* respawner, bool useSecretGesture);

    /// Runs after every other component, so its quit hook has the last word on the stored records.
    int ExecutionOrder() const override { return 10000; }
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    /// One GUI pass (the developer GUI calls it each frame).
    void OnGUI();

    // The menu's actions, as its buttons run them.
    /// The Show / Hide button: toggles the menu and marks the A/B segments.
    void ToggleMenu();
    /// Opens the menu after the gesture: marks the A/B segments and reports the opening to both loggers.
    void OpenByGesture();
    /// Empties the upload queue, deletes the stored records, stops the economy saving and quits.
    void ResetProgress();
    void ToggleHideUI() { hide_All_UI = !hide_All_UI; }
    void UnlockNextLevel();
    /// Adds coins, or removes at most the coins held for a negative amount.
    void AddCoins(int amount);
    /// Stores "debugIsXmass" as the opposite of the shown state.
    void ToggleXmass();
    /// Stores "debugIsEarth" as the opposite of the shown state.
    void ToggleEarth();
    /// v17 -> v19 -> v20, anything else -> v17; the name is stored under "rcVer".
    void CycleRacesVersion();

    /// The season states as the buttons show them: the stored switch, or else whether the season is on now.
    static bool ShownXmass();
    static bool ShownEarth();
    /// Texts of the buttons that show a value.
    std::string CurrentLevelText() const;
    std::string CoinsText() const;
    std::string XmassText();
    std::string EarthText();
    static std::string RacesVersionText();

    /// Menu layout for a screen of W x H pixels: the rectangle of a button (left, top, width, height).
    struct Layout {
        float W, H, bh, bw;
        engine::Rect ShowHide() const { return {W - 2.5f * bh, bh, 2 * bh, bh}; }
        engine::Rect Reset() const { return {W - bw + 2, H - 3.5f * bh, bw, bh}; }
        engine::Rect HideUI() const { return {-2, H - 3.5f * bh, bw, bh}; }
        engine::Rect Level() const { return {W - 1.3f * bw, H - 18 * bh, bw, bh}; }
        engine::Rect Coins() const { return {W - 1.3f * bw, H - 16.5f * bh, bw, bh}; }
        engine::Rect CoinsMinus() const { return {W - 1.3f * bw, H - 16 * bh, 0.5f * bw, bh}; }
        engine::Rect CoinsPlus() const { return {W - 0.8f * bw, H - 16 * bh, 0.5f * bw, bh}; }
        engine::Rect Xmass() const { return {W - 1.3f * bw, H - 10 * bh, bw, bh}; }
        engine::Rect Earth() const { return {W - 1.3f * bw, H - 9 * bh, bw, bh}; }
        engine::Rect Races() const { return {W - 2 * bw, H - 7.1f * bh, 2 * bw, bh}; }
    };
    /// The layout for a screen size (bh = 0.05 H, bw = 0.5 W).
    static Layout LayoutFor(float width, float height);

private:
    void UpdateHideUI();
    void TestGesture();
    void DrawMenu(float fontSize);
    int guiWindow = 0;
};

} // namespace Vexa
