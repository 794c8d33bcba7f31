# list(APPEND VEXA_PROTOTYPE_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_PROTOTYPE_TESTS
    BallTest.cpp
    CameraAndGameTest.cpp
    PrototypeFixture.cpp
    TouchHandlerTest.cpp
    UtilitiesTest.cpp
    ZadoTest.cpp
)
