/*
 * Covers three small scene components: the presets that build coloured materials, the frame rate
 * setter and the viewer that lists mediators. Each test builds its own headless world and adds the
 * component to an object there. Some effects are expected as soon as the component is added,
 * others after a frame. The material source is a static hook, which FakeMaterials replaces for its
 * own lifetime.
 */
#include "core/FrameRateSetter.h"
#include "core/GamePresets.h"
#include "core/MediatorManager.h"
#include "core/MediatorViewer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <map>

namespace Vexa {
namespace {

// Source materials by "path/slot", made on first request and kept so the test can see they stay untouched.
class FakeMaterials {
public:
    // The hook captures this object, so it must not outlive it; the destructor puts the earlier
    // source back.
    FakeMaterials() {
        GamePresets::materialSource = [this](const std::string& path, const std::string& slot) {
            // Indexing creates an empty entry on the first request, which is then filled through
            // the reference. Later requests for the same key get the same material, as the tests
            // need to compare it.
            auto& m = made[path + "/" + slot];
            if (!m) {
                m = engine::Material::Create("Standard");
                m->SetColor("_Color", engine::Color(1, 0, 0, 1));
            }
            return m;
        };
    }
    ~FakeMaterials() { GamePresets::materialSource = saved; }
    std::map<std::string, std::shared_ptr<engine::Material>> made;

private:
    // This initializer runs before the constructor body, so it holds the earlier source and not
    // the hook installed there.
    GamePresets::MaterialSource saved = GamePresets::materialSource;
};

TEST(GamePresetsTest, InitColoursFreshCopiesAndLeavesTheSourcesAlone) {
    vexatest::HeadlessWorld world;
    FakeMaterials sources;
    auto* presets = world.CreateObject("Presets")->AddComponent<GamePresets>();
    // The colour must be set before Init, which reads it when it paints the hammer copies.
    presets->lvlHammerColorFace = engine::Color(0, 0, 1, 1);
    presets->Init();

    ASSERT_EQ(presets->lvlTerrainMaterials.size(), 4u);
    ASSERT_EQ(presets->lvlHammerMaterials.size(), 6u);
    ASSERT_EQ(presets->lvlHingePlatformMaterialsNut.size(), 2u);
    for (const auto& m : presets->lvlTerrainMaterials) {
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->GetColor("_Color") == GamePresets::GREY);
    }
    EXPECT_TRUE(presets->lvlHammerMaterials[2]->GetColor("_Color") == engine::Color(0, 0, 1, 1)) << "face";
    EXPECT_NE(presets->skyColorableMaterial, nullptr);
    // The sources start out red. One that is no longer red was painted itself, without a copy
    // being made.
    for (const auto& [name, source] : sources.made) {
        EXPECT_TRUE(source->GetColor("_Color") == engine::Color(1, 0, 0, 1)) << name << " was changed";
    }
    EXPECT_EQ(sources.made.count("Materials/ColorableTerrain/topSides"), 1u);

    // Holding the first copy keeps it alive, so the second Init cannot get a new material at the
    // same address and make the comparison fail by chance.
    auto firstTop = presets->lvlTerrainMaterials[2];
    presets->Init();
    EXPECT_NE(presets->lvlTerrainMaterials[2], firstTop) << "a second Init builds fresh copies";
    EXPECT_NE(presets->lvlTerrainMaterials[2], sources.made["Materials/ColorableTerrain/top"]);
}

TEST(GamePresetsTest, SecondPresetLogsDuplicateAndKeepsTheFirst) {
    vexatest::HeadlessWorld world;
    // The capture must exist before the second preset is added, because the duplicate is logged
    // while the component is being added.
    engine::LogCapture log;
    auto* first = world.CreateObject("A")->AddComponent<GamePresets>();
    world.CreateObject("B")->AddComponent<GamePresets>();
    EXPECT_EQ(GamePresets::instance(), first);
    EXPECT_EQ(log.Count("Duplicate GamePresets"), 1);
}

TEST(FrameRateSetterTest, AsksForSixtyAndRemovesItself) {
    vexatest::HeadlessWorld world;
    // Starting from 30 shows that the 60 comes from the component. The rate changes at once, while
    // the removal is checked after a frame.
    engine::Time::SetTargetFrameRate(30);
    engine::GameObject* holder = world.CreateObject("Setup");
    holder->AddComponent<FrameRateSetter>();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    world.Step();
    EXPECT_EQ(holder->GetComponent<FrameRateSetter>(), nullptr);
}

class NamedMediator : public BaseMediator {
public:
    explicit NamedMediator(std::string name) : name(std::move(name)) {}
    std::string GetName() const override { return name; }
    std::string name;
};

TEST(MediatorViewerTest, ListsLiveMediatorsOnRefreshOnly) {
    vexatest::HeadlessWorld world;
    // This object comes first in the scene, so index 0 for the viewer shows that it moved itself
    // to the front.
    world.CreateObject("Other");
    auto manager = MediatorManager::Create();
    auto a = std::make_shared<NamedMediator>("Finish");
    auto b = std::make_shared<NamedMediator>("Chest");
    a->Init(manager.get());
    b->Init(manager.get());

    auto* viewer = world.CreateObject("Viewer")->AddComponent<MediatorViewer>();
    viewer->mediatorManager = manager;
    world.Step();
    EXPECT_EQ(viewer->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(viewer->mediators.empty()) << "nothing without refresh";

    // The flag is a one-time request: the next frame rebuilds the list, in the order the mediators
    // were initialised, and clears the flag.
    viewer->refresh = true;
    world.Step();
    EXPECT_EQ(viewer->mediators, (std::vector<std::string>{"Finish", "Chest"}));
    EXPECT_FALSE(viewer->refresh);

    // The list holds copied names, so a destroyed mediator stays in it until it is rebuilt.
    a->DestroyMediator();
    world.Step();
    EXPECT_EQ(viewer->mediators.size(), 2u) << "kept until the next refresh";
    viewer->refresh = true;
    world.Step();
    EXPECT_EQ(viewer->mediators, (std::vector<std::string>{"Chest"}));
}

} // namespace
} // namespace Vexa
