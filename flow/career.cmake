# Career run (its parts in run/Career*) and the game-mode base; the finish of a run is in finish.cmake.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameCommon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameModesManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayableModes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameLives.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerBonusPortal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerFinishContinue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerLives.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerSceneCourse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerSceneFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerSkip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/CareerTickets.cpp
)
