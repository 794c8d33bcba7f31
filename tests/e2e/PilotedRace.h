#pragma once
// One race of the races mode as a person plays it: the game started as main() starts it on a copy of a player's
// data folder (a record that has opened the races, with race tickets and the race results the handicap comes
// from), the home screen's races button and the lobby's RACE clicked at their places on the screen, and the
// human-like pilot (HumanPilot.h: drags only, from what the screen shows) rolling the player's ball from the
// countdown to the finish. Once the player has finished the opponents race on, as the mode lets them, until all
// have finished or a minute has passed. The benchmark of the races' places and the end-to-end test of a race from
// the lobby share it.
//
//     e2e::PilotedRaceFolder folder;                 // a first launch to the menu, once
//     e2e::PilotedRaceResult r = e2e::RunPilotedRace(folder, {.lastRaceScores = {1.0f}, .seed = 7});

#include "tests/e2e/HumanPilot.h"
#include "tests/races/racing/RaceSegments.h"
#include "tests/support/TempDir.h"

#include "app/GameLaunch.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserInventory.h"
#include "flow/MainController.h"
#include "level/CompositeLevel.h"
#include "races/racing/StateGameRaces.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"
#include "ui/HudButtons.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenStartRaces.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace e2e {

/// What one piloted race is.
struct PilotedRaceSetup {
    /// The stored results of the player's last races (race scores 0..1, newest last): none is a new player
    /// (handicap 0.5), a win (1) gives handicap 0, a last place (0) handicap 1, in the scored races' group.
    std::vector<float> lastRaceScores;
    /// Races finished before this one: the window of segments the race plays.
    int racesPlayed = 0;
    /// The game's and the pilot's seed.
    unsigned seed = 1;
    /// The pilot's cruising speeds on a straight and through a bend, m/s: a player who plays well holds the ball
    /// near its top speed where the course lets it.
    float straightSpeed = Vexa::GameConfig::TOPSPEED_MAX;
    float bendSpeed = 14.0f;
};

/// How it went.
struct PilotedRaceResult {
    bool started = false; ///< The race ran (the lobby started it and the pilot had a ball to steer).
    bool finished = false;
    int place = 0; ///< The player's place at its finish, 1..9.
    float seconds = 0.0f;
    float handicap = 0.0f; ///< The handicap the mode gave the opponents.
    int opponents = 0;
    int opponentsFinished = 0;
    double opponentsMeanSpeed = 0.0; ///< Over the opponents' racing frames, m/s over the ground.
    double playerMeanSpeed = 0.0;    ///< Over the player's frames from the start to its finish, m/s over the ground.
    int drags = 0;
};

/// A player's data folder after a first launch to the menu, which every race copies.
class PilotedRaceFolder {
public:
    static constexpr int FRAME_LIMIT = 60 * 60;

    PilotedRaceFolder() {
        Vexa::LaunchOptions options;
        options.headless = true;
        options.dataDir = folder.Path().string();
        options.seed = 1;
        int code = 0;
        std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &code);
        if (game == nullptr) {
            return;
        }
        for (int frame = 0; frame < FRAME_LIMIT && !ready; ++frame) {
            game->RunFrame();
            ready = InState(Vexa::StateId::Menu);
        }
        game->Finish();
    }
    bool Ready() const { return ready; }
    const vexatest::TempDir& Folder() const { return folder; }

    static Vexa::MainController* Entry() {
        engine::GameObject* object = engine::GameObject::Find("MainController");
        return object != nullptr ? object->GetComponent<Vexa::MainController>() : nullptr;
    }
    static bool InState(Vexa::StateId id) {
        const Vexa::MainController* entry = Entry();
        return entry != nullptr && entry->GetStateMachine() != nullptr && entry->GetStateMachine()->IsCurrent(id);
    }

private:
    vexatest::TempDir folder;
    bool ready = false;
};

namespace piloted {

/// The record of the folder made ready for the race: the races open, ten race tickets, the race results and the
/// races played; the scored races' group, whose handicap follows the player's last race.
inline bool Seed(const PilotedRaceFolder& from, const vexatest::TempDir& to, const PilotedRaceSetup& setup) {
    namespace fs = std::filesystem;
    fs::copy(from.Folder().Path(), to.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto store = engine::PreferencesStore::Open((to.Path() / engine::Preferences::FILE_NAME).string());
    if (store == nullptr || !store->HasKey(Vexa::UserInventory::STORAGE_KEY)) {
        return false;
    }
    std::unique_ptr<Vexa::UserInventory> record =
        Vexa::UserInventory::CreateInstance(store->GetString(Vexa::UserInventory::STORAGE_KEY), true);
    if (record == nullptr) {
        return false;
    }
    record->SetLastUnlockedLevel(15); // the races open at level 15
    record->tickets = 10;
    record->lastRacesResults = setup.lastRaceScores;
    record->totalRacesPlayed = setup.racesPlayed;
    store->SetString(Vexa::UserInventory::STORAGE_KEY, record->ToSecuredJson());
    store->SetString(Vexa::GameAnalyticsController::ppKeyRacesVersion,
                     Vexa::GameAnalyticsController::ToString(Vexa::GameAnalyticsController::RacesVersions::v20));
    return store->Save();
}

/// A click at the button's place on the screen (mouse down, up a frame later), when it is shown.
inline bool Click(const Vexa::UIButton* button) {
    if (button == nullptr || !button->isVisible || !button->GetGameObject()->ActiveInHierarchy()) {
        return false;
    }
    const auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const auto corners = rect->GetWorldCorners();
    const engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>();
    const engine::Vector2 point = engine::RectTransform::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr,
                                                                            (corners[0] + corners[2]) * 0.5f);
    engine::InputScript script;
    script.At(0).MouseMove(point).MouseDown(0);
    script.At(1).MouseUp(0);
    engine::Input::State().PlayScript(script);
    return true;
}

inline float FlatSpeed(engine::Vector3 v) {
    return engine::Vector3(v.x, 0.0f, v.z).Magnitude();
}

} // namespace piloted

/// Plays the race; not started when the game did not get into a race.
inline PilotedRaceResult RunPilotedRace(const PilotedRaceFolder& from, const PilotedRaceSetup& setup) {
    PilotedRaceResult result;
    vexatest::TempDir folder;
    if (!from.Ready() || !piloted::Seed(from, folder, setup)) {
        return result;
    }
    Vexa::LaunchOptions options;
    options.headless = true;
    options.dataDir = folder.Path().string();
    options.seed = setup.seed;
    int code = 0;
    std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &code);
    if (game == nullptr) {
        return result;
    }
    // Where the shipped race segments are missing, stand-ins (as the races' own tests serve them).
    Vexa::racestest::ServeRaceSegments();
    using GS = Vexa::StateGameBase::GameState;
    const auto races = []() -> Vexa::StateGameRaces* {
        Vexa::MainController* entry = PilotedRaceFolder::Entry();
        return entry != nullptr ? entry->GetStateMachine()->GetState<Vexa::StateGameRaces>(Vexa::StateId::GameRaces)
                                : nullptr;
    };
    const auto inRace = [&] { return PilotedRaceFolder::InState(Vexa::StateId::GameRaces); };
    // To the menu, then the races button and the lobby's RACE, each clicked again every second until it took.
    int frame = 0;
    for (; frame < PilotedRaceFolder::FRAME_LIMIT && !inRace(); ++frame) {
        if (frame % 60 == 59 && PilotedRaceFolder::InState(Vexa::StateId::Menu)) {
            Vexa::UI& ui = *Vexa::UI::From(PilotedRaceFolder::Entry()->GetShared()->UI);
            if (ui.screenStartRaces != nullptr && ui.screenStartRaces->isVisible) {
                piloted::Click(ui.screenStartRaces->buttonRace);
            } else if (ui.screenHome != nullptr) {
                piloted::Click(ui.screenHome->buttonRaces);
            }
        }
        game->RunFrame();
    }
    Vexa::StateGameRaces* state = races();
    if (!inRace() || state == nullptr) {
        game->Finish();
        return result;
    }
    HumanPilot pilot(setup.seed);
    pilot.straightSpeed = setup.straightSpeed;
    pilot.bendSpeed = setup.bendSpeed;
    Vexa::SharedData& shared = *PilotedRaceFolder::Entry()->GetShared();
    double opponentSpeedSum = 0.0, playerSpeedSum = 0.0;
    long long opponentFrames = 0, playerFrames = 0;
    int raceFrames = 0;
    int afterFinish = 0;
    constexpr int RACE_FRAMES = 240 * 60; // a race the pilot cannot finish ends unfinished
    constexpr int AFTER_FRAMES = 60 * 60; // the opponents' minute to finish after the player
    for (; frame < PilotedRaceFolder::FRAME_LIMIT * 6 && inRace(); ++frame) {
        Vexa::CompositeLevel* course = state->currentLevel.Get();
        Vexa::Gameplay* ball = Vexa::Gameplay::Instance();
        if (course != nullptr && ball != nullptr && !result.finished) {
            Vexa::racestest::GivePilotAPath(*course);
            pilot.Frame(*ball, *course);
        }
        game->RunFrame();
        if (state->gameState != GS::runInProgress && state->gameState != GS::runFinished) {
            continue; // the countdown
        }
        result.started = true;
        result.handicap = state->opponentsHandicap;
        int finishedNow = 0;
        for (const auto& ref : shared.opponentsVexaTargets) {
            if (const Vexa::VexaTarget* opponent = ref.Get()) {
                if (opponent->inRaceFinished) {
                    ++finishedNow;
                } else {
                    opponentSpeedSum += piloted::FlatSpeed(opponent->velocity);
                    ++opponentFrames;
                }
            }
        }
        result.opponents = static_cast<int>(shared.opponentsVexaTargets.size());
        result.opponentsFinished = finishedNow;
        Vexa::VexaTarget* player = state->currentVexaTarget;
        if (!result.finished) {
            ++raceFrames;
            if (player != nullptr) {
                playerSpeedSum += piloted::FlatSpeed(player->velocity);
                ++playerFrames;
            }
            if (state->gameState == GS::runFinished && player != nullptr) {
                result.finished = true;
                result.place = player->inRacePosition;
                result.seconds = static_cast<float>(raceFrames) / 60.0f;
            } else if (raceFrames > RACE_FRAMES) {
                break;
            }
        } else if (finishedNow == result.opponents || ++afterFinish > AFTER_FRAMES) {
            break;
        }
    }
    result.opponentsMeanSpeed = opponentFrames > 0 ? opponentSpeedSum / static_cast<double>(opponentFrames) : 0.0;
    result.playerMeanSpeed = playerFrames > 0 ? playerSpeedSum / static_cast<double>(playerFrames) : 0.0;
    result.drags = pilot.Drags();
    game->Finish();
    return result;
}

} // namespace e2e
