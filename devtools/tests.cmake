# Developer test scenes and overlays.
target_sources(vexa_game PRIVATE)
