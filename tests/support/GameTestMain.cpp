// Entry point of the test executables of the game's folders: every type is registered once, through the same call
// the game, the editor and the bake tool make, before any test runs. (The engine's own tests have their own main,
// EngineTestMain.cpp: the engine knows nothing of the game.)
#include "app/TypeRegistry.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    Vexa::RegisterAllTypes();
    return RUN_ALL_TESTS();
}
