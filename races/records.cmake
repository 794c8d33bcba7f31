# Run records, recording, ghosts and opponent input sources (records/), opponent names and sign-in (racing/).
target_sources(vexa_races PRIVATE
    records/GameRecord.cpp
    records/CompositeGameRecord.cpp
    records/GameRecorder.cpp
    records/GameRecordPlayer.cpp
    records/GameRecordsHandler.cpp
    records/GameRecordsSummary.cpp
    records/ValidateWorldRecords.cpp
    records/AIInputProcessor.cpp
    records/AIInputProcessorGhost.cpp
    racing/NameGenerator.cpp
    racing/SocialManager.cpp
    racing/DebugSocialData.cpp
    racing/RacesServices.cpp)
