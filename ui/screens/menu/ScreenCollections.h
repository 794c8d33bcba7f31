#pragma once
// The overlays of the two browsing states: ScreenWorlds (the worlds carousel), ScreenBallsCollection (tabs of
// ball tiles with a selection frame) and ScreenGarage (an older carousel for balls, driven by an unregistered
// state). Their owners decide which buttons show; the screens only forward clicks. BallsCollectionItem is a
// tile, BallsCollectionGrid the grid's spacing rule, BallsCollectionSelection the frame.

#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"
#include "ui/screens/menu/ScreenCarousel.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Vexa {

class TabbedWindow;
class UIButton;

/// A ball tile of the collection.
class BallsCollectionItem : public engine::Behaviour {
public:
    /// One event shared by every tile: the tapped tile's ball.
    static inline engine::Event<VexaSphereModels> OnSelect;
    UIButton* button = nullptr;
    engine::Image* imageBackground = nullptr;
    engine::Image* imageBall = nullptr;
    engine::Image* imageNotification = nullptr;
    engine::Image* imageLocked = nullptr;
    VexaSphereModels sphereModel = VexaSphereModels::none;

    void Awake() override;
    void SetDetails(VexaSphereModels model, std::shared_ptr<engine::Sprite> sprite, bool isUnlocked,
                    bool showNotification);
    void OnButton();
    static engine::FieldList<BallsCollectionItem> Fields();

private:
    bool bound = false;
};

/// Spreads the grid's columns: horizontal spacing = (width - cell width x columns) / 7.
class BallsCollectionGrid : public engine::Behaviour {
public:
    engine::GridLayoutGroup* grid = nullptr;
    int columns = 4;
    void Update() override;
    static engine::FieldList<BallsCollectionGrid> Fields();
};

/// The frame that glides onto the selected tile.
class BallsCollectionSelection : public UIItem {
public:
    static inline BallsCollectionSelection* instance = nullptr;
    void Awake() override;
    void OnDestroy() override;
    /// Glides onto the tile in 0.15 s (OutSine).
    void GoTo(BallsCollectionItem* item);
    void StopMove() { tweenMove.Kill(); }
    static engine::FieldList<BallsCollectionSelection> Fields();

private:
    engine::Tween tweenMove;
};

/// The worlds carousel; its third button tries a world for a rewarded ad.
class ScreenWorlds : public ScreenCarousel {
public:
    std::function<void()> OnTry;
    UIButton* buttonTry = nullptr;
    engine::Text* buttonTryLabel = nullptr;
    /// The name of the shown world.
    engine::Text* labelWorld = nullptr;

    void SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                    std::function<void()> onSelect, std::function<void()> onUnlock, std::function<void()> onTry);
    /// Shows unlock with its price and the rewarded try beside it.
    void ShowUnlock(int price, bool haveCoins) override;
    static engine::FieldList<ScreenWorlds> Fields();

private:
    void BuildContent() override;
    std::pair<UIButton*, std::function<void()>*> ThirdButton() override { return {buttonTry, &OnTry}; }
    void ApplyOwnCaptions(const Localization& loc) override;
};

/// The balls collection (tabs, tiles, frame, badge).
class ScreenBallsCollection : public UIItem {
public:
    std::function<void()> OnPrev, OnNext, OnExit, OnSelect, OnUnlock, OnUnlockOffer;
    UIButton* buttonPrev = nullptr;
    UIButton* buttonNext = nullptr;
    UIButton* buttonExit = nullptr;
    UIButton* buttonSelect = nullptr;
    UIButton* buttonUnlock = nullptr;
    UIButton* buttonUnlockOffer = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    engine::Text* buttonSelectLabel = nullptr;
    engine::Text* buttonUnlockLabel = nullptr;
    engine::Text* buttonUnlockPrice = nullptr;
    engine::Text* buttonUnlockOfferLabel = nullptr;
    engine::Text* buttonUnlockOfferPrice = nullptr;
    engine::Text* buttonUnlockOfferOfferLabel = nullptr;
    TabbedWindow* ballsCollectionWindow = nullptr;
    BallsCollectionGrid* ballsCollectionGrid = nullptr;
    std::vector<BallsCollectionItem*> ballsCollectionItems;
    BallsCollectionSelection* ballsCollectionSelection = nullptr;
    engine::Image* badgeMillion = nullptr;

    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                    std::function<void()> onSelect, std::function<void()> onUnlock,
                    std::function<void()> onUnlockOffer);
    void HideButtons();
    void ShowSelect();
    void ShowUnlock(int price, bool haveCoins);
    /// Shows the rewarded unlock with the new price (all the player's coins); the old price is not shown.
    void ShowUnlockOffer(int priceOld, int priceNew);
    /// Switches between the portrait and the landscape arrangement when the canvas turns.
    void LateUpdate() override;
    static engine::FieldList<ScreenBallsCollection> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    /// Lays the screen out around the 3D preview, which stands in the middle of the screen.
    void ApplyArrangement(bool landscape);

    /// The arrangement last applied: 0 none yet, 1 portrait, 2 landscape.
    int arrangement = 0;
};

/// The older ball carousel; its third button unlocks at a discount.
class ScreenGarage : public ScreenCarousel {
public:
    std::function<void()> OnUnlockOffer;
    UIButton* buttonUnlockOffer = nullptr;
    engine::Text* buttonUnlockOfferLabel = nullptr;
    engine::Text* buttonUnlockOfferPrice = nullptr;
    engine::Text* buttonUnlockOfferOfferLabel = nullptr;

    void SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                    std::function<void()> onSelect, std::function<void()> onUnlock,
                    std::function<void()> onUnlockOffer);
    /// Both prices on two lines, old then new.
    void ShowUnlockOffer(int priceOld, int priceNew);
    static engine::FieldList<ScreenGarage> Fields();

private:
    void BuildContent() override;
    std::pair<UIButton*, std::function<void()>*> ThirdButton() override { return {buttonUnlockOffer, &OnUnlockOffer}; }
    void ApplyOwnCaptions(const Localization& loc) override;
};

} // namespace Vexa
