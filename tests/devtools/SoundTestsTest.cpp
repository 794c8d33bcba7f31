// The sound tests: the metronome's beat spacing, accents and mixing, the sine tone's writing and silence, the
// sample file's round trip and bad files, the grapher's smoothing, and the switcher's layout and description.

#include "devtools/scenes/AudioTest.h"
#include "devtools/scenes/SoundSampleStore.h"
#include "devtools/scenes/SphereSoundHolderSwitchingUI.h"

#include "ball/SoundAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using Vexa::AudioTest;
using Vexa::SinSoundGenerator;

// Feeds the sound code hand-made sample blocks, clock values, files and screen sizes, and compares
// the results with numbers worked out by hand. The metronome and the tone generator are called
// directly through OnAudioFilterRead, so the test decides the block length and the time, and state
// such as nextTick, accent and phase carries over from one block to the next. Only the sample file
// tests touch the disk, and they use a fixture that redirects the data path. The switcher is
// tested through its list of button specs: Buttons lays them out, Press changes the state, and
// Buttons is asked again.
TEST(MetronomeTest, BeatsAreEvenlySpacedAndTheFirstOfEachBarIsAccented) {
    AudioTest metronome;
    metronome.Begin(0.0, 48000.0);
    // 20571.43 samples at 48000 a second last 0.4286 s, which is 140 beats a minute.
    EXPECT_NEAR(metronome.SamplesPerTick(), 20571.43, 0.01);
    engine::LogCapture log;
    // Eight beats and a bit, in blocks of 512 stereo frames; the clock follows the frames rendered.
    std::vector<float> block(1024);
    // The bound is 164586 frames, so 322 blocks run and cover 164864 frames. The ninth beat is due
    // at 8 x 20571.43 = 164571.4, which falls inside the last block.
    for (int b = 0; b * 512 < 8 * 20572 + 10; ++b) {
        // The length argument counts floats, not frames: 1024 values are 512 stereo frames, and
        // the clock advances by those 512 frames in seconds.
        metronome.OnAudioFilterRead(block.data(), 1024, 2, b * 512 / 48000.0);
    }
    std::vector<std::string> ticks;
    for (const auto& line : log.Lines()) {
        if (line.text.starts_with("Tick: ")) {
            ticks.push_back(line.text);
        }
    }
    const std::vector<std::string> expected = {"Tick: 1/4", "Tick: 2/4", "Tick: 3/4", "Tick: 4/4", "Tick: 1/4",
                                               "Tick: 2/4", "Tick: 3/4", "Tick: 4/4", "Tick: 1/4"};
    EXPECT_EQ(ticks, expected);
    // Nine beats have fired, the first at sample 0, so the next one is due nine intervals after
    // the start.
    EXPECT_NEAR(metronome.nextTick, 9 * 20571.43, 0.1);
}

TEST(MetronomeTest, ClickStartsAtTwiceTheAmplitudeOnTheBarAndMixesIntoTheSignal) {
    AudioTest metronome;
    metronome.Begin(0.0, 48000.0);
    std::vector<float> block(2 * 4, 0.25f); // four stereo frames already holding signal
    metronome.OnAudioFilterRead(block.data(), 8, 2, 0.0);
    EXPECT_EQ(metronome.accent, 1);
    // Frame 0 is written before the first beat fires; frame 1 carries gain x 2 x 0.993 x sin(0.6).
    EXPECT_FLOAT_EQ(block[0], 0.25f);
    // About 0.25 + 0.561 = 0.811: the click is added to the signal already in the block and does
    // not replace it.
    EXPECT_FLOAT_EQ(block[2], 0.25f + 0.5f * 2.0f * 0.993f * std::sin(0.6f));
    EXPECT_FLOAT_EQ(block[3], block[2]);

    AudioTest idle; // never started: the block is left alone
    std::vector<float> untouched(8, 0.25f);
    idle.OnAudioFilterRead(untouched.data(), 8, 2, 0.0);
    EXPECT_EQ(untouched, std::vector<float>(8, 0.25f));
}

TEST(ToneGeneratorTest, WritesTheFirstTwoChannelsOnlyAndIsSilentWithoutVariation) {
    struct Case {
        int channels;
        float amplitude;
    };
    for (const Case& c : {Case{1, 0.1f}, Case{2, 0.1f}, Case{3, 0.1f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, amplitude " << c.amplitude);
        SinSoundGenerator tone;
        tone.fVariationSpeed = 1.0f;
        tone.fVariationAmplitude = c.amplitude;
        // The filler 9.0 lies far outside the tone's range of 0.05 either way, so a value that was
        // not written is easy to tell.
        std::vector<float> block(c.channels * 64, 9.0f);
        const double clock = 1.0; // v = sin(1)
        tone.OnAudioFilterRead(block.data(), static_cast<int>(block.size()), c.channels, clock);
        // The phase step per frame: sin(1) x 0.1 is about 0.0841 rad. Over 64 frames that adds up
        // to 5.39, below two pi, so the expected values need no wrap.
        const double step = std::sin(1.0) * c.amplitude;
        for (int f = 0; f < 64; ++f) {
            // The phase advances before the sine is taken, hence f + 1. With amplitude 0 the step
            // is 0 and the filler must be overwritten with silence.
            const float s = static_cast<float>(0.05 * std::sin(step * (f + 1)));
            EXPECT_NEAR(block[f * c.channels], s, 1e-6) << f;
            if (c.channels == 2) {
                EXPECT_EQ(block[f * 2 + 1], block[f * 2]);
            }
            // The copy into the second channel is expected for exactly two channels; with three,
            // the second value of each frame keeps its filler.
            if (c.channels == 3) {
                EXPECT_EQ(block[f * 3 + 1], 9.0f);
            }
        }
    }
}

TEST(ToneGeneratorTest, PhaseWrapsToZeroPastTwoPi) {
    SinSoundGenerator tone;
    tone.fVariationSpeed = 1.0f;
    tone.fVariationAmplitude = 1.0f;
    std::vector<float> block(2 * 10);
    tone.OnAudioFilterRead(block.data(), 20, 2, std::asin(1.0)); // v = 1: the phase steps 1 rad per frame
    // The wrap resets the phase and drops the remainder: subtracting two pi from 7 would leave
    // 0.717 and end at 3.717 instead of 3.
    EXPECT_NEAR(tone.phase, 3.0, 1e-9);                          // 1..6, 7 > 2 pi wraps to 0, then 1, 2, 3
}

class SampleFileTest : public testing::Test {
protected:
    void SetUp() override { engine::Paths::SetPersistentDataPath(dir.Path().string()); }
    void TearDown() override { engine::Paths::SetPersistentDataPath(""); }
    vexatest::TempDir dir;
};

TEST_F(SampleFileTest, RoundTripsAndAMissingFileGivesAnEmptyRecord) {
    // The result is dereferenced at once, so a missing file has to give a record and not a null
    // pointer.
    EXPECT_TRUE(Vexa::PersistendSoundSampleSaver::LoadSoundTestData()->accelerationSamples.empty());
    // These values are exact in binary, which allows the strict comparison after the round trip.
    Vexa::SoundTestData data{{0.5f, -1.25f, 3.0f}};
    ASSERT_TRUE(Vexa::PersistendSoundSampleSaver::SaveSoundTestData(data));
    EXPECT_TRUE(std::filesystem::exists(dir / "soundTestValues.dat"));
    EXPECT_EQ(Vexa::PersistendSoundSampleSaver::LoadSoundTestData()->accelerationSamples, data.accelerationSamples);
    // A second save replaces the first; appended samples would make the loaded list longer than
    // one.
    ASSERT_TRUE(Vexa::PersistendSoundSampleSaver::SaveSoundTestData(Vexa::SoundTestData{{2.0f}}));
    EXPECT_EQ(Vexa::PersistendSoundSampleSaver::LoadSoundTestData()->accelerationSamples, std::vector<float>{2.0f});
}

TEST_F(SampleFileTest, DamagedFilesLoadAsEmptyAndStayOnDisk) {
    // The cases include JSON cut off in the middle, a list where an object belongs, a string where
    // the list belongs, and one bad element, which must discard the whole list and not leave {1}.
    for (const char* content : {"", "{\"accelerationSamplesList\":[1,2", "[1,2,3]",
                                "{\"accelerationSamplesList\":\"x\"}", "{\"accelerationSamplesList\":[1,\"a\"]}"}) {
        SCOPED_TRACE(content);
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the load.
        std::ofstream(dir / "soundTestValues.dat") << content;
        // A new capture per case makes every damaged file report for itself.
        engine::LogCapture log;
        EXPECT_TRUE(Vexa::PersistendSoundSampleSaver::LoadSoundTestData()->accelerationSamples.empty());
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_TRUE(std::filesystem::exists(dir / "soundTestValues.dat"));
    }
}

TEST(GrapherTest, SmoothedSeriesAveragesOverTenFrames) {
    Vexa::VariationHistoryTest grapher;
    grapher.soundTestData = std::make_shared<Vexa::SoundTestData>(Vexa::SoundTestData{std::vector<float>(14, -1.0f)});
    const std::vector<Vexa::GraphSeries> graph = grapher.BuildGraph();
    ASSERT_EQ(graph.size(), 4u);
    // The axis ends at the number of samples, here 14.
    EXPECT_EQ(graph[0].points.back(), engine::Vector3(14, 0, 0));
    const std::vector<Vexa::GraphSeries>::value_type& smoothed = graph[2];
    ASSERT_EQ(smoothed.points.size(), 15u); // the origin, then one point per sample
    // From the eleventh value on, each moves a tenth of the way towards the magnitude 1: 0.5 + 0.1
    // x 0.5 = 0.55, then 0.55 + 0.1 x 0.45 = 0.595. The graph scales them by 100.
    const float expected[] = {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.595f};
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(smoothed.points[i + 1].y, expected[i] * 100.0f, 1e-3) << i;
    }
    EXPECT_EQ(smoothed.points[4].x, 5.0f); // x(3) = 300 / 60
    EXPECT_EQ(graph[1].points[1].y, 100.0f) << "raw series uses the magnitude";

    grapher.soundTestData = std::make_shared<Vexa::SoundTestData>();
    const auto empty = grapher.BuildGraph();
    EXPECT_EQ(empty[0].points[1], engine::Vector3(0, 0, 0)) << "no samples: a zero-length axis";
    EXPECT_EQ(empty[1].points.size(), 1u);
}

TEST(SoundSwitcherTest, TwelveSetsFillTwoColumnsAndEmptyEntriesKeepTheirPlace) {
    Vexa::SphereSoundHolderSwitchingUI ui;
    ui.uiUnit = 10;
    for (int k = 0; k < 12; ++k) {
        auto set = std::make_shared<Vexa::SphereSoundsHolder>();
        set->name = "Set" + std::to_string(k);
        // The null entry sits at index 4, in the middle of the first column, so a layout that
        // closed the gap would shift the sets after it.
        ui.sphereSoundHolders.push_back(k == 4 ? nullptr : set);
    }
    ui.environmentSoundHolders.resize(2);
    using Action = Vexa::SphereSoundHolderSwitchingUI::Action;
    auto closed = ui.Buttons(1920, 1000);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].label, "SS");
    EXPECT_EQ(closed[1].label, "i");
    EXPECT_EQ(closed[1].rect.x, 1720.0f);

    ui.Press(closed[0]);
    std::vector<Vexa::SphereSoundHolderSwitchingUI::ButtonSpec> sets;
    for (const auto& b : ui.Buttons(1920, 1000)) {
        if (b.action == Action::SphereSound) {
            sets.push_back(b);
        } else if (b.action == Action::EnvironmentSound && b.index == 1) {
            // Environment buttons stack upwards: index 1 sits one step of 110 above y = 690, at
            // 580.
            EXPECT_EQ(b.rect.y, 1000.0f - 310.0f - 110.0f);
            EXPECT_EQ(b.label, "2");
        }
    }
    // Twelve entries less the null one. Button 4 therefore carries index 5, and its y of 560 still
    // leaves the empty row free.
    ASSERT_EQ(sets.size(), 11u);
    EXPECT_EQ(sets[4].index, 5);
    EXPECT_EQ(sets[4].rect.y, 10.0f + 110.0f * 5);
    // Nine rows of 110 starting at 10 fill the first column; a tenth would start at y = 1000, the
    // bottom edge of this screen.
    EXPECT_EQ(sets[8].index, 9);
    EXPECT_EQ(sets[8].rect.x, 440.0f) << "the tenth set opens the second column at 44u";
    EXPECT_EQ(sets[8].rect.y, 10.0f);

    ui.Press(sets[0]);
    // Choosing a set also closes the panel.
    EXPECT_FALSE(ui.isOpen);
    EXPECT_GT(ui.switchedBallSoundsTimestamp, 9.0f);
}

TEST(SoundSwitcherTest, DescriptionNamesMissingClipsNone) {
    Vexa::SphereSoundsHolder set;
    set.AccelerateLoop = engine::AudioClip::Create("accel", std::vector<float>(10), 1, 48000);
    set.RollingLoop = engine::AudioClip::Create("roll", std::vector<float>(10), 1, 48000);
    // The text is compared whole, including the space that follows only the first colon.
    EXPECT_EQ(Vexa::SphereSoundHolderSwitchingUI::Describe(set),
              "Accelerate loop: accel\n Engine loop:none\n Rolling loop:roll");
}

TEST(SoundSwitcherTest, InfoPageOffersMusicAndSnapshotButtonsOnly) {
    Vexa::SphereSoundHolderSwitchingUI ui;
    ui.uiUnit = 10;
    ui.soundInfo = true;
    ui.testingSnapshots = {nullptr, nullptr};
    std::vector<std::string> labels;
    for (const auto& b : ui.Buttons(1000, 800)) {
        labels.push_back(b.label);
    }
    // Null snapshots still get a button, with a blank label, unlike null sound sets, which get
    // none.
    EXPECT_EQ(labels, (std::vector<std::string>{"X", "Mute Music", "Jump Music", "", ""}));
}

} // namespace
