# list(APPEND VEXA_DEVTOOLS_TESTS ...) with paths relative to this folder.
