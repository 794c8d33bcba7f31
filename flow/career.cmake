# Career run, game-mode base, finish mediators and their screens.
target_sources(vexa_game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameCommon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameModesManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayableModes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/CareerWindowMotion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/CareerScreenTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenGateOffers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenGiftProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenGifts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenNoSpheres.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenPause.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/ScreenRevive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/screens/career/UIRewardMultiplier.cpp
)
target_sources(vexa_game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FinishRewards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediatorGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateGameLives.cpp
)
