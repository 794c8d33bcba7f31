# Run records, recording, ghosts, opponent input sources and names (records/), sign-in (racing/).
list(APPEND VEXA_RACES_TESTS
    records/RecordsFixture.cpp
    records/GameRecordTest.cpp
    records/GameRecorderTest.cpp
    records/GameRecordPlayerTest.cpp
    records/GameRecordsHandlerTest.cpp
    records/OpponentInputTest.cpp
    records/NamesAndSignInTest.cpp)
