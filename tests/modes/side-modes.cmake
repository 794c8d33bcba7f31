# list(APPEND VEXA_MODES_TESTS ...) with paths relative to this folder.
