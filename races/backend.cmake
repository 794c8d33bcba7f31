# The web backend client, its operations, identity and upload queue (backend/).
target_sources(vexa_races PRIVATE
    backend/Backend.cpp
    backend/BackendConfig.cpp
    backend/BackendCredentials.cpp
    backend/BackendOperation.cpp
    backend/BackendOperations.cpp
    backend/BackendProgressManager.cpp
    backend/BackendProgressQueue.cpp
    backend/BackendUtils.cpp
    backend/MediatorUploadGameRecord.cpp)
