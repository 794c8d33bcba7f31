# Tests of the backend client, against a cpp-httplib server on 127.0.0.1. cpp-httplib is a compiled library: its
# pkg-config compile flags must match its build, or its classes' layout differs.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
list(APPEND VEXA_RACES_TESTS
    backend/BackendFixture.cpp
    backend/BackendClientTest.cpp
    backend/BackendOperationsTest.cpp
    backend/BackendCredentialsTest.cpp
    backend/BackendUploadQueueTest.cpp
    backend/BackendRaceTest.cpp
    backend/BackendWiringTest.cpp
    backend/MediatorUploadGameRecordTest.cpp
    backend/ValidateWorldRecordsTest.cpp)
list(APPEND VEXA_RACES_TEST_LIBS PkgConfig::HTTPLIB)
