// Entry point of the engine's test executables: the engine's own types are registered once, as a program of the
// engine does at start-up, before any test runs. These executables link the engine only.
#include "engine/runtime/EngineTypes.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    engine::RegisterEngineTypes();
    return RUN_ALL_TESTS();
}
