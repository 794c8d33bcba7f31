/*
 * Drives the backend client by hand and keeps a readable log of what was sent and answered. Start
 * finds the client and copies its identity, and Update refreshes those copies while the client is
 * there. An operation logs its address and request text through BeginOperation, then calls the
 * client; where an answer is expected, a handler later adds it to the log through Append. The log
 * texts are static, so they are shared by the whole class and not tied to one instance.
 */
#include "devtools/scenes/BackendTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Singleton.h"
#include "engine/serial/Serial.h"
#include "races/backend/Backend.h"
#include "races/backend/BackendCredentials.h"
#include "races/backend/BackendUtils.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Vexa {

namespace {

/// Font of the scene's small immediate-mode panel, pixels.
constexpr float FONT = 14.0f;
const engine::Color LOG_BLUE(0.35f, 0.6f, 1.0f);

// Passes absence through as nullopt instead of turning it into JSON, so Append can tell "no data"
// from data and print the caller's own text for it.
template <class Data> std::optional<std::string> Indented(const std::optional<Data>& data) {
    if (!data) {
        return std::nullopt;
    }
    return engine::Serial::ToJson(*data, engine::JsonStyle::Indented);
}

/// The request text, indented for reading; as sent when it is not JSON.
std::string Readable(const std::string& json) {
    // Parsing runs with exceptions off, so text that is not JSON comes back as a discarded value
    // instead of throwing. The ordered type keeps the keys in the order they are sent.
    auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    return parsed.is_discarded() ? json : parsed.dump(2);
}

// Returns a view into the given string, valid only while that string lives and is unchanged. Only
// spaces and tabs are cut; a line break stays and makes the number parse fail.
std::string_view Trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) {
        view.remove_prefix(1);
    }
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) {
        view.remove_suffix(1);
    }
    return view;
}

// Shared by the integer and float inputs. from_chars accepts no leading plus, so one is skipped
// first: " +42 " gives 42. It stops at the first character that does not fit, so "12x" is refused
// because end falls short of last. Empty text and values out of range for T are refused too, and
// the field is written only after all checks pass.
template <class T> bool ParseWhole(const std::string& text, T& field) {
    const std::string_view view = Trimmed(text);
    const char* first = view.data();
    const char* last = view.data() + view.size();
    if (first != last && *first == '+') {
        ++first;
    }
    T value{};
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || view.empty()) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

bool ParseNumberField(const std::string& text, std::int32_t& field) {
    return ParseWhole(text, field);
}

bool ParseNumberField(const std::string& text, std::int64_t& field) {
    return ParseWhole(text, field);
}

bool ParseNumberField(const std::string& text, float& field) {
    // Parsed into a local first, because ParseWhole would already have stored a non-finite number
    // in the field before the check here could refuse it.
    float value = field;
    if (!ParseWhole(text, value) || !std::isfinite(value)) {
        return false; // "nan" and "inf" parse but are no ball value
    }
    field = value;
    return true;
}

BackendTest* BackendTest::Instance() {
    return engine::Singleton<BackendTest>::Instance();
}

void BackendTest::Start() {
    // Set before the client is looked up, so the flag says only that a controller started, not
    // that it has a client.
    isPresent = true;
    engine::Singleton<BackendTest>::Set(this);
    engine::Scene* scene = engine::Scene::Current();
    backend = scene ? scene->FindObjectOfType<Backend>() : nullptr;
    if (!backend) {
        return; // inert: no client to drive
    }
    backendCredentials = backend->DebugGetCredentials();
    RefreshCopies();
    // The custom fields are filled once, after RefreshCopies has fetched the identity. Later
    // refreshes leave them alone, so a developer's edits are not overwritten each frame.
    customGUID = GUID;
    customInstallID = InstallID;
    customPlayerName = PlayerName;
    customSegment = Segment;
    customAppVersion = AppVersion;
}

void BackendTest::Update() {
    DevGuiBehaviour::Update();
    if (backend) {
        RefreshCopies();
    }
}

void BackendTest::OnDestroy() {
    // Only the registered controller clears the registration; another instance being destroyed
    // must not remove it.
    if (Instance() == this) {
        engine::Singleton<BackendTest>::Forget();
    }
}

// Fetches the credentials pointer again on each call, so a changed one is picked up by the next
// refresh. With no client or no credentials it returns early, and the copies keep their last
// values.
void BackendTest::RefreshCopies() {
    Backend* client = backend.Get();
    if (client == nullptr || client->DebugGetCredentials() == nullptr) {
        return;
    }
    backendCredentials = client->DebugGetCredentials();
    backendCredentials->DebugGetCredentials(GUID, InstallID, PlayerName, Segment, AppVersion, GameCenterID,
                                            RemoteInstallID);
    IsUserConflict = client->HaveUserConflict();
}

// Must run before the client call: it clears the response, so an answer arriving during that call
// would be lost if the order were swapped.
void BackendTest::BeginOperation(const BackendOperation& sent) {
    operationResponse.clear();
    operationUrl = sent.postUrl;
    operationRequest = Readable(sent.postJson);
}

// Adds to the log and does not replace it, so a late answer to an earlier operation shows up below
// whatever is already there. The heading tells the answers apart.
void BackendTest::Append(const char* heading, const std::optional<std::string>& json, const char* noData) {
    operationResponse += "\n\n";
    operationResponse += heading;
    operationResponse += "\n";
    operationResponse += json ? *json : std::string(noData);
}

BackendRace BackendTest::GetInputRace() const {
    BackendRace race;
    race.Track = Track;
    race.TrackVersion = TrackVersion;
    race.RaceType = RaceType;
    race.SphereTier = SphereTier;
    race.SphereModel = SphereModel;
    race.SphereSpeed = SphereSpeed;
    race.SphereHandling = SphereHandling;
    race.SphereEnergyCore = SphereEnergyCore;
    race.Time = Time;
    race.Respawns = Respawns;
    race.RaceData = RaceData;
    race.RaceStatus = RaceStatus;
    return race;
}

// Each operation first builds an unsent copy of what the client will send, for the log: the client makes its
// own operation from the same identity in the same frame, so both texts agree.

void BackendTest::SaveInventory() {
    if (Backend* client = backend.Get()) {
        // No answer handler is passed here, so this operation adds nothing to the response log
        // itself.
        BeginOperation(OperationSaveInventory(client->GetLoginData(), nullptr, inventory));
        client->SaveInventory(inventory);
    }
}

void BackendTest::SaveRace() {
    if (Backend* client = backend.Get()) {
        // One race value feeds both the logged request and the real one, so the two cannot differ
        // in the race fields.
        const BackendRace race = GetInputRace();
        BeginOperation(OperationSaveRace(client->GetLoginData(), nullptr, race, nullptr, nullptr));
        client->SaveRace(race, this, [this](const auto& data) { OnSaveRaceResponse(data); });
    }
}

void BackendTest::GetLeaderboard() {
    if (Backend* client = backend.Get()) {
        BeginOperation(OperationGetLeaderboard(client->GetLoginData(), nullptr, Track, TrackVersion, PositionAsPercent,
                                               nullptr, nullptr));
        client->GetLeaderboard(Track, TrackVersion, PositionAsPercent, this,
                               [this](const auto& data) { OnGetLeaderboardResponse(data); });
    }
}

void BackendTest::GetTime() {
    if (Backend* client = backend.Get()) {
        BeginOperation(OperationGetTime(client->GetLoginData(), nullptr, nullptr, nullptr));
        client->GetTime(this, [this](const auto& data) { OnGetTimeResponse(data); });
    }
}

void BackendTest::CheckConflict() {
    if (Backend* client = backend.Get()) {
        BeginOperation(OperationCheckConflict(client->GetLoginData(), nullptr, nullptr, nullptr));
        client->CheckConflict(this, [this](const auto& data) { OnCheckConflictResponse(data); });
    }
}

void BackendTest::SolveConflict() {
    if (Backend* client = backend.Get()) {
        // Like SaveInventory, this passes no answer handler; the outcome can be seen through
        // IsUserConflict, which RefreshCopies reads from the client.
        BeginOperation(OperationSolveConflict(client->GetLoginData(), nullptr, conflictType, conflictKeepDevice));
        client->SolveConflict(conflictType, conflictKeepDevice);
    }
}

void BackendTest::SaveProgress() {
    if (Backend* client = backend.Get()) {
        // Joins the same race fields and player record that SaveRace and SaveInventory send
        // separately.
        BackendProgress progress;
        progress.race = GetInputRace();
        progress.userInventory = inventory;
        BeginOperation(OperationSaveProgress(client->GetLoginData(), nullptr, progress, nullptr, nullptr));
        client->SaveProgress(progress, this, [this](const auto& data) { OnSaveProgressResponse(data); });
    }
}

void BackendTest::GetRace() {
    if (Backend* client = backend.Get()) {
        BeginOperation(OperationGetRace(client->GetLoginData(), nullptr, RaceID, nullptr, nullptr));
        client->GetRace(RaceID, this, [this](const auto& data) { OnGetRaceResponse(data); });
    }
}

void BackendTest::GetFastestRace() {
    if (Backend* client = backend.Get()) {
        BeginOperation(OperationGetFastestRace(client->GetLoginData(), nullptr, Track, TrackVersion, nullptr, nullptr));
        client->GetFastestRace(Track, TrackVersion, this, [this](const auto& data) { OnGetFastestRaceResponse(data); });
    }
}

void BackendTest::SetCustomCredentials() {
    if (backendCredentials == nullptr) {
        return;
    }
    // The fresh id is stored back in the custom field, so applying the identity again reuses it
    // instead of making another.
    if (customInstallID.empty()) {
        customInstallID = BackendUtils::GenerateUniqueID();
    }
    backendCredentials->SetGUID(customGUID);
    backendCredentials->DebugSetInstallID(customInstallID); // local and remote install id alike
    backendCredentials->SetPlayerName(customPlayerName);
    backendCredentials->SetSegment(customSegment);
    backendCredentials->SetAppVersion(customAppVersion);
    // Save comes after all the setters so that it covers the complete identity. The refresh then
    // shows the new values at once, without waiting for the next Update.
    backendCredentials->Save();
    RefreshCopies();
}

// Runs when the client delivers the answer, which may be after the operation method has returned.
// The other handlers work the same way and differ in heading and no-data text.
void BackendTest::OnSaveRaceResponse(const std::optional<ResponseContentSaveRaceData>& data) {
    Append("Process ResponseContentSaveRaceData : ", Indented(data), "null (No race found on server)");
}

void BackendTest::OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& data) {
    Append("Process ResponseContentGetRaceData : ", Indented(data), "null (No race found on server)");
}

void BackendTest::OnGetFastestRaceResponse(const std::optional<ResponseContentGetFastestRaceData>& data) {
    Append("Process ResponseContentGetFastestRaceData : ", Indented(data), "null (No race found on server)");
}

void BackendTest::OnGetLeaderboardResponse(const std::optional<ResponseContentGetLeaderboardData>& data) {
    Append("Process ResponseContentGetLeaderboardData : ", Indented(data), "null (No leaderboard found on server)");
}

void BackendTest::OnGetTimeResponse(const std::optional<ResponseContentGetTimeData>& data) {
    Append("Process ResponseContentGetTimeData : ", Indented(data), "null (no data)");
}

void BackendTest::OnCheckConflictResponse(const std::optional<ResponseContentCheckConflictData>& data) {
    Append("Process ResponseContentCheckConflictData : ", Indented(data), "null (no data)");
}

void BackendTest::OnSaveProgressResponse(const std::optional<ResponseContentSaveProgressData>& data) {
    Append("Process string : ", Indented(data), "null (no data)");
}

void BackendTest::OnGUI(DevGuiPanel& panel) {
    if (!backend) {
        return;
    }
    // The layout follows the current screen size, so it is worked out anew on each call.
    const float W = static_cast<float>(engine::Input::ScreenWidth());
    const float H = static_cast<float>(engine::Input::ScreenHeight());
    if (showGUI) {
        panel.Button(
            {0, 0, 110, 25}, "Save Inventory", [this] { SaveInventory(); }, FONT);
        panel.Button(
            {110, 0, 110, 25}, "Save Race", [this] { SaveRace(); }, FONT);
        panel.Button(
            {220, 0, 110, 25}, "Get Leaderboard", [this] { GetLeaderboard(); }, FONT);
        panel.Button(
            {W - 150, H - 25, 150, 25}, "set custom credentials", [this] { SetCustomCredentials(); }, FONT);
    }
    if (showGUILog) {
        panel.Label({0, 25, W, 25}, "URL: " + operationUrl, FONT, LOG_BLUE);
        // The request and answer columns sit either side of the middle with a gap of 5% of the
        // width. At W = 1920 the request spans 562 to 912 and the answer 1008 to 1358.
        panel.Label({0.475f * W - 350, 50, 350, 0.9f * H}, operationRequest, FONT, LOG_BLUE);
        panel.Label({0.525f * W, 50, 350, 0.9f * H}, operationResponse, FONT, LOG_BLUE);
    }
}

} // namespace Vexa
