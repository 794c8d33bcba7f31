// The menu's pictures drawn by the bake tool: a ball picture is the ball alone, centred, with soft edges and a
// transparent surround; a world picture is opaque and changes with the world.

#include "tools/bake/Pictures.h"

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

class PicturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { studio = PictureStudio::Create(); }
    static void TearDownTestSuite() { studio.reset(); }
    void SetUp() override { ASSERT_NE(studio, nullptr) << "an EGL surfaceless OpenGL 3.3 context is required"; }

    static inline std::unique_ptr<PictureStudio> studio;
};

TEST_F(PicturesTest, BallIsCentredOnATransparentSurround) {
    for (VexaSphereModels model : {VexaSphereModels::Tolvin, VexaSphereModels::Ball8}) {
        SCOPED_TRACE(ToString(model));
        const std::shared_ptr<Texture2D> picture = studio->RenderBall(model);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->Width(), PictureStudio::BALL_SIZE);
        ASSERT_EQ(picture->Height(), PictureStudio::BALL_SIZE);
        const int last = PictureStudio::BALL_SIZE - 1, mid = PictureStudio::BALL_SIZE / 2;
        // The whole ball shows: opaque around the centre, nothing on the border.
        for (int dx : {-mid / 2, 0, mid / 2}) {
            EXPECT_EQ(picture->GetPixel32(mid + dx, mid).a, 255) << dx;
            EXPECT_EQ(picture->GetPixel32(mid, mid + dx).a, 255) << dx;
        }
        int soft = 0;
        for (int i = 0; i <= last; ++i) {
            for (const Color32 p : {picture->GetPixel32(i, 0), picture->GetPixel32(i, last), picture->GetPixel32(0, i),
                                    picture->GetPixel32(last, i)}) {
                ASSERT_EQ(p.a, 0) << "at " << i;
            }
            // Along the middle row the outline is smoothed, not cut hard.
            const uint8_t a = picture->GetPixel32(i, mid).a;
            soft += a > 0 && a < 255 ? 1 : 0;
        }
        EXPECT_GE(soft, 2);
    }
    // Its own colours, not the backgrounds it was cut from: the first ball is teal, the eight ball black.
    const Color32 teal = studio->RenderBall(VexaSphereModels::Tolvin)->GetPixel32(80, 160);
    EXPECT_GT(teal.b, teal.r + 60);
}

TEST_F(PicturesTest, WorldIsOpaqueAndInThatWorldsLook) {
    const std::shared_ptr<Texture2D> day = studio->RenderWorld(1);
    const std::shared_ptr<Texture2D> night = studio->RenderWorld(9);
    ASSERT_NE(day, nullptr);
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(day->Width(), PictureStudio::WORLD_WIDTH);
    EXPECT_EQ(day->Height(), PictureStudio::WORLD_HEIGHT);
    for (const Color32 p : day->GetPixels32()) {
        ASSERT_EQ(p.a, 255);
    }
    // The sky at the top: light blue by day, dark blue-violet at night.
    const Color32 daySky = day->GetPixel32(PictureStudio::WORLD_WIDTH / 2, PictureStudio::WORLD_HEIGHT - 4);
    const Color32 nightSky = night->GetPixel32(PictureStudio::WORLD_WIDTH / 2, PictureStudio::WORLD_HEIGHT - 4);
    EXPECT_GT(daySky.b, 200);
    EXPECT_LT(nightSky.r + nightSky.g + nightSky.b, daySky.r + daySky.g + daySky.b - 200);
    EXPECT_EQ(studio->RenderWorld(9999), nullptr);
}

} // namespace
} // namespace vexatest
