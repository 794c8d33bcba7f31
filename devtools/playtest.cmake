# The play-test mode (controller, loading, game state, opponents, its scene), its panel and data, the developer
# respawner and the hidden developer menu.
target_sources(vexa_devtools PRIVATE
    playtest/CornerClickDisabler.cpp
    playtest/DebugController.cpp
    playtest/DebugControls.cpp
    playtest/DebugRacesController.cpp
    playtest/DebugRacesUI.cpp
    playtest/DebugDisabler.cpp
    playtest/DebugRespawner.cpp
    playtest/DebugRunSupport.cpp
    playtest/DevToolsServices.cpp
    playtest/FantasyNameGenerator.cpp
    playtest/MediatorPlayARace.cpp
    playtest/MediatorPVP1.cpp
    playtest/MediatorPVP2.cpp
    playtest/MediatorPVP3.cpp
    playtest/MediatorPVPBase.cpp
    playtest/PlayRecordPanel.cpp
    playtest/PlayTestController.cpp
    playtest/PlaytestData.cpp
    playtest/PlaytestPrefabs.cpp
    playtest/PlaytestScene.cpp
    playtest/PropertySetter.cpp
    playtest/PVPPrefabs.cpp
    playtest/RacesComposer.cpp
    playtest/RecordingProgressBar.cpp
    playtest/SaveRecordPanel.cpp
    playtest/SecretTapZone.cpp
    playtest/Selector.cpp
    playtest/SelectorButton.cpp
    playtest/SelectorButtonLevel.cpp
    playtest/StateDebugGame.cpp
    playtest/StateDebugGameOpponents.cpp
    playtest/StateDebugLoading.cpp
    playtest/StateDebugRaces.cpp
    playtest/StateDebugRun.cpp
    playtest/TimeHack.cpp)
