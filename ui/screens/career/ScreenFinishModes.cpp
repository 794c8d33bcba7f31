/*
 * Extends the finish window with a row that shows what the mode counted: bananas, portals or the
 * race place. The three classes follow one pattern: BuildModeContent, called at the end of the
 * shared build, lowers the shared rows and adds its own; SetDetails passes the shared details on
 * and then fills the count; Show lets the base write its texts and then replaces two of them.
 * ForgetLayout clears the mode's own pointers and hands over to the base.
 */
#include "ui/screens/career/ScreenFinishModes.h"

#include "core/Localization.h"
#include "core/utils/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"

namespace Vexa {

namespace Kit = UIKit;

namespace {

/// Where the count row sits in the default layout, above the "=" line.
constexpr engine::Vector2 COUNT_ROW_POSITION{0, 215};

/// A count row: an icon left of a big number, centred on the window.
engine::GameObject* CountRow(engine::GameObject* root, const char* icon, engine::Image** iconImage,
                             engine::Text** label) {
    // The icon covers -170 to -50 and the label -50 to 190, so the two meet without overlapping.
    // Both out-pointers are written without a test and must point at real members.
    engine::GameObject* row = Kit::Rect(root, "Count", {0.5f, 0.5f}, COUNT_ROW_POSITION, {500, 130});
    *iconImage = Kit::Image(Kit::Rect(row, "Icon", {0.5f, 0.5f}, {-110, 0}, {120, 120}), icon, engine::Color::White(),
                            Kit::WHOLE);
    *label = Kit::Label(row, "Label", "0", 110, ColorUtils::FromHex(UIStyle::INK), {70, 0}, {240, 130});
    return row;
}

/// "=" in place of "COLLECTED", once the localisation is there to have set the latter.
void SetEquals(engine::Text* description) {
    if (Localization::instance() != nullptr && description != nullptr) {
        description->SetText("=");
    }
}

// The member pointer picks the text, so the tests for a loaded localisation and an existing title
// stand in one place for all three windows.
void SetTitle(engine::Text* title, const std::string Localization::*field) {
    if (Localization* l = Localization::instance(); l != nullptr && title != nullptr) {
        title->SetText(l->*field);
    }
}

} // namespace

// --- banana hunt ---

void ScreenFinishBanana::BuildModeContent() {
    // The count row is centred on 215, where it would overlap the "COLLECTED" line at its normal
    // height of 180.
    MakeRoomForCountRow();
    CountRow(GetGameObject(), UIStyle::ICON_BANANA, &bananaIcon, &bananaLabel);
}

void ScreenFinishBanana::Show(bool instant) {
    // The base goes first because it writes the collected text into the same label on each show;
    // in the other order the "=" would be lost.
    ScreenFinish::Show(instant);
    SetEquals(rewardDescriptionLabel);
    SetTitle(titleLabel, &Localization::txtRunFinished);
}

// The fourth argument makes this an overload, not an override. The three-argument form stays
// callable and leaves the banana count as it was.
void ScreenFinishBanana::SetDetails(int levelID, int coins, int multiplier, int bananas) {
    ScreenFinish::SetDetails(levelID, coins, multiplier);
    if (bananaLabel != nullptr) {
        bananaLabel->SetText(std::to_string(bananas));
    }
}

void ScreenFinishBanana::ForgetLayout() {
    bananaLabel = nullptr;
    bananaIcon = nullptr;
    ScreenFinish::ForgetLayout();
}

engine::FieldList<ScreenFinishBanana> ScreenFinishBanana::Fields() {
    return engine::FieldList<ScreenFinishBanana>("ScreenFinishBanana")
        .Base<ScreenFinish>()
        .Add("bananaLabel", &ScreenFinishBanana::bananaLabel)
        .Add("bananaIcon", &ScreenFinishBanana::bananaIcon);
}

// --- portal run ---

void ScreenFinishPortals::BuildModeContent() {
    MakeRoomForCountRow();
    engine::GameObject* root = GetGameObject();
    CountRow(root, UIStyle::ICON_PORTAL, &portalsIcon, &portalsLabel);
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    // The reward rows under the claim's amount: what one portal pays, or the chest of a complete run.
    engine::GameObject* perPortal = Kit::Rect(root, "RewardPortals", {0.5f, 0.5f}, {0, -95}, {600, 60});
    Kit::Label(perPortal, "Label", "100 PER PORTAL", 40, ink, {0, 0}, {600, 60});
    rewardPortals = engine::RectTransform::Of(perPortal);
    // This row takes the same place as the per-portal row, between the lowered reward, which ends
    // at -60, and the claim button, which starts at -145. Only one of the two may be active, so
    // the chest begins switched off until SetDetails decides.
    engine::GameObject* chest = Kit::Rect(root, "RewardChest", {0.5f, 0.5f}, {0, -95}, {600, 70});
    Kit::Image(Kit::Rect(chest, "Icon", {0.5f, 0.5f}, {-250, 0}, {70, 70}), UIStyle::ICON_CHEST, engine::Color::White(),
               Kit::WHOLE);
    Kit::Label(chest, "Label", "ALL PORTALS CHEST", 40, ink, {30, 0}, {460, 60});
    rewardChest = engine::RectTransform::Of(chest);
    chest->SetActive(false);
}

// The same order as in the banana window: the base show first, then the texts that replace its
// own.
void ScreenFinishPortals::Show(bool instant) {
    ScreenFinish::Show(instant);
    SetEquals(rewardDescriptionLabel);
    SetTitle(titleLabel, &Localization::txtRunFinished);
}

void ScreenFinishPortals::SetDetails(int levelID, int coins, int multiplier, int portals) {
    ScreenFinish::SetDetails(levelID, coins, multiplier);
    if (portalsLabel != nullptr) {
        portalsLabel->SetText(std::to_string(portals));
    }
    if (rewardPortals != nullptr) {
        // With 8 portals the per-portal row shows, with 9 the chest row. The first test is "less
        // than" and the second "equal", so a count above 9 shows neither.
        rewardPortals->GetGameObject()->SetActive(portals < COMPLETE_RUN_PORTALS);
    }
    if (rewardChest != nullptr) {
        rewardChest->GetGameObject()->SetActive(portals == COMPLETE_RUN_PORTALS);
    }
}

void ScreenFinishPortals::ForgetLayout() {
    portalsLabel = nullptr;
    portalsIcon = nullptr;
    rewardPortals = rewardChest = nullptr;
    ScreenFinish::ForgetLayout();
}

engine::FieldList<ScreenFinishPortals> ScreenFinishPortals::Fields() {
    return engine::FieldList<ScreenFinishPortals>("ScreenFinishPortals")
        .Base<ScreenFinish>()
        .Add("portalsLabel", &ScreenFinishPortals::portalsLabel)
        .Add("portalsIcon", &ScreenFinishPortals::portalsIcon)
        .Add("rewardPortals", &ScreenFinishPortals::rewardPortals)
        .Add("rewardChest", &ScreenFinishPortals::rewardChest);
}

// --- race level ---

std::string ScreenFinishRace::GetSufix(int place) {
    return DromelX::Utils::PlaceSufix(place);
}

// Builds its own row instead of using CountRow, since it needs three parts: crown, number and
// suffix. The texts for place 1 stand until SetDetails fills in the real place.
void ScreenFinishRace::BuildModeContent() {
    MakeRoomForCountRow();
    engine::GameObject* row = Kit::Rect(GetGameObject(), "Place", {0.5f, 0.5f}, COUNT_ROW_POSITION, {500, 130});
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    raceCrown = Kit::Image(Kit::Rect(row, "Crown", {0.5f, 0.5f}, {-150, 10}, {120, 100}), UIStyle::ICON_CROWN,
                           engine::Color::White(), Kit::WHOLE);
    // The number is aligned right in a box that ends at 70 and the suffix left in a box that
    // starts at 70, so they stay together whatever the number's width. The suffix is centred 25
    // higher, as a raised ordinal.
    raceLabel =
        Kit::Label(row, "Label", "1", 120, ink, {-10, 0}, {160, 130}, {.align = engine::TextAnchor::MiddleRight});
    raceSufixLabel = Kit::Label(row, "Sufix", DromelX::Utils::PlaceSufix(1), 56, ink, {115, 25}, {90, 70},
                                {.align = engine::TextAnchor::MiddleLeft});
}

void ScreenFinishRace::Show(bool instant) {
    ScreenFinish::Show(instant);
    SetEquals(rewardDescriptionLabel);
    SetTitle(titleLabel, &Localization::txtRaceFinished);
}

// Place 2 shows "2" with "nd" and no crown. The parts have fixed positions, so hiding the crown
// does not shift the number.
void ScreenFinishRace::SetDetails(int levelID, int coins, int multiplier, int racePlace) {
    ScreenFinish::SetDetails(levelID, coins, multiplier);
    if (raceLabel != nullptr) {
        raceLabel->SetText(std::to_string(racePlace));
    }
    if (raceSufixLabel != nullptr) {
        raceSufixLabel->SetText(GetSufix(racePlace));
    }
    if (raceCrown != nullptr) {
        raceCrown->GetGameObject()->SetActive(racePlace == 1);
    }
}

void ScreenFinishRace::ForgetLayout() {
    raceLabel = raceSufixLabel = nullptr;
    raceCrown = nullptr;
    // The base is called last and must not be left out: it kills the tweens and clears the shared
    // widgets.
    ScreenFinish::ForgetLayout();
}

engine::FieldList<ScreenFinishRace> ScreenFinishRace::Fields() {
    return engine::FieldList<ScreenFinishRace>("ScreenFinishRace")
        .Base<ScreenFinish>()
        .Add("raceLabel", &ScreenFinishRace::raceLabel)
        .Add("raceSufixLabel", &ScreenFinishRace::raceSufixLabel)
        .Add("raceCrown", &ScreenFinishRace::raceCrown);
}

} // namespace Vexa
