#include "ui/UITemplate.h"

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/BlackScreen.h"
#include "ui/CoinParticles.h"
#include "ui/ColorUtils.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/Overlay.h"
#include "ui/ads/RewardedAdTicketAni.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/SmallUIComponents.h"
#include "ui/SphereSprites.h"
#include "ui/Screens.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIStyle.h"
#include "ui/UIWindowManager.h"
#include "ui/VignetteNotification.h"

#include <initializer_list>
#include <string>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

Color Hex(const char* hex) {
    return ColorUtils::FromHex(hex);
}

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
    if (!engine::Resources::Exists(path)) {
        return nullptr; // a missing sprite draws as a plain rectangle
    }
    return engine::Resources::Load<engine::Sprite>(path);
}

/// Small helpers that build rect objects under a parent; anchors and pivot at the given point unless stretched.
struct Builder {
    std::shared_ptr<engine::Font> font;

    GameObject* Rect(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                     Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent != nullptr ? parent->GetTransform() : nullptr);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        go->SetLayer(Layers::UI());
        return go;
    }

    GameObject* Stretch(GameObject* parent, const std::string& name) {
        GameObject* go = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform::Of(go)->StretchToParent();
        return go;
    }

    engine::Image* Image(GameObject* go, const char* sprite, Color color, bool sliced = false) {
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(sprite != nullptr ? SpriteAt(sprite) : nullptr);
        image->SetColor(color);
        if (sliced && image->GetSprite() != nullptr) {
            image->SetType(engine::Image::Type::Sliced);
        }
        image->SetRaycastTarget(false);
        return image;
    }

    engine::Text* Label(GameObject* go, const std::string& text, int size, Color color,
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool outline = false) {
        auto* label = go->AddComponent<engine::Text>();
        label->SetFont(font);
        label->SetText(text);
        label->SetFontSize(size);
        label->SetColor(color);
        label->SetAlignment(align);
        label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
        label->SetRaycastTarget(false);
        if (outline) {
            auto* o = go->AddComponent<engine::Outline>();
            o->SetEffectColor(Hex("3B2A5CCC"));
            o->SetEffectDistance({3.0f, -3.0f});
        }
        return label;
    }

    engine::Text* LabelChild(GameObject* parent, const std::string& name, const std::string& text, int size,
                             Color color, Vector2 position = {0, 0}, Vector2 boxSize = {400, 80}, bool outline = true) {
        GameObject* go = Rect(parent, name, {0.5f, 0.5f}, position, boxSize);
        return Label(go, text, size, color, engine::TextAnchor::MiddleCenter, outline);
    }

    /// A button: a tinted, sliced face whose content child (icon or caption) is lifted while at rest.
    template <class T>
    T* Button(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
              const char* faceColor, const char* sprite = nullptr) {
        GameObject* go = Rect(parent, name, anchor, position, size);
        engine::Image* face = Image(go, sprite != nullptr ? sprite : UIStyle::SPRITE_BUTTON, Hex(faceColor), true);
        face->SetRaycastTarget(true);
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        GameObject* content = Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, size);
        T* element = go->AddComponent<T>();
        element->moveVertical = true;
        element->moveTarget = RectTransform::Of(content);
        element->moveOffset = 5.0f;
        return element;
    }

    /// A counter pill: icon at the left, number at the right.
    template <class T>
    T* Counter(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, const char* icon,
               Vector2 pivot) {
        GameObject* go = Rect(parent, name, anchor, position, {300, 100}, pivot);
        GameObject* iconObject = Rect(go, "Icon", {0.0f, 0.5f}, {50, 0}, {110, 110});
        Image(go, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL), true);
        Image(iconObject, icon, Color::White());
        iconObject->GetTransform()->SetAsLastSibling();
        GameObject* number = Rect(go, "Value", {0.5f, 0.5f}, {40, 0}, {200, 90});
        engine::Text* text = Label(number, "0", 58, Color::White(), engine::TextAnchor::MiddleCenter, true);
        GameObject* pop = Rect(go, "Multiplier", {0.5f, 0.5f}, {40, 0}, {200, 90});
        engine::Text* multiplier = Label(pop, "2x", 58, Hex(UIStyle::YELLOW), engine::TextAnchor::MiddleCenter, true);
        pop->SetActive(false);
        T* counter = go->AddComponent<T>();
        counter->text = text;
        counter->multiplier = multiplier;
        return counter;
    }

    template <class T>
    T* Window(GameObject* parent, const std::string& name, const std::string& title, WindowType type, bool withClose,
              bool clickOutside) {
        GameObject* go = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {860, 900});
        go->AddComponent<engine::CanvasGroup>();
        auto* transition = go->AddComponent<UISHTScaleWithAlpha>();
        transition->showDuration = 0.2f;
        transition->showEase = engine::Ease::OutBack;
        transition->hideDuration = 0.15f;
        transition->hideEase = engine::Ease::InQuad;
        engine::Image* body = Image(go, UIStyle::SPRITE_PANEL, Hex(UIStyle::PANEL), true);
        body->SetRaycastTarget(true); // touches on the window never reach the underlay
        GameObject* header = Rect(go, "Header", {0.5f, 1.0f}, {0, -10}, {760, 130}, {0.5f, 1.0f});
        Image(header, UIStyle::SPRITE_PILL, Hex(UIStyle::BLUE), true);
        LabelChild(header, "Title", title, 64, Color::White(), {0, 4}, {740, 120});
        T* window = go->AddComponent<T>();
        window->type = type;
        window->registeredWindow = true;
        window->closeWithClickOutside = clickOutside;
        if (withClose) {
            auto* close = Button<UIButton>(go, "ButtonClose", {1.0f, 1.0f}, {-20, -20}, {110, 110}, "E8344E",
                                           UIStyle::SPRITE_ROUND);
            GameObject* content = close->moveTarget->GetGameObject();
            Image(Rect(content, "Icon", {0.5f, 0.5f}, {0, 0}, {60, 60}), UIStyle::ICON_CLOSE, Color::White());
            window->closeButton = close;
        }
        return window;
    }
};

} // namespace

void BuildUITemplate(GameObject& root) {
    Builder b;
    b.font = engine::Resources::Exists(UIStyle::FONT) ? engine::Resources::Load<engine::Font>(UIStyle::FONT)
                                                      : engine::Font::Default();
    root.SetLayer(Layers::UI());
    auto* rootRect = root.AddComponent<RectTransform>();
    (void)rootRect;
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(10);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    UI* ui = root.AddComponent<UI>();
    AddPictureTables(root); // the ball and world pictures of the collections, the races and the world offer

    GameObject* events = GameObject::Create("EventSystem", root.GetTransform());
    ui->eventSystem = events->AddComponent<engine::EventSystem>();

    // Layers, back to front: HUD, menu, screens and windows, effects, blockers, the transition screen.
    GameObject* hud = b.Stretch(&root, "HUD");
    GameObject* menu = b.Stretch(&root, "Menu");
    GameObject* screens = b.Stretch(&root, "Screens");
    GameObject* effects = b.Stretch(&root, "Effects");

    // --- counters (top left), keys (top right) ---
    ui->displayCoins = b.Counter<CoinsDisplay>(hud, "DisplayCoins", {0, 1}, {40, -40}, UIStyle::ICON_COIN, {0, 1});
    ui->displayRVTickets =
        b.Counter<CoinsDisplay>(hud, "DisplayRVTickets", {0, 1}, {40, -160}, UIStyle::ICON_RVTICKET, {0, 1});
    ui->displayRVTickets->isTicket = true;
    ui->levelCoinsDisplay =
        b.Counter<CoinsDisplay>(hud, "LevelCoinsDisplay", {0, 1}, {40, -40}, UIStyle::ICON_COIN, {0, 1});
    ui->levelCoinsDisplay->GetGameObject()->SetActive(false);
    ui->levelCoinsDisplay->isVisible = false; // the modes that count coins on screen show it
    {
        GameObject* tickets = b.Rect(hud, "IngameTickets", {1, 1}, {-40, -160}, {260, 100}, {1, 1});
        b.Image(tickets, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL), true);
        GameObject* icon = b.Rect(tickets, "Icon", {0, 0.5f}, {45, 0}, {100, 100});
        engine::Image* iconImage = b.Image(icon, UIStyle::ICON_RACETICKET, Color::White());
        GameObject* number = b.Rect(tickets, "Value", {0.5f, 0.5f}, {40, 0}, {150, 90});
        auto* display = tickets->AddComponent<TicketsDisplay>();
        display->text = b.Label(number, "0/10", 52, Color::White(), engine::TextAnchor::MiddleCenter, true);
        display->icon = iconImage;
        tickets->SetActive(false);
        ui->ingameTickets = display;
    }
    {
        GameObject* keys = b.Rect(hud, "DisplayKeys", {1, 1}, {-40, -40}, {300, 100}, {1, 1});
        b.Image(keys, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL), true);
        auto* display = keys->AddComponent<StarsDisplay>();
        for (int i = 0; i < 3; ++i) {
            GameObject* star = b.Rect(keys, "Key" + std::to_string(i), {0.5f, 0.5f}, {-90.0f + 90.0f * i, 0}, {84, 84});
            engine::Image* image = b.Image(star, UIStyle::ICON_KEY, Color::White());
            image->SetType(engine::Image::Type::Filled);
            image->SetFillMethod(engine::Image::FillMethod::Horizontal);
            Star* s = star->AddComponent<Star>();
            s->image = image;
            display->starList.push_back(s);
        }
        ui->displayKeys = display;
    }

    // --- run HUD ---
    ui->buttonGamePause = b.Button<UIButton>(hud, "ButtonGamePause", {0, 1}, {110, -340}, {130, 130}, UIStyle::BLUE,
                                             UIStyle::SPRITE_ROUND);
    b.Image(b.Rect(ui->buttonGamePause->moveTarget->GetGameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70}),
            UIStyle::ICON_PAUSE, Color::White());
    ui->buttonGameExit = b.Button<UIButton>(hud, "ButtonGameExit", {0, 1}, {110, -490}, {200, 90}, UIStyle::ORANGE);
    ui->buttonGameExitLabel = b.LabelChild(ui->buttonGameExit->moveTarget->GetGameObject(), "Label", "EXIT", 44,
                                           Color::White(), {0, 0}, {200, 80});
    ui->buttonGameExit->GetGameObject()->SetActive(false);
    ui->buttonGameExit->isVisible = false; // the side modes with an exit show it
    {
        auto* spheres = b.Button<InGameSpheres>(hud, "ButtonGameSpheres", {1, 1}, {-40, -340}, {330, 100}, "00000066",
                                                UIStyle::SPRITE_PILL);
        spheres->GetGameObject()->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
        spheres->moveVertical = false;
        for (int i = 0; i < 5; ++i) {
            GameObject* slot = b.Rect(spheres->moveTarget->GetGameObject(), "Slot" + std::to_string(i), {0.5f, 0.5f},
                                      {-124.0f + 62.0f * i, 0}, {54, 54});
            b.Image(slot, UIStyle::ICON_BALL, Color::White());
            GameObject* mark = b.Rect(slot, "Empty", {0.5f, 0.5f}, {0, 0}, {54, 54});
            spheres->slotsX.push_back(b.Image(mark, UIStyle::SPRITE_ROUND, Hex("2A2040E6")));
            ui->inGameSphereSlots.push_back(RectTransform::Of(slot));
        }
        ui->buttonGameSpheres = spheres;
    }
    {
        auto makeBar = [&](auto* display, const std::string& caption) {
            GameObject* go = display->GetGameObject();
            GameObject* back = b.Stretch(go, "Background");
            b.Image(back, UIStyle::SPRITE_BAR, Hex("00000055"), true);
            GameObject* fillArea = b.Stretch(go, "FillArea");
            GameObject* fill = b.Stretch(fillArea, "Fill");
            b.Image(fill, UIStyle::SPRITE_BAR, Hex("FFC21C"), true);
            auto* slider = go->AddComponent<engine::Slider>();
            slider->SetFillRect(RectTransform::Of(fill));
            slider->SetInteractable(false);
            slider->SetTransition(engine::Selectable::Transition::None);
            display->slider = slider;
            display->text = b.LabelChild(go, "Caption", caption, 46, Color::White(), {0, 60}, {600, 64});
        };
        GameObject* p1 = b.Rect(hud, "LevelProgressDisplay", {0.5f, 1}, {0, -110}, {360, 40}, {0.5f, 1});
        ui->levelProgressDisplay = p1->AddComponent<LevelProgressDisplay>();
        makeBar(ui->levelProgressDisplay, "LEVEL 1");
        GameObject* p2 = b.Rect(hud, "LevelProgressDisplayPortals", {0.5f, 1}, {0, -110}, {360, 40}, {0.5f, 1});
        ui->levelProgressDisplayPortals = p2->AddComponent<LevelProgressDisplayPortals>();
        makeBar(ui->levelProgressDisplayPortals, "PORTAL RUN");
        p2->SetActive(false);
        GameObject* p3 = b.Rect(hud, "LevelProgressDisplayRaces", {0.5f, 1}, {0, -110}, {360, 40}, {0.5f, 1});
        auto* races = p3->AddComponent<LevelProgressDisplayRaces>();
        makeBar(races, "");
        GameObject* strip = b.Rect(p3, "Opponents", {0.5f, 0.5f}, {0, 0}, {360, 40});
        races->opponentsParent = RectTransform::Of(strip);
        for (int i = 0; i < 8; ++i) {
            GameObject* marker = b.Rect(strip, "Opponent" + std::to_string(i), {0.5f, 0.5f}, {-180, -50}, {44, 44});
            b.Image(b.Rect(marker, "Ring", {0.5f, 0.5f}, {0, 0}, {44, 44}), UIStyle::SPRITE_RING, Color::White());
            b.Image(b.Rect(marker, "Ball", {0.5f, 0.5f}, {0, 0}, {36, 36}), UIStyle::ICON_BALL, Color::White());
            races->opponents.push_back(RectTransform::Of(marker));
            marker->SetActive(false);
        }
        GameObject* player = b.Rect(p3, "PlayerSphere", {0.5f, 0.5f}, {0, 50}, {54, 54});
        races->playerSphere = b.Image(player, UIStyle::ICON_BALL, Color::White());
        p3->SetActive(false);
        ui->levelProgressDisplayRaces = races;
    }
    {
        auto* restart =
            b.Button<ButtonRestartLevel>(hud, "ButtonRestartLevel", {0, 0}, {150, 150}, {220, 180}, UIStyle::BLUE);
        GameObject* c = restart->moveTarget->GetGameObject();
        restart->iconFree = b.Rect(c, "IconFree", {0.5f, 0.5f}, {0, 22}, {80, 80});
        b.Image(restart->iconFree, UIStyle::ICON_RESTART, Color::White());
        restart->iconPlay = b.Rect(c, "IconPlay", {0.5f, 0.5f}, {0, 22}, {80, 80});
        b.Image(restart->iconPlay, UIStyle::ICON_PLAY, Color::White());
        restart->iconPlay->SetActive(false);
        restart->label = b.LabelChild(c, "Label", "TRY AGAIN", 34, Color::White(), {0, -50}, {220, 50});
        restart->autoMove = false;
        // No career or menu screen offers a restart: the button stays hidden until a mode shows it.
        restart->GetGameObject()->SetActive(false);
        restart->isVisible = false;
        ui->buttonRestartLevel = restart;
        auto* skip = b.Button<ButtonSkip>(hud, "ButtonSkip", {1, 0}, {-150, 150}, {220, 180}, UIStyle::GREEN);
        GameObject* s = skip->moveTarget->GetGameObject();
        skip->iconFree = b.Rect(s, "IconFree", {0.5f, 0.5f}, {0, 22}, {80, 80});
        b.Image(skip->iconFree, UIStyle::ICON_SKIP, Color::White());
        skip->iconPlay = b.Rect(s, "IconPlay", {0.5f, 0.5f}, {0, 22}, {80, 80});
        b.Image(skip->iconPlay, UIStyle::ICON_PLAY, Color::White());
        skip->iconPlay->SetActive(false);
        skip->label = b.LabelChild(s, "Label", "SKIP", 38, Color::White(), {0, -50}, {220, 50});
        GameObject* shine = b.Rect(skip->GetGameObject(), "Shine", {0.5f, 0.5f}, {-154, 0}, {60, 180});
        b.Image(shine, UIStyle::SPRITE_SHINE, Hex("FFFFFF66"));
        skip->shine = RectTransform::Of(shine);
        skip->GetGameObject()->AddComponent<engine::Mask>(); // the stripe shows only on the button
        skip->autoMove = true;
        ui->buttonSkip = skip;
        // The run shows its HUD when it starts and hides it when it ends; the menu comes first and shows none.
        for (UIItem* item : std::initializer_list<UIItem*>{skip, ui->buttonGameSpheres, ui->levelProgressDisplay}) {
            item->GetGameObject()->SetActive(false);
            item->isVisible = false;
        }
    }

    // --- labels, countdown, vignette ---
    {
        GameObject* n = b.Rect(effects, "InGameNotificationLabel", {0.5f, 0.5f}, {0, 250}, {600, 120});
        auto* label = n->AddComponent<InGameNotificationLabel>();
        label->label = b.Label(n, "+1", 90, Hex(UIStyle::YELLOW), engine::TextAnchor::MiddleCenter, true);
        label->outline = n->GetComponent<engine::Outline>();
        label->ceiling = RectTransform::Of(ui->levelProgressDisplay->GetGameObject());
        ui->inGameNotificationLabel = label;
        n->SetActive(false);
        label->isVisible = false;

        GameObject* w = b.Rect(effects, "InGameWarningLabel", {0.5f, 0.5f}, {0, 250}, {900, 200});
        auto* warning = w->AddComponent<InGameWarningLabel>();
        warning->label =
            b.Label(w, "NO INTERNET\nCONNECTION", 70, Hex("FF3B3B"), engine::TextAnchor::MiddleCenter, true);
        warning->outline = w->GetComponent<engine::Outline>();
        ui->inGameWarningLabel = warning;
        w->SetActive(false);
        warning->isVisible = false;

        GameObject* c = b.Rect(effects, "GameStartCountdown", {0.5f, 0.5f}, {0, 250}, {600, 300});
        b.Label(c, "3", 220, Color::White(), engine::TextAnchor::MiddleCenter, true);
        ui->gameStartCountdown = c->AddComponent<GameStartCountdown>();
        c->SetActive(false);

        GameObject* v = b.Stretch(effects, "VignetteNotification");
        auto* vignette = v->AddComponent<VignetteNotification>();
        GameObject* edge = b.Stretch(v, "Vignette");
        vignette->vignete = b.Image(edge, UIStyle::SPRITE_VIGNETTE, Hex("FF2A2AFF"));
        edge->GetTransform()->SetLocalScale({1.69f, 1.69f, 1.69f});
        vignette->inGameNotificationLabel = label;
        ui->vignetteNotification = vignette;
        v->SetActive(false);
        vignette->isVisible = false;

        GameObject* bn = b.Rect(hud, "InGameBanana", {0.5f, 1}, {0, -200}, {320, 100}, {0.5f, 1});
        auto* banana = bn->AddComponent<InGameBanana>();
        banana->imageBg = b.Image(bn, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL), true);
        GameObject* ring = b.Rect(bn, "Progress", {0, 0.5f}, {50, 0}, {90, 90});
        banana->imageProgress = b.Image(ring, UIStyle::SPRITE_RING, Hex("FFE14D"));
        banana->imageProgress->SetType(engine::Image::Type::Filled);
        banana->labelCount = b.LabelChild(bn, "Count", "0", 56, Color::White(), {40, 0}, {200, 90});
        ui->inGameBanana = banana;
        bn->SetActive(false);
        banana->isVisible = false;
    }

    // --- menu: touch to start, level group, rewarded coins ---
    {
        auto* start = b.Button<UIButtonStart>(menu, "ButtonStart", {0.5f, 0}, {0, 380}, {620, 170}, UIStyle::GREEN);
        b.LabelChild(start->moveTarget->GetGameObject(), "Label", "PLAY", 84, Color::White(), {0, 0}, {600, 150});
        // The menu's ball rests with its lowest point about 0.22 of the screen's height above the bottom: the
        // button's top stays at least 20 units under it.
        auto* clearance = start->GetGameObject()->AddComponent<HeightFractionPosition>();
        clearance->fraction = 0.21f;
        clearance->offset = -105.0f;
        clearance->maxY = 380.0f;
        ui->buttonStart = start;

        // Hangs from the top: the menu moves it between two heights by the RV-ticket switch.
        GameObject* group = b.Rect(menu, "LevelsGroupDisplay", {0.5f, 1}, {0, -227}, {640, 140});
        auto* display = group->AddComponent<LevelsGroupDisplay>();
        display->label = b.LabelChild(group, "Caption", "LEVEL 1", 60, Color::White(), {0, 110}, {640, 80});
        for (int i = 0; i < 4; ++i) {
            GameObject* slot =
                b.Rect(group, "Level" + std::to_string(i), {0.5f, 0.5f}, {-225.0f + 150.0f * i, 0}, {120, 120});
            auto* level = slot->AddComponent<LevelsGroupLevel>();
            GameObject* container = b.Rect(slot, "Container", {0.5f, 0.5f}, {0, 0}, {120, 120});
            level->bgContainer = RectTransform::Of(container);
            level->bgDone = b.Image(b.Stretch(container, "Done"), UIStyle::SPRITE_ROUND, Hex(UIStyle::GREEN));
            level->bgCurrent = b.Image(b.Stretch(container, "Current"), UIStyle::SPRITE_ROUND, Hex(UIStyle::ORANGE));
            level->bgNext = b.Image(b.Stretch(container, "Next"), UIStyle::SPRITE_ROUND, Hex("FFFFFF55"));
            level->bgCoin = b.Image(b.Stretch(container, "Coin"), UIStyle::ICON_COIN, Color::White());
            level->iconCheck = b.Image(b.Rect(container, "Check", {0.5f, 0.5f}, {0, 0}, {70, 70}), UIStyle::ICON_CHECK,
                                       Color::White());
            level->labelNumber =
                b.LabelChild(container, "Number", std::to_string(i + 1), 52, Color::White(), {0, 0}, {120, 80});
            // Placed as the first group with level 1 current, until the menu sets the level.
            for (engine::Image* bg : {level->bgDone, level->bgNext, level->bgCoin, level->iconCheck}) {
                bg->GetGameObject()->SetActive(false);
            }
            if (i > 0) {
                level->bgCurrent->GetGameObject()->SetActive(false);
                (i == 3 ? level->bgCoin : level->bgNext)->GetGameObject()->SetActive(true);
            }
            display->levels[static_cast<size_t>(i)] = level;
        }
        ui->levelsGroupDisplay = display;

        auto* rewarded =
            b.Button<UIButton>(menu, "ButtonRewardedCoins", {1, 0.5f}, {-120, -60}, {200, 200}, UIStyle::ORANGE);
        GameObject* rc = rewarded->moveTarget->GetGameObject();
        b.Image(b.Rect(rc, "Icon", {0.5f, 0.5f}, {0, 25}, {100, 100}), UIStyle::ICON_COIN, Color::White());
        ui->buttonRewardedCoins = rewarded;
        ui->buttonRewardedCoinsLabel = b.LabelChild(rc, "Label", "+100", 40, Color::White(), {0, -55}, {200, 50});

        ui->buttonDebug =
            b.Button<UIButton>(menu, "ButtonDebug", {0, 0}, {60, 60}, {80, 80}, "00000033", UIStyle::SPRITE_ROUND);
        ui->buttonDebug->GetGameObject()->SetActive(false);
    }

    // --- screens: plain elements and windows, each empty with its name ---
    auto element = [&](auto*& field, const std::string& name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        GameObject* go = b.Stretch(menu, name);
        go->AddComponent<engine::CanvasGroup>();
        field = go->AddComponent<T>();
        go->SetActive(false);
        field->isVisible = false;
    };
    auto window = [&](auto*& field, const std::string& name, const std::string& title,
                      WindowType type = WindowType::Dialog, bool withClose = true, bool clickOutside = false) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        field = b.Window<T>(screens, name, title, type, withClose, clickOutside);
        field->GetGameObject()->SetActive(false);
        field->isVisible = false;
        if (auto* t = field->GetGameObject()->template GetComponent<UIShowHideTransition>()) {
            t->SetTransitionValueStored(0.0f);
        }
    };
    element(ui->screenHome, "ScreenHome");
    element(ui->screenWorlds, "ScreenWorlds");
    element(ui->screenGarage, "ScreenGarage");
    element(ui->screenBallsCollection, "ScreenBallsCollection");
    element(ui->screenBallsProgression, "ScreenBallsProgression");
    element(ui->screenPVPIngame, "ScreenPVPIngame");
    window(ui->screenShop, "ScreenShop", "SHOP", WindowType::Screen);
    window(ui->screenSettings, "ScreenSettings", "SETTINGS");
    window(ui->screenWOF, "ScreenWOF", "LUCKY WHEEL", WindowType::Screen);
    window(ui->screenStartRaces, "ScreenStartRaces", "RACES", WindowType::Screen);
    window(ui->screenNoTickets, "ScreenNoTickets", "NO TICKETS");
    window(ui->screenRVTicketOffer, "ScreenRVTicketOffer", "FREE TICKET");
    window(ui->screenRaceLevelOffer, "ScreenRaceLevelOffer", "RACE LEVEL");
    window(ui->screenRateUs, "ScreenRateUs", "RATE US");
    window(ui->screenEnvironmentTry, "ScreenEnvironmentTry", "NEW WORLD");
    window(ui->screenGarageHelp, "ScreenGarageHelp", "GARAGE", WindowType::Info, false, true);
    // The garage help is a hint beside the balls button, not a window of the stack: no underlay takes the touches
    // meant for PLAY or the other home buttons, which hide it themselves.
    ui->screenGarageHelp->registeredWindow = false;
    ui->screenGarageHelp->closeWithClickOutside = false;
    window(ui->screenTimedChest, "ScreenTimedChest", "CHEST");
    window(ui->screenPickGame, "ScreenPickGame", "PICK A GAME", WindowType::Screen);
    window(ui->screenOEConsent, "ScreenOEConsent", "OFFLINE EARNINGS", WindowType::Dialog, false);
    window(ui->screenOEReward, "ScreenOEReward", "WELCOME BACK", WindowType::Dialog, false);
    window(ui->screenNoInternet, "ScreenNoInternet", "NO INTERNET");
    window(ui->screenNoInternetLock, "ScreenNoInternetLock", "NO INTERNET", WindowType::Screen, false);
    window(ui->screenFinishNormal, "ScreenFinishNormal", "LEVEL COMPLETED!", WindowType::Screen, false);
    window(ui->screenFinishBonus, "ScreenFinishBonus", "BONUS LEVEL", WindowType::Screen, false);
    window(ui->screenFinishSBL, "ScreenFinishSBL", "SUPER BONUS LEVEL", WindowType::Screen, false);
    window(ui->screenFinishChallengeLevel, "ScreenFinishChallengeLevel", "CHALLENGE", WindowType::Screen, false);
    window(ui->screenFinishRaceLevel, "ScreenFinishRaceLevel", "RACE FINISHED!", WindowType::Screen, false);
    window(ui->screenFinishPortalRunLevel, "ScreenFinishPortalRunLevel", "RUN FINISHED!", WindowType::Screen, false);
    window(ui->screenFinishBananaLevel, "ScreenFinishBananaLevel", "RUN FINISHED!", WindowType::Screen, false);
    window(ui->screenFinishRaces, "ScreenFinishRaces", "RACE FINISHED!", WindowType::Screen, false);
    window(ui->screenGifts, "ScreenGifts", "BEST PRIZE", WindowType::Screen, false);
    ui->screenGifts->rewardSphere =
        RectTransform::Of(b.Rect(ui->screenGifts->GetGameObject(), "RewardSphere", {0.5f, 0.5f}, {0, 200}, {160, 160}));
    window(ui->screenGiftProgress, "ScreenGiftProgress", "GIFT", WindowType::Dialog, false);
    window(ui->screenPause, "ScreenPause", "PAUSE");
    window(ui->screenNoSpheres, "ScreenNoSpheres", "NO BALLS!", WindowType::Dialog, false);
    window(ui->screenRevive, "ScreenRevive", "CONTINUE?", WindowType::Dialog, false);
    window(ui->screenChallengeLevel, "ScreenChallengeLevel", "CHALLENGE");
    window(ui->screenRaceLevel, "ScreenRaceLevel", "RACE LEVEL");
    window(ui->screenSBL, "ScreenSBL", "SUPER BONUS LEVEL");
    window(ui->screenPVPStart, "ScreenPVPStart", "GOAL BALL", WindowType::Screen, false);
    window(ui->screenFinishPVP, "ScreenFinishPVP", "YOU WIN !", WindowType::Screen, false);
    {
        GameObject* help = b.Stretch(hud, "ScreenGameplayHelp");
        auto* g = help->AddComponent<ScreenGameplayHelp>();
        GameObject* container = b.Rect(help, "HandContainer", {0.5f, 0.35f}, {0, 0}, {700, 200});
        g->handContainer = RectTransform::Of(container);
        GameObject* hand = b.Rect(container, "Hand", {0.5f, 0.5f}, {-300, 0}, {150, 150});
        g->hand = RectTransform::Of(hand);
        g->handImage = b.Image(hand, UIStyle::ICON_HAND, Color::White());
        g->label = b.LabelChild(help, "Label", "SWIPE TO ROLL", 64, Color::White(), {0, -250}, {900, 100});
        help->SetActive(false);
        g->isVisible = false;
        ui->screenGameplayHelp = g;

        // Over the skip button, its right edge in line with the button's (40 units in from the screen's edge).
        GameObject* skipHelp = b.Rect(hud, "ScreenSkipForwardHelp", {1, 0}, {-250, 330}, {420, 120});
        auto* s = skipHelp->AddComponent<ScreenSkipForwardHelp>();
        GameObject* page = b.Stretch(skipHelp, "Page0");
        b.Image(page, UIStyle::SPRITE_PILL, Hex("FFFFFFF2"), true);
        s->labelLetsSkipForward =
            b.LabelChild(page, "Label", "LET'S SKIP FORWARD!", 36, Hex(UIStyle::INK), {0, 0}, {400, 100}, false);
        s->helpScreens.push_back(page);
        skipHelp->SetActive(false);
        s->isVisible = false;
        ui->screenSkipForwardHelp = s;

        GameObject* pvpHelp = b.Stretch(screens, "ScreenPVPHelp");
        auto* p = pvpHelp->AddComponent<ScreenPVPHelp>();
        pvpHelp->SetActive(false);
        p->isVisible = false;
        ui->screenPVPHelp = p;
    }

    // --- coin fly-to effects and the ticket badge ---
    auto particles = [&](const std::string& name, int maxParticles, float rate) {
        GameObject* go = b.Rect(effects, name, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->maxParticles = maxParticles;
        system->emissionRate = rate;
        system->startLifetime = 1.2f;
        system->startSpeed = 700.0f; // UI units per second: the canvas is in screen pixels
        system->startSize = 60.0f;
        system->shapeAngle = 60.0f;
        system->playOnAwake = false;
        system->looping = true;
        system->fadeOut = false;
        auto* effect = go->AddComponent<CoinParticles>();
        effect->target = RectTransform::Of(ui->displayCoins->GetGameObject()->GetChild(0));
        go->SetActive(false);
        return effect;
    };
    ui->coinParticlesBig = particles("CoinParticlesBig", 60, 40.0f);
    ui->coinParticlesSmall = particles("CoinParticlesSmall", 24, 15.0f);
    ui->rewardedAdTicketAni = RewardedAdTicketAni::Build(effects);

    // --- blockers and the transition screen (topmost) ---
    {
        GameObject* underlay = b.Stretch(&root, "Underlay");
        engine::Image* layer = b.Image(underlay, nullptr, Hex("0000004D"));
        layer->SetRaycastTarget(true);
        auto* button = underlay->AddComponent<engine::Button>();
        button->SetTargetGraphic(layer);
        auto* u = underlay->AddComponent<Overlay>();
        underlay->SetActive(false);
        auto* manager = root.AddComponent<UIWindowManager>();
        manager->underlay = u;
        underlay->GetTransform()->SetParent(screens->GetTransform(), false);

        GameObject* blocker = b.Stretch(&root, "Overlay");
        engine::Image* blockLayer = b.Image(blocker, nullptr, Color::Clear());
        blockLayer->SetRaycastTarget(true);
        auto* blockButton = blocker->AddComponent<engine::Button>();
        blockButton->SetTargetGraphic(blockLayer);
        ui->overlay = blocker->AddComponent<Overlay>();
        blocker->SetActive(false);

        GameObject* lock = b.Stretch(&root, "LockScreenImage");
        b.Image(lock, nullptr, Hex("00000080"))->SetRaycastTarget(true);
        lock->SetActive(false);
        ui->lockScreenImage = lock;
        GameObject* dots = b.Rect(&root, "LoadingDots", {0.5f, 0.5f}, {0, 0}, {300, 60});
        for (int i = 0; i < 4; ++i) {
            b.Image(b.Rect(dots, "Dot" + std::to_string(i), {0.5f, 0.5f}, {-105.0f + 70.0f * i, 0}, {30, 30}),
                    UIStyle::SPRITE_ROUND, Color::White());
        }
        dots->SetActive(false);
        ui->loadingDots = dots;

        GameObject* black = b.Stretch(&root, "BlackScreen");
        engine::Image* blackImage = b.Image(black, nullptr, Color::Black());
        blackImage->SetRaycastTarget(true);
        ui->blackScreen = black->AddComponent<BlackScreen>();
        GameObject* loading = b.Rect(black, "LoadingText", {0.5f, 0.5f}, {0, 0}, {600, 100});
        b.Label(loading, "LOADING...", 64, Color::White());
        loading->SetActive(false);
        ui->loadingText = loading;
    }
}

} // namespace Vexa
