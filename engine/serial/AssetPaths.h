#pragma once
// How stored records name shared assets by resource path ({"$path": "UI/Button"}). The resource loader, which
// sits above this module (engine/assets/Resources), installs itself here when it sets up its built-in loaders;
// until then no asset has a path and no path resolves.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct TypeDesc;

/// The two questions stored records ask of the resource loader.
struct AssetPaths {
    /// The resource path the asset was loaded from, or empty.
    std::string (*pathOf)(const void* asset) = nullptr;
    /// The asset of the stored field's type at the resource path, or null.
    std::shared_ptr<void> (*load)(const TypeDesc& type, std::string_view path) = nullptr;
};

/// Installs the resolver (the resource loader does, once).
void SetAssetPaths(AssetPaths paths);
/// The resource path of an asset; empty when none is installed or the asset did not come from one.
std::string AssetPathOf(const void* asset);
/// The asset at a resource path; null when none is installed or the path does not load.
std::shared_ptr<void> LoadAssetAtPath(const TypeDesc& type, std::string_view path);

} // namespace engine
