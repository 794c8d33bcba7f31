# Obstacle items: push boxes and balls, spawners, trampolines and roulettes.
target_sources(vexa_game PRIVATE PushItems.cpp)
