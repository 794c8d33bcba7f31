# The web backend client, its operations, identity, upload queue and the world-record check (backend/): stands
# on records/.
target_sources(vexa_races_backend PRIVATE
    backend/Backend.cpp
    backend/BackendConfig.cpp
    backend/BackendCredentials.cpp
    backend/BackendOperation.cpp
    backend/BackendOperations.cpp
    backend/BackendProgressManager.cpp
    backend/BackendProgressQueue.cpp
    backend/BackendUtils.cpp
    backend/MediatorUploadGameRecord.cpp
    backend/ValidateWorldRecords.cpp)
