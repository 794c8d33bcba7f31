# Run records, recording, ghosts and opponent input sources (records/), opponent names and sign-in (racing/).
