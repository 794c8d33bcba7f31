/*
 * Stores registered entries in one process-wide table with two indexes, by name and by C++ type.
 * Add checks both indexes before it changes anything, so a rejected entry leaves the table as it
 * was. Lookups hand out pointers into the table, and since no entry is removed they stay usable
 * until static destruction.
 */
#include "engine/serial/ComponentRegistry.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

namespace {

struct Table {
    // Each entry has its own heap allocation, so the pointers in both maps survive growth of this
    // vector.
    std::vector<std::unique_ptr<ComponentType>> entries;
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};

Table& TheTable() {
    // Built on first use, because registration may run during static initialisation of other
    // files.
    static Table table;
    return table;
}

} // namespace

const RecordDesc& ComponentRegistry::EmptyRecord() {
    static const RecordDesc empty;
    return empty;
}

void ComponentRegistry::Add(ComponentType entry) {
    Table& table = TheTable();
    if (auto it = table.byName.find(entry.name); it != table.byName.end()) {
        if (it->second->type == entry.type) {
            return;
        }
        throw std::logic_error("ComponentRegistry: the name '" + entry.name + "' is taken by another type");
    }
    if (table.byType.count(entry.type)) {
        throw std::logic_error("ComponentRegistry: " + entry.name + " is already registered under another name");
    }
    // The entry is moved from here, so the map keys below are read from the stored one.
    table.entries.push_back(std::make_unique<ComponentType>(std::move(entry)));
    ComponentType* stored = table.entries.back().get();
    table.byName.emplace(stored->name, stored);
    table.byType.emplace(stored->type, stored);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const Table& table = TheTable();
    auto it = table.byName.find(name);
    return it == table.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    const Table& table = TheTable();
    auto it = table.byType.find(std::type_index(type));
    return it == table.byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Of(const Component& component) {
    return Find(typeid(component));
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> all;
    for (const auto& entry : TheTable().entries) {
        all.push_back(entry.get());
    }
    return all;
}

} // namespace engine
