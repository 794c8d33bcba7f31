# Tests of the races mode (racing/), paths relative to this folder.
list(APPEND VEXA_RACES_TESTS
    racing/RacesModeTest.cpp
    racing/RacesRespawnViewTest.cpp)
