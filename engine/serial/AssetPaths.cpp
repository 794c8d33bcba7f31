/*
 * Holds one process-wide pair of function pointers and forwards lookups to it; each pointer is
 * tested separately, so a half-filled pair answers empty or null for the missing one.
 */
#include "engine/serial/AssetPaths.h"

namespace engine {

namespace {

AssetPaths& Installed() {
    static AssetPaths paths;
    return paths;
}

} // namespace

void SetAssetPaths(AssetPaths paths) {
    Installed() = paths;
}

std::string AssetPathOf(const void* asset) {
    const AssetPaths& paths = Installed();
    return paths.pathOf ? paths.pathOf(asset) : std::string();
}

std::shared_ptr<void> LoadAssetAtPath(const TypeDesc& type, std::string_view path) {
    const AssetPaths& paths = Installed();
    return paths.load ? paths.load(type, path) : nullptr;
}

} // namespace engine
