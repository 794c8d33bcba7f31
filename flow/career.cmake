# Career run, game-mode base, finish mediators and their screens.
target_sources(vexa_game PRIVATE)
