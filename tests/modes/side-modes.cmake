# list(APPEND VEXA_MODES_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_MODES_TESTS SingleLevelModesTest.cpp BonusPortalDetourTest.cpp ResultModesTest.cpp
    ModePartsTest.cpp)
