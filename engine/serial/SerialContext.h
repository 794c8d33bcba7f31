#pragma once
// What the JSON layer asks of its caller about object references and shared assets. Plain records use no
// context (references are written as null; shared assets by resource path or inline); templates pass one that
// numbers their own objects and keeps a table of the assets they carry.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;
struct TypeDesc;

/// How a shared asset is written: by resource path, by index into the writer's asset table, or inline.
struct AssetWriteForm {
    /// Non-empty: written as {"$path": path}.
    std::string path;
    /// Zero or more (and no path): written as {"$asset": index}.
    std::int64_t index = -1;
};

/// Caller-side answers for references and assets while one value is written or read.
class SerialContext {
public:
    virtual ~SerialContext() = default;

    /// Id written for a referenced object ({"$ref": id}); 0 writes null (no object, or one outside the store).
    virtual std::int64_t RefId(const Object* object) { return 0; }
    /// The form of a non-null shared asset; the default uses the resource path when the asset came from assets/.
    virtual AssetWriteForm DescribeAsset(const std::shared_ptr<void>& asset, const TypeDesc& type);

    /// The object behind a written id, or null when the id is unknown.
    virtual Object* ResolveRef(std::int64_t id) { return nullptr; }
    /// The asset behind an index of the asset table, or null when the index is unknown.
    virtual std::shared_ptr<void> ResolveAsset(std::int64_t index, const TypeDesc& type) { return nullptr; }
};

} // namespace engine
