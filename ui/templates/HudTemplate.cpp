/*
 * Assembles the in-game HUD from code: counters, run controls with progress bars, notices and
 * help. Each part follows one pattern: create the child objects, add the component, hand it
 * pointers to those children and store it in its UI slot. BuildRunHud must run before
 * BuildHudNotices, because the notification label takes the level progress bar from its slot.
 * Parts that belong to a run or to one mode are left inactive, and where isVisible is set as well
 * it is given the same state.
 */
#include "ui/templates/HudTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/SmallUIComponents.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/VignetteNotification.h"

#include <initializer_list>
#include <string>

namespace Vexa::UITemplates {

namespace Kit = UIKit;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using UIKit::Hex;

namespace {

/// A counter pill: icon at the left, number at the right, and a hidden "2x" over the number for doubled rewards.
template <class T>
T* Counter(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, const char* icon,
           Vector2 pivot) {
    // Callers pass the same corner as anchor and pivot, so the position is the gap between the
    // pill's corner and the screen's: {40, -40} from the top left is 40 units in and 40 down.
    GameObject* go = Kit::Rect(parent, name, anchor, position, {300, 100}, pivot);
    GameObject* iconObject = Kit::Rect(go, "Icon", {0.0f, 0.5f}, {50, 0}, {110, 110});
    Kit::Image(go, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL));
    Kit::Image(iconObject, icon, Color::White(), Kit::WHOLE);
    iconObject->GetTransform()->SetAsLastSibling();
    GameObject* number = Kit::Rect(go, "Value", {0.5f, 0.5f}, {40, 0}, {200, 90});
    engine::Text* text = Kit::AddLabel(number, "0", 58, Color::White(), {.outline = true});
    GameObject* pop = Kit::Rect(go, "Multiplier", {0.5f, 0.5f}, {40, 0}, {200, 90});
    engine::Text* multiplier = Kit::AddLabel(pop, "2x", 58, Hex(UIStyle::YELLOW), {.outline = true});
    pop->SetActive(false);
    // T can be any component with text and multiplier pointers to labels.
    T* counter = go->AddComponent<T>();
    counter->text = text;
    counter->multiplier = multiplier;
    return counter;
}

} // namespace

void BuildHudCounters(UI& ui, GameObject* hud) {
    // The pill is 100 units tall and starts 40 below the top, so the ticket counter at -160 leaves
    // a gap of 20 under it.
    ui.displayCoins = Counter<CoinsDisplay>(hud, "DisplayCoins", {0, 1}, {40, -40}, UIStyle::ICON_COIN, {0, 1});
    ui.displayRVTickets =
        Counter<CoinsDisplay>(hud, "DisplayRVTickets", {0, 1}, {40, -160}, UIStyle::ICON_RVTICKET, {0, 1});
    // Both counters are of the same class; this flag is what marks this one as the ticket counter.
    ui.displayRVTickets->isTicket = true;
    // Takes the very place of the DisplayCoins counter, so only one of the two should be on screen
    // at a time.
    ui.levelCoinsDisplay =
        Counter<CoinsDisplay>(hud, "LevelCoinsDisplay", {0, 1}, {40, -40}, UIStyle::ICON_COIN, {0, 1});
    ui.levelCoinsDisplay->GetGameObject()->SetActive(false);
    ui.levelCoinsDisplay->isVisible = false; // the modes that count coins on screen show it
    {
        // Anchor and pivot at the top right make negative offsets point into the screen. The keys
        // at -40 and these tickets at -160 line up with the two rows on the left side.
        GameObject* tickets = Kit::Rect(hud, "IngameTickets", {1, 1}, {-40, -160}, {260, 100}, {1, 1});
        Kit::Image(tickets, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL));
        GameObject* icon = Kit::Rect(tickets, "Icon", {0, 0.5f}, {45, 0}, {100, 100});
        engine::Image* iconImage = Kit::Image(icon, UIStyle::ICON_RACETICKET, Color::White(), Kit::WHOLE);
        GameObject* number = Kit::Rect(tickets, "Value", {0.5f, 0.5f}, {40, 0}, {150, 90});
        auto* display = tickets->AddComponent<TicketsDisplay>();
        display->text = Kit::AddLabel(number, "0/10", 52, Color::White(), {.outline = true});
        display->icon = iconImage;
        tickets->SetActive(false);
        ui.ingameTickets = display;
    }
    {
        GameObject* keys = Kit::Rect(hud, "DisplayKeys", {1, 1}, {-40, -40}, {300, 100}, {1, 1});
        Kit::Image(keys, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL));
        auto* display = keys->AddComponent<StarsDisplay>();
        // Centres come out at -90, 0 and 90; at 84 units wide the keys stand 6 apart and fit the
        // 300-unit pill.
        for (int i = 0; i < 3; ++i) {
            GameObject* star =
                Kit::Rect(keys, "Key" + std::to_string(i), {0.5f, 0.5f}, {-90.0f + 90.0f * i, 0}, {84, 84});
            engine::Image* image = Kit::Image(star, UIStyle::ICON_KEY, Color::White(), Kit::WHOLE);
            // A filled image can be drawn in part, here along its width, so a key is able to show
            // a fraction as well as empty or full.
            image->SetType(engine::Image::Type::Filled);
            image->SetFillMethod(engine::Image::FillMethod::Horizontal);
            Star* s = star->AddComponent<Star>();
            s->image = image;
            // The order in the list is the order on screen, from left to right.
            display->starList.push_back(s);
        }
        ui.displayKeys = display;
    }
}

void BuildRunHud(UI& ui, GameObject* hud) {
    // Icons and captions hang under the button's moveTarget and not under the button's own object,
    // so they travel with that part when it moves.
    ui.buttonGamePause = Kit::Button<UIButton>(hud, "ButtonGamePause", {0, 1}, {110, -340}, {130, 130}, UIStyle::BLUE,
                                               UIStyle::SPRITE_ROUND);
    Kit::Image(Kit::Rect(ui.buttonGamePause->moveTarget->GetGameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70}),
               UIStyle::ICON_PAUSE, Color::White(), Kit::WHOLE);
    ui.buttonGameExit = Kit::Button<UIButton>(hud, "ButtonGameExit", {0, 1}, {110, -490}, {200, 90}, UIStyle::ORANGE);
    ui.buttonGameExitLabel = Kit::Label(ui.buttonGameExit->moveTarget->GetGameObject(), "Label", "EXIT", 44,
                                        Color::White(), {0, 0}, {200, 80}, {.outline = true});
    ui.buttonGameExit->GetGameObject()->SetActive(false);
    ui.buttonGameExit->isVisible = false; // the side modes with an exit show it
    {
        auto* spheres = Kit::Button<InGameSpheres>(hud, "ButtonGameSpheres", {1, 1}, {-40, -340}, {330, 100},
                                                   "00000066", UIStyle::SPRITE_PILL);
        // With the pivot on the right edge, the offset of -40 keeps that edge 40 units inside the
        // screen. A centred pivot would push half of the 330-unit width to the right, 125 units
        // past the border.
        spheres->GetGameObject()->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
        spheres->moveVertical = false;
        // Five slots centred at -124, -62, 0, 62 and 124. Each is 54 wide, so they stand 8 apart
        // and span 302 of the 330 units.
        for (int i = 0; i < 5; ++i) {
            GameObject* slot = Kit::Rect(spheres->moveTarget->GetGameObject(), "Slot" + std::to_string(i), {0.5f, 0.5f},
                                         {-124.0f + 62.0f * i, 0}, {54, 54});
            Kit::Image(slot, UIStyle::ICON_BALL, Color::White(), Kit::WHOLE);
            // A dark disc of the ball's size, made as the slot's child so that it is drawn over
            // the ball and covers it while active.
            GameObject* mark = Kit::Rect(slot, "Empty", {0.5f, 0.5f}, {0, 0}, {54, 54});
            spheres->slotsX.push_back(Kit::Image(mark, UIStyle::SPRITE_ROUND, Hex("2A2040E6"), Kit::WHOLE));
            // Filled in the same loop as slotsX, so one index means the same slot in both lists.
            ui.inGameSphereSlots.push_back(RectTransform::Of(slot));
        }
        ui.buttonGameSpheres = spheres;
    }
    {
        // Builds the same bar for three display classes, which is why the parameter is auto: it
        // needs only slider and text members. The component must already be on its object, since
        // the parts are attached to the object it sits on.
        auto makeBar = [&](auto* display, const std::string& caption) {
            GameObject* go = display->GetGameObject();
            GameObject* back = Kit::Stretch(go, "Background");
            Kit::Image(back, UIStyle::SPRITE_BAR, Hex("00000055"));
            // The fill has its own parent because the slider resizes the fill inside that area to
            // show its value.
            GameObject* fillArea = Kit::Stretch(go, "FillArea");
            GameObject* fill = Kit::Stretch(fillArea, "Fill");
            Kit::Image(fill, UIStyle::SPRITE_BAR, Hex("FFC21C"));
            auto* slider = go->AddComponent<engine::Slider>();
            slider->SetFillRect(RectTransform::Of(fill));
            // The bar only displays a value: it takes no input, and without a transition the
            // disabled state does not tint it.
            slider->SetInteractable(false);
            slider->SetTransition(engine::Selectable::Transition::None);
            display->slider = slider;
            display->text =
                Kit::Label(go, "Caption", caption, 46, Color::White(), {0, 60}, {600, 64}, {.outline = true});
        };
        // All three progress bars use this same place at the top centre. The portal and race
        // versions are switched off as soon as they are built, and this one at the end of the
        // function.
        GameObject* p1 = Kit::Rect(hud, "LevelProgressDisplay", {0.5f, 1}, {0, -110}, {360, 40}, {0.5f, 1});
        ui.levelProgressDisplay = p1->AddComponent<LevelProgressDisplay>();
        makeBar(ui.levelProgressDisplay, "LEVEL 1");
        GameObject* p2 = Kit::Rect(hud, "LevelProgressDisplayPortals", {0.5f, 1}, {0, -110}, {360, 40}, {0.5f, 1});
        ui.levelProgressDisplayPortals = p2->AddComponent<LevelProgressDisplayPortals>();
        makeBar(ui.levelProgressDisplayPortals, "PORTAL RUN");
        p2->SetActive(false);
        GameObject* p3 = Kit::Rect(hud, "LevelProgressDisplayRaces", {0.5f, 1}, {0, -110}, {360, 40}, {0.5f, 1});
        auto* races = p3->AddComponent<LevelProgressDisplayRaces>();
        makeBar(races, "");
        GameObject* strip = Kit::Rect(p3, "Opponents", {0.5f, 0.5f}, {0, 0}, {360, 40});
        races->opponentsParent = RectTransform::Of(strip);
        // Eight opponents and the player make up the nine racers of a race. Each marker starts at
        // x = -180, the left end of the 360-unit strip, 50 units below its middle, while the
        // player's ball sits 50 above.
        for (int i = 0; i < 8; ++i) {
            GameObject* marker = Kit::Rect(strip, "Opponent" + std::to_string(i), {0.5f, 0.5f}, {-180, -50}, {44, 44});
            Kit::Image(Kit::Rect(marker, "Ring", {0.5f, 0.5f}, {0, 0}, {44, 44}), UIStyle::SPRITE_RING, Color::White(),
                       Kit::WHOLE);
            Kit::Image(Kit::Rect(marker, "Ball", {0.5f, 0.5f}, {0, 0}, {36, 36}), UIStyle::ICON_BALL, Color::White(),
                       Kit::WHOLE);
            // The list keeps the marker's outer rect, so moving it carries the ring and the ball
            // along.
            races->opponents.push_back(RectTransform::Of(marker));
            marker->SetActive(false);
        }
        GameObject* player = Kit::Rect(p3, "PlayerSphere", {0.5f, 0.5f}, {0, 50}, {54, 54});
        races->playerSphere = Kit::Image(player, UIStyle::ICON_BALL, Color::White(), Kit::WHOLE);
        p3->SetActive(false);
        ui.levelProgressDisplayRaces = races;
    }
    {
        auto* restart =
            Kit::Button<ButtonRestartLevel>(hud, "ButtonRestartLevel", {0, 0}, {150, 150}, {220, 180}, UIStyle::BLUE);
        GameObject* c = restart->moveTarget->GetGameObject();
        restart->iconFree = Kit::Rect(c, "IconFree", {0.5f, 0.5f}, {0, 22}, {80, 80});
        Kit::Image(restart->iconFree, UIStyle::ICON_RESTART, Color::White(), Kit::WHOLE);
        // Occupies the same spot as the free icon, so only one of the two may be active; the free
        // one starts visible.
        restart->iconPlay = Kit::Rect(c, "IconPlay", {0.5f, 0.5f}, {0, 22}, {80, 80});
        Kit::Image(restart->iconPlay, UIStyle::ICON_PLAY, Color::White(), Kit::WHOLE);
        restart->iconPlay->SetActive(false);
        restart->label =
            Kit::Label(c, "Label", "TRY AGAIN", 34, Color::White(), {0, -50}, {220, 50}, {.outline = true});
        restart->autoMove = false;
        // No career or menu screen offers a restart: the button stays hidden until a mode shows it.
        restart->GetGameObject()->SetActive(false);
        restart->isVisible = false;
        ui.buttonRestartLevel = restart;
        // Mirrors the restart button in the opposite bottom corner, with the same size and the
        // same pair of swapped icons.
        auto* skip = Kit::Button<ButtonSkip>(hud, "ButtonSkip", {1, 0}, {-150, 150}, {220, 180}, UIStyle::GREEN);
        GameObject* s = skip->moveTarget->GetGameObject();
        skip->iconFree = Kit::Rect(s, "IconFree", {0.5f, 0.5f}, {0, 22}, {80, 80});
        Kit::Image(skip->iconFree, UIStyle::ICON_SKIP, Color::White(), Kit::WHOLE);
        skip->iconPlay = Kit::Rect(s, "IconPlay", {0.5f, 0.5f}, {0, 22}, {80, 80});
        Kit::Image(skip->iconPlay, UIStyle::ICON_PLAY, Color::White(), Kit::WHOLE);
        skip->iconPlay->SetActive(false);
        skip->label = Kit::Label(s, "Label", "SKIP", 38, Color::White(), {0, -50}, {220, 50}, {.outline = true});
        // Begins out of sight: the button reaches 110 units left of its centre, while the stripe's
        // right edge is at -154 + 30 = -124, so 14 units separate them until it moves.
        GameObject* shine = Kit::Rect(skip->GetGameObject(), "Shine", {0.5f, 0.5f}, {-154, 0}, {60, 180});
        Kit::Image(shine, UIStyle::SPRITE_SHINE, Hex("FFFFFF66"), Kit::WHOLE);
        skip->shine = RectTransform::Of(shine);
        skip->GetGameObject()->AddComponent<engine::Mask>(); // the stripe shows only on the button
        skip->autoMove = true;
        ui.buttonSkip = skip;
        // The run shows its HUD when it starts and hides it when it ends; the menu comes first and shows none.
        for (UIItem* item : std::initializer_list<UIItem*>{skip, ui.buttonGameSpheres, ui.levelProgressDisplay}) {
            item->GetGameObject()->SetActive(false);
            item->isVisible = false;
        }
    }
}

// Puts the messages, the countdown and the vignette on the effects layer, and the banana counter
// on the HUD layer.
void BuildHudNotices(UI& ui, GameObject* hud, GameObject* effects) {
    {
        GameObject* n = Kit::Rect(effects, "InGameNotificationLabel", {0.5f, 0.5f}, {0, 250}, {600, 120});
        auto* label = n->AddComponent<InGameNotificationLabel>();
        // White and yellow messages over a pale sky: a wider, opaque ink outline while the message is whole, and
        // a deep drop shadow of the outlined text that fades with it, so the banana hunt's big 5..1 and
        // "CHECKPOINT" keep a dark edge while the outline is off during the fade.
        label->label = Kit::AddLabel(n, "+1", 100, Hex(UIStyle::YELLOW), {.outline = true});
        // The outline exists only because the label was added to this same object with outline =
        // true. Without that option there would be nothing to find here, and the next lines use
        // the pointer without a test.
        label->outline = n->GetComponent<engine::Outline>();
        label->outline->SetEffectColor(Hex("24163DFF"));
        label->outline->SetEffectDistance({4.0f, -4.0f});
        auto* shadow = n->AddComponent<engine::Shadow>();
        shadow->SetEffectColor(Hex("120A24FF"));
        shadow->SetEffectDistance({7.0f, -9.0f});
        // Keeps the rect of the normal level bar, whose object is already inactive at this point.
        label->ceiling = RectTransform::Of(ui.levelProgressDisplay->GetGameObject());
        ui.inGameNotificationLabel = label;
        n->SetActive(false);
        label->isVisible = false;

        // Shares its centre with the notification label but is larger, with room for two lines of
        // text.
        GameObject* w = Kit::Rect(effects, "InGameWarningLabel", {0.5f, 0.5f}, {0, 250}, {900, 200});
        auto* warning = w->AddComponent<InGameWarningLabel>();
        warning->label = Kit::AddLabel(w, "NO INTERNET\nCONNECTION", 70, Hex("FF3B3B"), {.outline = true});
        warning->outline = w->GetComponent<engine::Outline>();
        ui.inGameWarningLabel = warning;
        w->SetActive(false);
        warning->isVisible = false;

        GameObject* c = Kit::Rect(effects, "GameStartCountdown", {0.5f, 0.5f}, {0, 250}, {600, 300});
        // The label goes on the countdown's own object and, unlike the two labels above, no
        // pointer to it is handed over here.
        Kit::AddLabel(c, "3", 220, Color::White(), {.outline = true});
        ui.gameStartCountdown = c->AddComponent<GameStartCountdown>();
        c->SetActive(false);

        GameObject* v = Kit::Stretch(effects, "VignetteNotification");
        auto* vignette = v->AddComponent<VignetteNotification>();
        GameObject* edge = Kit::Stretch(v, "Vignette");
        vignette->vignete = Kit::Image(edge, UIStyle::SPRITE_VIGNETTE, Hex("FF2A2AFF"), Kit::WHOLE);
        // Enlarged about its centre, so the picture reaches past each side of the screen by 34.5%
        // of the screen's size and its outermost part is cut off.
        edge->GetTransform()->SetLocalScale({1.69f, 1.69f, 1.69f});
        // The vignette works with the notification label made at the top of this function, so that
        // label has to be built first.
        vignette->inGameNotificationLabel = label;
        ui.vignetteNotification = vignette;
        v->SetActive(false);
        vignette->isVisible = false;

        GameObject* bn = Kit::Rect(hud, "InGameBanana", {0.5f, 1}, {0, -200}, {320, 100}, {0.5f, 1});
        auto* banana = bn->AddComponent<InGameBanana>();
        banana->imageBg = Kit::Image(bn, UIStyle::SPRITE_PILL, Hex(UIStyle::PILL));
        // Track, fill and icon are created in this order because later children are drawn over
        // earlier ones; the 56-unit icon sits in the middle of the 90-unit ring.
        GameObject* ring = Kit::Rect(bn, "Progress", {0, 0.5f}, {50, 0}, {90, 90});
        // The time left drains from a dark track, so the part already gone reads as gone.
        banana->imageProgressBG =
            Kit::Image(Kit::Stretch(ring, "Track"), UIStyle::SPRITE_RING, Hex("00000066"), Kit::WHOLE);
        banana->imageProgress = Kit::Image(Kit::Stretch(ring, "Fill"), UIStyle::SPRITE_RING, Hex("FFE14D"), Kit::WHOLE);
        // Drawn in part according to its fill amount, so the ring can shrink while the track under
        // it stays whole.
        banana->imageProgress->SetType(engine::Image::Type::Filled);
        banana->icon = Kit::Image(Kit::Rect(ring, "Icon", {0.5f, 0.5f}, {0, 0}, {56, 56}), UIStyle::ICON_BANANA,
                                  Color::White(), Kit::WHOLE);
        banana->labelCount = Kit::Label(bn, "Count", "0", 56, Color::White(), {40, 0}, {200, 90}, {.outline = true});
        ui.inGameBanana = banana;
        bn->SetActive(false);
        banana->isVisible = false;
    }
}

// Adds the two help overlays to the HUD, both hidden: the swipe hint with its hand, and the bubble
// that points out the skip button.
void BuildHudHelp(UI& ui, GameObject* hud) {
    GameObject* help = Kit::Stretch(hud, "ScreenGameplayHelp");
    auto* g = help->AddComponent<ScreenGameplayHelp>();
    // Anchored at 35% of the screen's height from the bottom, so it keeps its relative height on
    // screens of different shape.
    GameObject* container = Kit::Rect(help, "HandContainer", {0.5f, 0.35f}, {0, 0}, {700, 200});
    g->handContainer = RectTransform::Of(container);
    // Starts 300 units left of the container's centre; its position is relative to the container,
    // so moving that moves the hand as well.
    GameObject* hand = Kit::Rect(container, "Hand", {0.5f, 0.5f}, {-300, 0}, {150, 150});
    g->hand = RectTransform::Of(hand);
    g->handImage = Kit::Image(hand, UIStyle::ICON_HAND, Color::White(), Kit::WHOLE);
    // A child of the help and not of the hand's container, so the caption stays still if the
    // container moves.
    g->label = Kit::Label(help, "Label", "SWIPE TO ROLL", 64, Color::White(), {0, -250}, {900, 100}, {.outline = true});
    help->SetActive(false);
    g->isVisible = false;
    ui.screenGameplayHelp = g;

    // Over the skip button, its right edge in line with the button's (40 units in from the screen's edge).
    GameObject* skipHelp = Kit::Rect(hud, "ScreenSkipForwardHelp", {1, 0}, {-250, 330}, {420, 120});
    auto* s = skipHelp->AddComponent<ScreenSkipForwardHelp>();
    GameObject* page = Kit::Stretch(skipHelp, "Page0");
    Kit::Image(page, UIStyle::SPRITE_PILL, Hex("FFFFFFF2"));
    s->labelLetsSkipForward =
        Kit::Label(page, "Label", "LET'S SKIP FORWARD!", 36, Hex(UIStyle::INK), {0, 0}, {400, 100});
    // The help keeps its pages in a list, and this is its single page; a further page would be
    // built the same way and pushed after it.
    s->helpScreens.push_back(page);
    skipHelp->SetActive(false);
    s->isVisible = false;
    ui.screenSkipForwardHelp = s;
}

} // namespace Vexa::UITemplates
