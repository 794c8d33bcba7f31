# Tests of the arena match (arena/), paths relative to this folder.
list(APPEND VEXA_RACES_TESTS
    arena/ArenaPartsTest.cpp
    arena/ArenaMatchTest.cpp
    arena/ArenaScreensTest.cpp
    arena/ArenaScreenshotsTest.cpp
    arena/ArenaViewTest.cpp)
