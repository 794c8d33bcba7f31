# list(APPEND VEXA_OBSTACLE_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_OBSTACLE_TESTS ObstacleItemTest.cpp PlatformGeneratorsTest.cpp PlatformItemsTest.cpp)
