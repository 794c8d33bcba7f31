/*
 * Converts a recorded run to one line of delimited text and back. The text nests three levels,
 * each with its own delimiter: fields, vectors in a list, and components in a vector. Encode and
 * Decode must keep the same field order, and each list comes after the precision that scales it.
 * Samples travel as integers scaled by a power of ten, while the plain floats use the decimal
 * separator of the current locale, so text must be read under the same separator it was written
 * with.
 */
#include "races/records/GameRecord.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>

namespace Vexa {

namespace {

// The fewest fields Decode accepts; further ones are ignored. It has to match the number of fields
// Encode writes.
constexpr int FIELD_COUNT = 14;

/// Decimal separator of the current locale (the process's global C++ locale).
char LocaleDecimalPoint() {
    return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
}

/// 10^precision formed in single precision, as the text form defines it.
float PowerOfTen(int32_t precision) {
    return std::pow(10.0f, static_cast<float>(precision));
}

/// Fixed-point text with the given decimals and the locale's separator; no grouping.
std::string FormatFixed(float value, int decimals) {
    // to_chars is locale-independent, so the separator below is the only locale-dependent character.
    char buffer[64];
    // The buffer holds the largest float: 39 digits before the point, a sign, the point and the
    // few decimals asked for here.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    const char separator = LocaleDecimalPoint();
    if (separator != '.') {
        for (char& c : text) {
            if (c == '.') {
                c = separator;
            }
        }
    }
    return text;
}

/// The scaled component as a 32-bit integer. A value beyond the integer range cannot be represented: it is
/// written at the nearest end of the range (NaN as 0), so the text still reads back.
int32_t ScaledComponent(float component, float power) {
    // Halves go to the even neighbour: 0.0625 at power 1000 is 62.5 and becomes 62, while 0.1875
    // is 187.5 and becomes 188.
    const float scaled = engine::Mathf::RoundHalfToEven(component * power);
    if (std::isnan(scaled)) {
        return 0;
    }
    // The limit is 2^31, because the largest 32-bit integer has no exact float value. The lower
    // limit, -2^31, is itself a valid integer, so the test below is strict. Both run before the
    // cast, which is undefined for values out of range.
    if (scaled >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (scaled < -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(scaled);
}

// Tests a fixed set of characters, so the result does not depend on the locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Yields one piece more than there are delimiters, and empty pieces are kept, so field positions
// do not shift. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char delimiter) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

/// Integer parse: surrounding white space and one leading sign allowed, 32-bit range.
bool ParseInt(std::string_view text, int32_t& out, std::string& error) {
    std::string_view t = TrimSpace(text);
    // The sign is taken off first and applied after the digits, and out is written only on
    // success.
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || t.front() < '0' || t.front() > '9') {
        error = "Input string was not in a correct format: '" + std::string(text) + "'";
        return false;
    }
    int64_t value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') {
            error = "Input string was not in a correct format: '" + std::string(text) + "'";
            return false;
        }
        value = value * 10 + (c - '0');
        // Checked at each digit, so a long run of digits cannot overflow the 64-bit value. The
        // limit is one above the positive maximum to let -2147483648 through; the test after the
        // sign is applied rejects +2147483648.
        if (value > 2147483648LL) {
            error = "Value was either too large or too small for an Int32: '" + std::string(text) + "'";
            return false;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max()) {
        error = "Value was either too large or too small for an Int32: '" + std::string(text) + "'";
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

/// Float parse with the locale's decimal separator: white space, sign, digits, separator, digits, exponent.
bool ParseFloat(std::string_view text, float& out, std::string& error) {
    std::string_view t = TrimSpace(text);
    const char separator = LocaleDecimalPoint();
    // The number is rebuilt with a point because from_chars ignores the locale. Under a comma
    // locale, " -3,25 " becomes "3.25" and then -3.25, while "3.25" is rejected there.
    std::string plain;
    plain.reserve(t.size());
    size_t i = 0;
    bool negative = false;
    // The sign is kept apart because from_chars does not accept a leading plus.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    bool digits = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        plain += t[i];
        digits = true;
    }
    // Digits may be missing on one side of the separator but not on both: "5." and ".5" pass, a
    // lone separator does not.
    if (i < t.size() && t[i] == separator) {
        plain += '.';
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            plain += t[i];
            digits = true;
        }
    }
    if (digits && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            plain += t[i++];
        }
        bool exponentDigits = false;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            plain += t[i];
            exponentDigits = true;
        }
        // An exponent mark without digits makes the whole number invalid, as in "1e".
        digits = exponentDigits;
    }
    float value = 0.0f;
    // Leftover characters, such as grouping separators, are refused, and so is a value outside the
    // float range, which from_chars reports as an error.
    if (!digits || i != t.size() ||
        std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc()) {
        error = "Input string was not in a correct format: '" + std::string(text) + "'";
        return false;
    }
    out = negative ? -value : value;
    return true;
}

} // namespace

GameRecord::GameRecord(std::string_view encoded) {
    Decode(encoded);
}

GameRecord::GameRecord(const std::vector<uint8_t>& data) {
    // The local text need only live until Decode returns, since Decode stores parsed values and
    // keeps no views.
    std::string text;
    text.reserve(data.size());
    for (uint8_t byte : data) {
        // ASCII decoding: bytes above 127 become '?', which no field accepts.
        text += byte < 128 ? static_cast<char>(byte) : '?';
    }
    Decode(text);
}

void GameRecord::Decode(std::string_view encoded) {
    std::string error;
    // The message is captured by reference, so it shows whatever the failing parser wrote last.
    // All three lists are cleared because an earlier one may already be filled when a later field
    // fails. Plain fields read before the failure keep their new values.
    const auto fail = [&]() {
        engine::Log::Warning("Game Record not valid: ", error, "\n", encoded);
        positions.clear();
        angularVelocities.clear();
        groundNormals.clear();
        valid = false;
    };
    const std::vector<std::string_view> pieces = Split(encoded, delimiterProps);
    if (pieces.size() < FIELD_COUNT) {
        error = "expected " + std::to_string(FIELD_COUNT) + " fields, found " + std::to_string(pieces.size());
        fail();
        return;
    }
    // Parsed as a plain integer first and then cast to the enumeration, without a check that the
    // number names a known model.
    int32_t model = 0;
    if (!ParseInt(pieces[0], formatVersion, error) || !ParseInt(pieces[1], model, error)) {
        fail();
        return;
    }
    sphereModel = static_cast<VexaSphereModels>(model);
    // The order of these calls matters: || works from left to right and stops at the first
    // failure, so each precision is already parsed when the list that uses it is decoded.
    if (!ParseFloat(pieces[2], sphereHandling, error) || !ParseFloat(pieces[3], sphereTopSpeed, error) ||
        !ParseFloat(pieces[4], gameTimeInSeconds, error) || !ParseInt(pieces[5], positionRezolution, error) ||
        !ParseInt(pieces[6], positionPrecision, error) ||
        !DecodeVector3List(pieces[7], positionPrecision, positions, error) ||
        !ParseInt(pieces[8], angularVelocityRezolution, error) ||
        !ParseInt(pieces[9], angularVelocityPrecision, error) ||
        !DecodeVector3List(pieces[10], angularVelocityPrecision, angularVelocities, error) ||
        !ParseInt(pieces[11], groundNormalRezolution, error) || !ParseInt(pieces[12], groundNormalPrecision, error) ||
        !DecodeVector3List(pieces[13], groundNormalPrecision, groundNormals, error)) {
        fail();
        return;
    }
}

std::string GameRecord::Encode() const {
    std::string text;
    // A rough estimate of the final length that only saves reallocations; longer text still fits.
    text.reserve(64 + positions.size() * 24 + (angularVelocities.size() + groundNormals.size()) * 16);
    const auto field = [&text](const std::string& value, bool last = false) {
        text += value;
        if (!last) {
            text += delimiterProps;
        }
    };
    // The order from here on is the index order Decode reads, from piece 0 to piece 13.
    field(std::to_string(formatVersion));
    field(std::to_string(static_cast<int32_t>(sphereModel)));
    field(FormatFixed(sphereHandling, 5));
    field(FormatFixed(sphereTopSpeed, 5));
    // Three decimals keep the time to the millisecond.
    field(FormatFixed(gameTimeInSeconds, 3));
    field(std::to_string(positionRezolution));
    field(std::to_string(positionPrecision));
    field(EncodeVector3List(positions, positionPrecision));
    field(std::to_string(angularVelocityRezolution));
    field(std::to_string(angularVelocityPrecision));
    field(EncodeVector3List(angularVelocities, angularVelocityPrecision));
    field(std::to_string(groundNormalRezolution));
    field(std::to_string(groundNormalPrecision));
    // The last field gets no delimiter, so the text does not end in an extra empty piece.
    field(EncodeVector3List(groundNormals, groundNormalPrecision), true);
    return text;
}

std::vector<uint8_t> GameRecord::EncodeAsByteArray_UNUSED() const {
    // The bytes are the characters of the text form, which the byte-vector constructor turns back
    // into text.
    const std::string text = Encode();
    return {text.begin(), text.end()};
}

// Drops the samples only; the model, time, precisions and valid flag stay.
// CompositeGameRecord::Prepare uses it before it refills the lists.
void GameRecord::Clear() {
    positions.clear();
    angularVelocities.clear();
    groundNormals.clear();
}

std::string GameRecord::EncodeVector3List(const std::vector<engine::Vector3>& list, int32_t precision) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        // The delimiter goes only between vectors, because a trailing one would decode as an empty
        // vector and be refused.
        if (i > 0) {
            text += delimiterArray;
        }
        text += EncodeVector3(list[i], precision);
    }
    return text;
}

std::string GameRecord::EncodeVector3(engine::Vector3 vector, int32_t precision) {
    // At precision 2 the power is 100, so (1.5, -0.25, 3) becomes the integers 150, -25 and 300.
    // Finer detail is lost: the rounding shifts a component by up to half a step, here 0.005.
    const float power = PowerOfTen(precision);
    std::string text = std::to_string(ScaledComponent(vector.x, power));
    text += delimiterVector3;
    text += std::to_string(ScaledComponent(vector.y, power));
    text += delimiterVector3;
    text += std::to_string(ScaledComponent(vector.z, power));
    return text;
}

bool GameRecord::DecodeVector3List(std::string_view text, int32_t precision, std::vector<engine::Vector3>& out,
                                   std::string& error) {
    // Cleared at the start because vectors are appended, and again on failure so that no partial
    // list is left.
    out.clear();
    for (std::string_view piece : Split(text, delimiterArray)) {
        engine::Vector3 vector;
        if (!DecodeVector3(piece, precision, vector, error)) {
            out.clear();
            return false;
        }
        out.push_back(vector);
    }
    return true;
}

bool GameRecord::DecodeVector3(std::string_view text, int32_t precision, engine::Vector3& out, std::string& error) {
    const std::vector<std::string_view> parts = Split(text, delimiterVector3);
    // Components after the third are ignored.
    if (parts.size() < 3) {
        error = "a vector needs three components: '" + std::string(text) + "'";
        return false;
    }
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    if (!ParseInt(parts[0], x, error) || !ParseInt(parts[1], y, error) || !ParseInt(parts[2], z, error)) {
        return false;
    }
    const float power = PowerOfTen(precision);
    // Undoes the scaling of EncodeVector3, so the precision must be the one used for writing.
    // Integers above 16777216 may be rounded on conversion to float.
    out = {static_cast<float>(x) / power, static_cast<float>(y) / power, static_cast<float>(z) / power};
    return true;
}

} // namespace Vexa
