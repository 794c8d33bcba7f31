#pragma once
// Checks of the stored player data at start-up: integrity tag of the record, conversion of older layouts,
// reset of level records earned on an older version of a level, and marks on stars that do not match a best
// time. Runs after the preferences' version detection and before the economy loads.

#include <functional>
#include <string>

namespace Vexa {

/// Start-up checks of the stored record.
class UserDataHandler {
public:
    /// Layouts the conversion chain starts from.
    enum class InventoryVersion { v1 = 0, v2 = 1, v3 = 2, v4orHigher = 3 };

    /// True when the stored record failed its check; loading then keeps it aside and starts from defaults.
    static inline bool corruptedDataFound = false;

    /// The whole check.
    static void CheckUserData();
    /// True when nothing is stored, or the stored record's tag is valid and a record of this layout reads whole.
    static bool IsValidInventory();
    /// Whether the backend progress queue and its files are whole; the backend client installs the check.
    static bool IsValidProgression();
    static void SetProgressionCheck(std::function<bool()> check);
    /// The stored record's version header when it exists and its tag is valid; -1 otherwise.
    static int GetInventoryVersion();
    /// Replaces a stored record of another version by the current layout (kept aside first); true when saved.
    static bool ConvertUserInventory(int currentInventoryVersion);
    /// Runs the older layouts' conversions from the layout given up to layout 4.
    static void ConvertUserInventory(InventoryVersion currentInventoryVersion);
    static InventoryVersion GetInvetoryVersion_Android(const std::string& appVersion);
    static InventoryVersion GetInvetoryVersion_iOS(const std::string& appVersion);
    /// Resets level records earned on an older version of their level; true when saved.
    static bool CheckLevelVersion();
    /// Marks stars that the catalogue does not give for the best time; true when saved.
    static bool CheckStars();
    static void ConvertFromV1toV2();
    static void ConvertFromV2toV3();
    static void ConvertFromV3toV4();
    static void DeleteCurrentStoredUserInventory();
};

} // namespace Vexa
