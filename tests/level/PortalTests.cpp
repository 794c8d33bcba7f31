// Environment portals switching worlds as the camera passes, stencil references, and the environment setter.
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "level/LevelTheme.h"
#include "level/Environment.h"
#include "level/Portals.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
struct PortalScene {
    LevelWorld world;
    EnvironmentPortal* portal = nullptr;
    std::vector<std::string> events;
    engine::EventToken changed, back;

    PortalScene(int id0, int id1) {
        EnvironmentSetter::instance()->SetUpEnvironment(id0);
        portal = ResourceHandler::GetEnvironmentPortal();
        portal->Activate(id0, id1);
        changed =
            EnvironmentPortal::OnEnvironmentChanged.Add([this](EnvironmentPortal*) { events.push_back("changed"); });
        back =
            EnvironmentPortal::OnEnvironmentChangedBack.Add([this](EnvironmentPortal*) { events.push_back("back"); });
    }
    ~PortalScene() {
        EnvironmentPortal::OnEnvironmentChanged.Remove(changed);
        EnvironmentPortal::OnEnvironmentChangedBack.Remove(back);
    }
    int Pass(float z) {
        portal->UpdatePortal({0.0f, 1.0f, z}, nullptr);
        return EnvironmentSetter::instance()->environmentID;
    }
};
} // namespace

TEST(Portals, CrossingTheBandSwitchesWorldsAndComingBackUndoesIt) {
    PortalScene s(1, 2);
    EXPECT_EQ(s.Pass(-5.0f), 1);
    EXPECT_EQ(s.Pass(-0.2f), 2); // entering the band from behind
    EXPECT_EQ(s.Pass(0.1f), 2);  // inside the band: no flicker
    EXPECT_EQ(s.Pass(-0.1f), 2);
    EXPECT_EQ(s.Pass(-1.0f), 1); // out again on the side it came from
    EXPECT_EQ(s.events, (std::vector<std::string>{"changed", "back"}));
    EXPECT_EQ(s.Pass(3.0f), 2); // straight through to the far side
    EXPECT_EQ(s.portal->GetGameObject()->GetName(), "EnvironmentPortal(Clone) (1 -> 2)");
}

TEST(Portals, EqualWorldsShowOffModeAndInactivePortalsNeverSwitch) {
    {
        PortalScene s(3, 3);
        s.Pass(-5.0f);
        s.Pass(5.0f);
        EXPECT_TRUE(s.events.empty());
    }
    {
        PortalScene s(1, 2);
        s.portal->SetShowOffMode(true);
        s.Pass(-5.0f);
        EXPECT_EQ(s.Pass(5.0f), 1);
        s.portal->SetShowOffMode(false);
        s.portal->Deactivate();
        EXPECT_EQ(s.Pass(-5.0f), 1);
        EXPECT_EQ(s.Pass(5.0f), 1);
        EXPECT_TRUE(s.events.empty());
    }
}

TEST(Portals, StencilReferencesStayWithinEightBits) {
    BonusLevelPortalController::ResetStencilCounter();
    int last = 0;
    for (int i = 0; i < 255; ++i) {
        last = BonusLevelPortalController::NextStencilId();
    }
    EXPECT_EQ(last, 255);
    EXPECT_EQ(BonusLevelPortalController::NextStencilId(), 1);
}

TEST(Environments, ApplyingRebuildsTheLookButAnnouncesOnlyNewIds) {
    LevelWorld world;
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    std::vector<int> announced;
    auto token = EnvironmentSetter::OnEnvironmentChanged.Add([&](int id) { announced.push_back(id); });
    setter->SetUpEnvironment(4);
    engine::RenderSettings::SetFogColor(engine::Color::White());
    setter->SetUpEnvironment(4);
    EXPECT_NE(engine::RenderSettings::GetFogColor(), engine::Color::White()); // rebuilt the second time too
    EXPECT_TRUE(engine::RenderSettings::GetFog());
    EXPECT_EQ(engine::RenderSettings::GetFogStartDistance(), 60.0f);
    EXPECT_EQ(engine::RenderSettings::GetFogEndDistance(), 300.0f);
    engine::LogCapture log;
    setter->SetUpEnvironment(9999);
    EXPECT_TRUE(log.Contains("Environment not found in Resources"));
    EXPECT_EQ(announced, (std::vector<int>{4, 9999}));
    EnvironmentSetter::OnEnvironmentChanged.Remove(token);
}

TEST(Environments, EveryWorldAndTheWinterWorldHaveAnAsset) {
    LevelWorld world;
    for (int id : {1, 5, 10, 11, 15, 20, 667}) {
        auto env = ResourceHandler::LoadEnvironment(id);
        ASSERT_TRUE(env) << "world " << id;
        EXPECT_TRUE(env->skybox) << "world " << id;
    }
    for (int theme = 1; theme <= 6; ++theme) {
        auto t = ResourceHandler::LoadLevelTheme(theme);
        ASSERT_TRUE(t) << "theme " << theme;
        EXPECT_TRUE(t->terrainNormal.top);
        EXPECT_EQ(t->GetMaterialsTerrain(static_cast<TerrainAppearance>(11)), nullptr);
    }
}

TEST(Environments, SnowFollowsOnlyTheWinterWorld) {
    LevelWorld world;
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    setter->SetUpEnvironment(667);
    setter->RefreshSnow(nullptr, nullptr);
    FXSnowing* first = FXSnowing::Instance();
    EXPECT_NE(first, nullptr);
    setter->SetUpEnvironment(2);
    setter->RefreshSnow(nullptr, nullptr);
    EXPECT_EQ(FXSnowing::Instance(), nullptr);
}
