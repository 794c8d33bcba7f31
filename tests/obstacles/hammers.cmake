# list(APPEND VEXA_OBSTACLE_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_OBSTACLE_TESTS HammerBakeTest.cpp HammerGeneratorsTest.cpp HammerItemsTest.cpp)
