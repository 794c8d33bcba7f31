#include "app/TypeRegistry.h"

#include "app/GameStates.h"
#include "ball/GameplayRig.h"
#include "core/Localization.h"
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

#if VEXA_DEVELOPER_TOOLS
#include "devtools/playtest/PVPPrefabs.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/RacesComposer.h"
#endif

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
#if VEXA_DEVELOPER_TOOLS
        PlaytestPrefabs::Register(); // the play-test panel and controller, the developer respawner
#endif
        ArenaPrefabs::Register();
#if VEXA_DEVELOPER_TOOLS
        PVPPrefabs::Register(); // the arena prototypes' bomb, markers and HUD
#endif
        RegisterGameStates(); // the top-level states, one per id
        MLAgentPrefabs::Register();
#if VEXA_DEVELOPER_TOOLS
        RegisterRacesComposerTemplates(); // the developer tools' templates
#endif
        return true;
    }();
    (void)registered;
}

} // namespace Vexa
