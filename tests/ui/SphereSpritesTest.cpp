// The picture tables of the UI root: made with the root from its template and filled from the committed ball and
// world pictures, one per collection model and per pictured world; a picture file that is missing is logged and
// leaves its entry empty.

#include "core/VexaSphere.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Paths.h"
#include "engine/render/Sprite.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UIFixture.h"
#include "ui/SphereSprites.h"
#include "ui/UI.h"

#include <filesystem>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

class SphereSpritesTest : public UIFixture {
protected:
    void TearDown() override {
        Resources::SetRoot({});
        UIFixture::TearDown();
    }
};

TEST_F(SphereSpritesTest, UIRootGivesAPictureForEveryModelAndWorld) {
    UI* root = UI::FindOrCreate();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(SphereSprites::instance, nullptr);
    ASSERT_NE(EnvironmentSprites::instance, nullptr);
    // The tables live with the root (its copy, not the template's): they go when the root goes.
    EXPECT_TRUE(SphereSprites::instance->GetTransform()->IsChildOf(root->GetTransform()));
    for (VexaSphereModels model : SphereSprites::spheresSpritesProgression()) {
        const std::shared_ptr<Sprite> sprite = SphereSprites::GetSprite(model);
        ASSERT_NE(sprite, nullptr) << ToString(model);
        ASSERT_NE(sprite->GetTexture(), nullptr) << ToString(model);
        EXPECT_EQ(sprite->GetTexture()->Width(), sprite->GetTexture()->Height()) << ToString(model);
    }
    for (int world = 1; world <= EnvironmentSprites::PICTURED_WORLDS; ++world) {
        EXPECT_NE(EnvironmentSprites::GetSprite(world), nullptr) << "world " << world;
    }
}

TEST_F(SphereSpritesTest, MissingPictureLogsAndLeavesItsEntryEmpty) {
    // An assets folder holding only the first ball's and the second world's pictures.
    TempDir assets;
    const std::filesystem::path real = Paths::AssetsPath();
    for (const std::string& path :
         {SphereSprites::PicturePath(VexaSphereModels::Tolvin), EnvironmentSprites::PicturePath(2)}) {
        std::filesystem::create_directories((assets / path).parent_path());
        std::filesystem::copy_file(real / (path + ".png"), assets / (path + ".png"));
    }
    Resources::SetRoot(assets.Path());
    LogCapture log;
    AddPictureTables(*world->CreateObject("Tables"));

    EXPECT_NE(SphereSprites::GetSprite(VexaSphereModels::Tolvin), nullptr);
    EXPECT_EQ(SphereSprites::GetSprite(VexaSphereModels::OldBall), nullptr);
    EXPECT_EQ(SphereSprites::instance->spritesSpheres.size(), SphereSprites::spheresSpritesProgression().size());
    EXPECT_TRUE(log.Contains("[SphereSprites] No picture for ball model OldBall at UI/Balls/OldBall"));
    EXPECT_FALSE(log.Contains("ball model Tolvin"));

    EXPECT_EQ(EnvironmentSprites::GetSprite(1), nullptr);
    EXPECT_NE(EnvironmentSprites::GetSprite(2), nullptr);
    EXPECT_TRUE(log.Contains("[EnvironmentSprites] No picture for world 1 at UI/Worlds/World_1"));
}

} // namespace
} // namespace vexatest
