// Binding and taking off a state's handlers: one UnbindAll removes everything bound, a handler whose owner was
// destroyed first is skipped, and switching to the state the handlers are already in does nothing.

#include "flow/run/ListenerBinder.h"

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Vexa {
namespace {

/// An object with an event, standing in for a subsystem a state listens to.
class Talker : public engine::Behaviour {
public:
    engine::Event<int> said;
};

UIButton* MakeButton(vexatest::HeadlessWorld& world) {
    engine::GameObject* object = world.CreateObject("Button");
    object->AddComponent<engine::Button>();
    return object->AddComponent<UIButton>();
}

void Click(UIButton* button) {
    button->button->onClick.Invoke();
}

TEST(ListenerBinderTest, SwitchingToTheStateTheHandlersAreInDoesNothing) {
    ListenerBinder binder;
    EXPECT_FALSE(binder.Switch(false)) << "nothing is bound at first";
    EXPECT_TRUE(binder.Switch(true));
    EXPECT_FALSE(binder.Switch(true)) << "binding twice would deliver every event twice";
    EXPECT_TRUE(binder.Bound());
    EXPECT_TRUE(binder.Switch(false));
    EXPECT_FALSE(binder.Bound());
}

TEST(ListenerBinderTest, UnbindAllTakesOffEveryKindOfHandlerOnce) {
    vexatest::HeadlessWorld world;
    auto* talker = world.CreateObject("Talker")->AddComponent<Talker>();
    UIButton* button = MakeButton(world);
    static engine::Event<> everywhere;
    int heard = 0, clicked = 0, global = 0;

    ListenerBinder binder;
    binder.BindEvent(talker, talker->said, [&](int n) { heard += n; });
    binder.BindClick(button, [&] { ++clicked; });
    binder.BindClick(nullptr, [&] { ++clicked; }); // an interface without the button binds nothing
    binder.BindStatic(everywhere, [&] { ++global; });
    EXPECT_EQ(binder.Count(), 3u);

    const auto raiseAll = [&] {
        talker->said.Invoke(2);
        Click(button);
        everywhere.Invoke();
        return std::tuple(heard, clicked, global);
    };
    EXPECT_EQ(raiseAll(), std::tuple(2, 1, 1));

    binder.UnbindAll();
    EXPECT_EQ(binder.Count(), 0u);
    EXPECT_EQ(raiseAll(), std::tuple(2, 1, 1)) << "nothing heard after the unbinding";
    binder.UnbindAll(); // nothing left: a second call is harmless
}

TEST(ListenerBinderTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    vexatest::HeadlessWorld world;
    engine::GameObject* talkerObject = world.CreateObject("Talker");
    auto* talker = talkerObject->AddComponent<Talker>();
    UIButton* button = MakeButton(world);
    engine::GameObject* buttonObject = button->GetGameObject();
    ListenerBinder binder;
    binder.BindEvent(talker, talker->said, [](int) {});
    binder.BindClick(button, [] {});

    engine::Object::DestroyImmediate(talkerObject);
    engine::Object::DestroyImmediate(buttonObject);
    binder.UnbindAll(); // would reach freed events without the owners' handles
    EXPECT_EQ(binder.Count(), 0u);
}

} // namespace
} // namespace Vexa
