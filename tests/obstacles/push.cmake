# list(APPEND VEXA_OBSTACLE_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_OBSTACLE_TESTS PushBoxGeneratorTest.cpp PushItemsTest.cpp SpawnerItemsTest.cpp
     TrampolineItemsTest.cpp PushBakeTest.cpp)
