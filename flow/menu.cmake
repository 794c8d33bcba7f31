# The menu (menu/): the home screen and its parts (stage, starts, windows, offers, shop, wheel, rewarded requests,
# deep links, services, settings) and the menu's mediators; the menu's state and the offline earnings it shows.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/menu/MediatorOEConsent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MediatorOEReward.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MediatorPickGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MediatorTimedChest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuCrossPromo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuDeepLinks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuHome.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuOffers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuPopupChain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuRacesLobby.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuReturn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuRewarded.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuRewardedRequests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuShop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuStage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuStarts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu/MenuWheel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfflineEarningsController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateMenu.cpp)
