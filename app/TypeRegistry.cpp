#include "app/TypeRegistry.h"

#include "app/GameStates.h"
#include "ball/GameplayRig.h"
#include "core/Localization.h"
#include "devtools/playtest/PVPPrefabs.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/RacesComposer.h"
#include "engine/runtime/EngineTypes.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelStripItems.h"
#include "level/LevelFields.h"
#include "level/LevelPrefabs.h"
#include "level/PrefabLibrary.h"
#include "obstacles/ObstacleTypes.h"
#include "races/arena/ArenaPrefabs.h"
#include "races/backend/Backend.h"
#include "races/ml/MLAgentPrefabs.h"
#include "ui/UI.h"

namespace Vexa {

void RegisterAllTypes() {
    static const bool registered = [] {
        engine::RegisterEngineTypes();
        Localization::RegisterComponent();
        RegisterLevelComponents();
        PrefabLibrary::EnsureBuiltins(); // the level's built-in templates and physics materials
        UI::RegisterTypes();
        GameplayRig::RegisterTemplate();
        // Authoring items: level sources and the editor name them; baked templates keep the editor's selection
        // markers, which remove themselves at run time but must still be known types to load.
        RegisterStripItems();
        RegisterMarkerItems();
        RegisterObstacleItems();
        Backend::RegisterTemplate();
        PlaytestPrefabs::Register(); // the play-test panel and controller, the developer respawner
        ArenaPrefabs::Register();
        PVPPrefabs::Register(); // the arena prototypes' bomb, markers and HUD
        RegisterGameStates();   // the top-level states, one per id
        MLAgentPrefabs::Register();
        RegisterRacesComposerTemplates(); // the developer tools' templates
        return true;
    }();
    (void)registered;
}

} // namespace Vexa
