# Obstacle items: hammers, hinge platforms, conveyors, roadblocks and speed bumps.
target_sources(vexa_game PRIVATE
    GeneratorHammer.cpp
    GeneratorSpeedBump.cpp
    HammerItems.cpp)
