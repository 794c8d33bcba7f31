/*
 * Collects independent helpers for luck, version numbers, ids, rounding, directory listings and
 * work on scene objects. The component helpers form a chain: DestroyAllComponents asks CanDestroy
 * about each candidate, which asks Requires about each live component, which reads the
 * RequireComponent table. Declarations must therefore be in place before components are destroyed.
 * The tag and layer setters walk a transform tree by recursion, and ListDir does the same for
 * folders. The last listing is the only text kept between calls.
 */
#include "core/utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace DromelX {

namespace {

// Indexed by the number of tries, 1 meaning lucky: tries 0, 2 and 5 win in the first run. The
// repeating pattern then wins at 9, 12 and 17, and again at 21, 24 and 29.
const int FIRST_SEQUENCE[9] = {1, 0, 1, 0, 0, 1, 0, 0, 0};
const int REPEAT_SEQUENCE[12] = {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};

std::string Hex(int64_t value) {
    char buffer[32];
    // The cast prints a negative value as its 64-bit two's complement, so no minus sign appears in
    // the text.
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    return buffer;
}

// Rounds half to even into a 64-bit id field; values out of range become a random non-negative integer.
int64_t ToIdField(double value) {
    double rounded = std::nearbyint(value);
    // The negated test also catches NaN, which fails every comparison. The limits lie just inside
    // the 64-bit range, so the cast below is always defined.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18)) {
        return engine::Random::Range(0, 2147483646);
    }
    return static_cast<int64_t>(rounded);
}

} // namespace

bool Utils::IsLucky(float successPercent01) {
    return engine::Random::Value() < successPercent01;
}

bool Utils::IsLucky(int triesCount) {
    // A negative count would index before the start of the table.
    if (triesCount < 0) {
        return false;
    }
    if (triesCount < 9) {
        return FIRST_SEQUENCE[triesCount] == 1;
    }
    // Try 21 gives (21 - 9) % 12 = 0, the first entry of the pattern again.
    return REPEAT_SEQUENCE[(triesCount - 9) % 12] == 1;
}

int Utils::ConvertVersionToInt(const std::string& versionString) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(versionString);
    while (std::getline(stream, part, '.')) {
        parts.push_back(part);
    }
    // getline yields no part after a trailing dot. The empty part added here makes "1.2." fail in
    // stoi below instead of passing as 1.2.
    if (!versionString.empty() && versionString.back() == '.') {
        parts.push_back("");
    }
    if (parts.size() != 2 && parts.size() != 3) {
        engine::Log::Error("Converting version '", versionString, "' to int failed: splits length not supported");
        return 0;
    }
    // A missing third part counts as 0, so "2.10" and "2.10.0" both give 2010000.
    if (parts.size() == 2) {
        parts.push_back("0");
    }
    // Each part is written with at least three digits and the texts are joined: 2.10.3 gives "002010003".
    std::string digits;
    for (const std::string& piece : parts) {
        size_t used = 0;
        int value = 0;
        try {
            // stoi throws when the part has no leading number or when the number does not fit an
            // int; both end in the log line and 0.
            value = std::stoi(piece, &used);
        } catch (const std::exception& error) {
            engine::Log::Error("Converting version '", versionString, "' to int failed: ", error.what());
            return 0;
        }
        // stoi stops at the first character it cannot use: for "3b" it returns 3 with used at 1 of
        // 2 characters, so the part is refused.
        if (used != piece.size() || value < 0) {
            engine::Log::Error("Converting version '", versionString, "' to int failed: '", piece,
                               "' is not a version number");
            return 0;
        }
        char group[16];
        std::snprintf(group, sizeof group, "%03d", value);
        digits += group;
    }
    // Up to 18 digits always fit a long long, so stoll cannot overflow. Longer texts become -1 and
    // fall into the range error below.
    long long result = digits.size() > 18 ? -1 : std::stoll(digits);
    if (result < 0 || result > 2147483647LL) {
        engine::Log::Error("Converting version '", versionString, "' to int failed: value out of range");
        return 0;
    }
    return static_cast<int>(result);
}

const char* Utils::PlaceSufix(int place) {
    switch (place) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

int Utils::DigitsCount(int n) {
    return static_cast<int>(std::to_string(n).size());
}

bool Utils::IsInLayerMask(int layer, int32_t mask) {
    // The remainder keeps the shift below 32, as a larger one would be undefined. Layer 32
    // therefore tests the same bit as layer 0.
    uint32_t bit = 1u << (static_cast<uint32_t>(layer) % 32u);
    return static_cast<int32_t>(static_cast<uint32_t>(mask) & bit) > 0;
}

std::string Utils::FormatNumeral(int number) {
    switch (number) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(number) + "th";
    }
}

std::string Utils::GenerateUniqueID() {
    // This build knows one language (0, English) and one platform (0, desktop).
    const int systemLanguage = 0;
    const int platform = 0;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // Moves the zero point of the count from midnight to 08:00 on 1970-01-01.
    double secondsSince0800 = std::chrono::duration<double>(now).count() - 8.0 * 3600.0;
    float micros = static_cast<float>(engine::Time::RealtimeSinceStartup()) * 1000000.0f;
    std::ostringstream id;
    id << systemLanguage << "-" << platform << "-" << Hex(ToIdField(secondsSince0800)) << "-" << Hex(ToIdField(micros))
       << "-" << Hex(engine::Random::Range(0, 2147483646));
    return id.str();
}

double FloatExtensions::RoundDouble_(double number, int decimals) {
    double scale = std::pow(10.0, decimals);
    // A tie goes to the even digit: 0.125 at 2 decimals becomes 12.5, then 12, and returns 0.12.
    return std::nearbyint(number * scale) / scale; // default rounding mode: to nearest, ties to even
}

float FloatExtensions::Round_(float number, int decimals) {
    return static_cast<float>(RoundDouble_(static_cast<double>(number), decimals));
}

namespace {

// One directory at the depth: its line, its subdirectories one level deeper, then its files. Entries are
// listed by name so two listings of the same tree read the same.
void ListDir(const std::filesystem::path& dir, int depth, std::string& out) {
    namespace fs = std::filesystem;
    // Each level catches its own errors, so an unreadable subfolder adds its message and the
    // parent goes on with the next entry.
    try {
        uintmax_t total = 0;
        std::vector<fs::path> files;
        std::vector<fs::path> dirs;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_directory()) {
                dirs.push_back(entry.path());
            } else {
                files.push_back(entry.path());
                // Only files directly in this folder count towards its total; subfolders report
                // their own.
                total += entry.file_size();
            }
        }
        std::sort(dirs.begin(), dirs.end());
        std::sort(files.begin(), files.end());
        // "logs/" names the folder "logs", not an empty last part.
        const fs::path named = dir.filename().empty() ? dir.parent_path() : dir;
        char size[64];
        std::snprintf(size, sizeof size, "%.4f", static_cast<double>(total) / 1000000.0);
        out += std::string(depth, '\t') + named.filename().string() + " : files size = " + size + " MB\n";
        for (const auto& sub : dirs) {
            ListDir(sub, depth + 1, out);
        }
        for (const auto& file : files) {
            // The size is read a second time here, so a file removed since the scan throws and
            // ends this folder's part after the lines already written.
            std::snprintf(size, sizeof size, "%.4f", static_cast<double>(fs::file_size(file)) / 1000000.0);
            out += std::string(depth + 1, '\t') + file.filename().string() + " : size = " + size + " MB\n";
        }
    } catch (const std::filesystem::filesystem_error& error) {
        out += error.what();
        out += "\n";
    } catch (...) {
    }
}

} // namespace

std::string DebugUtils::outputListDir;

std::string DebugUtils::ListDirectory(const std::string& path) {
    // ListDir only appends, so the text of the previous call has to go first.
    outputListDir.clear();
    ListDir(path, 1, outputListDir);
    return outputListDir;
}

void Utils::SetTagWithChildren(engine::Transform* transform, const std::string& tag) {
    if (transform == nullptr) {
        return;
    }
    // The parent is set before its children, and each child repeats the same steps for its own
    // subtree.
    transform->GetGameObject()->SetTag(tag);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        SetTagWithChildren(transform->GetChild(i), tag);
    }
}

void Utils::SetLayerWithChildren(engine::Transform* transform, int layer) {
    if (transform == nullptr) {
        return;
    }
    transform->GetGameObject()->SetLayer(layer);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        SetLayerWithChildren(transform->GetChild(i), layer);
    }
}

bool Utils::Requires(std::type_index obj, const engine::Component& requirement) {
    // The look-up uses the exact type, so declarations made for a base class of obj are not found
    // here. The empty test guards front(), which is undefined on an empty list.
    for (const std::vector<ComponentType>& declaration : RequireComponent::DeclarationsOf(obj)) {
        if (!declaration.empty() && declaration.front().matches(requirement)) {
            return true;
        }
    }
    return false;
}

// Asks every live component on the object, the given one included, whether it requires this one. A
// second component that could meet the same requirement does not release it.
bool Utils::CanDestroy(const engine::GameObject& go, const engine::Component& component) {
    for (int i = 0; i < go.ComponentCount(); ++i) {
        const engine::Component* other = go.GetComponentAt(i);
        // A component already on its way out no longer holds on to what it required.
        if (other->IsBeingDestroyed() || other->IsDestroyQueued()) {
            continue;
        }
        // Dereferencing gives typeid the run-time type, the one declarations are stored under,
        // rather than plain Component.
        if (Requires(typeid(*other), component)) {
            return false;
        }
    }
    return true;
}

namespace {

bool IsTransformLike(const engine::Component& component) {
    // This second test goes by exact type name, so it needs no RectTransform declaration here.
    return dynamic_cast<const engine::Transform*>(&component) != nullptr ||
           engine::serialdetail::DemangledName(typeid(component)) == "RectTransform";
}

void DestroyComponent(engine::Component* component, bool immediate) {
    if (immediate) {
        engine::Object::DestroyImmediate(component);
    } else {
        engine::Object::Destroy(component);
    }
}

} // namespace

void Utils::DestroyAllComponents(engine::GameObject& parent, bool immediate, const std::vector<ComponentType>& except) {
    // The pointers are copied first because immediate destruction changes the object's component
    // list while the loop runs.
    std::vector<engine::Component*> components;
    for (int i = 0; i < parent.ComponentCount(); ++i) {
        components.push_back(parent.GetComponentAt(i));
    }
    // Holds components that were still required when their turn came. If a Collider comes before
    // the Trampoline that requires it, the Collider waits here, the Trampoline goes, and the
    // second loop can then remove the Collider.
    std::vector<engine::Component*> remembered;
    for (engine::Component* component : components) {
        if (IsTransformLike(*component)) {
            continue;
        }
        // An excepted component stays live, so it still protects what it requires; such a
        // component ends in the error log below.
        bool kept = std::any_of(except.begin(), except.end(),
                                [&](const ComponentType& type) { return type.matches(*component); });
        if (kept) {
            continue;
        }
        // In deferred mode the objects still exist here, and the order works because CanDestroy
        // passes over those already queued.
        if (CanDestroy(parent, *component)) {
            DestroyComponent(component, immediate);
        } else {
            remembered.push_back(component);
        }
    }
    for (engine::Component* component : remembered) {
        if (CanDestroy(parent, *component)) {
            DestroyComponent(component, immediate);
        } else {
            engine::Log::Error(parent.GetName(), ": Cannot destroy component '", component->GetName(), " (",
                               engine::serialdetail::DemangledName(typeid(*component)), ")'");
        }
    }
}

} // namespace DromelX
