/*
 * Checks how a game record turns into text and back, and how the records of chained levels become
 * one. Encode writes fourteen fields separated by '#', the constructor reads them, and isValid
 * tells whether that worked; the tests compare texts, read-back values and what is left after a
 * failure. The second half places parts under levels, adds them to a composite in running order
 * and calls Prepare, which fills the composite's own lists with world positions and smooths the
 * joins.
 */
#include "races/records/CompositeGameRecord.h"
#include "races/records/GameRecord.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <memory>
#include <string>

using engine::Vector3;
using Vexa::CompositeGameRecord;
using Vexa::GameRecord;

namespace {

/// A locale that differs from the classic one only in its decimal separator, so the test needs no installed
/// locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

/// Makes the comma locale the global one for the scope.
class CommaLocale {
public:
    // global() hands back the locale it replaces, which is kept for the destructor. The new locale
    // owns the facet and deletes it, so nothing here does.
    CommaLocale() : previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {}
    // Runs also when a failed ASSERT leaves the scope early, so the comma does not leak into later
    // tests.
    ~CommaLocale() { std::locale::global(previous); }

private:
    std::locale previous;
};

// Some values carry more digits than the text keeps: 12.3456 becomes 12.346, 18.0004 becomes 18000
// and -0.0004 becomes a plain 0. A test that reads the text back must expect the rounded ones.
std::unique_ptr<GameRecord> SampleRecord() {
    auto record = std::make_unique<GameRecord>();
    record->sphereModel = Vexa::VexaSphereModels::Tolvin;
    record->sphereHandling = 1.25f;
    record->sphereTopSpeed = 11.0f;
    record->gameTimeInSeconds = 12.3456f;
    record->positionRezolution = 5;
    record->positions = {{0.0f, 0.5f, 17.5f}, {-1.25f, 0.5f, 18.0004f}};
    record->angularVelocityRezolution = 20;
    record->angularVelocities = {{3.0f, -0.0004f, 0.0f}};
    record->groundNormalRezolution = 20;
    record->groundNormals = {{0.0f, 1.0f, 0.0f}};
    return record;
}

// Version, model, handling, top speed and time come first, then three groups of rate, precision
// and samples for positions, spin and ground normals: 5 + 3 x 3 = 14 fields. With precision 3 a
// component is written times 1000.
constexpr const char* SAMPLE_TEXT =
    "1#1#1.25000#11.00000#12.346#5#3#0,500,17500|-1250,500,18000#20#3#3000,0,0#20#3#0,1000,0";

} // namespace

TEST(GameRecordText, EncodesTheFourteenFieldsAndReadsThemBackByteForByte) {
    const std::string text = SampleRecord()->Encode();
    EXPECT_EQ(text, SAMPLE_TEXT);

    GameRecord read(text);
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.sphereModel, Vexa::VexaSphereModels::Tolvin);
    EXPECT_FLOAT_EQ(read.gameTimeInSeconds, 12.346f);
    EXPECT_EQ(read.positionRezolution, 5);
    ASSERT_EQ(read.positions.size(), 2u);
    EXPECT_FLOAT_EQ(read.positions[1].z, 18.0f);
    // The values were rounded by the first pass, so a second pass changes nothing.
    EXPECT_EQ(read.Encode(), text);

    const std::vector<uint8_t> bytes = read.EncodeAsByteArray_UNUSED();
    EXPECT_EQ(GameRecord(bytes).Encode(), text);
}

// A component is scaled by ten to the power of the precision, then rounded: 0.0005 gives 0.5 and
// goes to the even 0, 0.0015 gives 1.5 and goes to 2.
TEST(GameRecordText, ComponentsAreScaledAndRoundedHalfToEven) {
    struct Case {
        Vector3 vector;
        int precision;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{0.0f, 0.5f, 17.5f}, 3, "0,500,17500"},
        {{2.5f, 3.5f, -2.5f}, 0, "2,4,-2"},
        {{-0.0004f, 0.0005f, 0.0015f}, 3, "0,0,2"},
        // Beyond the 32-bit range the nearest end is written, and NaN as 0, so the text still reads back.
        {{3e6f, -3e6f, nan}, 3, "2147483647,-2147483648,0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameRecord::EncodeVector3(c.vector, c.precision), c.text) << c.text;
    }
}

TEST(GameRecordText, TextsThatDoNotReadLeaveAnInvalidRecordWithEmptyLists) {
    const std::string good = SAMPLE_TEXT;
    struct Case {
        std::string text;
        bool valid;
    };
    // Missing fields, empty pieces, vectors of fewer than three parts and numbers that overflow 32
    // bits or do not parse make a text invalid. Extra fields, a fourth vector part, spaces and a
    // plus sign are tolerated.
    const Case cases[] = {
        {good, true},
        {good + "#99#extra", true},                                                 // pieces after the 14th ignored
        {good.substr(0, good.rfind('#')), false},                                   // 13 fields
        {"1#1#1.25000#11.00000#12.346#5#3#0,500,17500#20#3##20#3#0,1000,0", false}, // empty angular list
        {"1#1#1.25000#11.00000#12.346#5#3#1,2#20#3#3000,0,0#20#3#0,1000,0", false}, // two-part vector
        {"1#1#1.25000#11.00000#12.346#5#3#1000,2000,3000,4000#20#3#3000,0,0#20#3#0,1000,0", true},
        {"1#1#1.25000#11.00000#12.346#5#3#0,500,17500|#20#3#3000,0,0#20#3#0,1000,0", false}, // empty piece
        {"1#1#1.25000#11.00000#12.346#5#3#2147483648,0,0#20#3#3000,0,0#20#3#0,1000,0", false},
        {" +1 #1#1.25000#11.00000#12.346#5#3#0,-500,17500#20#3#3000,0,0#20#3#0,1000,0", true},
        {"1#1#1.2.5#11.00000#12.346#5#3#0,500,17500#20#3#3000,0,0#20#3#0,1000,0", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A capture for one case, so that an earlier case's message cannot satisfy the checks
        // below.
        engine::LogCapture log;
        GameRecord record(c.text);
        EXPECT_EQ(record.isValid(), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_TRUE(record.positions.empty() && record.angularVelocities.empty() && record.groundNormals.empty());
            EXPECT_TRUE(log.Contains("Game Record not valid: ")) << c.text;
            EXPECT_TRUE(log.Contains(c.text)) << c.text;
        }
    }
    GameRecord fourParts("1#1#1.25000#11.00000#12.346#5#3#1000,2000,3000,4000#20#3#3000,0,0#20#3#0,1000,0");
    EXPECT_EQ(fourParts.positions.at(0), Vector3(1.0f, 2.0f, 3.0f));
}

// Fields are read in order and stored at once. The eighth, the position list, fails here, so the
// seven before it are kept and the angular rate in the ninth stays at its default of 1.
TEST(GameRecordText, ScalarsReadBeforeAFailureKeepTheirValues) {
    engine::LogCapture log;
    GameRecord record("2#7#0.50000#9.00000#33.000#5#3#oops#20#3#3000,0,0#20#3#0,1000,0");
    EXPECT_FALSE(record.isValid());
    EXPECT_EQ(record.formatVersion, 2);
    EXPECT_EQ(static_cast<int>(record.sphereModel), 7);
    EXPECT_FLOAT_EQ(record.gameTimeInSeconds, 33.0f);
    EXPECT_EQ(record.positionRezolution, 5);
    EXPECT_EQ(record.angularVelocityRezolution, 1); // never reached
}

TEST(GameRecordText, NumbersFollowTheCurrentLocalesDecimalSeparator) {
    std::string commaText;
    {
        // Within this block writing and reading share the comma. Vector parts are whole numbers,
        // so the commas between them stay unambiguous.
        CommaLocale comma;
        commaText = SampleRecord()->Encode();
        EXPECT_EQ(commaText, "1#1#1,25000#11,00000#12,346#5#3#0,500,17500|-1250,500,18000#20#3#3000,0,0#20#3#0,1000,0");
        GameRecord read(commaText);
        ASSERT_TRUE(read.isValid());
        EXPECT_FLOAT_EQ(read.sphereHandling, 1.25f);
        EXPECT_EQ(read.Encode(), commaText);
    }
    // Read under another locale, the comma is no decimal separator: the field does not parse.
    engine::LogCapture log;
    EXPECT_FALSE(GameRecord(commaText).isValid());
}

// Model, time and rates survive, so one record can be emptied and filled again; a caller that
// wants them reset must do it itself.
TEST(GameRecordText, ClearEmptiesOnlyTheSampleLists) {
    auto record = SampleRecord();
    record->Clear();
    EXPECT_TRUE(record->positions.empty() && record->angularVelocities.empty() && record->groundNormals.empty());
    EXPECT_EQ(record->sphereModel, Vexa::VexaSphereModels::Tolvin);
    EXPECT_FLOAT_EQ(record->gameTimeInSeconds, 12.3456f);
    EXPECT_EQ(record->positionRezolution, 5);
    EXPECT_EQ(record->angularVelocityRezolution, 20);
}

// ---- joining chained records ----

class CompositeRecordTest : public ::testing::Test {
protected:
    Vexa::Level* MakeLevel(Vector3 position, float yawDegrees) {
        engine::GameObject* object = world.CreateObject("Level");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles({0.0f, yawDegrees, 0.0f});
        return object->AddComponent<Vexa::Level>();
    }
    static std::shared_ptr<GameRecord> Part(int positions, Vector3 at, float seconds) {
        auto part = std::make_shared<GameRecord>();
        part->positionRezolution = 5;
        part->angularVelocityRezolution = 20;
        part->groundNormalRezolution = 20;
        part->sphereModel = Vexa::VexaSphereModels::Tolvin;
        part->gameTimeInSeconds = seconds;
        part->positions.assign(static_cast<size_t>(positions), at);
        part->angularVelocities = {{1.0f, 0.0f, 0.0f}};
        // Points along x and not up, because a turn about y would leave an upward normal unchanged
        // and the rotation could not be seen.
        part->groundNormals = {{1.0f, 0.0f, 0.0f}};
        return part;
    }

    vexatest::HeadlessWorld world;
};

TEST_F(CompositeRecordTest, OnePartIsCarriedIntoTheWorldByItsLevel) {
    CompositeGameRecord composite;
    auto part = Part(3, {1.0f, 0.0f, 0.0f}, 4.5f);
    part->positions[1] = {0.0f, 0.0f, 2.0f};
    composite.AddGameRecord(part, MakeLevel({10.0f, 0.0f, 0.0f}, 90.0f));
    composite.Prepare();

    // A quarter turn about y maps +x to -z and +z to +x (left-handed, y up).
    ASSERT_EQ(composite.positions.size(), 3u);
    // (1, 0, 0) turns to (0, 0, -1) and is then moved by the level's (10, 0, 0).
    EXPECT_EQ(composite.positions[0], Vector3(10.0f, 0.0f, -1.0f));
    EXPECT_EQ(composite.positions[1], Vector3(12.0f, 0.0f, 0.0f));
    // Spin and normals are directions: they are turned but not moved by the level's position.
    EXPECT_EQ(composite.angularVelocities.at(0), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(composite.groundNormals.at(0), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_FLOAT_EQ(composite.gameTimeInSeconds, 4.5f);
    EXPECT_EQ(composite.positionRezolution, 5);
    EXPECT_EQ(composite.sphereModel, Vexa::VexaSphereModels::Tolvin);
    EXPECT_TRUE(composite.isValid());
}

TEST_F(CompositeRecordTest, TheSeamBetweenTwoPartsIsSmoothedOverTenSamples) {
    CompositeGameRecord composite;
    Vexa::Level* origin = MakeLevel(Vector3::Zero(), 0.0f);
    composite.AddGameRecord(Part(100, Vector3::Zero(), 20.0f), origin);
    composite.AddGameRecord(Part(80, {12.0f, 0.0f, 0.0f}, 15.0f), origin);
    composite.Prepare();

    ASSERT_EQ(composite.positions.size(), 180u);
    EXPECT_FLOAT_EQ(composite.gameTimeInSeconds, 35.0f);
    // 94 and 105 lie just outside the smoothed range of 95 to 104 and keep their raw values.
    for (int i : {0, 94, 105, 179}) {
        EXPECT_FLOAT_EQ(composite.positions[i].x, i < 100 ? 0.0f : 12.0f) << i;
    }
    // Index 98 is the first whose window (95..100) reaches the second part: one twelve among six samples.
    EXPECT_FLOAT_EQ(composite.positions[97].x, 0.0f);
    EXPECT_FLOAT_EQ(composite.positions[98].x, 2.0f);
    // Smoothing runs upwards in place. Index 104 averages 101 to 106, which are all 12 in the raw
    // data, yet stays below 12 because 101 to 103 have already been lowered.
    for (int i = 95; i <= 104; ++i) {
        EXPECT_LE(composite.positions[i].x, composite.positions[i + 1].x) << i;
        EXPECT_LT(composite.positions[i].x, 12.0f) << i;
    }
    EXPECT_EQ(composite.angularVelocities.size(), 2u); // joined without smoothing
}

TEST_F(CompositeRecordTest, AShortFirstPartSmoothsWithWindowsCutAtTheStart) {
    CompositeGameRecord composite;
    Vexa::Level* origin = MakeLevel(Vector3::Zero(), 0.0f);
    auto first = Part(5, Vector3::Zero(), 1.0f);
    first->positions[0] = {6.0f, 0.0f, 0.0f};
    composite.AddGameRecord(first, origin);
    composite.AddGameRecord(Part(4, Vector3::Zero(), 1.0f), origin); // fewer than 5: no seam of its own
    composite.Prepare();

    ASSERT_EQ(composite.positions.size(), 9u);
    EXPECT_FLOAT_EQ(composite.positions[0].x, 2.0f); // mean of samples 0..2
    EXPECT_FLOAT_EQ(composite.positions[1].x, 0.5f); // mean of 0..3, sample 0 already smoothed
    // Mean of 0 to 4, where two samples are already smoothed: (2 + 0.5) / 5.
    EXPECT_FLOAT_EQ(composite.positions[2].x, 0.5f);
}

// The time is set beforehand to show that Prepare returns without clearing what the composite
// already holds.
TEST_F(CompositeRecordTest, PrepareWithoutPartsChangesNothing) {
    CompositeGameRecord composite;
    composite.gameTimeInSeconds = 3.0f;
    composite.Prepare();
    EXPECT_FLOAT_EQ(composite.gameTimeInSeconds, 3.0f);
    EXPECT_TRUE(composite.positions.empty());
}
