/*
 * Plays the races lobby: a search message for a random time, then opponent rows sliding in from
 * both sides, then the race and back buttons. Init builds or accepts a layout and indexes its rows
 * into three parallel vectors, which Show animates and SetDetails fills. The search is only a
 * timed wait; names and balls come from the owner through SetDetails. One sequence drives the
 * whole entrance, and both Show and Hide kill it so that no old callback reaches a later showing.
 */
#include "ui/screens/menu/ScreenStartRaces.h"

#include "core/Localization.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/SphereSprites.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <algorithm>
#include <string>

namespace Vexa {

namespace {
namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetActive;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

void ScreenStartRaces::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this);
    labelTitle = HeaderTitle(root);
    ticketsDisplayTitle =
        TicketsPill(root, "TicketsTitle", {285, 375}, {180, 84}, "00000055", engine::Color::White(), 44);

    // The loading and content containers share the window's middle; Show displays the first and
    // its sequence swaps them.
    containerLoading = Kit::Rect(root, "ContainerLoading", {0.5f, 0.5f}, {0, -70}, {800, 700});
    Showcase(containerLoading, UIStyle::ICON_BALL, {0, 110}, 200);
    Body(containerLoading, "Label", "SEARCHING FOR\nOPPONENTS", 50, {0, -95}, {760, 150});
    Dots(containerLoading, {0, -220}, UIStyle::BLUE);

    containerContent = Kit::Rect(root, "ContainerContent", {0.5f, 0.5f}, {0, 0}, {860, 900});
    GameObject* list = Kit::Rect(containerContent, "OpponentsList", {0.5f, 0.5f}, {0, 25}, {760, 540});
    opponentsList = engine::RectTransform::Of(list);
    // The rows slide in from 1000 units out: they show only inside the list.
    Kit::Image(list, nullptr, engine::Color::White());
    // The mask clips the rows to the list while its own white image stays undrawn.
    list->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // Eight rows 67 units apart: child 0 the name plate with its text, child 1 the ball.
    for (int i = 0; i < 8; ++i) {
        // Row 0 is centred at y 235 and row 7 at 235 - 469 = -234, so the eight rows, 60 high,
        // stay within the list's 540 (from 270 to -270).
        GameObject* row =
            Kit::Rect(list, "Opponent" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 235.0f - 67.0f * i}, {760, 60});
        // Init finds the plate and the ball by child index, so the plate has to be created before
        // the ball.
        GameObject* plate = MKit::Pill(row, "NamePlate", {0.5f, 0.5f}, {-45, 0}, {560, 58}, "E3ECFB");
        Kit::Label(plate, "Name", "", 36, Ink(), {0, 2}, {540, 56});
        MKit::Icon(row, "Ball", UIStyle::ICON_BALL, {300, 0}, {62, 62}, engine::Color::White());
    }
    buttonBack = MKit::Button(containerContent, "ButtonBack", {0.5f, 0.5f}, {-215, -345}, {290, 120}, UIStyle::BLUE,
                              "BACK", &buttonBackLabel, 48);
    buttonRace = MKit::Button(containerContent, "ButtonRace", {0.5f, 0.5f}, {155, -345}, {410, 120}, UIStyle::GREEN,
                              "RACE", &buttonRaceLabel, 56);
    // Parented to the button's moveTarget, not to the button itself, so the pill follows that
    // object together with the rest of the face.
    buttonRaceTickets = TicketsPill(buttonRace->moveTarget->GetGameObject(), "Tickets", {110, 0}, {150, 72}, "00000040",
                                    engine::Color::White(), 40);
}

void ScreenStartRaces::Init() {
    if (buttonRace == nullptr && buttonBack == nullptr && opponentsList == nullptr && containerContent == nullptr) {
        BuildContent();
    }
    Bind(buttonRace, this, &ScreenStartRaces::ButtonRace_OnClick);
    Bind(buttonBack, this, &ScreenStartRaces::ButtonBack_OnClick);
    // Emptied first so that a repeated Init does not list the same rows twice.
    oppsNames.clear();
    oppsBalls.clear();
    oppsNamesLabels.clear();
    if (opponentsList != nullptr) {
        engine::Transform* list = opponentsList->GetTransform();
        for (int i = 0; i < list->ChildCount(); ++i) {
            engine::Transform* row = list->GetChild(i);
            // A row without both children is left out of all three vectors, so an index counts
            // usable rows and can differ from the child index.
            if (row->ChildCount() < 2) {
                continue;
            }
            engine::Transform* plate = row->GetChild(0);
            // Each usable row pushes one entry to each vector, null where a component is missing.
            // This keeps the vectors equally long, which Show relies on when it uses one index for
            // names and balls.
            oppsNames.push_back(plate->GetComponent<engine::RectTransform>());
            oppsNamesLabels.push_back(plate->ChildCount() > 0 ? plate->GetChild(0)->GetComponent<engine::Text>()
                                                              : nullptr);
            oppsBalls.push_back(row->GetChild(1)->GetComponent<engine::Image>());
        }
        // The first row's resting x serves for all rows (-45 for plates and 300 for balls in the
        // default layout). It has to be read before Show parks the rows at -1000 and 1000.
        if (!oppsNames.empty() && oppsNames[0] != nullptr) {
            oppsNamesX = oppsNames[0]->GetAnchoredPosition().x;
        }
        if (!oppsBalls.empty() && oppsBalls[0] != nullptr) {
            oppsBallsX = engine::RectTransform::Of(oppsBalls[0]->GetGameObject())->GetAnchoredPosition().x;
        }
    }
    UIWindow::Init();
}

void ScreenStartRaces::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonBackLabel, loc->txtBack);
    }
    // A sequence left from an earlier showing would otherwise swap the containers in the middle of
    // the new search.
    showSequence.Kill();
    SetActive(containerLoading, true);
    SetActive(containerContent, false);
    ShowItem(buttonRace, false, true);
    ShowItem(buttonBack, false, true);
    auto placeX = [](engine::RectTransform* rect, float x) {
        if (rect != nullptr) {
            rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
        }
    };
    auto ballRect = [this](size_t i) {
        return oppsBalls[i] != nullptr ? engine::RectTransform::Of(oppsBalls[i]->GetGameObject()) : nullptr;
    };
    // Names wait on the left and balls on the right, far outside the list's half width of 380, so
    // the mask hides them.
    for (size_t i = 0; i < oppsNames.size(); ++i) {
        placeX(oppsNames[i], -1000.0f);
        placeX(ballRect(i), 1000.0f);
    }
    const float searching = engine::Random::Range(1.0f, 3.0f);
    showSequence = engine::Tweens::CreateSequence();
    showSequence.InsertCallback(searching, [this] {
        SetActive(containerLoading, false);
        SetActive(containerContent, true);
    });
    // With a search of 2 s the containers swap at 2.0, the eighth row slides from 2.7 to 3.0, and
    // the buttons appear at 3.3, after the last row has settled.
    showSequence.InsertCallback(searching + 1.3f, [this] {
        ShowItem(buttonRace, true, false);
        ShowItem(buttonBack, true, false);
    });
    for (size_t i = 0; i < oppsNames.size(); ++i) {
        engine::RectTransform* name = oppsNames[i];
        engine::RectTransform* ball = ballRect(i);
        // Copied into locals so that the tween captures plain values; placeX is copied too, since
        // the locals of Show are gone when the tween runs.
        const float nameX = oppsNamesX, ballX = oppsBallsX;
        showSequence.Insert(searching + 0.1f * static_cast<float>(i),
                            engine::Tweens::Value(0.0f, 1.0f, 0.3f, [=](float v) {
                                // Halfway, a name resting at -45 is at -1000 + 0.5 * 955 = -522.5
                                // and a ball resting at 300 is at 650. The clamp keeps both from
                                // passing their resting places.
                                const float t = std::clamp(v, 0.0f, 1.0f);
                                placeX(name, -1000.0f + t * (nameX + 1000.0f));
                                placeX(ball, 1000.0f + t * (ballX - 1000.0f));
                            }).SetEase(engine::Ease::OutSine));
    }
}

void ScreenStartRaces::Hide(bool instant) {
    // Killed before the base hides the window, so the pending callbacks cannot bring up buttons on
    // a closing screen.
    showSequence.Kill();
    UIWindow::Hide(instant);
}

void ScreenStartRaces::SetActions(std::function<void()> onRace, std::function<void()> onBack) {
    OnRace = std::move(onRace);
    OnBack = std::move(onBack);
}

// Has to follow Init, which fills the vectors. Surplus entries are ignored, and rows beyond the
// given lists keep what they had: five names for eight rows leave the last three labels unchanged.
void ScreenStartRaces::SetDetails(const std::vector<std::string>& names, const std::vector<VexaSphereModels>& spheres) {
    for (size_t i = 0; i < oppsNamesLabels.size(); ++i) {
        if (i < names.size()) {
            SetText(oppsNamesLabels[i], names[i]);
        }
        if (i < spheres.size() && i < oppsBalls.size() && oppsBalls[i] != nullptr) {
            // Without a picture for the model the row keeps the ball it was built with, not an empty square.
            if (auto sprite = SphereSprites::GetSprite(spheres[i])) {
                oppsBalls[i]->SetSprite(std::move(sprite));
            }
        }
    }
}

// When inactive, both ticket displays are hidden and their values are left as they were.
void ScreenStartRaces::SetTickets(bool active, int current, int max, int cost) {
    if (ticketsDisplayTitle != nullptr) {
        ticketsDisplayTitle->GetGameObject()->SetActive(active);
    }
    if (buttonRaceTickets != nullptr) {
        buttonRaceTickets->GetGameObject()->SetActive(active);
    }
    if (active) {
        if (ticketsDisplayTitle != nullptr) {
            ticketsDisplayTitle->SetValue(current, max);
        }
        if (buttonRaceTickets != nullptr) {
            buttonRaceTickets->SetValue(cost, 0);
        }
    }
    if (buttonRaceLabel != nullptr) {
        // The caption moves 55 units left to make room for the ticket pill at x 110, and returns
        // to the centre when tickets are off.
        engine::RectTransform::Of(buttonRaceLabel->GetGameObject())
            ->SetAnchoredPosition(active ? engine::Vector2{-55.0f, 0.0f} : engine::Vector2{0.0f, 0.0f});
    }
}

// The opps members are not listed because Init derives them from the children of opponentsList.
engine::FieldList<ScreenStartRaces> ScreenStartRaces::Fields() {
    return engine::FieldList<ScreenStartRaces>("ScreenStartRaces")
        .Base<UIWindow>()
        .Add("containerLoading", &ScreenStartRaces::containerLoading)
        .Add("containerContent", &ScreenStartRaces::containerContent)
        .Add("ticketsDisplayTitle", &ScreenStartRaces::ticketsDisplayTitle)
        .Add("labelTitle", &ScreenStartRaces::labelTitle)
        .Add("opponentsList", &ScreenStartRaces::opponentsList)
        .Add("buttonRace", &ScreenStartRaces::buttonRace)
        .Add("buttonBack", &ScreenStartRaces::buttonBack)
        .Add("buttonRaceLabel", &ScreenStartRaces::buttonRaceLabel)
        .Add("buttonBackLabel", &ScreenStartRaces::buttonBackLabel)
        .Add("buttonRaceTickets", &ScreenStartRaces::buttonRaceTickets);
}

} // namespace Vexa
