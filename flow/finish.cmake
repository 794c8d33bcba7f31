# The finish of a run: its rewards and chests, the finish mediators, and the screens they drive over the UI root.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FinishChests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FinishRewards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediatorGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIFinishScreens.cpp
)
