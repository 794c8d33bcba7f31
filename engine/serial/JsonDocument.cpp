#include "engine/serial/JsonIO.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::serialio {

std::size_t WellFormedUtf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are refused by JSON readers.
    static constexpr std::uint32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < MIN_FOR_LENGTH[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

JsonValue MakeObject(std::vector<std::pair<std::string, JsonValue>>& members) {
    JsonValue object(JsonValue::value_t::object);
    // The ordered object looks a name up by scanning every member, so placing members through it costs the
    // square of their count (minutes for an object of some 100,000 names). Repeated names are found through an
    // open-addressing table instead: one flat array of slots, each the high half of a name's hash beside the
    // member's place, so a probe touches one slot and a name is compared only when the hash halves match. Members
    // go straight to the end of the object's list.
    using Members = JsonValue::object_t::Container;
    Members& placed = object.get_ref<JsonValue::object_t&>();
    placed.reserve(members.size());
    constexpr std::uint64_t EMPTY = UINT64_MAX;
    std::size_t capacity = 16;
    while (capacity < members.size() * 2) {
        capacity *= 2;
    }
    const std::size_t mask = capacity - 1;
    std::vector<std::uint64_t> slots(capacity, EMPTY);
    const std::hash<std::string_view> hash;
    for (auto& [name, value] : members) {
        const std::uint64_t h = hash(name);
        const std::uint64_t tag = h & 0xFFFFFFFF00000000ull;
        std::size_t slot = static_cast<std::size_t>(h) & mask;
        for (; slots[slot] != EMPTY; slot = (slot + 1) & mask) {
            const std::size_t index = static_cast<std::size_t>(slots[slot] & 0xFFFFFFFFull);
            if ((slots[slot] & 0xFFFFFFFF00000000ull) == tag && placed[index].first == name) {
                break;
            }
        }
        if (slots[slot] != EMPTY) {
            placed[slots[slot] & 0xFFFFFFFFull].second = std::move(value); // repeated: first place, last value
            continue;
        }
        slots[slot] = tag | static_cast<std::uint64_t>(placed.size());
        placed.emplace_back(std::move(name), std::move(value));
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
