# The early prototype game and the minimal ball test.
target_sources(vexa_game PRIVATE)
