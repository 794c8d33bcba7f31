# Menu and meta states, their mediators and screens.
target_sources(vexa_game PRIVATE)
