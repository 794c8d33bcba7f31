/*
 * Turns live object trees into JSON documents, and makes scene objects from such documents or
 * straight from live trees. A document passes through Checker once, in FromDocument, whether it
 * was parsed from text or captured, and the copying code then relies on that instead of testing
 * names, types and ids again. Both ways of copying first create the objects and components and
 * note what stands for each id or original, then fill in the fields, since a field may refer to
 * something later in the tree. Decoded assets stay in the template's Doc for its next copies.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/JsonIO.h"
#include "engine/serial/Serial.h"
#include "engine/serial/SerialContext.h"

#include <map>
#include <set>
#include <typeindex>
#include <vector>

namespace engine {

/// Layout version written into every template.
static constexpr int TEMPLATE_VERSION = 1;

// Document() hands this out as mutable even from a const Template, because making a copy adds to
// decoded. No lock guards that, so one template must be copied by one thread at a time.
// PendingComponent points into json, which must not change while a copy is being built.
struct Template::Doc {
    JsonValue json;
    std::string name;
    // Has to be set before FromDocument is called, which names it in its log line.
    std::string source;
    /// Assets of the "assets" table decoded so far, shared by every copy.
    struct Decoded {
        std::shared_ptr<void> asset;
        // A shared_ptr<void> cannot tell what it holds, so the type is kept beside it for
        // ResolveAsset to compare. The initial value is needed because type_index has no default
        // constructor and decoded[index] default-constructs an entry.
        std::type_index type = typeid(void);
    };
    // Keyed by position in the "assets" table. An entry is added only after its asset was read
    // completely, and it keeps the asset alive as long as the template.
    std::map<std::int64_t, Decoded> decoded;
};

namespace {

// --- Checking a stored template ---------------------------------------------------------------------------------

struct Checker {
    // One set for objects and components together, because InstantiateContext::objects looks both
    // up in a single map, where a repeated id would silently replace the earlier target.
    std::set<std::int64_t> ids;
    std::string error;

    // Returns false in every case, so that a check can record the problem and leave with one
    // "return Fail(...)".
    bool Fail(const std::string& where, const std::string& reason) {
        error = where + ": " + reason;
        return false;
    }

    // An entry without an id is valid; it just cannot be the target of a reference. Zero is
    // refused because RefId writes 0 for "no object".
    bool CheckId(const JsonValue& entry, const std::string& where) {
        auto it = entry.find("id");
        if (it == entry.end()) {
            return true;
        }
        if (!it->is_number_integer() || it->get<std::int64_t>() <= 0) {
            return Fail(where + ".id", "expected a positive integer");
        }
        if (!ids.insert(it->get<std::int64_t>()).second) {
            return Fail(where + ".id", "the id " + std::to_string(it->get<std::int64_t>()) + " is used twice");
        }
        return true;
    }

    // Tests a value by reading it into a scratch variable, the same read that ReadOr repeats for
    // each copy. A missing key passes, since ReadOr has a fallback for it.
    template <class V> bool CheckValue(const JsonValue& node, const char* key, const std::string& where) {
        auto it = node.find(key);
        if (it == node.end()) {
            return true;
        }
        V scratch{};
        std::string reason;
        if (!serialio::ReadValue(*it, TypeOf<V>(), &scratch, nullptr, reason)) {
            // The reason begins with the path inside the value ("x: ..."), or "top level" for the value itself.
            const bool whole = reason.rfind("top level: ", 0) == 0;
            // "top level" is 9 characters long, so substr(9) keeps the colon. For root.position,
            // "top level: bad" becomes "root.position: bad", while "x: bad" becomes
            // "root.position.x: bad".
            error = where + "." + key + (whole ? reason.substr(9) : "." + reason);
            return false;
        }
        return true;
    }

    // Checks one node and then calls itself for the children, extending the path so that an error
    // names its place, such as "root.children[2].components[0].type". Only the name is required of
    // a node. Other keys may be absent but must have the right type when present, because
    // BuildNode converts them without looking.
    bool CheckNode(const JsonValue& node, const std::string& where) {
        if (!node.is_object()) {
            return Fail(where, std::string("expected an object, found ") + serialio::JsonTypeName(node));
        }
        auto name = node.find("name");
        if (name == node.end() || !name->is_string()) {
            return Fail(where + ".name", "expected the object's name");
        }
        if (auto tag = node.find("tag"); tag != node.end() && !tag->is_string()) {
            return Fail(where + ".tag", "expected a string");
        }
        if (auto layer = node.find("layer"); layer != node.end()) {
            // The range is tested on the 64-bit number, before BuildNode narrows it to int. A
            // value such as 4294967296 is therefore refused here instead of wrapping to layer 0.
            if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 ||
                layer->get<std::int64_t>() >= GameObject::LAYER_COUNT) {
                return Fail(where + ".layer", "expected a layer number from 0 to 31");
            }
        }
        if (auto active = node.find("active"); active != node.end() && !active->is_boolean()) {
            return Fail(where + ".active", "expected true or false");
        }
        if (!CheckId(node, where) || !CheckValue<Vector3>(node, "position", where) ||
            !CheckValue<Quaternion>(node, "rotation", where) || !CheckValue<Vector3>(node, "scale", where)) {
            return false;
        }
        if (auto components = node.find("components"); components != node.end()) {
            if (!components->is_array()) {
                return Fail(where + ".components", "expected an array");
            }
            for (std::size_t i = 0; i < components->size(); ++i) {
                const JsonValue& entry = (*components)[i];
                const std::string at = where + ".components[" + std::to_string(i) + "]";
                if (!entry.is_object()) {
                    return Fail(at, "expected an object");
                }
                auto type = entry.find("type");
                if (type == entry.end() || !type->is_string()) {
                    return Fail(at + ".type", "expected the component's type name");
                }
                // BuildNode uses the result of the same lookup without a null test, so component
                // types must be registered before a template that names them is loaded.
                const ComponentType* known = ComponentRegistry::Find(type->get_ref<const std::string&>());
                if (!known) {
                    return Fail(at, "names the unknown component type '" + type->get<std::string>() + "'");
                }
                if (auto enabled = entry.find("enabled"); enabled != entry.end() && !enabled->is_boolean()) {
                    return Fail(at + ".enabled", "expected true or false");
                }
                if (auto fields = entry.find("fields"); fields != entry.end()) {
                    if (!fields->is_object()) {
                        return Fail(at + ".fields", "expected an object");
                    }
                    // A template with a number that is not finite is refused whole here, as unreadable, rather
                    // than when a copy is made, half built, in the middle of play.
                    std::string reason;
                    if (known->fields && !serialio::CheckNumbers(*fields, *known->fields, reason)) {
                        error = at + ".fields." + reason;
                        return false;
                    }
                }
                if (!CheckId(entry, at)) {
                    return false;
                }
            }
        }
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                return Fail(where + ".children", "expected an array");
            }
            for (std::size_t i = 0; i < children->size(); ++i) {
                if (!CheckNode((*children)[i], where + ".children[" + std::to_string(i) + "]")) {
                    return false;
                }
            }
        }
        return true;
    }

    // The version is tested before the tree, so a document with another layout is reported by its
    // version and not by the first key that differs. For assets only the outer shape is checked;
    // their fields are read when a copy first needs them, because the type to read comes from the
    // field that refers to them.
    bool CheckDocument(const JsonValue& json) {
        if (!json.is_object() || !json.contains("template")) {
            error = "it is not a template (no \"template\" version)";
            return false;
        }
        // Reading a missing key with operator[] on a const document is not allowed, so the
        // contains test has to come first. The assets loop below keeps the same order for
        // "fields".
        const JsonValue& version = json["template"];
        if (!version.is_number_integer() || version.get<std::int64_t>() != TEMPLATE_VERSION) {
            return Fail("template", "unsupported template version " + version.dump());
        }
        auto root = json.find("root");
        if (root == json.end()) {
            return Fail("root", "missing");
        }
        if (!CheckNode(*root, "root")) {
            return false;
        }
        if (auto assets = json.find("assets"); assets != json.end()) {
            if (!assets->is_array()) {
                return Fail("assets", "expected an array");
            }
            for (std::size_t i = 0; i < assets->size(); ++i) {
                const JsonValue& entry = (*assets)[i];
                if (!entry.is_object() || !entry.contains("fields") || !entry["fields"].is_object()) {
                    return Fail("assets[" + std::to_string(i) + "]", "expected an object with \"fields\"");
                }
            }
        }
        return true;
    }
};

// --- Writing a live tree ----------------------------------------------------------------------------------------

class CaptureContext : public SerialContext {
public:
    std::map<const Object*, std::int64_t> ids;
    // In table order, so the position is the number stored in "$asset". Holding the shared_ptr
    // also keeps each address in assetIndex from being reused by another asset during the capture.
    std::vector<std::pair<std::shared_ptr<void>, const TypeDesc*>> assets;
    std::map<const void*, std::int64_t> assetIndex;
    int outsideRefs = 0;

    // Numbers the tree depth first and must finish before any field is written, because a field
    // may refer to an object further on. A Transform takes a map entry but no number of its own,
    // so numbers have gaps yet never repeat: a root gets 1, its only component 3 and its first
    // child 4.
    void Number(const GameObject& object) {
        // Since C++17 the right side is evaluated before ids[&object] inserts its entry, so the
        // root gets 1 and not 2.
        ids[&object] = static_cast<std::int64_t>(ids.size()) + 1;
        // A reference to the Transform is stored as its object's id and resolves back through the object.
        ids[object.GetTransform()] = ids[&object];
        // Slot 0 is passed over here, in WriteNode and in LiveCopy::Build, which all deal with the
        // Transform apart from the other components.
        for (int i = 1; i < object.ComponentCount(); ++i) {
            const Component* component = object.GetComponentAt(i);
            if (ComponentRegistry::Of(*component)) {
                ids[component] = static_cast<std::int64_t>(ids.size()) + 1;
            }
        }
        for (const GameObject* child : object.Children()) {
            Number(*child);
        }
    }

    // An unregistered component inside the tree has no number either, so a reference to it is
    // counted and stored as none in the same way.
    std::int64_t RefId(const Object* object) override {
        auto it = ids.find(object);
        if (it == ids.end()) {
            ++outsideRefs;
            return 0;
        }
        return it->second;
    }

    // An asset with a resource path is stored by that path and takes no place in the table. Any
    // other asset is stored by index.
    AssetWriteForm DescribeAsset(const std::shared_ptr<void>& asset, const TypeDesc& type) override {
        AssetWriteForm form;
        form.path = Resources::PathOf(asset.get());
        if (!form.path.empty()) {
            return form;
        }
        // The current table size is only a proposed index: emplace ignores it when the asset is
        // already known. Two different assets get 0 and 1, and meeting the first one again gives 0
        // with no new entry.
        auto [it, added] = assetIndex.emplace(asset.get(), static_cast<std::int64_t>(assets.size()));
        if (added) {
            assets.emplace_back(asset, &type);
        }
        form.index = it->second;
        return form;
    }
};

void WriteVector3(JsonWriter& writer, const char* key, const Vector3& value) {
    writer.Key(key);
    Serial::Write(writer, TypeOf<Vector3>(), &value);
}

// Relies on Number having walked this same tree with the same registration test. If the tree or
// the registry changed in between, ids.at would throw for an object without a number.
void WriteNode(JsonWriter& writer, const GameObject& object, CaptureContext& context) {
    writer.BeginObject();
    writer.Key("id");
    writer.Int(context.ids.at(&object));
    writer.Key("name");
    writer.String(object.GetName());
    writer.Key("tag");
    writer.String(object.GetTag());
    writer.Key("layer");
    writer.Int(object.GetLayer());
    writer.Key("active");
    writer.Bool(object.ActiveSelf());
    const Transform& transform = *object.GetTransform();
    WriteVector3(writer, "position", transform.GetLocalPosition());
    writer.Key("rotation");
    const Quaternion rotation = transform.GetLocalRotation();
    Serial::Write(writer, TypeOf<Quaternion>(), &rotation);
    WriteVector3(writer, "scale", transform.GetLocalScale());
    writer.Key("components");
    writer.BeginArray();
    for (int i = 1; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        const ComponentType* type = ComponentRegistry::Of(*component);
        if (!type) {
            Log::Warning("[Template] ", object.GetName(), ": a component of type ",
                         serialdetail::DemangledName(typeid(*component)), " is not registered and is left out");
            continue;
        }
        writer.BeginObject();
        writer.Key("id");
        writer.Int(context.ids.at(component));
        writer.Key("type");
        writer.String(type->name);
        // Only a Behaviour has this flag. BuildNode takes a missing "enabled" as true.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) {
            writer.Key("enabled");
            writer.Bool(behaviour->IsEnabled());
        }
        writer.Key("fields");
        Serial::WriteRecord(writer, *type->fields, type->record(component), &context);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("children");
    writer.BeginArray();
    for (const GameObject* child : object.Children()) {
        WriteNode(writer, *child, context);
    }
    writer.EndArray();
    writer.EndObject();
}

/// Writes the template document of a tree (text or, for a document writer, the parsed document).
void WriteTree(JsonWriter& writer, const GameObject& root) {
    Resources::RegisterBuiltins();
    CaptureContext context;
    context.Number(root);
    writer.BeginObject();
    writer.Key("template");
    writer.Int(TEMPLATE_VERSION);
    writer.Key("root");
    // Has to come before the "assets" array, since writing the component fields is what fills
    // context.assets.
    WriteNode(writer, root, context);
    writer.Key("assets");
    writer.BeginArray();
    // Writing an asset may add the assets it holds in turn.
    for (std::size_t i = 0; i < context.assets.size(); ++i) {
        // The pair is copied, not referenced: WriteRecord can append to context.assets through
        // DescribeAsset, and the vector may then move its elements.
        const auto [asset, type] = context.assets[i];
        writer.BeginObject();
        writer.Key("type");
        writer.String(type->record()->name);
        writer.Key("fields");
        Serial::WriteRecord(writer, *type->record(), asset.get(), &context);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    if (context.outsideRefs > 0) {
        Log::Info("[Template] ", root.GetName(), ": ", context.outsideRefs,
                  " references to objects outside the tree are stored as none");
    }
}

std::string WriteTree(const GameObject& root, JsonStyle style) {
    JsonWriter writer(style);
    WriteTree(writer, root);
    return writer.Take();
}

// --- Making copies ----------------------------------------------------------------------------------------------

class InstantiateContext : public SerialContext {
public:
    explicit InstantiateContext(Template::Doc& doc) : doc(doc) {}

    // BuildNode fills this for the entire tree before the first field is read, so references
    // forwards and backwards both resolve.
    std::map<std::int64_t, Object*> objects;
    std::string error;
    /// Why the last stored asset could not be read, or empty.
    std::string assetError;

    // An id that no entry carries, such as the 0 written for outside references, gives null.
    Object* ResolveRef(std::int64_t id) override {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }

    // Returns the asset at this index, decoding it on first use and afterwards handing every copy
    // the same instance. The type is that of the requesting field; if an earlier field decoded the
    // entry as another type, the result is null instead of a wrongly typed pointer.
    std::shared_ptr<void> ResolveAsset(std::int64_t index, const TypeDesc& type) override {
        if (auto it = doc.decoded.find(index); it != doc.decoded.end()) {
            return it->second.type == type.sharedType ? it->second.asset : nullptr;
        }
        const JsonValue* assets = doc.json.contains("assets") ? &doc.json["assets"] : nullptr;
        // The sign is tested before the cast, which would turn -1 into a huge index. The depth
        // limit ends chains of assets that refer to each other: an asset enters decoded only after
        // its own read, so a cycle would otherwise recurse without end. Contexts of depth 0 to 16
        // may decode, which allows 17 nested levels.
        if (!assets || index < 0 || static_cast<std::size_t>(index) >= assets->size() || depth > 16) {
            return nullptr;
        }
        std::shared_ptr<void> asset = type.makeShared();
        // Assets hold no references to the tree's objects; they may hold further assets.
        InstantiateContext inner(doc);
        inner.depth = depth + 1;
        std::string reason;
        if (!serialio::ReadRecord((*assets)[index]["fields"], *type.record(), asset.get(), &inner, reason)) {
            // The reader of the field that holds it fails the copy; its log line adds this reason.
            assetError = "assets[" + std::to_string(index) + "] (" + type.record()->name + ") " + reason +
                         (inner.assetError.empty() ? "" : "; " + inner.assetError);
            return nullptr;
        }
        // Reached only after a complete read, so a half-filled asset is never shared and a failed
        // one is tried again by the next copy.
        doc.decoded[index] = {asset, type.sharedType};
        return asset;
    }

private:
    Template::Doc& doc;
    int depth = 0;
};

// A component that exists but whose fields are still unread. BuildNode collects these and
// Instantiate reads them once the tree is complete.
struct PendingComponent {
    Component* component;
    const ComponentType* type;
    // Points into Doc::json; null when the entry has no "fields", in which case the component
    // stays as its type's add function made it.
    const JsonValue* fields;
    std::string where;
};

// The outcome of the read is ignored because CheckValue has already done the same read on the same
// value.
template <class V> V ReadOr(const JsonValue& node, const char* key, V fallback) {
    auto it = node.find(key);
    if (it != node.end()) {
        std::string ignored;
        serialio::ReadValue(*it, TypeOf<V>(), &fallback, nullptr, ignored);
    }
    return fallback;
}

// Creates the tree under an existing object, without reading component fields. It leaves the
// object's own name and active flag to its caller: the loop over children sets them for a child,
// and Instantiate does so for the root.
void BuildNode(const JsonValue& node, GameObject& object, InstantiateContext& context,
               std::vector<PendingComponent>& pending, const std::string& where) {
    object.MarkLoaded();
    object.GetTransform()->MarkLoaded();
    if (auto tag = node.find("tag"); tag != node.end()) {
        object.SetTag(tag->get<std::string>());
    }
    if (auto layer = node.find("layer"); layer != node.end()) {
        object.SetLayer(static_cast<int>(layer->get<std::int64_t>()));
    }
    Transform& transform = *object.GetTransform();
    transform.SetLocalPositionAndRotation(ReadOr(node, "position", Vector3::Zero()),
                                          ReadOr(node, "rotation", Quaternion::Identity()));
    transform.SetLocalScale(ReadOr(node, "scale", Vector3::One()));
    if (auto id = node.find("id"); id != node.end()) {
        context.objects[id->get<std::int64_t>()] = &object;
    }
    if (auto components = node.find("components"); components != node.end()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const JsonValue& entry = (*components)[i];
            // Neither a missing "type" nor an unknown name can occur here, as CheckNode refuses
            // both.
            const ComponentType* type = ComponentRegistry::Find(entry["type"].get_ref<const std::string&>());
            Component* component = type->add(object);
            component->MarkLoaded();
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                behaviour->SetEnabled(entry.value("enabled", true));
            }
            if (auto id = entry.find("id"); id != entry.end()) {
                context.objects[id->get<std::int64_t>()] = component;
            }
            auto fields = entry.find("fields");
            pending.push_back({component, type, fields == entry.end() ? nullptr : &*fields,
                               where + ".components[" + std::to_string(i) + "]"});
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            const JsonValue& childNode = (*children)[i];
            GameObject* child = GameObject::Create(childNode["name"].get<std::string>(), object.GetTransform());
            // Set before the child's components are added, so an object stored as inactive is
            // already inactive when they arrive.
            child->SetActive(childNode.value("active", true));
            BuildNode(childNode, *child, context, pending, where + ".children[" + std::to_string(i) + "]");
        }
    }
}

// Copies of live trees.
struct LiveCopy {
    // Leads from each original object, Transform and registered component to its copy. CopyFields
    // uses it to redirect references.
    std::map<const Object*, Object*> map;
    struct Pair {
        const Component* from;
        Component* to;
        const ComponentType* type;
    };
    // The copied components in the order they were made, each with the type that describes its
    // fields.
    std::vector<Pair> pairs;

    // Creates the copies below an existing root and fills map and pairs; field values wait for
    // CopyFields. Pose, name and active flag of "to" are the caller's work, done below for
    // children and in Instantiate for the root.
    void Build(const GameObject& from, GameObject& to) {
        to.SetTag(from.GetTag());
        to.SetLayer(from.GetLayer());
        map[&from] = &to;
        map[from.GetTransform()] = to.GetTransform();
        for (int i = 1; i < from.ComponentCount(); ++i) {
            const Component* component = from.GetComponentAt(i);
            const ComponentType* type = ComponentRegistry::Of(*component);
            if (!type) {
                Log::Warning("[Instantiate] ", from.GetName(), ": a component of type ",
                             serialdetail::DemangledName(typeid(*component)), " is not registered and is left out");
                continue;
            }
            Component* copy = type->add(to);
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) {
                // The static_cast holds because the copy comes from the registered type of the
                // original, which was just found to be a Behaviour.
                static_cast<Behaviour*>(copy)->SetEnabled(behaviour->IsEnabled());
            }
            map[component] = copy;
            pairs.push_back({component, copy, type});
        }
        for (const GameObject* child : from.Children()) {
            GameObject* childCopy = GameObject::Create(child->GetName(), to.GetTransform());
            childCopy->SetActive(child->ActiveSelf());
            const Transform& source = *child->GetTransform();
            childCopy->GetTransform()->SetLocalPositionAndRotation(source.GetLocalPosition(),
                                                                   source.GetLocalRotation());
            childCopy->GetTransform()->SetLocalScale(source.GetLocalScale());
            Build(*child, *childCopy);
        }
    }

    // Runs three separate passes over all pairs. Values are copied first, references are then
    // redirected, and the after-read step comes last, so that code run for one component finds the
    // fields of all the others in their final state.
    void CopyFields() {
        for (const Pair& pair : pairs) {
            // The cast is needed because record takes a non-const component; the original is only
            // the source here.
            Serial::CopyRecord(*pair.type->fields, pair.type->record(const_cast<Component*>(pair.from)),
                               pair.type->record(pair.to), false);
        }
        // References into the copied tree now point into the copy; all others stay as they were.
        for (const Pair& pair : pairs) {
            Serial::ForEachRefInRecord(*pair.type->fields, pair.type->record(pair.to),
                                       [&](const TypeDesc& type, void* ref) {
                                           // A null reference is never a key in the map, so it
                                           // stays null.
                                           auto it = map.find(type.getObject(ref));
                                           if (it != map.end()) {
                                               type.setObject(ref, it->second);
                                           }
                                       });
        }
        for (const Pair& pair : pairs) {
            Serial::RunAfterRead(*pair.type->fields, pair.type->record(pair.to));
        }
    }
};

} // namespace

Template::Template(std::unique_ptr<Doc> doc) : doc(std::move(doc)) {}
// Defined here because the header only declares Doc, and the unique_ptr needs the complete type to
// delete it.
Template::~Template() = default;

std::shared_ptr<Template> Template::FromJson(std::string_view text, std::string_view sourceName) {
    Resources::RegisterBuiltins();
    auto doc = std::make_unique<Doc>();
    doc->source = std::string(sourceName);
    std::string error;
    if (!serialio::Parse(text, doc->json, error)) {
        Log::Warning("[Template] Cannot load '", sourceName, "': ", error);
        return nullptr;
    }
    return FromDocument(std::move(doc));
}

std::shared_ptr<Template> Template::FromDocument(std::unique_ptr<Doc> doc) {
    // A view into the Doc itself. It stays valid until the Doc is handed over in the last line,
    // after its final use.
    const std::string_view sourceName = doc->source;
    Checker checker;
    if (!checker.CheckDocument(doc->json)) {
        Log::Warning("[Template] Cannot load '", sourceName, "': ", checker.error);
        return nullptr;
    }
    // Must follow the check, which guarantees that "root" is there and has a string as its name.
    doc->name = doc->json["root"]["name"].get<std::string>();
    // make_shared could not reach the private constructor, so the object is created with new.
    return std::shared_ptr<Template>(new Template(std::move(doc)));
}

// The result goes through the same check as a loaded file, so a live tree can also give null, for
// instance when a field holds a number that is not finite.
std::shared_ptr<Template> Template::Capture(const GameObject& root) {
    // The document itself, as parsing the written text would give it, without writing or reading the text.
    JsonWriter writer{JsonWriter::DocumentTag{}};
    WriteTree(writer, root);
    auto doc = std::make_unique<Doc>();
    doc->source = root.GetName();
    doc->json = serialio::TakeDocument(writer);
    return FromDocument(std::move(doc));
}

std::string Template::ToJson(const GameObject& root, JsonStyle style) {
    return WriteTree(root, style);
}

std::string Template::ToJson(JsonStyle style) const {
    // An indent of -1 makes dump write everything on one line. Decoded assets live outside json,
    // so making copies does not change this text.
    return doc->json.dump(style == JsonStyle::Indented ? 4 : -1);
}

const std::string& Template::GetName() const {
    return doc->name;
}

// Builds the complete tree, then reads the fields, and returns either a finished copy or null,
// never a partial one.
GameObject* Instantiate(const Template& original, Transform* parent) {
    Template::Doc& doc = original.Document();
    if (original.IsUnloaded()) {
        Log::Warning("[Instantiate] The template '", doc.name, "' was unloaded with its bundle");
        return nullptr;
    }
    const JsonValue& rootNode = doc.json["root"];
    GameObject* root = GameObject::Create(doc.name + "(Clone)", parent);
    // Stays inactive through both stages, so the copy does not become active with components whose
    // fields are still unread.
    root->SetActive(false);
    InstantiateContext context(doc);
    std::vector<PendingComponent> pending;
    BuildNode(rootNode, *root, context, pending, "root");
    for (const PendingComponent& item : pending) {
        if (!item.fields) {
            continue;
        }
        std::string reason;
        if (!serialio::ReadRecord(*item.fields, *item.type->fields, item.type->record(item.component), &context,
                                  reason)) {
            Log::Warning("[Instantiate] Cannot copy the template '", doc.name, "': ", item.where, " (", item.type->name,
                         ") ", reason, context.assetError.empty() ? "" : " (" + context.assetError + ")");
            // Removes what was built so far; the root takes the children created under it along.
            Object::DestroyImmediate(root);
            return nullptr;
        }
    }
    // Comes last on purpose. The children received their own flags in BuildNode.
    root->SetActive(rootNode.value("active", true));
    return root;
}

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent) {
    if (!original) {
        Log::Warning("[Instantiate] No template to copy");
        return nullptr;
    }
    return Instantiate(*original, parent);
}

// Copies a live tree directly, without a document or a check, so references to objects outside the
// tree survive, unlike in a captured template.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Resources::RegisterBuiltins();
    GameObject* root = GameObject::Create(original.GetName() + "(Clone)", parent);
    root->SetActive(false);
    const Transform& source = *original.GetTransform();
    // With a parent the copy keeps its local pose, without one its world pose. Take an original at
    // local x 2 under an unrotated, unscaled parent at x 5: with no parent the copy stands at x 7,
    // and under a similar parent at x 10 it keeps local x 2 and stands at x 12. The scale is local
    // in both cases.
    if (parent) {
        root->GetTransform()->SetLocalPositionAndRotation(source.GetLocalPosition(), source.GetLocalRotation());
    } else {
        root->GetTransform()->SetPositionAndRotation(source.GetPosition(), source.GetRotation());
    }
    root->GetTransform()->SetLocalScale(source.GetLocalScale());
    LiveCopy copy;
    copy.Build(original, *root);
    copy.CopyFields();
    root->SetActive(original.ActiveSelf());
    return root;
}

namespace detail {

// Copies the whole object that holds the component, children included, and returns the matching
// component of the copy. The result is null when the component's type is not registered, as the
// copy then has none.
Component* InstantiateComponent(const Component& original, Transform* parent) {
    const GameObject* object = original.GetGameObject();
    if (!object) {
        Log::Warning("[Instantiate] The component is not attached to an object");
        return nullptr;
    }
    int index = -1;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        if (object->GetComponentAt(i) == &original) {
            index = i;
        }
    }
    GameObject* copy = Instantiate(*object, parent);
    // Unregistered components are left out of copies, so the copy is searched by type from the same place.
    const std::type_info& type = typeid(original);
    // Counts the components of exactly the same type in front of the original; typeid does not
    // count derived types.
    int seen = 0;
    for (int i = 0; i < index; ++i) {
        seen += typeid(*object->GetComponentAt(i)) == type ? 1 : 0;
    }
    for (int i = 0; i < copy->ComponentCount(); ++i) {
        Component* candidate = copy->GetComponentAt(i);
        // The counter goes down only on a type match, because && skips the right side otherwise.
        // With slots Transform, A, B, A and the last A as original, seen starts at 1: the first A
        // lowers it to 0 and the second A is returned.
        if (typeid(*candidate) == type && seen-- == 0) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace detail
} // namespace engine
