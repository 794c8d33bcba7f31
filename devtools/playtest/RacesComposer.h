#pragma once
// The races composer developer scenes: `vexa --scene races-composer` places the races' start segment ("races0"
// level 1), `races-composer-N` the race segment N of the current segment version. The play-test controller plays
// the placed segment: its recording panel records the run from the start to the finish and replays it as a ghost.
// The composer keeps runs for the session under a record number and builds a whole race the way the races mode
// joins it (the start segment, then chosen segments), replaying their records joined into one ghost that the
// camera follows. The running game writes no built-in records, so a kept run lives as long as the scene.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace Vexa {

class CompositeLevel;
class DebugController;
class GameRecord;
class StateDebugGame;
class VexaTarget;

/// Names of these scenes for the help text.
inline constexpr const char* RACES_COMPOSER_SCENE_NAMES = "races-composer[-N]";

/// Composes race playbacks over the play-test controller of its scene.
class DebugRacesComposer : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "DebugRacesComposer";
    /// Name of the composite course built for a playback.
    static constexpr const char* COURSE_NAME = "CompositeLevel";
    /// Start-segment records are drawn from this many versions (1 to this), as the races mode varies its start.
    static constexpr int START_RECORD_VERSIONS = 8;

    engine::Ref<DebugController> controller;
    /// Version of the race segments a playback joins (the shipped segments are versions 2 and 3).
    int segmentVersion = 2;
    /// The level numbers and record numbers of the last playback.
    std::vector<int> playbackLevels, playbackRecordings;
    engine::Ref<CompositeLevel> playbackLevel;
    /// The one ghost of the joined records, null when a record was missing.
    engine::Ref<VexaTarget> playbackGhost;

    /// Keeps the run just recorded on the placed segment as its record `number` for this session; false without
    /// a finished run or for a number below 1.
    bool KeepRun(int number);
    /// Keeps record as the record `number` of a segment for this session (a run recorded elsewhere, a copy).
    void KeepRecord(int levelID, int levelVersion, const std::string& prefix, int number, const GameRecord& record);
    /// The record `name` of a segment: one kept this session, else the built-in one; null when neither exists.
    std::shared_ptr<GameRecord> FindRecord(int levelID, int levelVersion, const std::string& prefix,
                                           const std::string& name) const;
    /// Hides the placed segment, builds the start segment and `levels` into one course and, once it has loaded,
    /// replays record "1" of the start and `recordings[i]` of `levels[i]` joined as one ghost. A recording
    /// without a level at its index is not used. A missing record leaves the course shown with no ghost.
    void StartPlayback(const std::vector<int>& levels, const std::vector<int>& recordings);
    /// Ends a playback: the course goes, the placed segment comes back and its run starts again.
    void Restart();

    void OnDestroy() override;

private:
    StateDebugGame* Game() const;
    void Playback_OnLoaded();
    void DestroyPlayback();

    std::map<std::string, std::shared_ptr<GameRecord>> keptRecords;
    int startRecordVersion = 1;
};

/// The segment a composer scene name places as (level id, prefix); id 0 when the name is none of them.
std::pair<int, std::string> RacesComposerSceneSegment(const std::string& name);
bool IsRacesComposerScene(const std::string& name);
/// Builds the scene; false (logged) when the segment has no template.
bool BuildRacesComposerScene(engine::Scene& scene, const std::string& name);

} // namespace Vexa
