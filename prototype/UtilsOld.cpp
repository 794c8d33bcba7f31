/*
 * Gathers the prototype's static helpers for screen and file name checks, rounding, colours,
 * bounds, text conversion, folder listing and touch input. The text conversions come in pairs that
 * must keep the same separator and field order: the writer joins the fields, the reader splits
 * them and rejects a part that does not parse as a whole. File name suffixes build on the device
 * type, which comes from the screen ratio alone. Touch state, position and count use real touches
 * first and turn to the mouse when there are none. The shared state written here is outputListDir,
 * refilled by each listing.
 */
#include "prototype/UtilsOld.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Vexa::Prototype {

using engine::Color;
using engine::Color32;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

/// Parts of the text between separators, empty parts kept ("a;;b" has three parts).
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into the caller's text, which must outlive them. There is at least one
    // part: empty text gives a single empty one, and "a;" gives "a" and an empty one.
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

/// The whole part parsed as a float (surrounding spaces allowed), or none.
std::optional<float> ParseFloat(std::string_view part) {
    while (!part.empty() && part.front() == ' ') {
        part.remove_prefix(1);
    }
    while (!part.empty() && part.back() == ' ') {
        part.remove_suffix(1);
    }
    // from_chars does not accept a leading plus, so it is dropped first.
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Parsing must end exactly at the end of the part, otherwise "1.5x" would pass as 1.5.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return value;
}

/// The whole part parsed as a decimal integer, or none.
std::optional<long long> ParseInt(std::string_view part) {
    // Unlike ParseFloat, this strips no spaces, so " 5" is rejected.
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return value;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    // printf takes a negative precision as not given and would write six decimals, so it is raised
    // to 0.
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals < 0 ? 0 : decimals, value);
    return buffer;
}

void RemoveAll(std::string& text, std::string_view what) {
    // The text to remove must not be empty: an empty one is found at every position and the loop
    // would not end. The search goes on from the cut, so a match formed by joining the two sides
    // stays.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

double RoundOnScale(double number, double scale) {
    // Works in double and lets the callers narrow the result once at the end. Ties go to the even
    // neighbour: 0.125 at scale 100 is 12.5 and gives 0.12, while 0.375 is 37.5 and gives 0.38.
    return engine::Mathf::RoundHalfToEven(number * scale) / scale;
}

} // namespace

std::string UtilsOld::getDeviceType() {
    // Width over height, so the range test below fits a landscape screen: 1920 by 1080 gives about
    // 1.778. The ratio constants are compared exactly, so they match only when this division
    // yields the very same float.
    const float r = static_cast<float>(Input::ScreenWidth()) / static_cast<float>(Input::ScreenHeight());
    if (r == iphoneRatio) {
        return kIphone;
    }
    if (r == ipadRatio) {
        return kIpad;
    }
    // The upper bound is 1.9555556 (a ratio of 17.6 : 9), as the old device table had it.
    if (r == iphone5Ratio || (r > 1.6f && r < 1.9555556f)) {
        return kIphone5;
    }
    return kUnknown;
}

bool UtilsOld::isRetinaDevice() {
    const std::string type = getDeviceType();
    const int width = Input::ScreenWidth();
    // The width limit depends on the type: more than 1500 pixels for the tablet, more than 500 for
    // both phone types.
    return (type == kIpad && width > 1500) || ((type == kIphone || type == kIphone5) && width > 500);
}

bool UtilsOld::isHighResDevice() {
    return Input::ScreenWidth() > 1366;
}

float UtilsOld::GetDPI() {
    const float dpi = Input::ScreenDpi();
    // A reported value outside 100 to 1500, such as 0, is taken as unusable and replaced by 160.
    return dpi < 100.0f || dpi > 1500.0f ? 160.0f : dpi;
}

float UtilsOld::GetDPIratio() {
    const float dpi = Input::ScreenDpi();
    // Repeats the limits and the fallback of GetDPI, so the two must change together for this to
    // remain GetDPI divided by ipadDPI.
    return dpi < 100.0f || dpi > 1500.0f ? 160.0f / ipadDPI : dpi / ipadDPI;
}

std::string UtilsOld::getFileNameDeviceSuffix() {
    const std::string type = getDeviceType();
    std::string suffix;
    // Another type adds no device part, so the suffix is then empty unless the retina part
    // follows.
    if (type == kIpad || type == kIphone || type == kIphone5) {
        suffix = "~" + type;
    }
    if (isRetinaDevice()) {
        suffix += "@2x";
    }
    return suffix;
}

std::string UtilsOld::stripFileNameDeviceSuffix(std::string fileName) {
    // "~iphone5" has to go before "~iphone": the other way round, "menu~iphone5" would lose only
    // "~iphone" and end as "menu5".
    for (std::string_view suffix : {"@2x", "~ipad", "~iphone5", "~iphone"}) {
        RemoveAll(fileName, suffix);
    }
    return fileName;
}

std::string UtilsOld::stripFileNameMultiplierDeviceSuffix(std::string fileName) {
    for (std::string_view suffix : {"@1x", "@2x", "@4x"}) {
        RemoveAll(fileName, suffix);
    }
    return fileName;
}

std::string UtilsOld::NO_USE_getFileNameMultiplierDeviceSuffix() {
    const bool ipad = getDeviceType() == kIpad;
    // The tablet starts one step higher than the rest: 2 or, on retina, 4, against 1 or 2.
    int m = ipad ? 2 : 1;
    if (isRetinaDevice()) {
        m = ipad ? 4 : 2;
    }
    return "@" + std::to_string(m) + "x";
}

Vector3 UtilsOld::vector2ToVector3(Vector2 v) {
    return Vector3(v.x, v.y, 0.0f);
}

Vector3 UtilsOld::getScreenPointOnPlane(Vector3 scrPoint, const engine::Plane& plane, const engine::Camera& cam) {
    const engine::Ray ray = cam.ScreenPointToRay(scrPoint);
    float enter = 0.0f;
    plane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

Vector3 UtilsOld::RoundVector3(Vector3 vector, int decimals) {
    return Vector3(RoundFloat(vector.x, decimals), RoundFloat(vector.y, decimals), RoundFloat(vector.z, decimals));
}

Vector3 UtilsOld::roundZecimals(Vector3 vector, int zecimals) {
    return Vector3(roundZecimals(vector.x, zecimals), roundZecimals(vector.y, zecimals),
                   roundZecimals(vector.z, zecimals));
}

Vector3 UtilsOld::ClampVector3(Vector3 vector, Vector3 minim, Vector3 maxim) {
    Vector3 result = vector;
    for (int i = 0; i < 3; ++i) {
        if (result[i] < minim[i]) {
            result[i] = minim[i];
        } else if (result[i] > maxim[i]) {
            result[i] = maxim[i];
        }
    }
    return result;
}

float UtilsOld::DistanceToRay(Vector3 X0, const engine::Ray& ray) {
    const Vector3 a = X0 - ray.origin;
    const float length = ray.direction.Magnitude();
    // The cross product of a with a - direction has the same length as that of a with direction,
    // since a crossed with itself is zero. Dividing by the direction's length gives the distance,
    // so the direction need not be normalised. A zero direction falls back to the distance from
    // the origin.
    return length > 0.0f ? Vector3::Cross(a, a - ray.direction).Magnitude() / length : a.Magnitude();
}

Color UtilsOld::lightenColor(Color col, float amount) {
    const Color result(col.r + (1.0f - col.r) * amount, col.g + (1.0f - col.g) * amount,
                       col.b + (1.0f - col.b) * amount, col.a);
    // An amount above 1 can push a channel past white, and the colour then comes back unchanged:
    // 0.2 with amount 0.5 gives 0.6, but with amount 1.5 it would give 1.4.
    return result.r > 1.0f || result.g > 1.0f || result.b > 1.0f ? col : result;
}

Color UtilsOld::DesaturateColor(Color col, float amount) {
    // The weights add up to 1, so a grey colour keeps its brightness. Amount 0 keeps the colour
    // and 1 gives full grey; pure red becomes 0.3 in each channel.
    const float grey = 0.3f * col.r + 0.6f * col.g + 0.1f * col.b;
    return Color(col.r + (grey - col.r) * amount, col.g + (grey - col.g) * amount, col.b + (grey - col.b) * amount,
                 col.a);
}

Color UtilsOld::ColorFromHSV(float h, float s, float v, float a) {
    if (s == 0.0f) {
        return Color(v, v, v, a);
    }
    // The hue is in degrees and i is its 60 degree sector, f the position inside it. For h = 90
    // with s = v = 1, i is 1 and f is 0.5, so q is 0.5, p is 0 and the result is (0.5, 1, 0).
    const int i = static_cast<int>(h / 60.0f);
    const float f = h / 60.0f - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - f * s);
    const float t = v * (1.0f - (1.0f - f) * s);
    switch (i) {
    case 0:
        return Color(v, t, p, a);
    case 1:
        return Color(q, v, p, a);
    case 2:
        return Color(p, v, t, a);
    case 3:
        return Color(p, q, v, a);
    case 4:
        return Color(t, p, v, a);
    default:
        return Color(v, p, q, a);
    }
}

Color UtilsOld::SetAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

int UtilsOld::ColorToInt(Color32 colorRGB) {
    // One byte per channel with red highest: (255, 128, 0) gives 16711680 + 32768 = 16744448.
    // Alpha is dropped, and IntToColor fills in 255 for it.
    return colorRGB.r * 65536 + colorRGB.g * 256 + colorRGB.b;
}

Color32 UtilsOld::IntToColor(int colorINT) {
    return Color32(static_cast<uint8_t>((colorINT / 65536) & 0xFF), static_cast<uint8_t>((colorINT / 256) & 0xFF),
                   static_cast<uint8_t>(colorINT & 0xFF), 255);
}

std::string UtilsOld::ColorToHex(Color32 color) {
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X", color.r, color.g, color.b);
    return buffer;
}

Color32 UtilsOld::HexToColor(std::string_view hex) {
    uint8_t channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // Text shorter than six characters yields an empty pair, which fails the size test below.
        // Characters after the sixth are not read, and a leading "#" fails because it is no hex
        // digit. A failure gives opaque black, even when earlier channels had parsed.
        const std::string_view pair = hex.size() >= 6 ? hex.substr(static_cast<size_t>(2 * i), 2) : std::string_view();
        unsigned value = 0;
        const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        if (pair.size() != 2 || error != std::errc() || end != pair.data() + pair.size()) {
            engine::Log::Warning("[UtilsOld] HexToColor Failed:", hex);
            return Color32(0, 0, 0, 255);
        }
        channels[i] = static_cast<uint8_t>(value);
    }
    return Color32(channels[0], channels[1], channels[2], 255);
}

float UtilsOld::RoundFloat(float number, int decimals) {
    return static_cast<float>(RoundOnScale(number, std::pow(10.0, decimals)));
}

float UtilsOld::roundZecimals(float number, int zecimals) {
    // A scale of 0 would divide by zero; such a call keeps the number.
    if (zecimals <= 0) {
        return number;
    }
    // The scale grows by tens and not by powers of ten, unlike in RoundFloat: zecimals 2 means 20
    // steps per unit, so 0.12 becomes 2.4, then 2, then 0.1.
    return static_cast<float>(RoundOnScale(number, 10.0 * zecimals));
}

std::string UtilsOld::Vector3ToString(Vector3 vector, int decimals) {
    // Rounding first makes ties follow RoundFloat; Fixed then only writes the digits. With two
    // decimals (1, 2.5, -3) becomes "1.00;2.50;-3.00", the form StringToVector3 reads.
    return Fixed(RoundFloat(vector.x, decimals), decimals) + ";" + Fixed(RoundFloat(vector.y, decimals), decimals) +
           ";" + Fixed(RoundFloat(vector.z, decimals), decimals);
}

std::string UtilsOld::QuaternionToString(engine::Quaternion quaternion, int decimals) {
    // The text puts w first. StringToQuaternion relies on that and moves w to the last constructor
    // argument.
    return Fixed(RoundFloat(quaternion.w, decimals), decimals) + ";" +
           Fixed(RoundFloat(quaternion.x, decimals), decimals) + ";" +
           Fixed(RoundFloat(quaternion.y, decimals), decimals) + ";" +
           Fixed(RoundFloat(quaternion.z, decimals), decimals);
}

Vector3 UtilsOld::StringToVector3(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ';');
    // The count must match exactly, so a trailing separator as in "1;2;3;" makes four parts and
    // fails. A failure returns the same value as a valid "0;0;0"; only the log tells them apart.
    if (parts.size() == 3) {
        const auto x = ParseFloat(parts[0]);
        const auto y = ParseFloat(parts[1]);
        const auto z = ParseFloat(parts[2]);
        if (x && y && z) {
            return Vector3(*x, *y, *z);
        }
    }
    engine::Log::Warning("StringToVector3 Failed:", text);
    return Vector3::Zero();
}

engine::Quaternion UtilsOld::StringToQuaternion(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ';');
    if (parts.size() == 4) {
        const auto w = ParseFloat(parts[0]);
        const auto x = ParseFloat(parts[1]);
        const auto y = ParseFloat(parts[2]);
        const auto z = ParseFloat(parts[3]);
        if (w && x && y && z) {
            return engine::Quaternion(*x, *y, *z, *w);
        }
    }
    engine::Log::Warning("StringToQuaternion Failed:", text);
    return engine::Quaternion::Identity();
}

std::string UtilsOld::EncodeTimeSpan(TimeSpan timeSpan) {
    // The count is in milliseconds. 93784005 becomes "1,2,3,4,5": one day, two hours, three
    // minutes, four seconds and five milliseconds. Days have no upper limit. A negative span puts
    // the sign on each nonzero field, so -61000 gives "0,0,-1,-1" and DecodeTimeSpan adds it up to
    // the same span.
    const long long total = timeSpan.count();
    const long long days = total / 86400000LL;
    const long long hours = total / 3600000LL % 24;
    const long long minutes = total / 60000LL % 60;
    const long long seconds = total / 1000LL % 60;
    const long long milliseconds = total % 1000LL;
    std::string text = std::to_string(days) + "," + std::to_string(hours) + "," + std::to_string(minutes) + "," +
                       std::to_string(seconds);
    if (milliseconds != 0) {
        text += "," + std::to_string(milliseconds);
    }
    return text;
}

bool UtilsOld::DecodeTimeSpan(std::string_view encoded, TimeSpan& timeSpan) {
    // Cleared before any check, so the caller holds a zero span whenever this returns false.
    timeSpan = TimeSpan::zero();
    if (encoded.empty()) {
        return false;
    }
    const std::vector<std::string_view> parts = Split(encoded, ',');
    if (parts.size() < 4) {
        return false;
    }
    long long values[5] = {0, 0, 0, 0, 0};
    // The fifth field is optional because EncodeTimeSpan leaves out zero milliseconds. With more
    // than five parts just the first four are read.
    const size_t count = parts.size() == 5 ? 5 : 4;
    for (size_t i = 0; i < count; ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value) {
            return false;
        }
        values[i] = *value;
    }
    timeSpan =
        TimeSpan(values[0] * 86400000LL + values[1] * 3600000LL + values[2] * 60000LL + values[3] * 1000LL + values[4]);
    return true;
}

std::string UtilsOld::EncodeTimeSpanList(const std::vector<TimeSpan>& timeSpanList, char separator) {
    std::string text;
    for (size_t i = 0; i < timeSpanList.size(); ++i) {
        if (i > 0) {
            // The separator must be a character that no entry contains, so not a comma, a digit or
            // a minus sign, or DecodeTimeSpanList would cut entries apart.
            text += separator;
        }
        text += EncodeTimeSpan(timeSpanList[i]);
    }
    return text;
}

bool UtilsOld::DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& timeSpanList, char separator) {
    timeSpanList.clear();
    if (encoded.empty()) {
        return true;
    }
    bool ok = true;
    for (std::string_view part : Split(encoded, separator)) {
        if (part.empty()) {
            continue;
        }
        TimeSpan span;
        if (DecodeTimeSpan(part, span)) {
            timeSpanList.push_back(span);
        } else {
            // A bad entry is left out and reading goes on, so false can come with a partly filled
            // list whose positions no longer match the text.
            ok = false;
        }
    }
    return ok;
}

void UtilsOld::GetSplitedTime(float time, int& minutes, int& seconds, int& hundreds) {
    // Rounding comes before the split so that a carry reaches every field: 59.999 becomes 60 and
    // gives 1 minute, 0 seconds, 0 hundredths. 75.25 gives 1, 15 and 25.
    const float t = RoundFloat(time, 2);
    const int whole = static_cast<int>(t);
    minutes = whole / 60;
    seconds = whole % 60;
    // The last two digits of the time written with two decimals.
    const std::string text = Fixed(t, 2);
    // Taking the digits from the text avoids cutting a fraction that a float holds as slightly
    // less, such as 28.99 hundredths, down to 28.
    hundreds = std::stoi(text.substr(text.size() - 2));
}

engine::Bounds UtilsOld::Rotate90Bounds(engine::Bounds bounds, Vector3 toRotate) {
    // Meant for quarter turns about one axis: the turned extents are then the old ones swapped,
    // perhaps with a minus sign, which fabs removes.
    const Vector3 turned = engine::Quaternion::Euler(toRotate) * bounds.extents;
    bounds.extents = Vector3(std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z));
    const Vector3 size = bounds.Size();
    const Vector3 d = toRotate.Normalized();
    // Rounds first because the turned sizes can be slightly off whole numbers.
    const auto odd = [](float sum) { return static_cast<long long>(engine::Mathf::RoundHalfToEven(sum)) % 2 != 0; };
    if (d.x != 0.0f) {
        if (odd(size.y + size.z)) {
            const float f = size.y < size.z ? 0.5f : -0.5f;
            bounds.center += Vector3(0.0f, f, f);
        }
    } else if (d.y != 0.0f) {
        // If one side in the turning plane is odd and the other even, the centre moves by half a
        // unit on both axes to keep the box edges on whole units. Size (2, 1, 1) turned by 90
        // about y becomes (1, 1, 2); the sum 3 is odd and z is the longer side, so the centre
        // moves by -0.5 in x and z. A second such turn moves it back by 0.5.
        if (odd(size.x + size.z)) {
            const float f = size.z < size.x ? 0.5f : -0.5f;
            bounds.center += Vector3(f, 0.0f, f);
        }
    } else if (d.z != 0.0f) {
        if (odd(size.x + size.y)) {
            const float f = size.y < size.x ? 0.5f : -0.5f;
            bounds.center += Vector3(f, f, 0.0f);
        }
    }
    return bounds;
}

float UtilsOld::GetBoundsDiagonal(const engine::Bounds& bounds) {
    return bounds.Size().Magnitude();
}

bool UtilsOld::AreEqualBounds(const engine::Bounds& boundsA, const engine::Bounds& boundsB) {
    // The limits apply to squared lengths, so centres and sizes may each differ by just under
    // 0.00001.
    return (boundsA.center - boundsB.center).SqrMagnitude() < 1e-10f &&
           (boundsA.Size() - boundsB.Size()).SqrMagnitude() < 1e-10f;
}

engine::Bounds UtilsOld::CopyOfBounds(const engine::Bounds& bounds) {
    return engine::Bounds(bounds.center, bounds.Size());
}

Vector3 UtilsOld::GetPositionAlign(const engine::Bounds& align, const engine::Bounds& alignTo, AlignAxis axis,
                                   AlignMode mode) {
    // The axis value serves directly as the component index, so its order has to be x, y, z. The
    // other two components keep the centre of align. With alignTo centred at 10 with extent 3 and
    // an own extent of 1, the modes from LeftOut to RightOut give 6, 8, 10, 12 and 14.
    const int i = static_cast<int>(axis);
    const float c = alignTo.center[i];
    const float e = alignTo.extents[i];
    const float own = align.extents[i];
    Vector3 result = align.center;
    switch (mode) {
    case AlignMode::LeftOut:
        result[i] = c - e - own;
        break;
    case AlignMode::LeftIn:
        result[i] = c - e + own;
        break;
    case AlignMode::Center:
        result[i] = c;
        break;
    case AlignMode::RightIn:
        result[i] = c + e - own;
        break;
    case AlignMode::RightOut:
        result[i] = c + e + own;
        break;
    }
    return result;
}

bool UtilsOld::IsInLayerMask(const engine::GameObject* obj, int32_t mask) {
    if (!obj) {
        return false;
    }
    const auto bit = static_cast<int32_t>(static_cast<uint32_t>(1) << obj->GetLayer());
    return (mask & bit) > 0;
}

void UtilsOld::ChangeLayerRecursive(engine::GameObject* targetObject, int newLayer) {
    // The walk also stops at an object already on newLayer, and the objects below it are not
    // visited.
    if (!targetObject || targetObject->GetLayer() == newLayer) {
        return;
    }
    targetObject->SetLayer(newLayer);
    for (engine::GameObject* child : targetObject->Children()) {
        ChangeLayerRecursive(child, newLayer);
    }
}

namespace {

// Writes one folder: its own line, then its subfolders, then its files, each level one tab deeper.
// The total counts the files directly inside, not those in subfolders, and a megabyte is 1000000
// bytes. Each level catches its own errors, so a folder that cannot be read adds its error text
// and the parent goes on with the next one.
void ListLevel(const std::filesystem::path& directory, int depth, std::string& out) {
    namespace fs = std::filesystem;
    try {
        std::vector<fs::path> folders;
        std::vector<std::pair<std::string, uintmax_t>> files;
        uintmax_t total = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            } else if (entry.is_regular_file()) {
                files.emplace_back(entry.path().filename().string(), entry.file_size());
                total += files.back().second;
            }
        }
        // Directory iteration has no fixed order; sorting makes the listing repeatable.
        std::sort(folders.begin(), folders.end());
        std::sort(files.begin(), files.end());
        out += std::string(static_cast<size_t>(depth), '\t') + directory.filename().string() +
               " : files size = " + Fixed(static_cast<double>(total) / 1000000.0, 4) + " MB\n";
        for (const fs::path& folder : folders) {
            ListLevel(folder, depth + 1, out);
        }
        for (const auto& [name, size] : files) {
            out += std::string(static_cast<size_t>(depth + 1), '\t') + name +
                   " : size = " + Fixed(static_cast<double>(size) / 1000000.0, 4) + " MB\n";
        }
    } catch (const fs::filesystem_error& error) {
        out += error.what();
    } catch (const std::exception&) {
    }
}

} // namespace

std::string UtilsOld::ListDirectory(const std::string& path) {
    outputListDir.clear();
    std::filesystem::path directory(path);
    // A path ending in a separator has an empty file name, which would leave the top line without
    // a name. For "a/b/" the parent path is "a/b", so the line shows "b".
    if (directory.has_filename() == false) {
        directory = directory.parent_path();
    }
    ListLevel(directory, 1, outputListDir);
    return outputListDir;
}

UtilsOld::TouchState UtilsOld::getTouchState(int mouseButton) {
    // Only the first touch counts, and while one exists the mouse is ignored. A resting finger
    // falls under the default case and reports touchMove.
    if (Input::TouchCount() > 0) {
        switch (Input::GetTouch(0).phase) {
        case engine::TouchPhase::Began:
            return TouchState::touchBegin;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            return TouchState::touchEnd;
        default:
            return TouchState::touchMove;
        }
    }
    // Press and release are tested before the held state, so a frame in which the button counts as
    // both pressed and held still reports touchBegin.
    if (Input::GetMouseButtonDown(mouseButton)) {
        return TouchState::touchBegin;
    }
    if (Input::GetMouseButtonUp(mouseButton)) {
        return TouchState::touchEnd;
    }
    if (Input::GetMouseButton(mouseButton)) {
        return TouchState::touchMove;
    }
    return TouchState::touchNone;
}

Vector2 UtilsOld::getTouchPositionVector2(int mouseButton) {
    if (Input::TouchCount() > 0) {
        return Input::GetTouch(0).position;
    }
    // The release is included so that the position is still there in the frame where getTouchState
    // reports touchEnd. When idle the result is a default vector, so ask getTouchState whether
    // there is a touch at all.
    if (Input::GetMouseButton(mouseButton) || Input::GetMouseButtonDown(mouseButton) ||
        Input::GetMouseButtonUp(mouseButton)) {
        return Input::MousePosition();
    }
    return Vector2();
}

Vector3 UtilsOld::getTouchPositionVector3(int mouseButton) {
    return vector2ToVector3(getTouchPositionVector2(mouseButton));
}

int UtilsOld::getTouchCount() {
    const int count = Input::TouchCount();
    if (count > 0) {
        return count;
    }
    // Without touches, a held left button stands for one finger.
    return Input::GetMouseButton(0) ? 1 : 0;
}

bool UtilsOld::getTouchForFingerId(int fingerId, engine::Touch& theTouch) {
    // Reset first, so a failed search leaves no data from an earlier touch in the caller's
    // variable.
    theTouch = engine::Touch();
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const engine::Touch touch = Input::GetTouch(i);
        if (touch.fingerId == fingerId) {
            theTouch = touch;
            return true;
        }
    }
    return false;
}

} // namespace Vexa::Prototype
