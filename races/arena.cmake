# The arena match: its ball, opponent AI, mode and rules (arena/).
target_sources(vexa_game PRIVATE)
