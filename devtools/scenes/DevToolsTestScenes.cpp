/*
 * Builds the tuning, statistics, screenshot, sound and card scenes from code and hands the
 * visualisers and scene tools to builders of their own. BuildDevToolsTestScene picks a builder by
 * name; the builder creates game objects, then wires their components together through public
 * fields and button callbacks. Order matters where a component uses its fields on waking: such an
 * object stays inactive until its references are set. The button callbacks capture raw component
 * pointers, so those components have to live as long as the buttons that call them.
 */
#include "devtools/scenes/DevToolsTestScenes.h"

#include "devtools/scenes/AudioFilter.h"
#include "devtools/scenes/AudioTest.h"
#include "devtools/scenes/CardMotionTest.h"
#include "devtools/scenes/HudStats.h"
#include "devtools/scenes/ScreenShotMultiRes.h"
#include "devtools/scenes/SettingsController.h"
#include "devtools/scenes/SoundSampleStore.h"
#include "devtools/scenes/SphereSoundHolderSwitchingUI.h"
#include "devtools/scenes/TuningFields.h"
#include "devtools/scenes/SceneTools.h"
#include "devtools/scenes/Visualizers.h"

#include "ball/SoundAssets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <cmath>

namespace Vexa {

namespace {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::UiBuilder::CreateButton;
using engine::UiBuilder::CreateImage;
using engine::UiBuilder::CreateRect;
using engine::UiBuilder::CreateText;

constexpr Vector2 REFERENCE{1080, 1920};
const Color PANEL(0.10f, 0.12f, 0.18f, 0.92f);

/// One labelled slider row of the tuning panel.
void AddSliderRow(GameObject* holder, const char* name, float min, float max, float y) {
    GameObject* row = CreateRect(holder, name, Anchor::Top, {0, y}, {940, 150});
    row->SetActive(false); // references are set before the field wakes
    auto* field = row->AddComponent<LabeledSliderInput>();
    field->labelElement = CreateText(row, "Label", Anchor::TopLeft, {20, -10}, {600, 60}, "", 44, Color::White(),
                                     engine::TextAnchor::MiddleLeft);
    GameObject* sliderGo = CreateRect(row, "Slider", Anchor::BottomLeft, {20, 20}, {640, 50});
    CreateImage(sliderGo, "Background", Anchor::Stretch, {0, 0}, {0, 0}, Color(1, 1, 1, 0.25f));
    GameObject* fillArea = CreateRect(sliderGo, "Fill Area", Anchor::Stretch, {0, 0}, {0, 0});
    engine::Image* fill = CreateImage(fillArea, "Fill", Anchor::Stretch, {0, 0}, {0, 0}, Color(0.98f, 0.55f, 0.1f));
    GameObject* handleArea = CreateRect(sliderGo, "Handle Slide Area", Anchor::Stretch, {0, 0}, {0, 0});
    engine::Image* handle = CreateImage(handleArea, "Handle", Anchor::Left, {0, 0}, {56, 70}, Color::White(),
                                        engine::UiBuilder::CircleSprite(), engine::Image::Type::Simple);
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetGameObject()->GetComponent<engine::RectTransform>());
    slider->SetHandleRect(handle->GetGameObject()->GetComponent<engine::RectTransform>());
    field->sliderElement = slider;
    engine::Image* box = CreateImage(row, "Input", Anchor::BottomRight, {-20, 10}, {220, 80}, Color(1, 1, 1, 0.9f));
    auto* input = box->GetGameObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(
        CreateText(box->GetGameObject(), "Text", Anchor::Stretch, {10, 0}, {-20, 0}, "", 40, Color(0.1f, 0.1f, 0.1f)));
    field->inputFieldElement = input;
    field->labelName = name;
    field->minValue = min;
    field->maxValue = max;
    // Has to stay the last step: a row woken earlier would run its field without the slider, the
    // input or the range.
    row->SetActive(true);
}

// The panel stays active while its rows are built and is hidden only at the end, so the rows that
// AddSliderRow switches on are active in the hierarchy at that point and not only when the panel
// is first opened.
void BuildTuningScene(engine::Scene& scene, bool autoplay) {
    engine::BuildDemoScene(scene);
    GameObject* canvas = engine::UiBuilder::CreateCanvas("TuningCanvas", REFERENCE, 1.0f);
    GameObject* panel =
        CreateImage(canvas, "SettingsPanel", Anchor::Center, {0, 0}, {1000, 1500}, PANEL)->GetGameObject();
    CreateText(panel, "Title", Anchor::Top, {0, -60}, {900, 90}, "Ball tuning", 64);
    GameObject* holderGo = CreateRect(panel, "Holder", Anchor::Stretch, {0, 0}, {0, 0});
    auto* holder = holderGo->AddComponent<SettingsHolder>();
    AddSliderRow(holderGo, SettingsHolder::TOP_SPEED, 0, 60, -150);
    AddSliderRow(holderGo, SettingsHolder::ACCELERATION, 0, 3, -290);
    AddSliderRow(holderGo, SettingsHolder::GRIP, 0, 1, -430);
    AddSliderRow(holderGo, SettingsHolder::JUMP_POWER, 0, 20, -570);
    AddSliderRow(holderGo, SettingsHolder::BOUNCINESS, 0, 1, -710);
    AddSliderRow(holderGo, SettingsHolder::MAGNET_POWER, 0, 200, -850);

    GameObject* controllerGo = scene.CreateGameObject("SettingsController");
    controllerGo->SetActive(false);
    auto* controller = controllerGo->AddComponent<SettingsController>();
    controller->settingsPanel = panel;
    controller->settingsHolder = holder;
    controllerGo->SetActive(true);

    for (int version = 0; version < 6; ++version) {
        // The buttons are 150 apart and 130 wide, centred on the panel with gaps of 20: version 0
        // sits at x = -375 and version 5 at -375 + 750 = 375.
        engine::Button* preset = CreateButton(panel, "Preset" + std::to_string(version), Anchor::Bottom,
                                              {-375.0f + 150.0f * version, 300}, {130, 110}, std::to_string(version));
        // `version` is captured by value because the loop variable is gone by the time a button is
        // clicked.
        preset->onClick.AddListener([holder, version] { holder->LoadPresets(version); });
    }
    CreateButton(panel, "Defaults", Anchor::Bottom, {-220, 120}, {400, 120}, "Defaults")->onClick.AddListener([holder] {
        holder->ReturnToDefaults();
    });
    CreateButton(panel, "Close", Anchor::Bottom, {220, 120}, {400, 120}, "Close")->onClick.AddListener([controller] {
        controller->HideSettingsPanel();
    });
    // Its parent is the canvas and not the panel, so it stays on screen while the panel is hidden
    // and can open it again.
    CreateButton(canvas, "Settings", Anchor::TopRight, {-170, -100}, {300, 120}, "Settings")
        ->onClick.AddListener([controller] { controller->ShowSettingsPanel(); });
    if (autoplay) {
        controller->ShowSettingsPanel();
    } else {
        panel->SetActive(false);
    }
}

void AddBodies(engine::Scene& scene) {
    // Crates with colliders and bodies beside the demo's meshes, so every counter has something to count.
    for (int i = 0; i < 3; ++i) {
        GameObject* crate = scene.CreateGameObject("Crate" + std::to_string(i));
        crate->GetTransform()->SetPosition({-3.0f + 3.0f * i, 0.5f, 4.0f});
        crate->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
        crate->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
        crate->AddComponent<engine::BoxCollider>();
        auto* body = crate->AddComponent<engine::Rigidbody>();
        // Only the first crate is kinematic, so the three bodies add 1 to the kinematic count and
        // 2 to the non-kinematic one.
        body->SetKinematic(i == 0);
    }
    GameObject* trigger = scene.CreateGameObject("Trigger");
    trigger->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    trigger->SetActive(false);
}

void BuildStatsScene(engine::Scene& scene) {
    engine::BuildDemoScene(scene);
    AddBodies(scene);
    GameObject* canvas = engine::UiBuilder::CreateCanvas("StatsCanvas", REFERENCE, 1.0f);
    // HudStats tests each object's own layer and never looks at the parent's, so marking the
    // canvas alone would leave the box, the text and the button in the counts. They are marked one
    // by one below.
    canvas->SetLayer(HudStats::IGNORED_LAYER);
    GameObject* box = CreateImage(canvas, "StatsBox", Anchor::Left, {340, 0}, {620, 1200}, PANEL)->GetGameObject();
    engine::Text* text = CreateText(box, "Stats", Anchor::Top, {0, -400}, {560, 720}, "", 38, Color::White(),
                                    engine::TextAnchor::UpperLeft);
    engine::Button* refresh = CreateButton(box, "Refresh", Anchor::Top, {0, -90}, {400, 110}, "Refresh");
    for (GameObject* go : {box, text->GetGameObject(), refresh->GetGameObject()}) {
        go->SetLayer(HudStats::IGNORED_LAYER);
    }
    GameObject* hudGo = scene.CreateGameObject("HudStats");
    hudGo->SetLayer(HudStats::IGNORED_LAYER);
    // This object can stay active while its references are set: HudStats does nothing on waking,
    // and its first count, which uses the text and the button, comes a second after Start.
    auto* hud = hudGo->AddComponent<HudStats>();
    hud->textStats = text;
    hud->buttonRefresh = refresh;
    refresh->onClick.AddListener([hud] { hud->RefreshStats(); });
}

void BuildScreenshotScene(engine::Scene& scene, bool autoplay) {
    engine::BuildDemoScene(scene);
    auto* tool = scene.CreateGameObject("ScreenShotMultiRes")->AddComponent<ScreenShotMultiRes>();
    tool->destroyOnStart = false;
    tool->sessionID = "shot";
    tool->resolutions = {{1280, 720}, {720, 1280}};
    tool->doCapture = autoplay;
}

/// A record of made-up acceleration samples, so the grapher has something to draw before a run recorded one.
void EnsureSampleFile() {
    // A file that exists is kept whatever it holds, so made-up samples never replace a recorded
    // run. Once the file is deleted, the next build of the scene writes them again.
    if (engine::Files::PersistentData().Exists(PersistendSoundSampleSaver::fileName)) {
        return;
    }
    SoundTestData data;
    for (int i = 0; i < 240; ++i) {
        // A slow wave of about 90 samples per period carries a faster one of about 20. The
        // amplitudes add up to 0.9, so each value lies within -0.9 to 0.9, and 240 samples cover a
        // little under three slow periods.
        data.accelerationSamples.push_back(0.6f * std::sin(i * 0.07f) + 0.3f * std::sin(i * 0.31f));
    }
    PersistendSoundSampleSaver::SaveSoundTestData(data);
}

void BuildSoundScene(engine::Scene& scene) {
    // Comes before the grapher is created, so that the sample file is already there when the
    // grapher looks for it.
    EnsureSampleFile();
    // The other builders in this namespace start from the demo scene. This one does not, so it has
    // to bring its own camera.
    GameObject* cameraGo = scene.CreateGameObject("Main Camera");
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.05f, 0.06f, 0.09f));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(140.0f);
    cameraGo->GetTransform()->SetPosition({200.0f, 30.0f, -10.0f});

    GameObject* grapher = scene.CreateGameObject("VariationHistory");
    grapher->AddComponent<VariationHistoryTest>()->accelerationToVolume = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    GameObject* generators = scene.CreateGameObject("Generators");
    generators->AddComponent<AudioTest>();
    auto* tone = generators->AddComponent<SinSoundGenerator>();
    tone->fVariationSpeed = 2.0f;
    tone->fVariationAmplitude = 0.05f;
    generators->AddComponent<AudioFilterDriver>();

    GameObject* switcherGo = scene.CreateGameObject("SoundSwitcher");
    auto* switcher = switcherGo->AddComponent<SphereSoundHolderSwitchingUI>();
    auto set = std::make_shared<SphereSoundsHolder>();
    set->name = "Default ball";
    switcher->sphereSoundHolders = {set};
    switcher->testingSnapshots = {engine::AudioMixer::Main().CurrentSnapshot()};
}

void BuildCardScene(engine::Scene& scene, bool autoplay) {
    engine::BuildDemoScene(scene);
    // One controller is shared by all the cards. It declares the parameters and a single Idle
    // state without a clip, so the cards' movement has to come from the scale and position values
    // set below and not from an animation clip.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"GoToStart", "GoToFinish", "Reveal"}) {
        controller->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
    }
    controller->parameters.push_back({"RevealSpeed", engine::AnimatorParameterType::Float, 1.0f});
    controller->states.push_back({"Idle", nullptr, 1.0f});
    GameObject* rowGo = scene.CreateGameObject("Cards");
    auto* row = rowGo->AddComponent<MultiCardMotionTest>();
    row->interval = 0.25f;
    for (int i = 0; i < MultiCardMotionTest::CARD_COUNT; ++i) {
        GameObject* go = scene.CreateGameObject("Card" + std::to_string(i));
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
        auto material = engine::Material::Create("Standard");
        // The hue advances by a sixth of the colour circle per card: card 0 is red and card 3, at
        // 0.5, is cyan.
        material->SetColor(Color::HSVToRGB(i / 6.0f, 0.7f, 0.95f));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* card = go->AddComponent<CardMotionTest>();
        card->animator = animator;
        card->scaleFrom = 0.3f;
        card->scaleTo = 1.1f;
        card->scaleDuration = 0.4f;
        card->scaleEase = engine::Ease::OutBack;
        card->positionDuration = 0.5f;
        card->positionEase = engine::Ease::OutCubic;
        // Cards start 1 unit apart and end 1.5 apart. Both rows are centred on x = 0 for indices 0
        // to 5: card 0 goes from -2.5 to -3.75 and card 5 from 2.5 to 3.75. The offsets and the
        // hue step are written for six cards, so another CARD_COUNT needs new numbers here.
        card->positionFrom = {-2.5f + i, 4.0f, -4.0f};
        card->positionTo = {-3.75f + 1.5f * i, 1.2f, 0.0f};
        // Both transitions are set to 0 only after the from and to values are in place, so that
        // they start from this card's own values.
        card->SetScaleTransition(0.0f);
        card->SetPostionTransition(0.0f);
        row->cards.emplace_back(card);
    }
    row->goToReveal = autoplay;
}

} // namespace

// The names are repeated in BuildDevToolsTestScene and in DEVTOOLS_TEST_SCENE_NAMES, so a new
// scene has to be added in all three places. The match is exact and case-sensitive.
bool IsDevToolsTestScene(const std::string& name) {
    return name == "tuning-test" || name == "stats-test" || name == "screenshot-test" || name == "sound-test" ||
           name == "card-motion-test" || name == "visualisers-test" || name == "scene-tools-test";
}

// Nothing is built before a name matches, so an unknown name leaves the scene untouched. The
// statistics, sound and visualisers builders take no `autoplay`; the statistics need none because
// the overlay makes its first count by itself.
bool BuildDevToolsTestScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    if (name == "tuning-test") {
        BuildTuningScene(scene, autoplay);
    } else if (name == "stats-test") {
        BuildStatsScene(scene);
    } else if (name == "screenshot-test") {
        BuildScreenshotScene(scene, autoplay);
    } else if (name == "sound-test") {
        BuildSoundScene(scene);
    } else if (name == "card-motion-test") {
        BuildCardScene(scene, autoplay);
    } else if (name == "visualisers-test") {
        BuildVisualisersScene(scene);
    } else if (name == "scene-tools-test") {
        BuildSceneToolsScene(scene, autoplay);
    } else {
        engine::Log::Error("[DevToolsTestScenes] No test scene named '", name, "'");
        return false;
    }
    return true;
}

} // namespace Vexa
