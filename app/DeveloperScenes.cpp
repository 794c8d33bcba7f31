/*
 * Routes a scene name to the code that builds that scene, through one table whose rows pair a
 * matcher with a builder and a help label. BuildDeveloperScene walks the rows from top to bottom
 * and hands the name to the first that accepts it, while DeveloperSceneNames reads just the
 * labels. Matcher and label are independent, so a change to the names a row accepts has to be made
 * in both.
 */
#include "app/DeveloperScenes.h"

#include "devtools/playtest/PlaytestScene.h"
#include "devtools/playtest/RacesComposer.h"
#include "devtools/scenes/BallTestScene.h"
#include "devtools/scenes/DevToolsServiceScenes.h"
#include "devtools/scenes/DevToolsTestScenes.h"
#include "devtools/scenes/LevelTestScene.h"
#include "devtools/scenes/SceneTools.h"
#include "prototype/PrototypeScene.h"
#include "devtools/scenes/AdsTestScene.h"
#include "devtools/scenes/DataProtectionTestUI.h"
#include "devtools/scenes/UITestScene.h"
#include "races/ml/MLTrainingScene.h"

#include "engine/core/Log.h"

#include <functional>

namespace Vexa {

namespace {

struct DeveloperScene {
    /// Whether this entry builds the named scene (some entries serve a family of names).
    std::function<bool(const std::string&)> matches;
    // Gets the full name, so a row serving a family can pick the variant, then the autoplay flag.
    // False makes GameLaunch::Start give up with exit code 2.
    std::function<bool(engine::Scene&, const std::string&, bool)> build;
    // Help text only, never compared with a name, so it can use shorthand such as
    // "level-test[-1..4]". The row does not own the characters.
    const char* names;
};

const std::vector<DeveloperScene>& Table() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const std::vector<DeveloperScene> table = {
        {IsBallDeveloperScene, BuildBallDeveloperScene, "ball-test[-slope|-pipe|-platform], ball-models"},
        {IsLevelDeveloperScene, BuildLevelDeveloperScene, "level-test[-1..4]"},
        {[](const std::string& n) { return n == "ui-test"; },
         [](engine::Scene& scene, const std::string&, bool) {
             BuildUITestScene(scene);
             return true;
         },
         "ui-test"},
        {[](const std::string& n) { return n == "consent-test" || n.starts_with("ads-test"); },
         [](engine::Scene& scene, const std::string& name, bool autoplay) {
             // The matcher lets through just "consent-test" and names starting with "ads-test", so
             // whatever is not the former goes on whole, suffix included.
             if (name != "consent-test") {
                 return BuildAdsTestScene(scene, name, autoplay);
             }
             GDPR::BuildConsentTestScene(scene, autoplay);
             return true;
         },
         "consent-test, ads-test[-overlay|-ticket]"},
        // Developer tools: tuning panel, statistics overlay, screenshot tool, sound and card motion tests.
        {IsDevToolsTestScene, BuildDevToolsTestScene, DEVTOOLS_TEST_SCENE_NAMES},
        // Developer tools: ad and offline-earnings panels, backend operations, asset bundles.
        {IsDevToolsServiceScene, BuildDevToolsServiceScene, DEVTOOLS_SERVICE_SCENE_NAMES},
        {Prototype::IsPrototypeDeveloperScene, Prototype::BuildPrototypeDeveloperScene, "prototype, zado-test"},
        {IsMLTrainingScene,
         [](engine::Scene& scene, const std::string& name, bool) {
             // A failed build returns before the test controls are added.
             if (!BuildMLTrainingScene(scene, MLTrainingSceneOptionsFor(name))) {
                 return false;
             }
             AddTestUserControls(scene); // ">>" resets the environment, "R!" respawns the player's ball
             return true;
         },
         "ml-training[-old|-player]"},
        {IsPlaytestScene,
         [](engine::Scene& scene, const std::string& name, bool autoplay) {
             return BuildPlaytestScene(scene, name, autoplay);
         },
         PLAYTEST_SCENE_NAMES},
        {IsRacesComposerScene,
         [](engine::Scene& scene, const std::string& name, bool) { return BuildRacesComposerScene(scene, name); },
         RACES_COMPOSER_SCENE_NAMES},
    };
    return table;
}

} // namespace

std::vector<std::string> DeveloperSceneNames() {
    std::vector<std::string> names;
    for (const DeveloperScene& entry : Table()) {
        // One string per row, not per scene: "prototype, zado-test" stays a single element, and
        // ParseCommandLine joins the elements with ", ".
        names.emplace_back(entry.names);
    }
    return names;
}

bool BuildDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    for (const DeveloperScene& entry : Table()) {
        // The first match decides: if its builder returns false, no later row is tried and the
        // error below is not logged.
        if (entry.matches(name)) {
            return entry.build(scene, name, autoplay);
        }
    }
    engine::Log::Error("[DeveloperScenes] No developer scene named '", name, "'");
    return false;
}

} // namespace Vexa
