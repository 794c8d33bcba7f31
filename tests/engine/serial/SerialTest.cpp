// Field lists through JSON and back: every value kind, reading over defaults, wrong input, hooks, copy, visit.

#include "engine/core/Log.h"
#include "engine/serial/JsonIO.h"
#include "engine/serial/Serial.h"
#include "engine/serial/SerialEqual.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cmath>
#include <limits>
#include <map>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::FieldList;
using engine::JsonStyle;
using engine::Serial;

// One byte wide, with gaps between the values; 200 fits an unsigned byte but not a signed one, so
// a reader that went through a signed byte would lose it.
enum class Mission : std::uint8_t { None = 0, Coins = 3, Stars = 200 };

struct Inner {
    int a = 0;
    std::string s;
    static FieldList<Inner> Fields() { return FieldList<Inner>("Inner").Add("a", &Inner::a).Add("s", &Inner::s); }
};

// Holds a field of each kind the tests send through JSON. A new kind needs four edits to be
// covered: the member, its line in Fields, a telling value in Tricky and an entry in the change
// table of the SerialEqual test.
struct Everything {
    bool flag = false;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint8_t u8 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Mission mission = Mission::None;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Quaternion q;
    engine::Color c;
    Inner inner;
    std::vector<Inner> inners;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> strings;
    std::map<std::string, Inner> byName;
    std::map<int, float> byId;
    std::optional<int> maybe;
    std::optional<Inner> maybeInner;
    // Written with its content in place, so reading back creates a separate Inner; a text may
    // instead name an asset with $path, as a fault case below does.
    std::shared_ptr<Inner> shared;
    std::vector<std::vector<double>> grid;
    engine::Color32 c32;
    engine::Rect rect;
    engine::Bounds bounds;

    // The order of these lines is the order of the keys in the text, and a member left out here
    // would be neither written nor read.
    static FieldList<Everything> Fields() {
        return FieldList<Everything>("Everything")
            .Add("flag", &Everything::flag)
            .Add("i32", &Everything::i32)
            .Add("i64", &Everything::i64)
            .Add("u8", &Everything::u8)
            .Add("u64", &Everything::u64)
            .Add("f", &Everything::f)
            .Add("d", &Everything::d)
            .Add("text", &Everything::text)
            .Add("mission", &Everything::mission)
            .Add("v2", &Everything::v2)
            .Add("v3", &Everything::v3)
            .Add("v4", &Everything::v4)
            .Add("q", &Everything::q)
            .Add("c", &Everything::c)
            .Add("inner", &Everything::inner)
            .Add("inners", &Everything::inners)
            .Add("ints", &Everything::ints)
            .Add("floats", &Everything::floats)
            .Add("strings", &Everything::strings)
            .Add("byName", &Everything::byName)
            .Add("byId", &Everything::byId)
            .Add("maybe", &Everything::maybe)
            .Add("maybeInner", &Everything::maybeInner)
            .Add("shared", &Everything::shared)
            .Add("grid", &Everything::grid)
            .Add("c32", &Everything::c32)
            .Add("rect", &Everything::rect)
            .Add("bounds", &Everything::bounds);
    }
};

// Fills the record with values that break careless writers: range ends, signed zero, text needing
// escapes, empty containers. It is deterministic, so tests call it again to get the expected
// values.
Everything Tricky() {
    Everything e;
    e.flag = true;
    e.i32 = std::numeric_limits<std::int32_t>::min();
    e.i64 = std::numeric_limits<std::int64_t>::max();
    e.u8 = 255;
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = 0.1f;
    e.d = 0.1;
    e.text = "quote\" backslash\\ newline\n tab\t bell\a unicode \xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB1";
    e.mission = Mission::Stars;
    e.v2 = {1.5f, -2.25f};
    e.v3 = {1e-45f, 3.4028235e38f, -0.0f};
    e.v4 = {1, 2, 3, 4};
    e.q = {0.70710677f, 0, 0, 0.70710677f};
    e.c = {1, 0.5f, 0.25f, 0.2f};
    e.inner = {7, "in"};
    e.inners = {{1, "one"}, {2, "two"}};
    e.ints = {-1, 0, 1};
    // Floats whose shortest text differs in rounding through a double, large and tiny ones.
    e.floats = {7.038531e-26f, -7.038531e-26f, 16777217.0f, 1e20f, 123.456f, 1.17549435e-38f};
    e.strings = {"", "a", "\x01"};
    e.byName = {{"b", {2, "bee"}}, {"a", {1, "ay"}}};
    e.byId = {{-5, 0.5f}, {10, 2.0f}};
    e.maybe = 42;
    e.maybeInner = std::nullopt;
    e.shared = std::make_shared<Inner>(Inner{9, "shared"});
    // The last number is the double next to 0.3 that 0.1 + 0.2 gives; fewer than 17 digits would
    // turn it into another value. The empty row in the middle must keep its place.
    e.grid = {{1e300, -1e-300}, {}, {0.30000000000000004}};
    e.c32 = {255, 128, 0, 1};
    e.rect = {0.5f, 1, 100, 50};
    e.bounds = {{1, 2, 3}, {0.5f, 0.5f, 0.5f}};
    return e;
}

// Comparing bit patterns tells -0.0 from 0.0, which == treats as equal.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(SerialRoundTrip, EveryKindReadsBackToTheSameValuesAndBytes) {
    const Everything original = Tricky();
    for (JsonStyle style : {JsonStyle::Compact, JsonStyle::Indented}) {
        const std::string first = Serial::ToJson(original, style);
        // A fresh record holds defaults, so Tricky's values can only have come from the text.
        Everything back;
        ASSERT_TRUE(Serial::FromJson(first, back)) << first;
        // Comparing the second text with the first covers the fields that get no check of their
        // own, such as v4 and strings.
        EXPECT_EQ(Serial::ToJson(back, style), first);

        EXPECT_EQ(back.i32, original.i32);
        EXPECT_EQ(back.i64, original.i64);
        EXPECT_EQ(back.u64, original.u64);
        EXPECT_EQ(back.text, original.text);
        EXPECT_EQ(back.mission, Mission::Stars);
        EXPECT_EQ(Bits(back.v3.z), Bits(-0.0f));
        ASSERT_EQ(back.floats.size(), original.floats.size());
        for (std::size_t i = 0; i < original.floats.size(); ++i) {
            EXPECT_EQ(Bits(back.floats[i]), Bits(original.floats[i])) << "floats[" << i << "]";
        }
        EXPECT_EQ(back.byName.at("b").s, "bee");
        EXPECT_EQ(back.byId.at(-5), 0.5f);
        EXPECT_EQ(back.maybe, 42);
        EXPECT_FALSE(back.maybeInner.has_value());
        ASSERT_TRUE(back.shared);
        EXPECT_EQ(back.shared->s, "shared");
        EXPECT_EQ(back.grid[2][0], 0.30000000000000004);
        EXPECT_EQ(back.c32.g, 128);
        EXPECT_EQ(back.rect.width, 100);
        EXPECT_EQ(back.bounds.extents.z, original.bounds.extents.z);
    }
}

TEST(SerialRoundTrip, InvalidUtf8IsWrittenAsReplacementCharactersSoTheTextStillReads) {
    // The 0xFF byte can never occur in UTF-8, and 0xC3 needs a continuation byte but is followed
    // by a bracket. Both become U+FFFD (EF BF BD), while the bracket itself is kept.
    Inner bad{1, std::string("ab\xFF\xC3(z", 6)};
    Inner back;
    ASSERT_TRUE(Serial::FromJson(Serial::ToJson(bad), back));
    EXPECT_EQ(back.s, "ab\xEF\xBF\xBD\xEF\xBF\xBD(z");
}

struct Header {
    int version = 666;
    std::string appVersion;
    std::int64_t modified = 0;
    static FieldList<Header> Fields() {
        return FieldList<Header>("Header")
            .Add("version", &Header::version)
            .Add("appVersion", &Header::appVersion)
            .Add("modified", &Header::modified);
    }
};

struct LevelRecord {
    int levelID = -1;
    int stars = 0;
    static FieldList<LevelRecord> Fields() {
        return FieldList<LevelRecord>("LevelRecord")
            .Add("levelID", &LevelRecord::levelID)
            .Add("stars", &LevelRecord::stars);
    }
};

// A derived record that keeps a live map and stores it as an array through its hooks.
struct Inventory : Header {
    int coins = 10;
    std::vector<LevelRecord> serializedLevelData;
    std::map<int, LevelRecord> levelData; // live, not stored
    int beforeWriteCalls = 0;

    // Clearing first matters because the array may still hold the records of an earlier write or
    // read; without it a second write would store them twice. The map iterates by ascending key,
    // so the array follows that order.
    void OnBeforeSerialize() {
        ++beforeWriteCalls;
        serializedLevelData.clear();
        for (const auto& [id, record] : levelData) {
            serializedLevelData.push_back(record);
        }
    }
    // Drops live entries the text did not contain, then files each stored record under its own
    // levelID; of two records with the same levelID the later one wins.
    void OnAfterDeserialize() {
        levelData.clear();
        for (const LevelRecord& record : serializedLevelData) {
            levelData[record.levelID] = record;
        }
    }
    // Base puts the Header keys ahead of the record's own. The two hooks tie the array to the map:
    // one runs before the fields are written, the other after they have been read.
    static FieldList<Inventory> Fields() {
        return FieldList<Inventory>("Inventory")
            .Base<Header>()
            .Add("coins", &Inventory::coins)
            .Add("serializedLevelData", &Inventory::serializedLevelData)
            .BeforeWrite(&Inventory::OnBeforeSerialize)
            .AfterRead(&Inventory::OnAfterDeserialize);
    }
};

TEST(SerialFormat, KeysInDeclaredOrderBaseFirstCompactAndIndented) {
    Inventory inventory;
    inventory.levelData[2] = {2, 3};
    EXPECT_EQ(
        Serial::ToJson(inventory),
        R"({"version":666,"appVersion":"","modified":0,"coins":10,"serializedLevelData":[{"levelID":2,"stars":3}]})");
    // Four spaces per level and no line break at the end; the next check shows that an empty array
    // stays on one line even when indenting.
    EXPECT_EQ(Serial::ToJson(LevelRecord{4, 1}, JsonStyle::Indented), "{\n    \"levelID\": 4,\n    \"stars\": 1\n}");
    EXPECT_EQ(Serial::ToJson(std::vector<int>{}, JsonStyle::Indented), "[]");
}

TEST(SerialHooks, WriteFillsTheArrayFromTheMapAndReadRebuildsTheMap) {
    Inventory inventory;
    inventory.levelData[5] = {5, 2};
    inventory.levelData[1] = {1, 3};
    const std::string text = Serial::ToJson(inventory);
    // The hook runs once per write, and on the caller's own object, not on a copy.
    EXPECT_EQ(inventory.beforeWriteCalls, 1);

    Inventory back;
    ASSERT_TRUE(Serial::FromJson(text, back));
    ASSERT_EQ(back.levelData.size(), 2u);
    EXPECT_EQ(back.levelData.at(5).stars, 2);

    // The header alone reads from the whole record's text: unknown keys are ignored.
    Header header;
    header.version = 0;
    ASSERT_TRUE(Serial::FromJson(R"({"version":667,"coins":3,"serializedLevelData":[]})", header));
    EXPECT_EQ(header.version, 667);
}

TEST(SerialRead, AbsentKeysKeepTheirValuesAndUnknownKeysAreIgnored) {
    Everything e = Tricky();
    // One text for several rules: v3 names y alone, so x stays; null empties the optional; ints is
    // replaced by the single 9 instead of being appended to or overlaid on the three old elements.
    ASSERT_TRUE(Serial::FromJson(R"({"i32":5,"unknown":{"deep":[1,2]},"v3":{"y":2},"maybe":null,"ints":[9]})", e));
    EXPECT_EQ(e.i32, 5);
    EXPECT_EQ(e.text, Tricky().text);
    EXPECT_EQ(e.v3.x, Tricky().v3.x);
    EXPECT_EQ(e.v3.y, 2.0f);
    EXPECT_FALSE(e.maybe.has_value());
    EXPECT_EQ(e.ints, std::vector<int>{9});
    EXPECT_EQ(e.inners.size(), 2u);

    // Whole numbers written as floats by other writers read into integer fields.
    ASSERT_TRUE(Serial::FromJson(R"({"i64":3.0})", e));
    EXPECT_EQ(e.i64, 3);
}

TEST(SerialRead, FaultsFailWithTheFieldPathAndLeaveTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // A path joins members with dots, gives array positions from 0 in brackets and map keys in
    // quotes. In inners[1].a the first element is good and the second is not, so a reader that
    // stored values as it went would leave half a change behind. 256 is one past the largest byte,
    // 1e39 is beyond float's roughly 3.4e38, and 1e999 is beyond even double, so it fails in
    // parsing and has no path.
    const Case cases[] = {
        {R"({"i32":"5"})", "i32: expected an integer, found a string"},
        {R"({"inners":[{"a":1},{"a":"x"}]})", "inners[1].a: expected an integer"},
        {R"({"byName":{"k":{"s":3}}})", "byName[\"k\"].s: expected a string"},
        {R"({"byId":{"seven":1}})", "byId[\"seven\"]: the key is not a valid integer key"},
        {R"({"u8":256})", "u8: the number is out of range for uint8"},
        {R"({"mission":-1})", "mission: the number is out of range"},
        {R"({"i32":1.5})", "i32: expected a whole number"},
        {R"({"i64":1e30})", "i64: the number is out of range for int64"},
        {R"({"u64":-1})", "u64: the number is out of range for uint64"},
        {R"({"f":1e39})", "f: the number is out of range for float"},
        {R"({"d":1e999})", "a number too large to read"},
        // A stored number is finite: null (another writer's NaN) and the non-finite words are refused.
        {R"({"f":null})", "f: expected a finite number, found null"},
        {R"({"d":"-Infinity"})", "d: expected a finite number, found a string"},
        {R"({"v3":{"x":1,"y":"NaN"}})", "v3.y: expected a finite number"},
        {R"({"floats":[1,null]})", "floats[1]: expected a finite number"},
        {R"({"byId":{"3":null}})", "byId[\"3\"]: expected a finite number"},
        {R"({"grid":[[],[1,"Infinity"]]})", "grid[1][1]: expected a finite number"},
        {R"({"v3":[1,2,3]})", "v3: expected an object, found an array"},
        {R"({"flag":1})", "flag: expected true or false"},
        {R"({"shared":{"$path":"../../etc/passwd"}})", "shared: the asset '../../etc/passwd' cannot be loaded"},
        {R"([1,2])", "top level: expected an object, found an array"},
        {R"({"i32":1)", "the text ends early"},
        {"", "the text ends early"},
        {R"({"i32":1}x)", "syntax error at byte"},
    };
    for (const Case& c : cases) {
        // Created anew for each text, so the count of one below covers this read alone.
        engine::LogCapture log;
        Everything e = Tricky();
        // Everything defines no comparison, so the written text serves as the snapshot that must
        // be unchanged after the failure.
        const std::string before = Serial::ToJson(e);
        EXPECT_FALSE(Serial::FromJson(c.text, e)) << c.text;
        EXPECT_EQ(Serial::ToJson(e), before) << c.text;
        EXPECT_EQ(log.Count("[Serial] Cannot read Everything: "), 1) << c.text;
        EXPECT_TRUE(log.Contains(c.logged))
            << c.text << " logged: " << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

TEST(SerialRead, DeepNestingIsRefusedBeforeParsing) {
    // The brackets are balanced, so depth is the single thing wrong with the text. A reader that
    // recursed per level could run out of stack on 100000 of them, hence the refusal before
    // parsing.
    std::string deep = R"({"grid":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    engine::LogCapture log;
    Everything e;
    EXPECT_FALSE(Serial::FromJson(deep, e));
    EXPECT_TRUE(log.Contains("nested more than 512 levels deep"));
    EXPECT_FALSE(Serial::Parse<Everything>("{").has_value());
}

TEST(SerialCopy, DeepCopyIsIndependentAndRunsTheHooks) {
    Inventory source;
    source.coins = 77;
    // Set in the live map alone, so Copy has to run the source's write hook to carry it over.
    source.levelData[3] = {3, 1};
    Inventory copy;
    Serial::Copy(source, copy);
    EXPECT_EQ(copy.coins, 77);
    ASSERT_EQ(copy.levelData.size(), 1u); // rebuilt by the after-read hook from the copied array
    copy.serializedLevelData[0].stars = 3;
    EXPECT_EQ(source.serializedLevelData[0].stars, 1);

    const Everything original = Tricky();
    Everything e;
    Serial::Copy(original, e);
    EXPECT_EQ(Serial::ToJson(e), Serial::ToJson(original));
    e.inners[0].s = "changed";
    EXPECT_EQ(original.inners[0].s, "one");
    EXPECT_EQ(e.shared, original.shared); // shared assets stay shared
}

TEST(SerialEqual, TellsApartExactlyWhatTheWrittenTextTellsApart) {
    const Everything original = Tricky();
    EXPECT_TRUE(engine::SerialEqual(original, Everything(original)));
    // Each entry makes one small change that must count. The float moves by a single step to its
    // neighbour; -0 to 0 would pass unnoticed under ==; an optional holding a default Inner
    // differs from an empty one; containers change in length, key or value.
    const std::vector<std::pair<const char*, std::function<void(Everything&)>>> changes = {
        {"flag", [](Everything& e) { e.flag = false; }},
        {"i64", [](Everything& e) { --e.i64; }},
        {"u64", [](Everything& e) { --e.u64; }},
        {"f, last bit", [](Everything& e) { e.f = std::nextafter(e.f, 1.0f); }},
        {"d", [](Everything& e) { e.d = 0.2; }},
        {"text", [](Everything& e) { e.text.back() = 'x'; }},
        {"mission", [](Everything& e) { e.mission = Mission::Coins; }},
        {"v3 -0 to 0", [](Everything& e) { e.v3.z = 0.0f; }},
        {"q", [](Everything& e) { e.q.w = 1.0f; }},
        {"inner", [](Everything& e) { e.inner.s = "out"; }},
        {"inners element", [](Everything& e) { e.inners[1].a = 3; }},
        {"inners longer", [](Everything& e) { e.inners.push_back({}); }},
        {"ints shorter", [](Everything& e) { e.ints.pop_back(); }},
        {"floats", [](Everything& e) { e.floats[5] = 0.0f; }},
        {"strings", [](Everything& e) { e.strings[0] = " "; }},
        {"byName value", [](Everything& e) { e.byName["a"].a = 5; }},
        {"byId key", [](Everything& e) { e.byId[11] = 2.0f; }},
        {"maybe", [](Everything& e) { e.maybe.reset(); }},
        {"maybeInner", [](Everything& e) { e.maybeInner = Inner{}; }},
        {"shared content",
         [](Everything& e) {
             // A new Inner is assigned rather than the old one edited, because the changed record
             // shares the pointer with the original and an edit would alter both.
             e.shared = std::make_shared<Inner>(Inner{9, "other"});
         }},
        {"grid", [](Everything& e) { e.grid[1].push_back(0.0); }},
        {"c32", [](Everything& e) { e.c32.a = 2; }},
        {"bounds", [](Everything& e) { e.bounds.extents.z = 1.0f; }},
    };
    for (const auto& [name, change] : changes) {
        Everything changed = original;
        change(changed);
        EXPECT_NE(Serial::ToJson(changed), Serial::ToJson(original)) << name; // the table's own premise
        EXPECT_FALSE(engine::SerialEqual(changed, original)) << name;
        // Asked both ways round, since an extra element may be on either side: in one entry inners
        // has three elements against two.
        EXPECT_FALSE(engine::SerialEqual(original, changed)) << name;
    }

    // A change to live state only a before-write hook carries into the stored fields is seen, as a write sees it.
    Inventory live;
    live.levelData[3] = {3, 1};
    Inventory kept = live;
    EXPECT_TRUE(engine::SerialEqual(live, kept));
    // The stored arrays of both objects still agree at this point; the difference lies in the map
    // and shows up once the write hook has run.
    live.levelData[3].stars = 2;
    EXPECT_FALSE(engine::SerialEqual(live, kept));
}

struct Tuned {
    float speed = 1;
    int meshStats = 0;
    static FieldList<Tuned> Fields() {
        return FieldList<Tuned>("Tuned").Add("speed", &Tuned::speed).Add("meshStats", &Tuned::meshStats).ReadOnly();
    }
};

TEST(SerialVisit, InspectorSeesEveryFieldInOrderAndWritesThroughIt) {
    Tuned tuned;
    std::vector<std::string> seen;
    // The visitor gets a description and an untyped pointer to the member itself, so writing
    // through the pointer changes tuned.
    Serial::VisitFields(tuned, [&](const engine::FieldDesc& field, void* value) {
        seen.push_back(field.name + ":" + engine::FieldKindName(field.Kind()) + (field.editable ? "" : ":ro"));
        // The pointer carries no type, so the kind must be checked before the cast; writing a
        // float into meshStats would corrupt the int.
        if (field.Kind() == engine::FieldKind::Float) {
            *static_cast<float*>(value) = 4.5f;
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"speed:float", "meshStats:int:ro"}));
    EXPECT_EQ(tuned.speed, 4.5f);
}

TEST(SerialFieldList, ListingAKeyTwiceIsAProgrammingError) {
    // The exception comes while the list is being built, before a record is read or written; a
    // repeated key would leave it open which member a value belongs to.
    EXPECT_THROW(FieldList<Inner>().Add("a", &Inner::a).Add("a", &Inner::a), std::logic_error);
}

} // namespace

namespace {

// Every file of the corpus is a record text a loader may meet on disk; none reads, none crashes, each logs once.
TEST(SerialCorpus, EveryBadFileFailsWithOneLogLine) {
    const std::filesystem::path folder = VEXA_SERIAL_CORPUS_DIR;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        engine::LogCapture log;
        Everything e = Tricky();
        EXPECT_FALSE(Serial::FromJson(text, e)) << entry.path().filename();
        EXPECT_EQ(log.Count("[Serial] Cannot read Everything: "), 1) << entry.path().filename();
        ++files;
    }
    // An empty folder would let the loop pass without a single check, so a minimum count is
    // required.
    EXPECT_GE(files, 10);
}

} // namespace

// Same value and the same number kinds (integer, unsigned, float) all the way down: == alone treats 1 and 1.0 alike.
void ExpectSameDocument(const engine::JsonValue& a, const engine::JsonValue& b, const std::string& path = "$") {
    // Checked first because the kinds decide how to go on; a failed assertion returns from this
    // call alone, and the callers carry on with the next member.
    ASSERT_EQ(a.type(), b.type()) << path;
    if (a.is_object()) {
        // Equal sizes keep ib from running past the end of b in the loop, which tests ia alone.
        ASSERT_EQ(a.size(), b.size()) << path;
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            // Both objects are walked in their own order, so the same members in another order
            // count as a difference.
            ASSERT_EQ(ia.key(), ib.key()) << path;
            ExpectSameDocument(ia.value(), ib.value(), path + "." + ia.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << path;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ExpectSameDocument(a[i], b[i], path + "[" + std::to_string(i) + "]");
        }
    } else {
        EXPECT_EQ(a, b) << path;
    }
}

// What the JSON library's own parser makes of a text: the document, or the failure worded as Parse words it.
struct LibraryReading {
    std::optional<engine::JsonValue> document;
    std::string error;
};

// Fills either the document or the error, never both, which is how the tests tell the outcome.
LibraryReading ReadWithTheLibrary(const std::string& text) {
    LibraryReading reading;
    try {
        reading.document = engine::JsonValue::parse(text);
    } catch (const engine::JsonValue::parse_error& e) {
        // The byte position counts from 1, so for the six bytes of {"a":1 a failure at byte 7 lies
        // past the end and means truncation. parse_error derives from exception, so its handler
        // has to stand first.
        reading.error = e.byte > text.size() ? "the text ends early (truncated or empty)"
                                             : "syntax error at byte " + std::to_string(e.byte);
    } catch (const engine::JsonValue::exception&) {
        reading.error = "a number too large to read";
    }
    return reading;
}

// Parse reads most texts with its own quick reader and the rest with the library: either way the document and the
// failures must be exactly the library's.
TEST(SerialParse, DocumentsAndFailuresMatchTheLibrarysOwnParser) {
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) {
        wide += (i ? ",\"k" : "\"k") + std::to_string(39 - i) + "\":{\"v\":[" + std::to_string(i) +
                ",{\"x\":" + std::to_string(i * 0.25) + "}]}";
    }
    wide += "}";
    struct Case {
        std::string text;
        bool quick; // read by the quick reader (false: left to the library, or not JSON)
    };
    const std::vector<Case> cases = {
        {wide, true},
        {R"({"b":1,"a":2,"b":3,"c":{"a":[],"a":{}}})", true}, // a repeated key keeps its first place, last value
        {R"([1,-2,0,-0,18446744073709551615,-9223372036854775808,0.5,-0.0,1e300,2E-3,1E+2,0.1,true,false,null])", true},
        {R"({"s":"tab\t quote\" slash\/ back\\ \b\f\n\r é 😀 中","e":"","o":{},"a":[[],[{}]]})", true},
        {" \t\r\n \"just a string\" \n", true},
        {"42", true},
        {R"(["\u00e9 \ud83d\ude00"])", false},                  // \u escapes: the library reads them
        {"[18446744073709551616,-9223372036854775809]", false}, // beyond 64 bits: the library makes them floats
        {"[1e-400]", false},
        {R"({"a":1)", false},
        {R"({"a":1}x)", false},
        {R"({"a":01})", false},
        {"[-]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[1e]", false},
        {"[+1]", false},
        {R"({"a":1e999})", false},
        {R"({"a":1,})", false},
        {"[1,]", false},
        {R"({"a" 1})", false},
        {R"({1:2})", false},
        {"[tru]", false},
        {"[nul]", false},
        {"\"\xff\"", false},                                      // not UTF-8
        {"\"\xc0\x80\"", false},                                  // overlong
        {"\"\xed\xa0\x80\"", false},                              // a surrogate
        {"\"\xf4\x90\x80\x80\"", false},                          // past U+10FFFF
        {"\"\xe0\x80\x80\"", false},                              // overlong, three bytes
        {"\"\xf0\x80\x80\x80\"", false},                          // overlong, four bytes
        {"\"\xf5\x80\x80\x80\"", false},                          // no such lead byte
        {"\"\xe0\xa0\x80 \xed\x9f\xbf \xf4\x8f\xbf\xbf\"", true}, // the edges that are allowed
        {"\"\xe2\x82\"", false},                                  // cut short
        {"\"a\x01\"", false},                                     // a control character
        {"\"\\x\"", false},
        {"\"open", false},
        {"", false},
        {"   ", false},
        {R"({"a":1 /* no comments */})", false},
        {std::string(512, '[') + std::string(512, ']'), true}, // as deep as a document may be
        {std::string(513, '[') + std::string(513, ']'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::JsonValue quick;
        EXPECT_EQ(engine::serialio::ReadPlainJson(c.text, quick), c.quick);
        const LibraryReading expected = ReadWithTheLibrary(c.text);
        // A recognisable value, to show that a failed Parse leaves its output argument alone.
        engine::JsonValue parsed = "untouched";
        std::string error;
        const bool ok = engine::serialio::Parse(c.text, parsed, error);
        if (c.text.size() > 1000) { // the limit is this game's own: the library reads any depth
            EXPECT_EQ(ok, c.quick);
            EXPECT_EQ(error, ok ? "" : "nested more than 512 levels deep");
            continue;
        }
        ASSERT_EQ(ok, expected.document.has_value()) << error;
        if (ok) {
            ExpectSameDocument(parsed, *expected.document);
            // The text also tells -0.0 from 0.0, which compare as equal above.
            EXPECT_EQ(parsed.dump(), expected.document->dump()); // the same members in the same order
        } else {
            EXPECT_EQ(error, expected.error);
            EXPECT_EQ(parsed, "untouched");
        }
    }
}

// Every JSON file the game ships (levels, templates, tables) reads the same as the library reads it.
TEST(SerialParse, EveryShippedJsonFileReadsAsTheLibraryReadsIt) {
    int files = 0;
    int quick = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VEXA_ASSETS_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        const LibraryReading expected = ReadWithTheLibrary(text);
        ASSERT_TRUE(expected.document.has_value()) << expected.error;
        engine::JsonValue parsed;
        std::string error;
        ASSERT_TRUE(engine::serialio::Parse(text, parsed, error)) << error;
        ExpectSameDocument(parsed, *expected.document);
        engine::JsonValue plain;
        quick += engine::serialio::ReadPlainJson(text, plain) ? 1 : 0;
        ++files;
    }
    EXPECT_GT(files, 50);
    // Integer arithmetic: with 51 files the bound is 459 / 10 = 45, so at least 46 must be quick.
    EXPECT_GT(quick, files * 9 / 10) << "most shipped files are read by the quick reader";
}

// Random documents written by the library (with random numbers of every kind, keys repeated, text with escapes and
// multi-byte characters, random spacing) read back as the library reads them.
TEST(SerialParse, RandomDocumentsReadAsTheLibraryReadsThem) {
    // The fixed seed repeats the same documents on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(2026);
    const std::vector<std::string> pieces = {"a", "é", "中", "😀", "\"", "\\", "/", "\n", "\t", " ", "\x01", "k"};
    const auto text = [&] {
        std::string s;
        for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n) {
            s += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        return s;
    };
    std::function<engine::JsonValue(int)> make = [&](int depth) -> engine::JsonValue {
        // Cases 6 and 7 are the containers. From depth 5 on the range stops at 5, so the recursion
        // ends there with plain values.
        switch (std::uniform_int_distribution<int>(0, depth > 4 ? 5 : 7)(random)) {
        case 0:
            return nullptr;
        case 1:
            return random() % 2 == 0;
        case 2:
            // The generator gives 32-bit values; widening them first allows negative results and
            // results beyond 32 bits.
            return static_cast<std::int64_t>(random()) - static_cast<std::int64_t>(random() >> 1) * 3;
        case 3:
            // A shift of up to 32 spreads the values over the whole 64-bit range, past the signed
            // maximum too.
            return static_cast<std::uint64_t>(random()) << (random() % 33);
        case 4: {
            const double magnitude = std::pow(10.0, std::uniform_int_distribution<int>(-30, 30)(random));
            return std::uniform_real_distribution<double>(-1.0, 1.0)(random) * magnitude;
        }
        case 5:
            return text();
        case 6: {
            engine::JsonValue object = engine::JsonValue::object();
            for (int n = std::uniform_int_distribution<int>(0, 12)(random); n > 0; --n) {
                object[text()] = make(depth + 1);
            }
            return object;
        }
        default: {
            engine::JsonValue array = engine::JsonValue::array();
            for (int n = std::uniform_int_distribution<int>(0, 12)(random); n > 0; --n) {
                array.push_back(make(depth + 1));
            }
            return array;
        }
        }
    };
    for (int round = 0; round < 300; ++round) {
        const engine::JsonValue original = make(0);
        const std::string written = original.dump(round % 3 == 0 ? 2 : -1, ' ', round % 2 == 0);
        SCOPED_TRACE(written);
        engine::JsonValue parsed;
        std::string error;
        ASSERT_TRUE(engine::serialio::Parse(written, parsed, error)) << error;
        // Compared with the library's reading of the text, not with original: a non-negative
        // number built as signed is read back as unsigned, so the kinds could differ without a
        // fault.
        ExpectSameDocument(parsed, engine::JsonValue::parse(written));
    }
}

// A document writer builds what reading the text writer's text gives: the same number kinds (a float's shortest
// text may read as an integer), non-finite numbers as their strings, bad UTF-8 replaced, a repeated key's place.
TEST(SerialWriter, ADocumentWriterBuildsWhatReadingTheTextGives) {
    // One sequence of calls for both writers, so any difference in the result comes from the
    // writers. Key must come before each value inside an object, and each Begin needs its End.
    const auto write = [](engine::JsonWriter& w) {
        w.BeginObject();
        w.Key("ints");
        w.BeginArray();
        for (std::int64_t v : {std::int64_t{-5}, std::int64_t{0}, std::int64_t{7}, INT64_MIN, INT64_MAX}) {
            w.Int(v);
        }
        w.UInt(UINT64_MAX);
        w.EndArray();
        w.Key("floats");
        w.BeginArray();
        // Covers the sign of zero, exponents, the smallest and the largest float, and the three
        // non-finite values, which JSON numbers cannot express.
        for (float v : {1.0f, 0.1f, -0.0f, 123456792.0f, 7.038531e-26f, 1e20f, -3.0f, 1e-45f, FLT_MAX,
                        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
            w.Float(v);
        }
        for (double v : {0.1, 1e300, 123456789012345678.0, -0.0, 4.0}) {
            w.Double(v);
        }
        w.EndArray();
        w.Key("texts");
        w.BeginArray();
        for (std::string_view v : {std::string_view("plain"), std::string_view("q\"b\\n\n\x01"),
                                   std::string_view("bad \xff\xc0\x80 end"), std::string_view("é中😀")}) {
            w.String(v);
        }
        w.EndArray();
        w.Key("k\xff");
        w.Bool(true);
        w.Key("same");
        w.Null();
        w.Key("empty");
        w.BeginObject();
        w.EndObject();
        // The second use of this key: the empty array replaces the null, but the member keeps its
        // place before "empty".
        w.Key("same");
        w.BeginArray();
        w.EndArray();
        w.EndObject();
    };
    engine::JsonWriter text;
    write(text);
    engine::JsonWriter document{engine::JsonWriter::DocumentTag{}};
    write(document);
    // In document mode the calls build the value directly and leave no text behind.
    EXPECT_TRUE(document.Text().empty());
    const engine::JsonValue built = engine::serialio::TakeDocument(document);
    ExpectSameDocument(built, engine::JsonValue::parse(text.Text()));
    // The first call moved the document out, so a second one finds null.
    EXPECT_TRUE(engine::serialio::TakeDocument(document).is_null()) << "taken once";
    EXPECT_THROW(engine::JsonWriter{engine::JsonWriter::DocumentTag{}}.EndObject(), std::logic_error);
}
