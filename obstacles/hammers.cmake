# Obstacle items: hammers, hinge platforms, conveyors, roadblocks and speed bumps.
target_sources(vexa_game PRIVATE HammerItems.cpp)
