#pragma once
// The carousel the worlds and the garage share over their 3D preview: arrows at the screen's sides, a bar with
// select or unlock (with its coin price) for the shown item, and a back button. Each screen adds the bar's third
// button (the worlds a rewarded try, the garage a discounted unlock) and its own captions; the owner decides which
// buttons show, the screen only forwards clicks.

#include "engine/serial/FieldList.h"
#include "ui/UIItem.h"

#include <functional>
#include <utility>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Vexa {

class Localization;
class UIButton;

/// A carousel screen: prev, next, back, select and unlock, each with its owner's action.
class ScreenCarousel : public UIItem {
public:
    std::function<void()> OnPrev, OnNext, OnExit, OnSelect, OnUnlock;
    UIButton* buttonPrev = nullptr;
    UIButton* buttonNext = nullptr;
    UIButton* buttonExit = nullptr;
    UIButton* buttonSelect = nullptr;
    UIButton* buttonUnlock = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    engine::Text* buttonSelectLabel = nullptr;
    engine::Text* buttonUnlockLabel = nullptr;
    engine::Text* buttonUnlockPrice = nullptr;

    /// Builds the default layout when the template gives none, then forwards every button's click to its action.
    void Init() override;
    using UIItem::Show;
    /// Shows the screen with the captions of the current language.
    void Show(bool instant) override;
    /// Hides select, unlock and the bar's third button.
    void HideButtons();
    void ShowSelect();
    /// Shows unlock with its price, pressable only when the player has the coins.
    virtual void ShowUnlock(int price, bool haveCoins);

    /// Places the arrows for the canvas's shape whenever it turns (PlaceArrows).
    void LateUpdate() override;

    /// The arrows at the screen's sides, above the rewarded coins button on the right.
    static void BuildArrows(engine::GameObject* root, UIButton** prev, UIButton** next);
    /// Portrait: at the screen's sides, above the middle. Landscape: the canvas is about 1080 units high and the
    /// counters in the top left reach down over the sides' arrow height, so the arrows flank the title bar at the
    /// top (640 units wide, 330 down) instead.
    static void PlaceArrows(UIButton* prev, UIButton* next, bool landscape);
    /// The unlock button with its price and, when offer is given, the discounted one with its "OFFER" tag.
    static void BuildUnlockButtons(engine::GameObject* bar, UIButton** unlock, engine::Text** unlockLabel,
                                   engine::Text** unlockPrice, UIButton** offer, engine::Text** offerLabel,
                                   engine::Text** offerPrice, engine::Text** offerOffer);
    /// Forwards a button's click to an action that may be set later (null button: nothing).
    static void BindAction(UIButton* button, std::function<void()>& action);
    /// Sets a price button's number and makes it pressable only when the player has the coins.
    static void SetPriceOnButton(UIButton* button, engine::Text* price, int value, bool haveCoins);

protected:
    /// The default layout, built when the template gives none.
    virtual void BuildContent() = 0;
    /// The arrows' arrangement last applied: 0 none yet, 1 portrait, 2 landscape.
    int arrangement = 0;
    /// The bar's third button and the action it runs.
    virtual std::pair<UIButton*, std::function<void()>*> ThirdButton() = 0;
    /// Sets the captions of the screen's own buttons.
    virtual void ApplyOwnCaptions(const Localization& loc) = 0;

    /// The stored fields of the arrows and the bar's first buttons, in the carousel's order (the screen's third
    /// button follows them).
    template <class T> static engine::FieldList<T>&& ButtonFields(engine::FieldList<T>&& list) {
        return std::move(list)
            .template Add<UIButton*>("buttonPrev", &T::buttonPrev)
            .template Add<UIButton*>("buttonNext", &T::buttonNext)
            .template Add<UIButton*>("buttonExit", &T::buttonExit)
            .template Add<UIButton*>("buttonSelect", &T::buttonSelect)
            .template Add<UIButton*>("buttonUnlock", &T::buttonUnlock);
    }
    /// The stored fields of the shared captions (after the screen's third button).
    template <class T> static engine::FieldList<T>&& LabelFields(engine::FieldList<T>&& list) {
        return std::move(list)
            .template Add<engine::Text*>("buttonExitLabel", &T::buttonExitLabel)
            .template Add<engine::Text*>("buttonSelectLabel", &T::buttonSelectLabel)
            .template Add<engine::Text*>("buttonUnlockLabel", &T::buttonUnlockLabel)
            .template Add<engine::Text*>("buttonUnlockPrice", &T::buttonUnlockPrice);
    }
};

} // namespace Vexa
