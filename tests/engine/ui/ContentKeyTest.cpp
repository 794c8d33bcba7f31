// The interface's content key: what a held screen compares to know whether the interface drawn over it changed.
// Equal while nothing changes; any change that shows gives another key.

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiFixture.h"

#include <functional>

using namespace engine;

namespace vexatest {
namespace {

class ContentKeyTest : public UiFixture {};

TEST_F(ContentKeyTest, TheKeyStaysWhileNothingChangesAndEveryChangeThatShowsGivesAnother) {
    EXPECT_EQ(UiRenderer::ContentKey(), 0u) << "no canvas draws nothing";
    GameObject* canvas = MakeCanvas();
    // The interface is stepped before each reading that follows a change, so the key is compared
    // for a settled frame.
    world->Step();
    EXPECT_EQ(UiRenderer::ContentKey(), 0u) << "an empty canvas draws nothing";
    Button* button = MakeButton(canvas, "Button", {100, 100}, {80, 40});
    auto* label = world->CreateObject("Label", button->GetTransform())->AddComponent<Text>();
    label->GetGameObject()->AddComponent<RectTransform>()->SetSizeDelta({80, 40});
    label->SetText("PLAY");
    world->Step();
    Image* image = button->GetGameObject()->GetComponent<Image>();
    auto* rect = button->GetGameObject()->GetComponent<RectTransform>();

    // The changes add up: each is applied on top of those before it. Hiding the canvas has to come
    // last, since after that no other change would show.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a colour", [&] { image->SetColor(Color::Red()); }},
        {"a move",
         [&] {
             rect->SetAnchoredPosition({120, 100});
         }},
        {"a text", [&] { label->SetText("PLAY!"); }},
        {"a canvas group's alpha", [&] { canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
        {"a graphic hidden", [&] { label->GetGameObject()->SetActive(false); }},
        {"the canvas hidden", [&] { canvas->SetActive(false); }},
    };
    // 0 stands for "nothing drawn", so a visible button must give something else.
    uint64_t key = UiRenderer::ContentKey();
    EXPECT_NE(key, 0u);
    for (const auto& c : changes) {
        // A step without a change comes first. If the key moved by itself, the check after the
        // change would prove nothing.
        world->Step();
        EXPECT_EQ(UiRenderer::ContentKey(), key) << "before " << c.change;
        c.apply();
        world->Step();
        const uint64_t changed = UiRenderer::ContentKey();
        EXPECT_NE(changed, key) << c.change;
        // Each change is compared with the state just before it, not with the first one.
        key = changed;
    }
    EXPECT_EQ(key, 0u) << "nothing is drawn once the canvas is hidden";

    // The image must be drawn again for its material to count; the label stays hidden.
    canvas->SetActive(true);
    image->SetMaterial(std::make_shared<Material>(UiRenderer::DefaultShader()));
    world->Step();
    // Two readings in a row with no step between them must already differ, so a held screen cannot
    // take such an interface for unchanged.
    EXPECT_NE(UiRenderer::ContentKey(), UiRenderer::ContentKey())
        << "a material of its own can change unseen: every key differs";
}

} // namespace
} // namespace vexatest
