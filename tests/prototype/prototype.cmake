# list(APPEND VEXA_PROTOTYPE_TESTS ...) with paths relative to this folder.
