# Obstacle items: push boxes and balls, spawners, trampolines and roulettes.
target_sources(vexa_obstacles PRIVATE PushItems.cpp GeneratorPushBox.cpp LevelPushObjects.cpp LevelSpawnerItems.cpp
                                 LevelTrampolineItems.cpp PushTemplates.cpp)
