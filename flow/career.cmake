# Career run and the game-mode base: the career's parts in career/ (their hosts over the game are StateGame's own
# units, StateGameScene*.cpp); the finish of a run is in finish.cmake.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameCommon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameModesManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayableModes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameLives.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameSceneCourse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameSceneFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/career/CareerBonusPortal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/career/CareerFinishContinue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/career/CareerLives.cpp
    ${CMAKE_CURRENT_LIST_DIR}/career/CareerSkip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/career/CareerTickets.cpp
)
