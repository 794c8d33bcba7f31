/*
 * Gives the backend test controller an ImGui window for editing its values and firing its
 * operations. ShowOperation loads the controller's values into text and index inputs, DrawImGui
 * lets them be edited, and Update copies them back each frame while an operation is open. Confirm
 * copies once more, fires the operation and closes it. The user form works differently: its inputs
 * reach the controller only through Save. Most entry points check both isPresent and the instance,
 * since the flag alone does not prove that a controller still exists.
 */
#include "devtools/scenes/BackendTestWindows.h"

#include "devtools/scenes/BackendTest.h"
#include "races/backend/BackendUtils.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Vexa {

namespace {

/// Highest list indexes: mission types 0..10, ball models 0..39, race end states 0..3, conflict kinds 0..3,
/// tiers 1..5 (index 0..4).
constexpr int LAST_RACE_TYPE = static_cast<int>(MissionTypes::PVPChallenge);
// These limits are tied to named enumerators. A value added behind one of them stays out of reach,
// because the inputs are clamped to the limit, until the constant is moved.
constexpr int LAST_SPHERE_MODEL = static_cast<int>(VexaSphereModels::Earth);
constexpr int LAST_RACE_STATUS = static_cast<int>(BackendRaceStatus::FinishedFail);
constexpr int LAST_CONFLICT_TYPE = static_cast<int>(LoginConflictType::UserChange);
constexpr int LAST_TIER_INDEX = 4;

// to_string writes six decimals, so 7.5 becomes "7.500000" and is cut to "7.5". For 10 the cut
// stops at the point, leaving "10.", and the point is then dropped; the zero of "10" itself
// survives. Digits past the sixth decimal are lost, and CopyInputs reads this shortened text back
// into the controller.
std::string Text(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

/// Plain lines of a text with the interface's rich-text tags taken out.
std::string StripTags(const std::string& text) {
    // "<b>abc</b>" gives "abc". Any '<' opens a tag, so text after one that is never closed is
    // dropped to the end.
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c;
        }
    }
    return plain;
}

/// A one-line text field over a growable buffer; true when edited.
bool TextField(const char* label, std::string& value, bool multiline = false) {
    // ImGui edits a fixed char array, so the string is copied into a fresh one with 1024 bytes to
    // spare for typing in this frame. The zero fill guarantees a terminator after the copied text.
    std::vector<char> buffer(std::max<std::size_t>(value.size() + 1024, 256), '\0');
    std::memcpy(buffer.data(), value.data(), value.size());
    const bool changed = multiline ? ImGui::InputTextMultiline(label, buffer.data(), buffer.size(), {0, 80})
                                   : ImGui::InputText(label, buffer.data(), buffer.size());
    if (changed) {
        // Reads up to the first zero byte, so the spare space does not end up in the string.
        value = buffer.data();
    }
    return changed;
}

void NumberField(const char* label, BackendTestWindows::NumberInput& input) {
    const float* e = BackendTestWindows::ERROR_COLOR;
    // Shows the error found by the last Apply or Save. TextField does not touch the flag, so this
    // test and the one below agree, and the two pushed colours are matched by the two popped.
    if (input.error) {
        ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(e[0], e[1], e[2], e[3]));
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 0, 0, 1));
    }
    TextField(label, input.text);
    if (input.error) {
        ImGui::PopStyleColor(2);
    }
}

void Index(const char* label, int& value, int first, int last) {
    ImGui::InputInt(label, &value);
    // InputInt accepts any typed number, so the limit is enforced after each edit: 99 for a tier
    // index becomes 4.
    value = std::clamp(value, first, last);
}

// The flag is worked out anew on each call, so the mark disappears once the text is valid. With
// "12x" as level id the error is set and Track keeps its last accepted value, which is also what
// Confirm then sends.
template <class T> void Apply(BackendTestWindows::NumberInput& input, T& field) {
    input.error = !ParseNumberField(input.text, field);
}

} // namespace

void BackendTestWindows::Start() {
    if (BackendTest* test = BackendTest::Instance(); test != nullptr && BackendTest::isPresent) {
        // Update writes this input over the controller's value every frame, so it has to be loaded
        // first or the controller's starting text would be replaced.
        inputGameCenterID = test->simulatedGameCenterID;
    }
}

void BackendTestWindows::ShowOperation(Operation operation) {
    BackendTest* test = BackendTest::Instance();
    if (!BackendTest::isPresent || test == nullptr) {
        return;
    }
    // All inputs are loaded, not just those of the chosen operation, so fields shared between
    // operations always start from the controller's current values.
    openOperation = operation;
    inputInventory = test->inventory;
    inputLevelID.text = std::to_string(test->Track);
    inputLevelVersion.text = std::to_string(test->TrackVersion);
    inputTime.text = std::to_string(test->Time);
    inputRespawns.text = std::to_string(test->Respawns);
    inputSphereSpeed.text = Text(test->SphereSpeed);
    inputSphereHandling.text = Text(test->SphereHandling);
    inputSphereEnergy.text = Text(test->SphereEnergyCore);
    inputRaceType = static_cast<int>(test->RaceType);
    inputRaceStatus = static_cast<int>(test->RaceStatus);
    // The controller counts tiers from 1 and the input from 0, so tier 3 is shown as 2. A tier of
    // 0 would give -1 and is clamped to 0.
    inputSphereTier = std::clamp(static_cast<int>(test->SphereTier) - 1, 0, LAST_TIER_INDEX);
    inputSphereModel = static_cast<int>(test->SphereModel);
    inputRaceData = test->RaceData;
    inputRaceID.text = std::to_string(test->RaceID);
    inputPositionAsPercent.text = std::to_string(test->PositionAsPercent);
    inputConflictType = static_cast<int>(test->conflictType);
    inputKeepDevice = test->conflictKeepDevice ? 1 : 0;
    for (NumberInput* input : {&inputLevelID, &inputLevelVersion, &inputTime, &inputRespawns, &inputSphereSpeed,
                               &inputSphereHandling, &inputSphereEnergy, &inputRaceID, &inputPositionAsPercent}) {
        // The texts have just been written from real numbers, so error marks left from an earlier
        // edit no longer apply.
        input->error = false;
    }
}

void BackendTestWindows::Confirm() {
    BackendTest* test = BackendTest::Instance();
    if (!BackendTest::isPresent || test == nullptr) {
        return;
    }
    CopyInputs(); // what the window shows now is what is sent
    switch (openOperation) {
    case Operation::SaveInventory:
        test->SaveInventory();
        break;
    case Operation::SaveProgress:
        test->SaveProgress();
        break;
    case Operation::SaveRace:
        test->SaveRace();
        break;
    case Operation::GetRace:
        test->GetRace();
        break;
    case Operation::GetFastestRace:
        test->GetFastestRace();
        break;
    case Operation::GetLeaderboard:
        test->GetLeaderboard();
        break;
    case Operation::SolveConflict:
        test->SolveConflict();
        break;
    case Operation::None:
        break;
    }
    CloseOperationWindow();
}

// Closing does not undo anything: Update has already been copying valid edits into the controller,
// so they remain after Cancel.
void BackendTestWindows::CloseOperationWindow() {
    openOperation = Operation::None;
}

// Fills the form from the identity copies, not from the custom fields, so editing starts from what
// the client uses now and drops any unsaved form text.
void BackendTestWindows::EditUser() {
    BackendTest* test = BackendTest::Instance();
    if (!BackendTest::isPresent || test == nullptr) {
        return;
    }
    customCredentialsOpen = true;
    inputPlayerName = test->PlayerName;
    inputSegment = {std::to_string(test->Segment), false};
    inputGUID = test->GUID;
    inputInstallID = test->InstallID;
    inputAppVersion = test->AppVersion;
}

void BackendTestWindows::Save() {
    BackendTest* test = BackendTest::Instance();
    if (!BackendTest::isPresent || test == nullptr) {
        return;
    }
    // The segment is the only input that can fail, so it is parsed before anything is stored. A
    // bad one marks the field, keeps the form open and leaves all the custom fields as they were.
    std::int32_t segment = test->customSegment;
    if (!ParseNumberField(inputSegment.text, segment)) {
        inputSegment.error = true;
        return;
    }
    inputSegment.error = false;
    test->customPlayerName = inputPlayerName;
    test->customAppVersion = inputAppVersion;
    test->customSegment = segment;
    test->customGUID = inputGUID;
    test->customInstallID = inputInstallID;
    // Needs the custom fields set first, as it reads them. An empty install id is accepted here
    // and replaced by a generated one there.
    test->SetCustomCredentials();
    customCredentialsOpen = false;
}

// Changes the form only; the client keeps its current id until Save.
void BackendTestWindows::NewInstallID() {
    inputInstallID = BackendUtils::GenerateUniqueID();
}

std::string BackendTestWindows::UserDataText() const {
    const BackendTest* test = BackendTest::Instance();
    if (test == nullptr) {
        return {};
    }
    // Builds three lines: user id with an optional conflict mark, install id, then remote install
    // id. The tags are for rich-text output; DrawImGui strips them.
    std::string text = "<b>" + test->GUID + "</b>";
    if (test->IsUserConflict) {
        text += "<b><color=red> (CONFLICT)</color></b>";
    }
    text += "\n<b>" + test->InstallID + "</b>";
    text += "\n<b>" + test->RemoteInstallID + "</b>";
    return text;
}

void BackendTestWindows::Update() {
    DevGuiBehaviour::Update();
    if (!BackendTest::isPresent || BackendTest::Instance() == nullptr) {
        return;
    }
    BackendTest::Instance()->simulatedGameCenterID = inputGameCenterID;
    if (openOperation != Operation::None) {
        CopyInputs();
    }
}

// Writes only the fields the open operation shows, so the others keep their values. It uses the
// instance without a check; Update and Confirm, which call it, have checked it beforehand.
void BackendTestWindows::CopyInputs() {
    BackendTest* test = BackendTest::Instance();
    switch (openOperation) {
    case Operation::SaveInventory:
        test->inventory = inputInventory;
        break;
    case Operation::SaveProgress:
        test->inventory = inputInventory;
        // Save progress carries a race as well as the inventory, so it goes on to copy the race
        // fields too.
        [[fallthrough]];
    case Operation::SaveRace:
        Apply(inputLevelID, test->Track);
        Apply(inputLevelVersion, test->TrackVersion);
        Apply(inputTime, test->Time);
        Apply(inputRespawns, test->Respawns);
        Apply(inputSphereSpeed, test->SphereSpeed);
        Apply(inputSphereHandling, test->SphereHandling);
        Apply(inputSphereEnergy, test->SphereEnergyCore);
        // Clamped again before the cast, so the enum gets a listed value even if the index was set
        // by something other than the drawn input.
        test->RaceType = static_cast<MissionTypes>(std::clamp(inputRaceType, 0, LAST_RACE_TYPE));
        test->RaceStatus = static_cast<BackendRaceStatus>(std::clamp(inputRaceStatus, 0, LAST_RACE_STATUS));
        test->SphereModel = static_cast<VexaSphereModels>(std::clamp(inputSphereModel, 0, LAST_SPHERE_MODEL));
        // Back to counting from 1: index 4 is stored as tier 5.
        test->SphereTier = static_cast<std::uint8_t>(std::clamp(inputSphereTier, 0, LAST_TIER_INDEX) + 1);
        test->RaceData = inputRaceData;
        break;
    case Operation::GetRace:
        Apply(inputRaceID, test->RaceID);
        break;
    case Operation::GetFastestRace:
        Apply(inputLevelID, test->Track);
        Apply(inputLevelVersion, test->TrackVersion);
        break;
    case Operation::GetLeaderboard:
        Apply(inputLevelID, test->Track);
        Apply(inputLevelVersion, test->TrackVersion);
        Apply(inputPositionAsPercent, test->PositionAsPercent);
        break;
    case Operation::SolveConflict:
        test->conflictType = static_cast<LoginConflictType>(std::clamp(inputConflictType, 0, LAST_CONFLICT_TYPE));
        test->conflictKeepDevice = inputKeepDevice == 1;
        break;
    case Operation::None:
        break;
    }
}

void BackendTestWindows::DrawImGui() {
    BackendTest* test = BackendTest::Instance();
    // Also requires a client, so the window is hidden while the controller is inert. All early
    // returns come before ImGui::Begin, which must be paired with End.
    if (!BackendTest::isPresent || test == nullptr || !test->backend) {
        return;
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // FirstUseEver applies only when ImGui has no stored placement for the window, so a user's own
    // moving and resizing is kept.
    ImGui::SetNextWindowPos({display.x * 0.55f, 60}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({display.x * 0.42f, display.y * 0.8f}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Backend operations");
    ImGui::SetWindowFontScale(0.6f);
    ImGui::TextUnformatted(("Player Name: " + test->PlayerName).c_str());
    ImGui::TextUnformatted(("Segment: " + std::to_string(test->Segment)).c_str());
    ImGui::TextUnformatted(("AppVersion: " + test->AppVersion).c_str());
    ImGui::TextUnformatted(StripTags(UserDataText()).c_str());
    TextField("Game Center ID", inputGameCenterID);
    if (ImGui::Button("Edit user")) {
        EditUser();
    }
    if (customCredentialsOpen) {
        ImGui::Separator();
        TextField("Player name", inputPlayerName);
        NumberField("Segment", inputSegment);
        TextField("User id", inputGUID);
        ImGui::SameLine();
        if (ImGui::SmallButton("Clear")) {
            ClearGUID();
        }
        TextField("Install id", inputInstallID);
        ImGui::SameLine();
        if (ImGui::SmallButton("New")) {
            NewInstallID();
        }
        TextField("App version", inputAppVersion);
        if (ImGui::Button("Save")) {
            Save();
        }
    }
    ImGui::Separator();
    const std::pair<const char*, Operation> buttons[] = {{"Save inventory", Operation::SaveInventory},
                                                         {"Save progress", Operation::SaveProgress},
                                                         {"Save race", Operation::SaveRace},
                                                         {"Get race", Operation::GetRace},
                                                         {"Get fastest race", Operation::GetFastestRace},
                                                         {"Get leaderboard", Operation::GetLeaderboard},
                                                         {"Solve conflict", Operation::SolveConflict}};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // Starts a new row at every fourth button: the seven buttons fall into rows of four and
        // three.
        if (i % 4 != 0) {
            ImGui::SameLine();
        }
        if (ImGui::Button(buttons[i].first)) {
            // Runs before openOperation is read below, so the chosen fields appear in this same
            // frame with their inputs loaded.
            ShowOperation(buttons[i].second);
        }
    }
    if (ImGui::Button("Get time")) {
        // Get time and Check conflict have no inputs to edit, so they fire at once without opening
        // an operation.
        test->GetTime();
    }
    ImGui::SameLine();
    if (ImGui::Button("Check conflict")) {
        test->CheckConflict();
    }
    // One reading decides the layout for the rest of this pass, even though OK and Cancel reset
    // openOperation.
    const Operation op = openOperation;
    if (op != Operation::None) {
        ImGui::Separator();
        if (op == Operation::SaveInventory || op == Operation::SaveProgress) {
            TextField("Inventory", inputInventory, true);
        }
        if (op == Operation::SaveProgress || op == Operation::SaveRace) {
            NumberField("Level id", inputLevelID);
            NumberField("Level version", inputLevelVersion);
            Index("Race type", inputRaceType, 0, LAST_RACE_TYPE);
            NumberField("Time (ms)", inputTime);
            NumberField("Respawns", inputRespawns);
            Index("Race status", inputRaceStatus, 0, LAST_RACE_STATUS);
            Index("Tier - 1", inputSphereTier, 0, LAST_TIER_INDEX);
            Index("Model", inputSphereModel, 0, LAST_SPHERE_MODEL);
            NumberField("Speed", inputSphereSpeed);
            NumberField("Handling", inputSphereHandling);
            NumberField("Energy", inputSphereEnergy);
            TextField("Race data", inputRaceData, true);
        }
        if (op == Operation::GetRace) {
            NumberField("Race id", inputRaceID);
        }
        // ImGui tells widgets apart by label within a window. The level fields here reuse labels
        // from the race block, which works because no operation shows both blocks.
        if (op == Operation::GetFastestRace || op == Operation::GetLeaderboard) {
            NumberField("Level id", inputLevelID);
            NumberField("Level version", inputLevelVersion);
        }
        if (op == Operation::GetLeaderboard) {
            NumberField("Position as percent", inputPositionAsPercent);
        }
        if (op == Operation::SolveConflict) {
            Index("Conflict type", inputConflictType, 0, LAST_CONFLICT_TYPE);
            Index("Keep device", inputKeepDevice, 0, 1);
        }
        // Drawn after the fields, so edits made in this frame are already in the inputs when
        // Confirm copies them.
        if (ImGui::Button("OK")) {
            Confirm();
        }
        ImGui::SameLine();
        if (ImGui::Button("Cancel")) {
            CloseOperationWindow();
        }
    }
    ImGui::End();
}

} // namespace Vexa
