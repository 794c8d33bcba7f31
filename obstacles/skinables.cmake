# Obstacle items: skinable props and path movers.
target_sources(vexa_obstacles PRIVATE SkinableItems.cpp LevelSkinableProps.cpp LevelSkinablePathMovers.cpp)
