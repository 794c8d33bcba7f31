# The finish of a run (finish/): its rewards and chests, the finish mediator, and the screens it drives over the
# UI root.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/finish/FinishChests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/finish/FinishRewards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/finish/MediatorGameFinish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/finish/UIFinishScreens.cpp
)
