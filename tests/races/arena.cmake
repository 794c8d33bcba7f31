# list(APPEND VEXA_RACES_TESTS arena/...) with paths relative to this folder.
