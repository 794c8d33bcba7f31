/*
 * Turns resource paths into shared, cached objects. LoadShared is the centre: it checks the path,
 * tries the cache, then a registered builder for templates, then the file index, and passes the
 * file to the loader of the requested type. The loaders, builders, cache and index live in one
 * State. The index is built on the first lookup that needs it, and Clear, SetRoot and Refresh only
 * mark it stale. Loaders must be registered before their type is first asked for, except the
 * built-in and record ones, which are added on demand.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/serial/AssetPaths.h"
#include "engine/serial/Serial.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <unordered_map>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order of extensions is an order of preference when several files share a path. typeName
// serves log lines only.
struct LoaderEntry {
    std::string typeName;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const ResourceFile&)> load;
};

// The cache key pairs type and path, so one .json file can be held both as a TextAsset and as a
// Template. pathOf goes the other way, from an object's address to its path.
struct State {
    std::optional<fs::path> rootOverride;
    bool indexed = false;
    /// Resource path (no extension) -> files stored under it.
    std::unordered_map<std::string, std::vector<fs::path>> index;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::unordered_map<const void*, std::string> pathOf;
    std::map<std::string, Resources::TemplateBuilder, std::less<>> builders;
    bool builtins = false;
};

// Made on first use, so registrations that run during static initialisation find it ready.
State& TheState() {
    static State state;
    return state;
}

std::string FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Resource paths are relative, '/'-separated and stay inside the folder: no "..", ".", empty segments,
// backslashes, drive colons or NULs.
bool IsSafePath(std::string_view path) {
    // The length 3 is given because the set ends in a NUL, which a plain literal would lose.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Runs while start equals the size too, so a trailing slash gives an empty last segment:
    // "a/b/" has size 4, start reaches 4, and the path is refused. For "a/b" start goes from 2 to
    // 4, past size 3, and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The folders resources are read from, in order: the assets folder, then (unless the root is overridden) the
// folder of resources the build makes. A path found in an earlier folder hides the same path in a later one.
std::vector<fs::path> Roots(const State& state) {
    std::vector<fs::path> roots{Resources::Root()};
    if (!state.rootOverride) {
        if (const std::string built = Paths::BuiltAssetsPath(); !built.empty()) {
            roots.emplace_back(built);
        }
    }
    return roots;
}

void BuildIndex(State& state) {
    state.index.clear();
    // Set before the scan, so a missing folder is warned about once and not on every load, until
    // the index is marked stale again.
    state.indexed = true;
    const std::vector<fs::path> roots = Roots(state);
    for (size_t r = 0; r < roots.size(); ++r) {
        const fs::path& root = roots[r];
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            if (r == 0) {
                Log::Warning("[Resources] The assets folder ", root.string(), " does not exist");
            }
            continue;
        }
        // Gathered per folder first, so that files of two folders never mix under one key.
        std::unordered_map<std::string, std::vector<fs::path>> found;
        // Errors go to ec instead of being thrown. One that stops the walk ends this folder early
        // and keeps what was found so far.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) {
                continue;
            }
            const fs::path relative = it->path().lexically_relative(root);
            // "Settings/LevelSettingsData.json" becomes "Settings/LevelSettingsData". Only the
            // last extension goes, so "a.b.json" has the key "a.b".
            const std::string key = (relative.parent_path() / relative.stem()).generic_string();
            found[key].push_back(it->path());
        }
        for (auto& [key, files] : found) {
            // Hiding works by key, not by file: "Icon.txt" in the first folder also hides
            // "Icon.png" in the second.
            if (state.index.count(key) == 0) {
                // Directory order is unspecified; sorting keeps the listing, and so the choice
                // among files, the same from run to run.
                std::sort(files.begin(), files.end());
                state.index[key] = std::move(files);
            }
        }
    }
}

/// True when the real file (every link followed) lies inside the folder.
bool RealPathInside(const fs::path& real, const fs::path& folder) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    // Compares whole path components, so "/data/assets-old/x" is not inside "/data/assets", though
    // its text starts the same way. The file is inside when all the folder's components were
    // matched.
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

/// The folder of fonts in the resources, and the system's font folders (fontconfig's standard places) its files
/// may link to: a distribution's package links the fonts it takes from the system's font packages.
constexpr std::string_view FONTS_FOLDER = "Fonts/";
const char* const SYSTEM_FONT_FOLDERS[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// Decides by where the file really is after links are followed; a path that cannot be resolved
// counts as outside. A link from one resource folder into another is accepted.
bool InsideRoot(const State& state, const std::string& key, const fs::path& file) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    for (const fs::path& folder : Roots(state)) {
        if (RealPathInside(real, folder)) {
            return true;
        }
    }
    // The system folders count only for keys under "Fonts/". The same link under "Textures/" is
    // refused.
    if (key.starts_with(FONTS_FOLDER)) {
        for (const char* folder : SYSTEM_FONT_FOLDERS) {
            if (RealPathInside(real, folder)) {
                return true;
            }
        }
    }
    return false;
}

// Makes a template by running the builder on a temporary object tree in the current scene,
// capturing that tree and then destroying it. A failed capture is passed on as null.
std::shared_ptr<void> BuildTemplate(const std::string& path, const Resources::TemplateBuilder& builder) {
    if (!Scene::Current()) {
        Log::Warning("[Resources] Cannot build the template '", path, "': there is no scene");
        return nullptr;
    }
    // Built under an inactive holder so that no hook of what the builder adds runs; the root keeps the active
    // flag the builder gives it.
    GameObject* holder = GameObject::Create("TemplateBuild");
    // Has to come before the root is created and filled, or the hooks could run.
    holder->SetActive(false);
    GameObject* root = GameObject::Create(FileName(path), holder->GetTransform());
    builder(*root);
    std::shared_ptr<Template> built = Template::Capture(*root);
    Object::DestroyImmediate(holder);
    return built;
}

// Runs its body once; Clear does not reset the flag. Registering replaces what was there, so a
// custom loader for TextAsset or Template lasts only if it is registered after this has run.
void EnsureBuiltinLoaders() {
    State& state = TheState();
    if (state.builtins) {
        return;
    }
    state.builtins = true;
    Resources::RegisterLoader<TextAsset>({".txt", ".json", ".bytes", ".csv"},
                                         [](const ResourceFile& file) -> std::shared_ptr<TextAsset> {
                                             auto text = file.ReadText();
                                             if (!text) {
                                                 return nullptr;
                                             }
                                             return std::make_shared<TextAsset>(FileName(file.path), std::move(*text));
                                         });
    Resources::RegisterLoader<Template>({".json"}, [](const ResourceFile& file) -> std::shared_ptr<Template> {
        auto text = file.ReadText();
        if (!text) {
            return nullptr;
        }
        return Template::FromJson(*text, file.path);
    });
    SetAssetPaths({&Resources::PathOf, &Resources::LoadSharedField});
}

} // namespace

std::optional<std::vector<std::uint8_t>> ResourceFile::ReadBytes() const {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        Log::Warning("[Resources] Cannot read ", file.string());
    }
    return bytes;
}

std::optional<std::string> ResourceFile::ReadText() const {
    auto text = ReadFileText(file);
    if (!text) {
        Log::Warning("[Resources] Cannot read ", file.string());
    }
    return text;
}

fs::path Resources::Root() {
    const State& state = TheState();
    return state.rootOverride ? *state.rootOverride : fs::path(Paths::AssetsPath());
}

void Resources::SetRoot(const fs::path& root) {
    State& state = TheState();
    if (root.empty()) {
        state.rootOverride.reset();
    } else {
        state.rootOverride = root;
    }
    Clear();
}

// Loaders, builders and the root override stay, so registered templates are built anew on their
// next load. PathOf gives an empty string for objects loaded earlier, even those still held.
void Resources::Clear() {
    State& state = TheState();
    state.cache.clear();
    state.pathOf.clear();
    state.index.clear();
    state.indexed = false;
}

// The listing is read again at the next lookup that needs it. Cached objects stay, so a path
// already loaded keeps its old object even if its file has changed.
void Resources::Refresh() {
    TheState().indexed = false;
}

void Resources::AddLoader(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                          UntypedLoader loader) {
    TheState().loaders[type] = {std::move(typeName), std::move(extensions), std::move(loader)};
}

void Resources::EnsureRecordLoader(std::type_index type, const TypeDesc& desc, std::shared_ptr<void> (*make)()) {
    State& state = TheState();
    // A loader registered earlier for the type wins over the generic record reader.
    if (state.loaders.count(type)) {
        return;
    }
    // The loader keeps this pointer while it is registered, so the description must live at least
    // as long.
    const TypeDesc* typeDesc = &desc;
    AddLoader(type, desc.record()->name, {".json"},
              [typeDesc, make](const ResourceFile& file) -> std::shared_ptr<void> {
                  auto text = file.ReadText();
                  if (!text) {
                      return nullptr;
                  }
                  std::shared_ptr<void> record = make();
                  // The record is filled in place; when reading fails it is dropped and never
                  // reaches the cache.
                  if (!Serial::Read(*text, *typeDesc, record.get())) {
                      return nullptr;
                  }
                  return record;
              });
}

// The field's description must carry both an element type and a maker for the record reader to be
// added. Other types depend on a loader registered beforehand.
std::shared_ptr<void> Resources::LoadSharedField(const TypeDesc& shared, std::string_view path) {
    if (shared.element != nullptr && shared.makeShared != nullptr) {
        EnsureRecordLoader(shared.sharedType, *shared.element(), shared.makeShared);
    }
    return LoadShared(shared.sharedType, path);
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // A bad registration throws, unlike a bad path given to a load, which is logged and yields
    // null.
    if (!IsSafePath(path) || !builder) {
        throw std::logic_error("Resources::RegisterTemplate needs a relative resource path and a builder");
    }
    State& state = TheState();
    // Drops the earlier build so that the next load uses the new builder. It comes before the line
    // below because that one moves path away.
    state.cache.erase({typeid(Template), path});
    state.builders[std::move(path)] = std::move(builder);
}

void Resources::UnregisterTemplate(std::string_view path) {
    State& state = TheState();
    if (auto it = state.builders.find(path); it != state.builders.end()) {
        state.builders.erase(it);
    }
    // Done even when no builder was registered, so a template read from a file under this path is
    // loaded again too. With the builder gone, such a file is no longer hidden.
    state.cache.erase({typeid(Template), std::string(path)});
}

// True does not promise that a load succeeds: a path stored only as a .png exists, yet loading it
// as a TextAsset gives null.
bool Resources::Exists(std::string_view path) {
    State& state = TheState();
    if (!IsSafePath(path)) {
        return false;
    }
    if (state.builders.find(path) != state.builders.end()) {
        return true;
    }
    if (!state.indexed) {
        BuildIndex(state);
    }
    return state.index.count(std::string(path)) > 0;
}

std::shared_ptr<void> Resources::LoadShared(std::type_index type, std::string_view path) {
    EnsureBuiltinLoaders();
    State& state = TheState();
    const std::string key(path);
    if (!IsSafePath(path)) {
        Log::Warning("[Resources] Refused the path '", path, "': resource paths stay inside the assets folder");
        return nullptr;
    }
    auto loader = state.loaders.find(type);
    const std::string typeName = loader == state.loaders.end() ? "that type" : loader->second.typeName;
    // Only successes are cached. A missing resource is looked up and logged again on each load.
    if (auto cached = state.cache.find({type, key}); cached != state.cache.end()) {
        return cached->second;
    }
    std::shared_ptr<void> loaded;
    if (type == std::type_index(typeid(Template))) {
        if (auto builder = state.builders.find(path); builder != state.builders.end()) {
            loaded = BuildTemplate(key, builder->second);
            // A builder that fails ends the load; a file of the same path is not tried instead.
            if (!loaded) {
                return nullptr;
            }
        }
    }
    if (!loaded) {
        if (loader == state.loaders.end()) {
            Log::Warning("[Resources] Cannot load '", path, "': no loader is registered for its type");
            return nullptr;
        }
        if (!state.indexed) {
            BuildIndex(state);
        }
        auto found = state.index.find(key);
        if (found == state.index.end()) {
            Log::Warning("[Resources] Not found: '", path, "'");
            return nullptr;
        }
        const fs::path* file = nullptr;
        // The extension loop is the outer one, so the loader's order decides: with "Config.csv"
        // and "Config.json" a TextAsset comes from the .json, which is listed earlier. The
        // comparison is case-sensitive, so ".JSON" does not match.
        for (const std::string& extension : loader->second.extensions) {
            for (const fs::path& candidate : found->second) {
                if (!file && candidate.extension() == extension) {
                    file = &candidate;
                }
            }
        }
        if (!file) {
            Log::Warning("[Resources] '", path, "' is not a ", typeName, " (stored as ",
                         found->second.front().filename().string(), ")");
            return nullptr;
        }
        // The check on the path's text cannot see symbolic links, so the file found is tested
        // before the loader opens it.
        if (!InsideRoot(state, key, *file)) {
            Log::Warning("[Resources] Refused '", path, "': the file links outside the assets folder");
            return nullptr;
        }
        loaded = loader->second.load(ResourceFile{key, *file});
        if (!loaded) {
            return nullptr; // the loader logged why
        }
    }
    state.cache[{type, key}] = loaded;
    state.pathOf[loaded.get()] = key;
    return loaded;
}

void Resources::RegisterBuiltins() {
    EnsureBuiltinLoaders();
}

// Looks up the exact address stored at load time, so a pointer to a base class at another offset,
// or to a member, may not be found.
std::string Resources::PathOf(const void* object) {
    const State& state = TheState();
    auto it = state.pathOf.find(object);
    return it == state.pathOf.end() ? std::string() : it->second;
}

void Resources::UnloadUnusedAssets() {
    State& state = TheState();
    for (auto it = state.cache.begin(); it != state.cache.end();) {
        // A count of 1 means the cache is the only holder. This is a single pass: if a dropped
        // object was the last user of an entry already visited, that entry goes at the next call.
        if (it->second.use_count() == 1) {
            // Erased along with the cache entry, or another object later made at the same address
            // would be given this path. It comes first because it needs the entry's pointer.
            state.pathOf.erase(it->second.get());
            it = state.cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
