#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

std::unique_ptr<PreferencesStore>& Current() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

} // namespace

PreferencesStore& Preferences::Store() {
    auto& store = Current();
    if (!store) {
        std::string path = (std::filesystem::path(Paths::PersistentDataPath()) / FILE_NAME).string();
        // The store is a name inside the data folder like any other file there: a symbolic link that leads out of
        // it is refused (logged by Files), and the store refuses being a link itself. The folder may be reached
        // through links.
        if (Files(Paths::PersistentDataPath()).Resolve(FILE_NAME)) {
            store = PreferencesStore::Open(path);
        }
        if (!store) {
            Log::Error("[Preferences] preferences will not be kept after this session: ", path, " cannot be used");
            store = PreferencesStore::OpenInMemory();
        }
        if (!store) {
            throw std::logic_error("[Preferences] SQLite cannot open an in-memory database");
        }
    }
    return *store;
}

void Preferences::SetStore(std::unique_ptr<PreferencesStore> store) {
    Current() = std::move(store);
}

bool Preferences::HasStore() {
    return Current() != nullptr;
}

void Preferences::UseInMemoryStore() {
    SetStore(PreferencesStore::OpenInMemory());
}

} // namespace engine
