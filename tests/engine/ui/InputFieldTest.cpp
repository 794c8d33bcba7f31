// The text field over the real input and event systems: typed text played by the input script reaches the
// selected field at the pace a player types.

#include "tests/engine/ui/UiFixture.h"

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <string>

namespace vexatest {
namespace {

using namespace engine;

class InputFieldTest : public UiFixture {
protected:
    InputField* MakeField() {
        GameObject* canvas = MakeCanvas();
        GameObject* o = world->CreateObject("Field", canvas->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({300, 40});
        rt->SetAnchoredPosition({150, 20});
        o->AddComponent<Image>();
        auto* field = o->AddComponent<InputField>();
        GameObject* label = world->CreateObject("Text", o->GetTransform());
        label->AddComponent<RectTransform>()->SetSizeDelta({300, 40});
        field->SetTextComponent(label->AddComponent<Text>());
        world->Step(1);
        // Focused as a player does it: a click on the field, the mouse left resting over it.
        InputScript click;
        click.At(0).MouseMove({150, 20}).MouseDown(0).At(1).MouseUp(0);
        Play(click);
        return field;
    }
};

TEST_F(InputFieldTest, TypedCharactersArriveWhateverTheGapBetweenKeys) {
    InputField* field = MakeField();
    for (const int gapFrames : {1, 2, 5, 12}) { // 5 frames is about 80 ms at 60 frames a second
        SCOPED_TRACE("frames between keys: " + std::to_string(gapFrames));
        field->SetText("");
        ASSERT_TRUE(field->IsFocused());
        InputScript script;
        const std::string typed = "Marguerite";
        for (size_t i = 0; i < typed.size(); ++i) {
            // A key press as the platform reports it: the key goes down, its character, the key comes up.
            const auto key = static_cast<KeyCode>(std::tolower(static_cast<unsigned char>(typed[i])));
            const int frame = static_cast<int>(i) * gapFrames;
            script.At(frame).KeyDown(key).Text(typed.substr(i, 1)).At(frame + (gapFrames + 1) / 2).KeyUp(key);
        }
        Play(script);
        EXPECT_EQ(field->GetText(), typed);
    }
}

} // namespace
} // namespace vexatest
