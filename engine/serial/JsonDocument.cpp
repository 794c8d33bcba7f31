#include "engine/serial/JsonIO.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine::serialio {

JsonValue MakeObject(std::vector<std::pair<std::string, JsonValue>>& members) {
    JsonValue object(JsonValue::value_t::object);
    auto& placed = object.get_ref<JsonValue::object_t&>();
    placed.reserve(members.size());
    for (auto& [name, value] : members) {
        placed[name] = std::move(value);
    }
    return object;
}

bool NumberFromText(std::string_view text, JsonValue& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        if (!text.empty() && text.front() == '-') {
            std::int64_t value = 0;
            const auto [end, fault] = std::from_chars(first, last, value);
            out = value;
            return fault == std::errc() && end == last;
        }
        std::uint64_t value = 0;
        const auto [end, fault] = std::from_chars(first, last, value);
        out = value;
        return fault == std::errc() && end == last;
    }
    double value = 0.0;
    const auto [end, fault] = std::from_chars(first, last, value);
    out = value;
    return fault == std::errc() && end == last && std::isfinite(value);
}

void DocumentBuilder::Value(JsonValue value) {
    if (open.empty()) {
        result = std::move(value);
    } else if (open.back().isObject) {
        open.back().members.emplace_back(std::move(open.back().key), std::move(value));
    } else {
        open.back().array.push_back(std::move(value));
    }
}

void DocumentBuilder::BeginObject() {
    open.push_back(Open{true, {}, {}, {}});
}

void DocumentBuilder::Key(std::string name) {
    open.back().key = std::move(name);
}

void DocumentBuilder::EndObject() {
    std::vector<std::pair<std::string, JsonValue>> members = std::move(open.back().members);
    open.pop_back();
    Value(MakeObject(members));
}

void DocumentBuilder::BeginArray() {
    open.push_back(Open{false, {}, {}, JsonValue(JsonValue::value_t::array)});
}

void DocumentBuilder::EndArray() {
    JsonValue array = std::move(open.back().array);
    open.pop_back();
    Value(std::move(array));
}

} // namespace engine::serialio
