# Run records, recording, ghosts, opponent input sources and opponent names, and the race record the backend
# exchanges (records/): the lowest part of races/.
target_sources(vexa_races_records PRIVATE
    records/GameRecord.cpp
    records/CompositeGameRecord.cpp
    records/GameRecorder.cpp
    records/GameRecordPlayer.cpp
    records/GameRecordsHandler.cpp
    records/GameRecordsSummary.cpp
    records/AIInputProcessor.cpp
    records/AIInputProcessorGhost.cpp
    records/NameGenerator.cpp)
