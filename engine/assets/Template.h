#pragma once
// A template: an object tree with its components and their listed fields, loaded from a JSON file under assets/
// (Resources::Load<Template>), from an asset bundle, captured from a live object tree, or built in code
// (Resources::RegisterTemplate). Engine/assets/Instantiate.h makes scene copies of it.
//
// The stored form (version 1):
//
//     {"template":1,"root":NODE,"assets":[{"type":"Mesh","fields":{...}}, ...]}
//     NODE = {"id":1,"name":"Coin","tag":"Untagged","layer":0,"active":true,
//             "position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},
//             "components":[{"id":2,"type":"Collectable","enabled":true,"fields":{...}}],
//             "children":[NODE, ...]}
//
// Poses are local to the parent (the root's is the pose copies get). Ids number the tree's objects and
// components; a reference field holds {"$ref": id} (a reference to a Transform holds its object's id) or null.
// Shared assets the tree holds (meshes made by the level bake) are stored once in "assets" and written as
// {"$asset": index}, or as {"$path": resource path} when they came from assets/. Everything but "root" may be
// left out; components are named by their registered type (engine/serial/ComponentRegistry.h).
// History: version 1 is the first layout.

#include "engine/serial/JsonWriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

/// A loaded template; shared by every copy made from it.
class Template {
public:
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// Parses and checks a stored template; null with one log line when the text is not a valid template (bad
    /// JSON, wrong types, an unknown component type). The source name is used in log lines.
    static std::shared_ptr<Template> FromJson(std::string_view text, std::string_view sourceName);
    /// A template of a live object tree: its objects, registered components and their listed fields.
    /// References into the tree stay references into each copy; references out of it are stored as none.
    static std::shared_ptr<Template> Capture(const GameObject& root);
    /// The stored form of a live object tree (what the level bake and the editor write).
    static std::string ToJson(const GameObject& root, JsonStyle style = JsonStyle::Indented);

    /// The stored form of this template.
    std::string ToJson(JsonStyle style = JsonStyle::Compact) const;
    /// The name of the template's root object.
    const std::string& GetName() const;
    /// True once the template's bundle was unloaded with its objects; it then makes no copies.
    bool IsUnloaded() const { return unloaded; }
    /// Marks the template as unloaded (asset bundles do this).
    void MarkUnloaded() { unloaded = true; }

    /// The parsed document and the decoded assets; engine-internal.
    struct Doc;
    Doc& Document() const { return *doc; }

private:
    /// Checks a parsed document (its source set) and makes the template; null with one log line.
    static std::shared_ptr<Template> FromDocument(std::unique_ptr<Doc> doc);
    explicit Template(std::unique_ptr<Doc> doc);

    std::unique_ptr<Doc> doc;
    bool unloaded = false;
};

} // namespace engine
