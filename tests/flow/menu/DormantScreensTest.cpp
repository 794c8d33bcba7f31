// The windows nothing in the game opens, built from small hand-made trees under the UI root as a template would
// build them: the worlds list rows and their states, the callbacks passed from the list to its rows, the
// one-button windows, the ball button bound only while enabled, and the test scene's show-hide toggle.

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/Browser.h"
#include "sdk/SdkSettings.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/UIShowHideTransition.h"
#include "ui/screens/menu/ScreenDormant.h"

#include <string>
#include <utility>
#include <vector>

namespace menutest {
namespace {

using namespace Vexa;
using engine::Anchor;
using engine::GameObject;

// Builds each window by hand on an inactive holder, sets its fields, activates it and then clicks
// its buttons through their click events. No template is loaded, so a field that a test relies on
// has to be set by a helper or a fill callback.
class DormantScreensTest : public MenuFixture {
protected:
    void TearDown() override {
        // The opener is static, and the one set by the policy test refers to a vector local to
        // that test, so it is removed before the base takes the world down.
        sdk::Browser::SetOpenerForTesting(nullptr);
        MenuFixture::TearDown();
    }

    /// An inactive object under the UI root; activating it wakes what was added to it, as a template copy does.
    GameObject* Holder(const std::string& name) {
        GameObject* o = engine::UiBuilder::CreateRect(ui->GetGameObject(), name, Anchor::Center, {0, 0}, {800, 800});
        o->SetActive(false);
        return o;
    }
    // Puts the engine button and the UIButton on one object; Click later reaches the first through
    // the second's button field.
    static UIButton* Button(GameObject* parent, const std::string& name) {
        engine::Button* b = engine::UiBuilder::CreateButton(parent, name, Anchor::Center, {0, 0}, {200, 80}, name);
        return b->GetGameObject()->AddComponent<UIButton>();
    }
    static engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text = "") {
        return engine::UiBuilder::CreateText(parent, name, Anchor::Center, {0, 0}, {200, 60}, text);
    }
    /// A window of type T on an inactive holder; fill sets its fields before it wakes.
    template <class T, class Fill> T* Window(const std::string& name, Fill fill) {
        // The order matters: component, then fields, then activation, so code that runs on waking
        // already finds its buttons and rows. Activating before fill would wake a window whose
        // fields are still unset.
        GameObject* o = Holder(name);
        auto* window = o->AddComponent<T>();
        fill(*window, o);
        o->SetActive(true);
        return window;
    }
    /// A worlds list row with its three buttons and the coin amount inside a row fitted to it.
    UIEnvironmentItem* Item(GameObject* parent, int world) {
        GameObject* o =
            engine::UiBuilder::CreateRect(parent, "World" + std::to_string(world), Anchor::Center, {0, 0}, {700, 200});
        // Switched off before the component is added, as the parent may be active (the UI root in
        // the row tests) and the row would otherwise wake with no buttons or labels set.
        o->SetActive(false);
        auto* item = o->AddComponent<UIEnvironmentItem>();
        item->environment = world;
        item->labelSelected = Label(o, "Selected", "SELECTED");
        item->buttonSelect = Button(o, "Select");
        item->buttonBuy = Button(o, "Buy");
        item->buttonTry = Button(o, "Try");
        // Holds the amount label and starts 10 wide. The layout group works out the width its
        // children need and the fitter applies it, so this rect follows the text.
        GameObject* coins =
            engine::UiBuilder::CreateRect(item->buttonBuy->GetGameObject(), "Coins", Anchor::Center, {0, 0}, {10, 50});
        coins->AddComponent<engine::HorizontalLayoutGroup>();
        coins->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        item->labelCoins = Label(coins, "Amount", "0");
        o->SetActive(true);
        return item;
    }
    static void Click(UIButton* button) {
        // A fatal assertion returns from this helper alone: the test is marked failed, but the
        // caller carries on.
        ASSERT_NE(button, nullptr);
        button->button->onClick.Invoke();
    }
    static bool Active(engine::Text* label) { return label->GetGameObject()->ActiveInHierarchy(); }
    // Asks for both the item's own flag and the object's active state, so a button marked hidden
    // but still active, or the reverse, does not count as shown.
    static bool Shown(UIButton* button) { return button->isVisible && button->GetGameObject()->ActiveSelf(); }
};

/// The type is registered under the name its stored fields carry (the name a template writes), that name leads
/// back to it, and adding a component by it gives a T with those fields.
template <class T> testing::AssertionResult ReachableByItsStoredName(GameObject* holder) {
    // The record of T is what the registry is compared with. The checks run in order, and the
    // first that fails returns with the stored name in its message.
    const engine::RecordDesc& record = engine::RecordOf<T>();
    const engine::ComponentType* byType = engine::ComponentRegistry::Find(typeid(T));
    if (byType == nullptr) {
        return testing::AssertionFailure() << record.name << " is not registered";
    }
    // Compares entries by address: the lookup by type and the lookup by name have to end at the
    // same one, so a name taken by another type fails too.
    if (byType->name != record.name || engine::ComponentRegistry::Find(record.name) != byType) {
        return testing::AssertionFailure() << record.name << " is registered as " << byType->name;
    }
    // The entry has to point at this very record, not at an equal copy, and a record with no
    // fields fails as well.
    if (byType->fields != &record || record.fields.empty()) {
        return testing::AssertionFailure() << record.name << " is registered without its stored fields";
    }
    engine::Component* added = byType->add(*holder);
    // The cast also gives null when add returned null, so that case ends in this failure too.
    if (dynamic_cast<T*>(added) == nullptr) {
        return testing::AssertionFailure() << "adding " << record.name << " by name gives another type";
    }
    return testing::AssertionSuccess();
}

TEST_F(DormantScreensTest, EveryWindowIsKnownToTemplatesByName) {
    const auto holder = [&](const char* name) {
        GameObject* o = engine::UiBuilder::CreateRect(ui->GetGameObject(), name, Anchor::Center, {0, 0}, {10, 10});
        o->SetActive(false); // added, not started
        return o;
    };
    EXPECT_TRUE(ReachableByItsStoredName<ScreenContinue>(holder("a")));
    EXPECT_TRUE(ReachableByItsStoredName<ScreenEnvironments>(holder("b")));
    EXPECT_TRUE(ReachableByItsStoredName<UIEnvironmentItem>(holder("c")));
    EXPECT_TRUE(ReachableByItsStoredName<ConsentWindow>(holder("d")));
    EXPECT_TRUE(ReachableByItsStoredName<ConsentErrorWindow>(holder("e")));
    EXPECT_TRUE(ReachableByItsStoredName<HelpChangeSphereWindow>(holder("f")));
    EXPECT_TRUE(ReachableByItsStoredName<SelectSphereWindow>(holder("g")));
    EXPECT_TRUE(ReachableByItsStoredName<SphereDisplay>(holder("h")));
    EXPECT_TRUE(ReachableByItsStoredName<UIHelpScene>(holder("i")));
}

TEST_F(DormantScreensTest, WorldRowStatesShowTheRightButtonsAndLabel) {
    struct Case {
        const char* name;
        void (*apply)(UIEnvironmentItem&);
        bool selected, select, buy, tryIt;
    };
    // SetBuyable takes the price, whether it can be paid and whether the world was tried. A tried
    // world shows the label in place of the try button.
    const Case cases[] = {
        {"hidden", [](UIEnvironmentItem& i) { i.HideDetails(); }, false, false, false, false},
        {"selected", [](UIEnvironmentItem& i) { i.SetSeleted(); }, true, false, false, false},
        {"selectable", [](UIEnvironmentItem& i) { i.SetSelectable(); }, false, true, false, false},
        {"buyable, tried", [](UIEnvironmentItem& i) { i.SetBuyable(300, false, true); }, true, false, true, false},
        {"buyable, not tried", [](UIEnvironmentItem& i) { i.SetBuyable(1250, true, false); }, false, false, true, true},
    };
    UIEnvironmentItem* item = Item(ui->GetGameObject(), 4);
    // Each state starts from its opposite, so a button or label the state forgets to set shows up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetBuyable(5, true, false) shows buy and try and hides select, and SetSelectable does
        // the reverse. The selectable row starts from the former, the other rows from the latter.
        if (c.select) {
            item->SetBuyable(5, true, false);
        } else {
            item->SetSelectable();
        }
        // Set by hand to the opposite of the expected value, because the start state has already
        // written the label its own way.
        item->labelSelected->GetGameObject()->SetActive(!c.selected);
        c.apply(*item);
        EXPECT_EQ(Active(item->labelSelected), c.selected);
        EXPECT_EQ(Shown(item->buttonSelect), c.select);
        EXPECT_EQ(Shown(item->buttonBuy), c.buy);
        EXPECT_EQ(Shown(item->buttonTry), c.tryIt);
    }

    item->SetBuyable(300, false, true);
    EXPECT_EQ(item->labelCoins->GetText(), "300");
    EXPECT_FALSE(item->buttonBuy->interactable()) << "too few coins";
    // The same row, now affordable: the buy button has to be made interactable again after the
    // call above turned it off.
    item->SetBuyable(1250, true, false);
    EXPECT_EQ(item->labelCoins->GetText(), "1250") << "a plain integer, no grouping or abbreviation";
    EXPECT_TRUE(item->buttonBuy->interactable());
}

TEST_F(DormantScreensTest, WorldRowLaysOutItsCoinRowAroundTheNewAmountAtOnce) {
    UIEnvironmentItem* item = Item(ui->GetGameObject(), 2);
    engine::RectTransform* row = item->labelCoins->GetRectTransform()->GetParentRect();
    item->SetBuyable(3, true, false);
    const float narrow = row->GetRect().width;
    // No frame runs between the two calls. The amount grows from one digit to seven, so a coin row
    // still at its old width fails the comparison.
    item->SetBuyable(3000000, true, false);
    EXPECT_GT(row->GetRect().width, narrow + 1.0f) << "the row is fitted before the next frame";
}

TEST_F(DormantScreensTest, WorldsListPassesItsWorldCallbacksToEveryRow) {
    std::vector<std::pair<std::string, int>> calls;
    int exits = 0;
    std::vector<UIEnvironmentItem*> rows;
    auto* screen = Window<ScreenEnvironments>("ScreenEnvironments", [&](ScreenEnvironments& w, GameObject* o) {
        w.buttonExit = Button(o, "Exit");
        // Worlds 3 and 7 do not match the positions 0 and 1, so passing a row's index in place of
        // its world would show in the calls.
        rows = {Item(o, 3), Item(o, 7)};
        w.items = rows;
    });
    // Before any action is set the buttons do nothing.
    Click(rows[0]->buttonBuy);
    Click(screen->buttonExit);

    screen->SetActions([&] { ++exits; }, [&](int world) { calls.emplace_back("select", world); },
                       [&](int world) { calls.emplace_back("buy", world); },
                       [&](int world) { calls.emplace_back("try", world); });
    for (UIEnvironmentItem* row : rows) {
        Click(row->buttonSelect);
        Click(row->buttonBuy);
        Click(row->buttonTry);
    }
    Click(screen->buttonExit);
    const std::vector<std::pair<std::string, int>> expected = {{"select", 3}, {"buy", 3}, {"try", 3},
                                                               {"select", 7}, {"buy", 7}, {"try", 7}};
    // Also proves that the buy click made before SetActions was not stored up and delivered later.
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(exits, 1);
}

TEST_F(DormantScreensTest, OneButtonWindowsReportOrCloseOnlyWhenAsked) {
    int continues = 0, oks = 0, helpOks = 0;
    auto* continueWindow = Window<ScreenContinue>(
        "ScreenContinue", [&](ScreenContinue& w, GameObject* o) { w.buttonContinue = Button(o, "Continue"); });
    auto* consent = Window<ConsentWindow>("ConsentWindow", [&](ConsentWindow& w, GameObject* o) {
        w.buttonOk = Button(o, "Ok");
        w.buttonPolicy = Button(o, "Policy");
    });
    auto* help = Window<HelpChangeSphereWindow>(
        "HelpChangeSphereWindow", [&](HelpChangeSphereWindow& w, GameObject* o) { w.buttonOk = Button(o, "Ok"); });
    auto* error = Window<ConsentErrorWindow>(
        "ConsentErrorWindow", [&](ConsentErrorWindow& w, GameObject* o) { w.buttonOk = Button(o, "Ok"); });

    // Unset actions: nothing happens and nothing breaks.
    Click(continueWindow->buttonContinue);
    Click(consent->buttonOk);
    Click(help->buttonOk);

    continueWindow->SetActions([&] { ++continues; });
    consent->SetListeners([&] { ++oks; });
    help->SetListeners([&] { ++helpOks; });
    Click(continueWindow->buttonContinue);
    Click(consent->buttonOk);
    Click(help->buttonOk);
    // Each of the three buttons was clicked twice, but the click made before its action was set
    // counts for nothing.
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(helpOks, 1);
    EXPECT_TRUE(continueWindow->isVisible) << "the owner decides what continue does";

    // No listener was given to this window: it closes itself on the click, unlike the continue
    // window, which stays open.
    Click(error->buttonOk);
    EXPECT_FALSE(error->isVisible);
}

TEST_F(DormantScreensTest, ConsentPolicyOpensTheConfiguredPrivacyPage) {
    std::vector<std::string> opened;
    sdk::Browser::SetOpenerForTesting([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* consent = Window<ConsentWindow>("ConsentWindow", [&](ConsentWindow& w, GameObject* o) {
        w.buttonOk = Button(o, "Ok");
        w.buttonPolicy = Button(o, "Policy");
    });
    int oks = 0;
    consent->SetListeners([&] { ++oks; });

    // This is a copy, so changes to it take effect only once passed to Set. The window is already
    // awake by then, so a handler that kept the address it found on waking would fail the check
    // below.
    sdk::SdkSettings settings = sdk::SdkSettings::Get();
    settings.publisher.privacyUrl = "https://example.org/privacy";
    sdk::SdkSettings::Set(settings);
    Click(consent->buttonPolicy);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(oks, 0) << "the policy is not an answer";

    settings.publisher.privacyUrl = "";
    sdk::SdkSettings::Set(settings);
    engine::LogCapture log;
    Click(consent->buttonPolicy);
    // Still the one entry from the first click: this one reaches no opener and leaves a log line
    // with the window's tag instead.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(log.Contains("[ConsentWindow]"));
}

TEST_F(DormantScreensTest, SelectSphereCloseHidesTheWindowBeforeTellingTheOwner) {
    auto* window = Window<SelectSphereWindow>(
        "SelectSphereWindow", [&](SelectSphereWindow& w, GameObject* o) { w.buttonClose = Button(o, "Close"); });
    Click(window->buttonClose); // no owner yet: it still closes
    EXPECT_FALSE(window->isVisible);

    // Shown again, since the first click already hid it. Otherwise the flag would be false
    // whatever the order of hiding and calling.
    window->Show(true);
    std::vector<bool> visibleWhenCalled;
    window->SetListeners([&] { visibleWhenCalled.push_back(window->isVisible); });
    Click(window->buttonClose);
    // One element, false: the owner was called once, and the window was hidden by then.
    EXPECT_EQ(visibleWhenCalled, std::vector<bool>{false});
}

TEST_F(DormantScreensTest, SphereDisplayAnswersClicksOnlyWhileEnabled) {
    GameObject* o = Holder("SphereDisplay");
    auto* image = o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>()->SetTargetGraphic(image);
    auto* display = o->AddComponent<SphereDisplay>();
    int selects = 0;
    display->SetActions([&] { ++selects; });
    o->SetActive(true);

    Click(display);
    EXPECT_EQ(selects, 1);
    display->SetEnabled(false);
    Click(display);
    EXPECT_EQ(selects, 1) << "disabled: the handler is gone";
    display->SetEnabled(true);
    // Switching the object off and on repeats its enabling. A handler bound a second time would
    // make the next click count twice, for 3 instead of 2.
    o->SetActive(false);
    o->SetActive(true);
    Click(display);
    EXPECT_EQ(selects, 2) << "enabled again, bound once however often it was enabled";
}

TEST_F(DormantScreensTest, ShowHideItemTogglesAVisibleElementOffAndOnAgain) {
    GameObject* o = Holder("Sample");
    o->AddComponent<UISHTScaleWithAlpha>();
    auto* item = o->AddComponent<UIItem>();
    o->SetActive(true);
    auto* scene = world->CreateObject("HelpScene")->AddComponent<UIHelpScene>();
    scene->itemScaleWithAlpha = item;
    Run(0.2f);

    scene->ShowHideItem(item);
    // The flag changes at once while the object stays active for the transition; five frames of
    // 0.1 s later it is switched off.
    EXPECT_FALSE(item->isVisible);
    EXPECT_TRUE(o->ActiveSelf()) << "hidden through the transition, not at once";
    Run(0.5f);
    EXPECT_FALSE(o->ActiveSelf());

    scene->ShowHideItem(item);
    EXPECT_TRUE(item->isVisible);
    Run(0.5f);
    EXPECT_TRUE(o->ActiveSelf());
    // The way back has to end at the full value, so a toggle that left the item partly faded or
    // scaled would fail.
    EXPECT_FLOAT_EQ(item->GetTransition()->GetTransitionValue(), 1.0f);
}

} // namespace
} // namespace menutest
