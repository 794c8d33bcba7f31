#pragma once
// The operation windows of the backend test scene, drawn with the developer GUI: the local user's identity with
// its custom-credentials form, one button per operation opening that operation's details (player record, race,
// race number, level, leaderboard window, conflict) with its confirm and cancel buttons, and the operation log.
// Each frame the inputs are copied into the scene's BackendTest; a numeric input whose text is not a number is
// tinted and leaves its field at the last valid value. Everything is inert while no BackendTest has started.

#include "devtools/scenes/DevGuiPanel.h"

#include <string>

namespace Vexa {

/// The backend test scene's windows.
class BackendTestWindows : public DevGuiBehaviour {
public:
    /// The details a confirm button sends.
    enum class Operation {
        None,
        SaveInventory,
        SaveProgress,
        SaveRace,
        GetRace,
        GetFastestRace,
        GetLeaderboard,
        SolveConflict
    };

    /// One numeric input: its text and whether the text failed the field rule this frame.
    struct NumberInput {
        std::string text;
        bool error = false;
    };

    /// The tint of an input whose text is not a number.
    static constexpr float ERROR_COLOR[4] = {1.0f, 0.6f, 0.6f, 1.0f};

    /// The operation whose details are shown; None when no details window is open.
    Operation openOperation = Operation::None;
    /// The custom-credentials form is shown.
    bool customCredentialsOpen = false;

    // Race details (level id and version are shared with the fastest-race and leaderboard details).
    NumberInput inputLevelID, inputLevelVersion, inputTime, inputRespawns;
    NumberInput inputSphereSpeed, inputSphereHandling, inputSphereEnergy;
    int inputRaceType = 0;
    int inputRaceStatus = 0;
    /// Index of the tier list: the tier - 1.
    int inputSphereTier = 0;
    int inputSphereModel = 0;
    std::string inputRaceData;
    NumberInput inputRaceID, inputPositionAsPercent;
    std::string inputInventory;
    int inputConflictType = 0;
    /// 1 keeps the device's data.
    int inputKeepDevice = 1;
    /// The local user's simulated platform id.
    std::string inputGameCenterID;

    // The custom-credentials form.
    std::string inputPlayerName, inputAppVersion, inputGUID, inputInstallID;
    NumberInput inputSegment;

    /// Shows the operation's details filled from the controller, with its confirm and cancel buttons.
    void ShowOperation(Operation operation);
    /// Sends the open operation and closes its details.
    void Confirm();
    /// Hides every details window and its buttons.
    void CloseOperationWindow();

    /// Shows the custom-credentials form filled with the current identity.
    void EditUser();
    /// Copies the form into the custom identity and applies it; a segment that is not a whole number applies
    /// nothing and keeps the form open with the input tinted.
    void Save();
    void ClearGUID() { inputGUID.clear(); }
    /// A fresh install id into the form.
    void NewInstallID();

    /// The local user's identity lines, with the conflict marker while one is known.
    std::string UserDataText() const;

    void Start() override;
    void Update() override;
    void OnGUI(DevGuiPanel&) override {}
    void DrawImGui() override;

private:
    void CopyInputs();
};

} // namespace Vexa
