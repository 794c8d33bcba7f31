// The button kinds and the angled images: the shine button's loops and grey look, the angled button's sizing,
// the data angled images hand to their shaders, and the bounce component.

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UIFixture.h"
#include "ui/ColorUtils.h"
#include "ui/UIAngledImage.h"
#include "ui/UIButtonAngled.h"
#include "ui/UIButtonShine.h"

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

class UIButtonsTest : public UIFixture {
protected:
    // The base SetUp has to run first, because MakeCanvas creates its objects in the world built
    // there.
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
    }
    GameObject* canvas = nullptr;
};

TEST_F(UIButtonsTest, ShineButtonGreysAndStopsItsLoopsWhenNotInteractable) {
    GameObject* o = MakeRect(canvas, "Shine", {540, 960}, {200, 100});
    o->AddComponent<Image>();
    o->AddComponent<Button>();
    GameObject* face = MakeRect(o, "Face", {100, 50}, {200, 100});
    GameObject* stripe = MakeRect(o, "Stripe", {0, 50}, {20, 100});
    // The object sleeps while the component is added and its fields are set, so the wake-up below
    // already finds the face, stripe and background. Both loops are expected to run straight after
    // it, before any frame has passed.
    o->SetActive(false);
    auto* shine = o->AddComponent<UIButtonShine>();
    shine->autoMove = true;
    shine->moveTarget = RectTransform::Of(face);
    shine->shine = RectTransform::Of(stripe);
    shine->bg = o->GetComponent<Image>();
    shine->bg->SetColor(ColorUtils::FromHex("FA4610"));
    o->SetActive(true);
    EXPECT_TRUE(shine->BounceTween().IsActive());
    EXPECT_TRUE(shine->ShineTween().IsActive());
    StepSeconds(0.8f);

    shine->SetInteractable(false);
    EXPECT_EQ(shine->bg->GetColor(), ColorUtils::FromHex("AAAAAAFF"));
    EXPECT_FALSE(shine->BounceTween().IsActive());
    EXPECT_FALSE(shine->ShineTween().IsActive());
    // The face was built at y = 50, so 5 is the button's own rest height, not the place the test
    // gave it. The stripe is parked at minus 0.7 of the 200 width, which is x = -140.
    EXPECT_FLOAT_EQ(shine->moveTarget->GetAnchoredPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(shine->shine->GetAnchoredPosition().x, -0.7f * 200.0f);
    // Another half second without movement shows that no stopped loop still writes the position.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(shine->moveTarget->GetAnchoredPosition().y, 5.0f);

    shine->SetInteractable(true);
    // The first colour has to come back, so greying must not overwrite the colour the button
    // remembers.
    EXPECT_EQ(shine->bg->GetColor(), ColorUtils::FromHex("FA4610"));
    EXPECT_TRUE(shine->BounceTween().IsActive());
    StepSeconds(0.8f); // past the 0.5 s delay, bouncing down towards 0
    EXPECT_LT(shine->moveTarget->GetAnchoredPosition().y, 5.0f);
    o->SetActive(false);
    EXPECT_FALSE(shine->BounceTween().IsActive());
}

TEST_F(UIButtonsTest, AngledButtonKeepsSpriteHeightAndScalesToItsSize) {
    UIButton* base = MakeButton(canvas, "Angled", {540, 960}, {60, 102});
    GameObject* o = base->GetGameObject();
    // MakeButton is used for its Image and Button. Its plain UIButton goes at once, so the angled
    // kind is the one button component left on the object.
    Object::DestroyImmediate(base);
    auto* angled = o->AddComponent<UIButtonAngled>();
    angled->verticalSize = UIButtonAngled::VerticalSize::Medium;
    angled->style = UIButtonAngled::Style::Primary;
    angled->Refresh();
    // The first change of scale widens the rect so the visible width stays: 60 x 1 / (42 / 102).
    EXPECT_NEAR(angled->rectTransform()->Width(), 60.0f * 102.0f / 42.0f, 1e-3f);
    // The scale is already 42 / 102 here, so this second Refresh does not widen the rect to make
    // up for it again. Only the lower limit acts: 60 is less than 91, so the width becomes 91.
    angled->rectTransform()->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 60.0f);
    angled->Refresh();
    EXPECT_FLOAT_EQ(angled->rectTransform()->Width(), 91.0f); // narrower than the sprite: widened
    EXPECT_FLOAT_EQ(angled->rectTransform()->Height(), 102.0f);
    // The rect keeps the height of 102, and the scale alone brings it to 42 on the canvas.
    EXPECT_NEAR(o->GetTransform()->GetLocalScale().x, 42.0f / 102.0f, 1e-6f);
    EXPECT_EQ(angled->image->GetColor(), ColorUtils::FromHex("00C619"));
    EXPECT_EQ(angled->image->GetType(), Image::Type::Sliced);
}

TEST_F(UIButtonsTest, AngledImageHandsSizesCutsAndSlantsToItsShader) {
    GameObject* o = MakeRect(canvas, "Panel", {540, 960}, {200, 60});
    auto* panel = o->AddComponent<UIAngledImage>();
    panel->cutLeftSlashRight = false;
    panel->backgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
    const VertexHelper& mesh = panel->GetMesh();
    ASSERT_GT(mesh.CurrentVertCount(), 0);
    for (const UIVertex& v : mesh.Vertices()) {
        EXPECT_EQ(v.uv1, Vector4(200, 60, 0, 0));
        EXPECT_EQ(v.uv2, Vector4(60, 60, 0, 0)); // both ends cut from the corner: the height
        EXPECT_FLOAT_EQ(v.tangent.x, 1.0f);      // not slash right, at the canvas's own scale
        EXPECT_FLOAT_EQ(v.tangent.y, 0.0f);
        EXPECT_EQ(v.color.g, 128); // 0.5 x 255 rounded half to even
    }
    // The tangent's x follows the inverse of the object's scale: 1 at scale 1, and 1 / 2 = 0.5
    // here.
    o->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    panel->Refresh();
    EXPECT_FLOAT_EQ(panel->GetMesh().Vertices()[0].tangent.x, 0.5f);
    EXPECT_NE(panel->GetMaterial(), nullptr); // the angled shader's material
}

TEST_F(UIButtonsTest, AngledProgressClampsItsFillAndRebuildsOnlyOnAChange) {
    GameObject* o = MakeRect(canvas, "Bar", {540, 960}, {300, 40});
    auto* bar = o->AddComponent<UIAngledProgress>();
    // The field is written directly and takes a value out of range. The clamp comes with the next
    // step, which also writes the 1.0 back into the field.
    bar->fillValue = 1.7f;
    world->Step(1);
    EXPECT_FLOAT_EQ(bar->fillValue, 1.0f);
    EXPECT_FLOAT_EQ(bar->GetMesh().Vertices()[0].uv2.x, 1.0f);
    // The count is taken after GetMesh above, so the rebuild for the clamped value is already in
    // it.
    const int built = bar->RebuildCount();
    bar->fillValue = 1.0f;
    world->Step(2);
    // Asking for the mesh would carry out a rebuild still waiting, so the equal count shows that
    // writing the same 1.0 asked for none.
    bar->GetMesh();
    EXPECT_EQ(bar->RebuildCount(), built);
}

TEST_F(UIButtonsTest, AngledWindowTilesItsPatternTwicePerPatternWidth) {
    GameObject* o = MakeRect(canvas, "Window", {540, 960}, {320, 200});
    auto* window = o->AddComponent<UIAngledWindow>();
    window->patternTexture = std::make_shared<Texture2D>(64, 64);
    world->Step(1);
    ASSERT_NE(window->GetMaterial(), nullptr);
    // The scale is twice the rect's size over the texture's: 2 x 320 / 64 = 10 across and 2 x 200
    // / 64 = 6.25 up.
    EXPECT_EQ(window->GetMaterial()->GetTextureScale("_TileTex"), Vector2(10.0f, 6.25f));
    EXPECT_FLOAT_EQ(window->GetMaterial()->GetFloat("_ImageWidth"), 320.0f);
}

} // namespace
} // namespace vexatest
