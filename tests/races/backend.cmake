# list(APPEND VEXA_RACES_TESTS ...) with paths relative to this folder.
