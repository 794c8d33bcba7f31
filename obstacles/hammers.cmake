# Obstacle items: hammers, hinge platforms, conveyors, roadblocks and speed bumps.
target_sources(vexa_obstacles PRIVATE
    GeneratorHammer.cpp
    GeneratorSpeedBump.cpp
    HammerItems.cpp
    HammerTemplates.cpp
    LevelConveyor.cpp
    LevelHammer.cpp
    LevelHingePlatform.cpp
    LevelRoadblock.cpp
    LevelSpeedBump.cpp)
