// Audio components through stored templates: clips load through Resources, are stored by their path and shared by
// every copy; a template naming a missing clip fails its copy.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// The test follows a clip from disk to a component, to template text and back into copies. It
// keeps the text it produced, so that it can damage one path in it afterwards.
TEST(StoredAudioTest, SourcesKeepTheirClipByPathAndCopiesShareIt) {
    vexatest::TempDir dir;
    std::filesystem::create_directories(dir / "Sounds");
    // The file gets a new name on the way, so the name and path checked below come from its place
    // under the root and not from "tone441".
    std::filesystem::copy_file(std::filesystem::path(AUDIO_TEST_DATA) / "tone441.ogg", dir / "Sounds/Tone.ogg");
    Resources::SetRoot(dir.Path());
    vexatest::HeadlessWorld world;

    auto tone = Resources::Load<AudioClip>("Sounds/Tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Name(), "Tone");
    EXPECT_GT(tone->Samples(), 0);
    GameObject* speaker = world.CreateObject("Speaker");
    speaker->AddComponent<AudioListener>();
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = tone;
    source->spatialBlend = 1;
    source->maxDistance = 40;
    source->playOnAwake = false;
    // Compact style matters here: the search below matches the clip's entry character by
    // character, and added spaces would break it.
    const std::string text = Template::ToJson(*speaker, JsonStyle::Compact);
    EXPECT_NE(text.find(R"("clip":{"$path":"Sounds/Tone"})"), std::string::npos) << text;

    auto stored = Template::FromJson(text, "Speaker");
    // Two copies of one template are compared with the clip loaded at the start. Equality shows
    // that they refer to that clip and did not load their own.
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = Instantiate(stored);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->GetComponent<AudioListener>(), nullptr);
        auto* copied = copy->GetComponent<AudioSource>();
        EXPECT_EQ(copied->clip, tone);
        EXPECT_FLOAT_EQ(copied->spatialBlend, 1);
        EXPECT_FLOAT_EQ(copied->maxDistance, 40);
        EXPECT_FALSE(copied->playOnAwake);
    }

    std::string missing = text;
    // 11 is the length of "Sounds/Tone", so only the path changes and the JSON around it stays
    // well formed.
    missing.replace(missing.find("Sounds/Tone"), 11, "Sounds/Gone");
    // The capture has to exist before Instantiate runs, or the message would be missed.
    LogCapture capture;
    EXPECT_EQ(Instantiate(Template::FromJson(missing, "Speaker")), nullptr);
    EXPECT_TRUE(capture.Contains("the asset 'Sounds/Gone' cannot be loaded"));
    // The root outlives this test, so it is cleared for the tests that follow.
    Resources::SetRoot({});
}

} // namespace
