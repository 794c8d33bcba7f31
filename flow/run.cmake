# The parts of a run that the game-mode base owns: counters, respawns, spawnpoint balls, the finish line,
# interruptions, the listener binder, the interface, effects, the start countdown and where the subsystems are found.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/run/ListenerBinder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunCounters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunEffects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunFinishLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunHud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunInterruptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunRespawns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunSession.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunWayBack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/SpawnpointBalls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/StartCountdown.cpp
)
