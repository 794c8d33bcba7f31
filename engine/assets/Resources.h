#pragma once
// Built-in resources by path: `Resources::Load<T>("Settings/LevelSettingsData")` finds the file under the assets
// folder (then under the folder of resources the build makes, Paths::BuiltAssetsPath(), which the assets folder
// hides where both hold a path) whose path without its extension is the resource path, among the extensions T's loader
// accepts, and hands back a shared, cached object. Templates, text assets and records (types with a field list, read
// from .json) load out of the box; other modules register loaders for their types at start-up:
//
//     Resources::RegisterLoader<Texture>({".png"}, [](const ResourceFile& file) -> std::shared_ptr<Texture> {
//         auto bytes = file.ReadBytes();
//         ...; // on failure log one line and return null
//     });
//
// Templates may also be built in code under a path (RegisterTemplate); a registered builder wins over a file.
// A missing resource, one stored in a form T cannot be loaded from, and a path that leaves the assets folder
// ("..", absolute paths, backslashes) each log one line and give null. Loaded objects stay cached until
// UnloadUnusedAssets finds nothing but the cache holding them. Main thread only.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;

/// A file a loader is asked to turn into an object.
struct ResourceFile {
    /// The resource path asked for, without extension ("Settings/LevelSettingsData").
    std::string path;
    /// The file found on disk.
    std::filesystem::path file;

    /// The file's bytes; none (with a log line) when it cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadBytes() const;
    /// The file's text as stored (UTF-8 expected); none (with a log line) when it cannot be read.
    std::optional<std::string> ReadText() const;
};

/// Static access to the built-in resources.
class Resources {
public:
    /// Turns a file into an object; returns null after logging one line when the file does not hold one.
    template <class T> using Loader = std::function<std::shared_ptr<T>(const ResourceFile&)>;
    /// Fills a new template's root object; no hooks of what it adds run while it builds.
    using TemplateBuilder = std::function<void(GameObject& root)>;

    /// The object stored under the path, cached; null with one log line when missing or of another kind.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (SerialRecord<T>) {
            EnsureRecordLoader(typeid(T), TypeOf<T>(),
                               [] { return std::static_pointer_cast<void>(std::make_shared<T>()); });
        }
        return std::static_pointer_cast<T>(LoadShared(typeid(T), path));
    }

    /// Registers the loader of T for files with these extensions (".png"); a later call for T replaces it.
    template <class T> static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        AddLoader(typeid(T), serialdetail::DemangledName(typeid(T)), std::move(extensions),
                  [loader = std::move(loader)](const ResourceFile& file) -> std::shared_ptr<void> {
                      return std::static_pointer_cast<void>(loader(file));
                  });
    }

    /// Registers a template built in code under the path; it is built on first load.
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    /// Forgets a template registered in code (and its cached build).
    static void UnregisterTemplate(std::string_view path);

    /// True when some resource (of any kind) is stored or registered under the path; never logs.
    static bool Exists(std::string_view path);
    /// Drops every cached object that nothing outside the cache holds any more.
    static void UnloadUnusedAssets();
    /// Drops the whole cache and the file index (held objects stay alive with their holders).
    static void Clear();
    /// Re-reads the folder's listing; call after writing files under it at run time.
    static void Refresh();

    /// The assets folder (Paths::AssetsPath() unless set here).
    static std::filesystem::path Root();
    /// Points the resources at another folder (tests); clears the cache and the index. Empty restores it.
    static void SetRoot(const std::filesystem::path& root);

    /// Registers the text and template loaders and lets stored records name assets by resource path; every load
    /// does it first, and start-up does it before the first record is read. More calls do nothing.
    static void RegisterBuiltins();

    /// The resource path an object was loaded from, or empty when it did not come from here.
    static std::string PathOf(const void* object);
    /// Untyped Load: the object of the type registered under the type key.
    static std::shared_ptr<void> LoadShared(std::type_index type, std::string_view path);
    /// Untyped Load for a stored shared-pointer field: a record type without a loader of its own is read from its
    /// .json file, as Load<T> does for records.
    static std::shared_ptr<void> LoadSharedField(const TypeDesc& shared, std::string_view path);

private:
    using UntypedLoader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
    static void AddLoader(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                          UntypedLoader loader);
    static void EnsureRecordLoader(std::type_index type, const TypeDesc& desc, std::shared_ptr<void> (*make)());
};

} // namespace engine
