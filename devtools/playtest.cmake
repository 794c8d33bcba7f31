# Play-test mode, its panel and data, the developer menu and respawner.
target_sources(vexa_game PRIVATE)
