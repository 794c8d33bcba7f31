# Tests of the collection screens: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    collection/CollectionsTest.cpp
)
