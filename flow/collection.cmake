# The collection screens (collection/): the balls collection, the worlds and the garage, on their shared base.
target_sources(vexa_flow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/collection/StateBallsCollection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/collection/StateCollectionBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/collection/StateGarage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/collection/StateWorlds.cpp
)
