// The prototype's tuning values and their stored copies, its utility functions and its spawn point.

#include "tests/prototype/PrototypeFixture.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "prototype/BallConfigParams.h"
#include "prototype/SpawnPointOld.h"
#include "prototype/UtilsOld.h"

#include <gtest/gtest.h>

namespace {

using namespace Vexa::Prototype;
using Vexa::UserPrefs;
using TimeSpan = UtilsOld::TimeSpan;

using vexatest::SetScreen;

// The values all differ, so two keys swapped in SaveValues would show up as a mismatch.
TEST(BallConfigParams, SaveValuesStoresEachValueUnderItsName) {
    prototest::PrototypeFixture f;
    // The tuning values are static and survive from test to test, so each test that depends on
    // them starts from the defaults.
    BallConfigParams::ResetToClassDefaults();
    BallConfigParams::ballMass = 6.5f;
    BallConfigParams::camDistance = 4.5f;
    BallConfigParams::camAngleVertical = 18.0f;
    BallConfigParams::forcePower = 2.25f;
    BallConfigParams::torquePower = 1.75f;
    BallConfigParams::forcePowerAir = 0.5f;
    BallConfigParams::torquePowerAir = 0.35f;
    BallConfigParams::gesturePower = 1.25f;
    BallConfigParams::applyTorque = true;
    BallConfigParams::applyForce = false;
    BallConfigParams::applyGesturePower = true;
    BallConfigParams::gravity = -12.0f;
    BallConfigParams::ballDrag = 0.3f;
    BallConfigParams::SaveValues();
    const std::pair<const char*, float> floats[] = {
        {"ballMass", 6.5f},     {"camDistance", 4.5f},   {"camAngleVertical", 18.0f}, {"forcePower", 2.25f},
        {"torquePower", 1.75f}, {"forcePowerAir", 0.5f}, {"torquePowerAir", 0.35f},   {"gesturePower", 1.25f},
        {"gravity", -12.0f},    {"ballDrag", 0.3f},
    };
    for (const auto& [key, value] : floats) {
        // The fallback -1 equals none of the expected values, so a key that was not written fails
        // here too.
        EXPECT_FLOAT_EQ(UserPrefs::GetFloat(key, -1.0f), value) << key;
    }
    // Each fallback is the opposite of the expected switch; a missing key can't pass by accident.
    EXPECT_TRUE(UserPrefs::GetBool("applyTorque", false));
    EXPECT_FALSE(UserPrefs::GetBool("applyForce", true));
    EXPECT_TRUE(UserPrefs::GetBool("applyGesturePower", false));
}

TEST(BallConfigParams, FirstRunReadsBackOnlyTheSwitchesAndUnusedPowers) {
    prototest::PrototypeFixture f;
    BallConfigParams::ResetToClassDefaults();
    // The stored values have to be in place before the component is added, because it picks them
    // up while starting.
    UserPrefs::SetFloat("torquePower", 2.5f);
    UserPrefs::SetFloat("gesturePower", 3.0f);
    UserPrefs::SetBool("applyTorque", true);
    UserPrefs::SetBool("applyForce", false);
    UserPrefs::SetFloat("forcePower", 9.0f); // stored, but the tuned value wins
    UserPrefs::SetFloat("ballMass", 9.0f);
    f.physics.World().CreateObject("Config")->AddComponent<BallConfigParams>();
    f.Step();
    EXPECT_FLOAT_EQ(BallConfigParams::torquePower, 2.5f);
    EXPECT_FLOAT_EQ(BallConfigParams::gesturePower, 3.0f);
    EXPECT_TRUE(BallConfigParams::applyTorque);
    EXPECT_FALSE(BallConfigParams::applyForce);
    // This switch was not stored above, so it keeps its default.
    EXPECT_FALSE(BallConfigParams::applyGesturePower);
    // The stored 9 is ignored for both forcePower and ballMass.
    EXPECT_FLOAT_EQ(BallConfigParams::forcePower, 3.5f);
    EXPECT_FLOAT_EQ(BallConfigParams::ballMass, 5.0f);
    EXPECT_FLOAT_EQ(BallConfigParams::camAngleVertical, 20.0f);
    EXPECT_FLOAT_EQ(BallConfigParams::forcePowerAir, 0.4f);
    EXPECT_FLOAT_EQ(BallConfigParams::ballDrag, 0.1f);
    // Going to the background stores the values in force.
    UserPrefs::DeleteAll();
    // The store was just emptied, so a value found afterwards can only have been written by this
    // call. It is the 3.5 in force, not the 9 stored earlier.
    engine::Scene::Current()->FindObjectOfType<BallConfigParams>()->OnApplicationPause(true);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat("forcePower", 0.0f), 3.5f);
}

// Ties go to the even neighbour: 2.5 drops to 2 while 3.5 rises to 4. The input 0.125 is exact in
// binary, so at two decimals it is a true tie between 0.12 and 0.13.
TEST(UtilsOldRounding, HalvesGoToEven) {
    EXPECT_FLOAT_EQ(UtilsOld::RoundFloat(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(UtilsOld::RoundFloat(3.5f, 0), 4.0f);
    EXPECT_FLOAT_EQ(UtilsOld::RoundFloat(0.125f, 2), 0.12f);
    // The result is 1.25, where plain rounding to two decimals would give 1.23, so this function
    // can't be swapped for RoundFloat.
    EXPECT_FLOAT_EQ(UtilsOld::roundZecimals(1.2345f, 2), 1.25f);
    EXPECT_FLOAT_EQ(UtilsOld::roundZecimals(1.2345f, 1), 1.2f);
    int minutes = 0, seconds = 0, hundreds = 0;
    // 75.456 s is 1 min 15 s and 45.6 hundredths; the hundredths are rounded to 46, not cut to 45.
    UtilsOld::GetSplitedTime(75.456f, minutes, seconds, hundreds);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(seconds, 15);
    EXPECT_EQ(hundreds, 46);
}

TEST(UtilsOldText, TimeSpansRoundTripAndBadTextFails) {
    // 26 hours carry over into 1 day and 2 hours, which gives the leading "1,2" of the text.
    const TimeSpan span = std::chrono::hours(24 + 2) + std::chrono::minutes(3) + std::chrono::seconds(4);
    EXPECT_EQ(UtilsOld::EncodeTimeSpan(span), "1,2,3,4");
    // The fifth field appears only when there are milliseconds to write; the whole-second span
    // above has four.
    EXPECT_EQ(UtilsOld::EncodeTimeSpan(span + TimeSpan(500)), "1,2,3,4,500");
    TimeSpan back;
    ASSERT_TRUE(UtilsOld::DecodeTimeSpan("1,2,3,4,500", back));
    EXPECT_EQ(back, span + TimeSpan(500));
    ASSERT_TRUE(UtilsOld::DecodeTimeSpan("1,2,3,4,5,6", back));
    EXPECT_EQ(back, span); // not exactly five parts: no milliseconds
    for (const char* bad : {"", "1,2,3", "1,x,3,4"}) {
        EXPECT_FALSE(UtilsOld::DecodeTimeSpan(bad, back)) << bad;
        // A failed decode clears the output. Before the first bad text it still held the span
        // decoded above, so zero proves it was overwritten.
        EXPECT_EQ(back, TimeSpan::zero()) << bad;
    }
    std::vector<TimeSpan> list;
    // The result is false as soon as one part is bad, yet the good parts are still delivered, so a
    // caller must not read false as an empty list.
    EXPECT_FALSE(UtilsOld::DecodeTimeSpanList("1,2,3,4|bad||0,0,1,0", list, '|'));
    ASSERT_EQ(list.size(), 2u); // the bad part is skipped, the empty one ignored
    EXPECT_EQ(list[1], std::chrono::minutes(1));
    // Encoding writes just the two surviving spans, so the original text does not come back.
    EXPECT_EQ(UtilsOld::EncodeTimeSpanList(list, '|'), "1,2,3,4|0,0,1,0");
}

TEST(UtilsOldText, VectorsAndRotationsWFirst) {
    // The capture has to exist before the failing parse below, whose message is checked at the
    // end.
    engine::LogCapture log;
    // As a float, 1.005 is stored slightly below that value, so two decimals give 1.00 and not
    // 1.01.
    EXPECT_EQ(UtilsOld::Vector3ToString({1.005f, -2.5f, 3.0f}, 2), "1.00;-2.50;3.00");
    EXPECT_EQ(UtilsOld::StringToVector3("1.5;-2;3"), engine::Vector3(1.5f, -2.0f, 3.0f));
    EXPECT_EQ(UtilsOld::StringToQuaternion("1;0;0;0"), engine::Quaternion::Identity());
    // The constructor takes x, y, z, w while the text puts w first, so the trailing 1 moves to the
    // front.
    EXPECT_EQ(UtilsOld::QuaternionToString(engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f), 1), "1.0;0.0;0.0;0.0");
    // Too few parts and an unreadable part both yield the zero vector, which a caller can't tell
    // from a real "0;0;0" by the result alone.
    EXPECT_EQ(UtilsOld::StringToVector3("1;2"), engine::Vector3::Zero());
    EXPECT_EQ(UtilsOld::StringToVector3("1;two;3"), engine::Vector3::Zero());
    EXPECT_TRUE(log.Contains("StringToVector3 Failed:1;two;3"));
}

TEST(UtilsOldDevice, TypeAndSuffixPerScreen) {
    prototest::PrototypeFixture f;
    struct Case {
        int width, height;
        const char* type;
        const char* multiplier;
    };
    // Sizes are matched as landscape width by height: 1136x640 is recognised, but the same screen
    // turned to 640x1136 is unknown and falls back to "@1x".
    const Case cases[] = {
        {1136, 640, "iphone5", "@2x"}, {1024, 768, "ipad", "@2x"},  {2048, 1536, "ipad", "@4x"},
        {960, 640, "iphone", "@2x"},   {480, 320, "iphone", "@1x"}, {2560, 1600, "unknown", "@1x"},
        {640, 1136, "unknown", "@1x"},
    };
    for (const Case& c : cases) {
        SetScreen(c.width, c.height, 0.0f);
        EXPECT_EQ(UtilsOld::getDeviceType(), c.type) << c.width << "x" << c.height;
        EXPECT_EQ(UtilsOld::NO_USE_getFileNameMultiplierDeviceSuffix(), c.multiplier) << c.width << "x" << c.height;
    }
    SetScreen(2048, 1536, 0.0f);
    // The same 2048x1536 screen gives "@4x" in the table above but "@2x" in this suffix, so the
    // two functions are not interchangeable.
    EXPECT_EQ(UtilsOld::getFileNameDeviceSuffix(), "~ipad@2x");
    // Both the device part and the scale part are cut out, while the extension stays.
    EXPECT_EQ(UtilsOld::stripFileNameDeviceSuffix("button~iphone5@2x.png"), "button.png");
    // The density is still 0 from the SetScreen call above, and the ratio is then about 1.23.
    EXPECT_FLOAT_EQ(UtilsOld::GetDPIratio(), 160.0f / 130.0f);
}

TEST(UtilsOldColour, HexAndIntegerForms) {
    const engine::Color32 orange(255, 128, 0, 255);
    // The hex form has six digits and no alpha; reading it back fills in 255, which is why the
    // opaque orange survives the round trip.
    EXPECT_EQ(UtilsOld::ColorToHex(orange), "FF8000");
    EXPECT_EQ(UtilsOld::HexToColor("FF8000"), orange);
    // Only the round trip is pinned here, not the order of the channels inside the integer.
    EXPECT_EQ(UtilsOld::IntToColor(UtilsOld::ColorToInt(orange)), orange);
    engine::LogCapture log;
    // Text that is too short gives opaque black rather than a transparent colour.
    EXPECT_EQ(UtilsOld::HexToColor("F8"), engine::Color32(0, 0, 0, 255));
    // A hue of 120 degrees at full saturation and value is pure green.
    const engine::Color hsv = UtilsOld::ColorFromHSV(120.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(hsv.g, 1.0f);
    EXPECT_FLOAT_EQ(hsv.r, 0.0f);
}

TEST(UtilsOldLayers, MaskTestAndRecursiveChange) {
    prototest::PrototypeFixture f;
    engine::GameObject* top = f.physics.World().CreateObject("Top");
    engine::GameObject* child = f.physics.World().CreateObject("Child", top->GetTransform());
    top->SetLayer(31);
    // The mask -1 has all 32 bits set, so the sign of the result, not a missing bit, makes this
    // false.
    EXPECT_FALSE(UtilsOld::IsInLayerMask(top, -1)); // layer 31's bit reads negative
    UtilsOld::ChangeLayerRecursive(top, 9);
    // The change was made on the parent; reading the child shows that it went down the hierarchy.
    EXPECT_EQ(child->GetLayer(), 9);
    EXPECT_TRUE(UtilsOld::IsInLayerMask(child, 1 << 9));
    EXPECT_FALSE(UtilsOld::IsInLayerMask(child, 1 << 8));
}

TEST(SpawnPointOld, CreatedOnceWhenMissing) {
    prototest::PrototypeFixture f;
    // BuildLevel is not called here, since it places the spawn point itself; this call is the one
    // that has to create it.
    engine::GameObject* first = SpawnPointOld::GetGameObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "SpawnPoint");
    EXPECT_EQ(SpawnPointOld::GetGameObject(), first);
    // Counting in the scene also catches a duplicate that the pointer comparison above would miss.
    EXPECT_EQ(engine::Scene::Current()->FindObjectsOfType<SpawnPointOld>().size(), 1u);
    SpawnPointOld::SetPosition({1, 2, 3}, false);
    // The fixture already cleared this flag, so the check shows that passing false does not raise
    // it; BuildLevel passes true.
    EXPECT_FALSE(SpawnPointOld::isLevelStart);
    // The static setter moves the very object returned earlier, so pointers to it stay useful.
    EXPECT_EQ(first->GetTransform()->GetPosition(), engine::Vector3(1, 2, 3));
}

} // namespace
