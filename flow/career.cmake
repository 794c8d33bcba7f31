# Career run and the game-mode base; the finish of a run is in finish.cmake.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameCommon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameModesManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayableModes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameLives.cpp
)
