# Obstacle items: the shared obstacle item rules, moving and balance platforms.
target_sources(vexa_game PRIVATE PlatformItems.cpp ObstacleItem.cpp PathMoverPath.cpp SlabFaces.cpp
                                 GeneratorMovingPlatform.cpp LevelMovingPlatform.cpp GeneratorBalancePlatform.cpp
                                 LevelBalancePlatform.cpp)
