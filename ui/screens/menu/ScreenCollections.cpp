/*
 * Implements three item-picking menu screens, for worlds, balls and the garage, along with the
 * tiles and the selection frame of the ball grid. Worlds and garage take their flow from
 * ScreenCarousel and add a third button with its caption, while the balls screen has its own Init,
 * Show and LateUpdate and borrows the carousel's static helpers. The owner hands over its
 * callbacks through SetActions, then picks the visible buttons with HideButtons, ShowSelect and
 * the unlock methods. Each Fields method lists the members a template can fill, and BuildContent
 * creates the same widgets in code when a template gives none.
 */
#include "ui/screens/menu/ScreenCollections.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/TabbedWindow.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "engine/ui/Button.h"

namespace Vexa {

using MenuScreenUtil::Invoke;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

// --- tiles ---

void BallsCollectionItem::Awake() {
    // BuildContent calls Awake by hand after setting the button, so it may run more than once on a
    // tile. The flag keeps a click from being reported twice, and a call made while the button is
    // still null leaves the flag clear so a later one can bind.
    if (!bound && button != nullptr) {
        bound = true;
        button->AddListener(this, &BallsCollectionItem::OnButton);
    }
}

void BallsCollectionItem::SetDetails(VexaSphereModels model, std::shared_ptr<engine::Sprite> sprite, bool isUnlocked,
                                     bool showNotification) {
    // Kept for OnButton, which reports the model last given here. A tile can therefore be given
    // another model without touching its click listener.
    sphereModel = model;
    GetTransform()->SetLocalScale({1, 1, 1});
    if (imageBall != nullptr) {
        imageBall->SetSprite(std::move(sprite));
    }
    if (imageLocked != nullptr) {
        // The key and the notification exclude each other. A locked tile with a notification shows
        // just the notification, a locked one without it shows the key, and an unlocked tile has
        // no key.
        imageLocked->GetGameObject()->SetActive(!isUnlocked && !showNotification);
    }
    if (imageBall != nullptr && !isUnlocked) {
        imageBall->SetColor(ColorUtils::FromHex("AAAAAADD"));
    }
    if (imageBackground != nullptr) {
        imageBackground->SetColor(ColorUtils::FromHex(isUnlocked ? "FFFFFF88" : "00000088"));
    }
    if (imageNotification != nullptr) {
        imageNotification->GetGameObject()->SetActive(showNotification);
    }
}

void BallsCollectionItem::OnButton() {
    OnSelect.Invoke(sphereModel);
}

engine::FieldList<BallsCollectionItem> BallsCollectionItem::Fields() {
    return engine::FieldList<BallsCollectionItem>("BallsCollectionItem")
        .Add("button", &BallsCollectionItem::button)
        .Add("imageBackground", &BallsCollectionItem::imageBackground)
        .Add("imageBall", &BallsCollectionItem::imageBall)
        .Add("imageNotification", &BallsCollectionItem::imageNotification)
        .Add("imageLocked", &BallsCollectionItem::imageLocked);
}

void BallsCollectionGrid::Update() {
    if (grid == nullptr) {
        return;
    }
    auto* rect = engine::RectTransform::Of(GetGameObject());
    // The width left over by the cells is split into seven parts and one part becomes the gap
    // between columns. With a width of 920 and four columns of 200, that is (920 - 800) / 7, about
    // 17.1. It is worked out again on every update so that it follows the panel's width, and the
    // vertical spacing is kept.
    const float h = (rect->Width() - grid->GetCellSize().x * static_cast<float>(columns)) / 7.0f;
    grid->SetSpacing({h, grid->GetSpacing().y});
}

engine::FieldList<BallsCollectionGrid> BallsCollectionGrid::Fields() {
    return engine::FieldList<BallsCollectionGrid>("BallsCollectionGrid")
        .Add("grid", &BallsCollectionGrid::grid)
        .Add("columns", &BallsCollectionGrid::columns);
}

void BallsCollectionSelection::Awake() {
    instance = this;
    UIItem::Awake();
}

void BallsCollectionSelection::OnDestroy() {
    // The tween's lambdas hold a raw pointer to this object's transform, so it has to stop before
    // the transform goes away.
    tweenMove.Kill();
    // Another selection may have taken over the pointer in its own Awake; in that case it must not
    // be cleared here.
    if (instance == this) {
        instance = nullptr;
    }
}

void BallsCollectionSelection::GoTo(BallsCollectionItem* item) {
    // Stopped before the null check, so GoTo(nullptr) halts the frame where it is. It also keeps
    // two tweens from driving the same position when tiles are tapped quickly.
    tweenMove.Kill();
    if (item == nullptr) {
        return;
    }
    engine::Transform* parent = GetTransform()->GetParent();
    const engine::Vector3 world = item->GetTransform()->GetPosition();
    // The tween drives the local position, so the tile's world position is converted into the
    // space of the frame's parent. That way the frame and the tile need not share a parent. The
    // target is taken once, at the call, and does not follow a tile that moves afterwards.
    const engine::Vector3 target = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    engine::Transform* t = GetTransform();
    tweenMove = engine::Tweens::To([t] { return t->GetLocalPosition(); },
                                   [t](engine::Vector3 v) { t->SetLocalPosition(v); }, target, 0.15f)
                    .SetEase(engine::Ease::OutSine)
                    .SetSnapping(true);
}

engine::FieldList<BallsCollectionSelection> BallsCollectionSelection::Fields() {
    return engine::FieldList<BallsCollectionSelection>("BallsCollectionSelection").Base<UIItem>();
}

// --- worlds ---

void ScreenWorlds::ApplyOwnCaptions(const Localization& loc) {
    SetText(buttonTryLabel, loc.txtTryIt);
}

void ScreenWorlds::SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                              std::function<void()> onSelect, std::function<void()> onUnlock,
                              std::function<void()> onTry) {
    // The listeners bound in Init refer to these members, not to copies of them, so the actions
    // can be set before or after Init and replaced at any time.
    OnPrev = std::move(onPrev);
    OnNext = std::move(onNext);
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnUnlock = std::move(onUnlock);
    OnTry = std::move(onTry);
}

void ScreenWorlds::ShowUnlock(int price, bool haveCoins) {
    // The base sets the price and greys out unlock when the coins are short; the try button
    // appears in either case, since it costs no coins.
    ScreenCarousel::ShowUnlock(price, haveCoins);
    ShowItem(buttonTry, true, false);
}

engine::FieldList<ScreenWorlds> ScreenWorlds::Fields() {
    // The nesting sets the stored order: the five shared buttons, buttonTry, the shared captions,
    // then this screen's own. The helpers pass the temporary list along by rvalue reference, so
    // the whole chain has to stay in one expression.
    return LabelFields(ButtonFields(engine::FieldList<ScreenWorlds>("ScreenWorlds").Base<UIItem>())
                           .Add("buttonTry", &ScreenWorlds::buttonTry))
        .Add("buttonTryLabel", &ScreenWorlds::buttonTryLabel)
        .Add("labelWorld", &ScreenWorlds::labelWorld);
}

// --- balls collection ---

void ScreenBallsCollection::Init() {
    if (buttonExit == nullptr && buttonSelect == nullptr) {
        BuildContent();
    }
    ScreenCarousel::BindAction(buttonPrev, OnPrev);
    ScreenCarousel::BindAction(buttonNext, OnNext);
    ScreenCarousel::BindAction(buttonExit, OnExit);
    ScreenCarousel::BindAction(buttonSelect, OnSelect);
    ScreenCarousel::BindAction(buttonUnlock, OnUnlock);
    ScreenCarousel::BindAction(buttonUnlockOffer, OnUnlockOffer);
    if (ballsCollectionGrid != nullptr) {
        // BuildContent or an earlier Init may already have filled the list, so it is emptied
        // before the tiles are read from the grid; otherwise they would appear twice.
        ballsCollectionItems.clear();
        engine::Transform* grid = ballsCollectionGrid->GetTransform();
        for (int i = 0; i < grid->ChildCount(); ++i) {
            // Children without the tile component are skipped, so the list follows the order of
            // the tiles, not the child index.
            if (auto* item = grid->GetChild(i)->GetComponent<BallsCollectionItem>()) {
                ballsCollectionItems.push_back(item);
            }
        }
    }
    UIItem::Init();
}

void ScreenBallsCollection::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonExitLabel, loc->txtBack);
        SetText(buttonSelectLabel, loc->txtSelect);
        SetText(buttonUnlockLabel, loc->txtUnlock);
        // Both unlock buttons carry the same caption; the offer is told apart by its tag, set on
        // the next line.
        SetText(buttonUnlockOfferLabel, loc->txtUnlock);
        SetText(buttonUnlockOfferOfferLabel, loc->txtOffer);
    }
}

void ScreenBallsCollection::SetActions(std::function<void()> onPrev, std::function<void()> onNext,
                                       std::function<void()> onExit, std::function<void()> onSelect,
                                       std::function<void()> onUnlock, std::function<void()> onUnlockOffer) {
    OnPrev = std::move(onPrev);
    OnNext = std::move(onNext);
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnUnlock = std::move(onUnlock);
    OnUnlockOffer = std::move(onUnlockOffer);
}

// Covers the three action buttons. badgeMillion sits in the same bar but is switched separately,
// so it keeps its state here.
void ScreenBallsCollection::HideButtons() {
    ShowItem(buttonSelect, false, false);
    ShowItem(buttonUnlock, false, false);
    ShowItem(buttonUnlockOffer, false, false);
}

void ScreenBallsCollection::ShowSelect() {
    ShowItem(buttonSelect, true, false);
}

void ScreenBallsCollection::ShowUnlock(int price, bool haveCoins) {
    if (buttonUnlock != nullptr) {
        auto* rect = engine::RectTransform::Of(buttonUnlock->GetGameObject());
        // The place and size are set again at each call, overriding what the layout gave. The
        // default layout makes this button 150 high, for example, and it becomes 130 here.
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({420, 130});
    }
    ScreenCarousel::SetPriceOnButton(buttonUnlock, buttonUnlockPrice, price, haveCoins);
}

// The old price is accepted but not shown, unlike in ScreenGarage::ShowUnlockOffer, which prints
// both.
void ScreenBallsCollection::ShowUnlockOffer(int, int priceNew) {
    if (buttonUnlockOffer != nullptr) {
        auto* rect = engine::RectTransform::Of(buttonUnlockOffer->GetGameObject());
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({420, 130});
        buttonUnlockOffer->Show(false);
    }
    SetText(buttonUnlockOfferPrice, std::to_string(priceNew));
}

void ScreenBallsCollection::LateUpdate() {
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    if (rect == nullptr || rect->Height() <= 0.0f) {
        return;
    }
    const bool landscape = rect->Width() > rect->Height();
    // The places are written just when the shape changes, so between turns other code can move
    // these children without being overruled on the next frame.
    if (arrangement != (landscape ? 2 : 1)) {
        ApplyArrangement(landscape);
    }
}

// Moves five named children between two fixed tables. Both tables list the same children and set
// anchor, position and scale for each, so turning the canvas back undoes everything the other
// table did. A child added to one table has to be added to the other as well.
void ScreenBallsCollection::ApplyArrangement(bool landscape) {
    arrangement = landscape ? 2 : 1;
    struct Place {
        // Looked up by name under the screen's object, so these strings must match the names given
        // in BuildContent; a renamed child is silently left in place. Moving "Buttons" carries the
        // whole bar with it.
        const char* path;
        engine::Vector2 anchor;
        engine::Vector2 position;
        float scale;
    };
    // Portrait: the authored column under the preview. Landscape: the canvas is about 1080 units high and the
    // preview (about 390 units across) fills its middle, so the panel and BACK move into the left half, scaled to
    // the room beside the preview, and the arrows flank SELECT under it, clear of the counters in the top left.
    static const Place PORTRAIT[] = {
        {"ButtonPrev", {0.0f, 0.5f}, {110, 260}, 1.0f}, {"ButtonNext", {1.0f, 0.5f}, {-110, 260}, 1.0f},
        {"Buttons", {0.5f, 0.0f}, {0, 930}, 1.0f},      {"Collection", {0.5f, 0.0f}, {0, 520}, 1.0f},
        {"ButtonExit", {0.5f, 0.0f}, {0, 120}, 1.0f},
    };
    // The panel is 1000 by 640, so at 0.66 it is 660 wide and, centred at 370, spans 40 to 700
    // from the left edge. On a canvas 1920 wide the preview starts near 765, which leaves it
    // clear. The arrows' inner edges lie 255 from the centre, beyond the 210 that half of the
    // select button takes.
    static const Place LANDSCAPE[] = {
        {"ButtonPrev", {0.5f, 0.5f}, {-330, -330}, 1.0f}, {"ButtonNext", {0.5f, 0.5f}, {330, -330}, 1.0f},
        {"Buttons", {0.5f, 0.5f}, {0, -330}, 1.0f},       {"Collection", {0.0f, 0.5f}, {370, 60}, 0.66f},
        {"ButtonExit", {0.0f, 0.5f}, {370, -280}, 1.0f},
    };
    // The parameter is a reference to an array of exactly five places, so a table of another
    // length does not compile until this number is changed too.
    const auto apply = [this](const Place(&places)[5]) {
        for (const Place& place : places) {
            engine::Transform* t = GetTransform()->Find(place.path);
            auto* child = t != nullptr ? engine::RectTransform::Of(t->GetGameObject()) : nullptr;
            if (child == nullptr) {
                continue; // a template of its own arrangement
            }
            // With both anchors equal the child hangs from a single point, so the position is a
            // plain offset and the child does not stretch with the canvas.
            child->SetAnchors(place.anchor, place.anchor);
            child->SetAnchoredPosition(place.position);
            child->GetTransform()->SetLocalScale({place.scale, place.scale, 1.0f});
        }
    };
    apply(landscape ? LANDSCAPE : PORTRAIT);
}

engine::FieldList<ScreenBallsCollection> ScreenBallsCollection::Fields() {
    // The tile list is not among the stored fields, because Init gathers it from the children of
    // ballsCollectionGrid.
    return engine::FieldList<ScreenBallsCollection>("ScreenBallsCollection")
        .Base<UIItem>()
        .Add("buttonPrev", &ScreenBallsCollection::buttonPrev)
        .Add("buttonNext", &ScreenBallsCollection::buttonNext)
        .Add("buttonExit", &ScreenBallsCollection::buttonExit)
        .Add("buttonSelect", &ScreenBallsCollection::buttonSelect)
        .Add("buttonUnlock", &ScreenBallsCollection::buttonUnlock)
        .Add("buttonUnlockOffer", &ScreenBallsCollection::buttonUnlockOffer)
        .Add("buttonExitLabel", &ScreenBallsCollection::buttonExitLabel)
        .Add("buttonSelectLabel", &ScreenBallsCollection::buttonSelectLabel)
        .Add("buttonUnlockLabel", &ScreenBallsCollection::buttonUnlockLabel)
        .Add("buttonUnlockPrice", &ScreenBallsCollection::buttonUnlockPrice)
        .Add("buttonUnlockOfferLabel", &ScreenBallsCollection::buttonUnlockOfferLabel)
        .Add("buttonUnlockOfferPrice", &ScreenBallsCollection::buttonUnlockOfferPrice)
        .Add("buttonUnlockOfferOfferLabel", &ScreenBallsCollection::buttonUnlockOfferOfferLabel)
        .Add("ballsCollectionWindow", &ScreenBallsCollection::ballsCollectionWindow)
        .Add("ballsCollectionGrid", &ScreenBallsCollection::ballsCollectionGrid)
        .Add("ballsCollectionSelection", &ScreenBallsCollection::ballsCollectionSelection)
        .Add("badgeMillion", &ScreenBallsCollection::badgeMillion);
}

// --- garage ---

void ScreenGarage::ApplyOwnCaptions(const Localization& loc) {
    SetText(buttonUnlockOfferLabel, loc.txtUnlock);
    SetText(buttonUnlockOfferOfferLabel, loc.txtOffer);
}

void ScreenGarage::SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                              std::function<void()> onSelect, std::function<void()> onUnlock,
                              std::function<void()> onUnlockOffer) {
    OnPrev = std::move(onPrev);
    OnNext = std::move(onNext);
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnUnlock = std::move(onUnlock);
    OnUnlockOffer = std::move(onUnlockOffer);
}

void ScreenGarage::ShowUnlockOffer(int priceOld, int priceNew) {
    ShowItem(buttonUnlockOffer, true, false);
    // The old price goes on the first line and the new one below it: 1000 and 700 give "1000", a
    // line break, then "700".
    SetText(buttonUnlockOfferPrice, std::to_string(priceOld) + "\n" + std::to_string(priceNew));
}

engine::FieldList<ScreenGarage> ScreenGarage::Fields() {
    // Same order as in ScreenWorlds::Fields, with the offer button in third-button position ahead
    // of the shared captions.
    return LabelFields(ButtonFields(engine::FieldList<ScreenGarage>("ScreenGarage").Base<UIItem>())
                           .Add("buttonUnlockOffer", &ScreenGarage::buttonUnlockOffer))
        .Add("buttonUnlockOfferLabel", &ScreenGarage::buttonUnlockOfferLabel)
        .Add("buttonUnlockOfferPrice", &ScreenGarage::buttonUnlockOfferPrice)
        .Add("buttonUnlockOfferOfferLabel", &ScreenGarage::buttonUnlockOfferOfferLabel);
}

// --- default layouts ---

namespace MKit = MenuScreenKit;

void ScreenWorlds::BuildContent() {
    engine::GameObject* root = GetGameObject();
    MKit::Pill(root, "TitleBar", {0.5f, 1.0f}, {0, -330}, {640, 120}, UIStyle::PILL);
    labelWorld = MKit::Title(root, "LabelWorld", "WORLD", 64, {0.5f, 1.0f}, {0, -330}, {620, 110});
    BuildArrows(root, &buttonPrev, &buttonNext);
    engine::GameObject* bar = UIKit::Rect(root, "Buttons", {0.5f, 0.0f}, {0, 420}, {1000, 160});
    // Select sits at the bar's centre and overlaps both buttons below, so it is an alternative to
    // them. Unlock and try stand side by side: centred at -235 and 235 and 420 wide, they leave a
    // gap of 50.
    buttonSelect = MKit::Button(bar, "ButtonSelect", {0.5f, 0.5f}, {0, 0}, {460, 150}, UIStyle::GREEN, "SELECT",
                                &buttonSelectLabel, 60);
    buttonUnlock = MKit::PriceButton(bar, "ButtonUnlock", {0.5f, 0.5f}, {-235, 0}, {420, 150}, UIStyle::ORANGE,
                                     "UNLOCK", UIStyle::ICON_COIN, &buttonUnlockLabel, &buttonUnlockPrice);
    buttonTry = MKit::PriceButton(bar, "ButtonTry", {0.5f, 0.5f}, {235, 0}, {420, 150}, "A046F0", "TRY",
                                  UIStyle::ICON_RVTICKET, &buttonTryLabel, nullptr);
    // The try button asked for no price pointer, so its text is found by the child name "Price"
    // under the part that moves. If no such child exists, the text is left alone.
    if (engine::Transform* price = buttonTry->moveTarget->GetTransform()->Find("Price")) {
        price->GetGameObject()->GetComponent<engine::Text>()->SetText("FREE");
    }
    buttonExit = MKit::Button(root, "ButtonExit", {0.5f, 0.0f}, {0, 200}, {320, 110}, UIStyle::BLUE, "BACK",
                              &buttonExitLabel, 48);
    // The buttons start hidden, with no animation, so that none flashes up before the owner has
    // chosen which ones suit the shown item. Note that the two-argument Show takes visibility
    // first and instant second.
    for (UIButton* b : {buttonSelect, buttonUnlock, buttonTry}) {
        b->Show(false, true);
    }
}

void ScreenBallsCollection::BuildContent() {
    engine::GameObject* root = GetGameObject();
    ScreenCarousel::BuildArrows(root, &buttonPrev, &buttonNext);
    engine::GameObject* bar = UIKit::Rect(root, "Buttons", {0.5f, 0.0f}, {0, 930}, {1000, 160});
    buttonSelect = MKit::Button(bar, "ButtonSelect", {0.5f, 0.5f}, {0, 0}, {420, 140}, UIStyle::GREEN, "SELECT",
                                &buttonSelectLabel, 60);
    ScreenCarousel::BuildUnlockButtons(bar, &buttonUnlock, &buttonUnlockLabel, &buttonUnlockPrice, &buttonUnlockOffer,
                                       &buttonUnlockOfferLabel, &buttonUnlockOfferPrice, &buttonUnlockOfferOfferLabel);
    badgeMillion = MKit::Icon(bar, "BadgeMillion", UIStyle::ICON_STAR, {250, 50}, {110, 110},
                              ColorUtils::FromHex(UIStyle::YELLOW));
    badgeMillion->GetGameObject()->SetActive(false);

    // The collection panel: three tabs over a grid of twelve tiles.
    engine::GameObject* panel = UIKit::Rect(root, "Collection", {0.5f, 0.0f}, {0, 520}, {1000, 640});
    UIKit::Image(panel, UIStyle::SPRITE_PANEL, ColorUtils::FromHex(UIStyle::PANEL));
    engine::GameObject* tabsObject = UIKit::Rect(panel, "Tabs", {0.5f, 1.0f}, {0, -55}, {960, 90});
    ballsCollectionWindow = tabsObject->AddComponent<TabbedWindow>();
    static const char* TAB_NAMES[] = {"COMMON", "RARE", "EPIC"};
    // The tab's index equals its place in tabButtons, because the tabs are appended in loop order;
    // keep the two in step when adding one.
    for (int t = 0; t < 3; ++t) {
        // The tab bar places its tabs from its left edge in thirds of its width.
        engine::GameObject* tab =
            UIKit::Rect(tabsObject, std::string("Tab") + TAB_NAMES[t], {0.0f, 0.5f}, {320.0f * t, 0}, {320, 90});
        // With the pivot on the left edge, x is where the tab begins: 0, 320 and 640, which fills
        // the 960 of the bar exactly.
        engine::RectTransform::Of(tab)->SetPivot({0.0f, 0.5f});
        engine::Image* bg = UIKit::Image(tab, UIStyle::SPRITE_PILL, ColorUtils::FromHex(UIStyle::BLUE));
        // The background is the graphic that receives the pointer for the button added next, so it
        // has to accept raycasts.
        bg->SetRaycastTarget(true);
        auto* button = tab->AddComponent<engine::Button>();
        button->SetTargetGraphic(bg);
        auto* tabButton = tab->AddComponent<TabButton>();
        tabButton->tabbedWindow = ballsCollectionWindow;
        tabButton->index = t;
        tabButton->button = button;
        tabButton->imageBg = bg;
        tabButton->label = UIKit::Label(tab, "Label", TAB_NAMES[t], 40, engine::Color::White(), {0, 2}, {300, 84});
        tabButton->colorSelectedImageBg = ColorUtils::FromHex(UIStyle::BLUE);
        tabButton->colorNotSelectedImageBg = ColorUtils::FromHex("9DB8E8");
        tabButton->colorNotSelectedLabel = ColorUtils::FromHex("F0F4FF");
        ballsCollectionWindow->tabButtons.push_back(tabButton);
    }
    engine::GameObject* grid = UIKit::Rect(panel, "Grid", {0.5f, 0.5f}, {0, -40}, {920, 500});
    for (int k = 0; k < 12; ++k) {
        // The remainder gives the column and the whole division gives the row, four tiles to a
        // row. Tile 6 is in column 2 and row 1, so x is -345 + 460 = 115 and y is 165 - 165 = 0.
        // The division has to be done on integers, before the cast, or the rows would drift.
        const float x = -345.0f + 230.0f * static_cast<float>(k % 4);
        const float y = 165.0f - 165.0f * static_cast<float>(k / 4);
        engine::GameObject* tile = UIKit::Rect(grid, "Tile" + std::to_string(k), {0.5f, 0.5f}, {x, y}, {200, 150});
        auto* item = tile->AddComponent<BallsCollectionItem>();
        item->imageBackground = UIKit::Image(tile, UIStyle::SPRITE_BUTTON, ColorUtils::FromHex("FFFFFF88"));
        item->imageBackground->SetRaycastTarget(true);
        auto* button = tile->AddComponent<engine::Button>();
        button->SetTargetGraphic(item->imageBackground);
        auto* element = tile->AddComponent<UIButton>();
        // The element is initialised here because Awake, called further down, already adds a
        // listener to it.
        element->EnsureInit();
        item->button = element;
        item->imageBall = MKit::Icon(tile, "Ball", UIStyle::ICON_BALL, {0, 0}, {120, 120}, engine::Color::White());
        item->imageLocked = MKit::Icon(tile, "Locked", UIStyle::ICON_KEY, {60, -45}, {60, 60}, engine::Color::White());
        item->imageNotification =
            MKit::Icon(tile, "Notification", UIStyle::ICON_PLUS, {70, 45}, {50, 50}, ColorUtils::FromHex("E8344E"));
        // Called by hand now that the button is set. An Awake that ran when the component was
        // added would have found no button and bound nothing.
        item->Awake();
        // Filled directly, since this layout does not set ballsCollectionGrid and Init's pass over
        // the grid children is then skipped.
        ballsCollectionItems.push_back(item);
    }
    // Starts on tile 0, at the same coordinates. It is 14 units larger in both directions, which
    // leaves a rim of 7 around the tile.
    engine::GameObject* frame = UIKit::Rect(grid, "Selection", {0.5f, 0.5f}, {-345, 165}, {214, 164});
    UIKit::Image(frame, UIStyle::SPRITE_BUTTON, ColorUtils::FromHex("FFEB04AA"));
    ballsCollectionSelection = frame->AddComponent<BallsCollectionSelection>();
    // Created last but moved to the front of the child list, so the tiles are drawn over it and
    // just its rim stands out.
    frame->GetTransform()->SetAsFirstSibling();
    buttonExit = MKit::Button(root, "ButtonExit", {0.5f, 0.0f}, {0, 120}, {320, 110}, UIStyle::BLUE, "BACK",
                              &buttonExitLabel, 48);
    for (UIButton* b : {buttonSelect, buttonUnlock, buttonUnlockOffer}) {
        b->Show(false, true);
    }
}

void ScreenGarage::BuildContent() {
    engine::GameObject* root = GetGameObject();
    BuildArrows(root, &buttonPrev, &buttonNext);
    // The bar is centred 420 above the bottom edge and the back button 200, so with heights of 160
    // and 110 they stay 85 units apart.
    engine::GameObject* bar = UIKit::Rect(root, "Buttons", {0.5f, 0.0f}, {0, 420}, {1000, 160});
    buttonSelect = MKit::Button(bar, "ButtonSelect", {0.5f, 0.5f}, {0, 0}, {420, 140}, UIStyle::GREEN, "SELECT",
                                &buttonSelectLabel, 60);
    BuildUnlockButtons(bar, &buttonUnlock, &buttonUnlockLabel, &buttonUnlockPrice, &buttonUnlockOffer,
                       &buttonUnlockOfferLabel, &buttonUnlockOfferPrice, &buttonUnlockOfferOfferLabel);
    buttonExit = MKit::Button(root, "ButtonExit", {0.5f, 0.0f}, {0, 200}, {320, 110}, UIStyle::BLUE, "BACK",
                              &buttonExitLabel, 48);
    // Unlock and its offer lie on the same spot as select, so the screen starts with the three
    // hidden and waits for the owner's choice.
    for (UIButton* b : {buttonSelect, buttonUnlock, buttonUnlockOffer}) {
        b->Show(false, true);
    }
}

} // namespace Vexa
