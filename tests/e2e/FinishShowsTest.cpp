// What the player sees at the two timed moments of a session, started as main() starts the game and played with
// scripted input: the gift opened at 100 % after a career level (its opening on screen until the window closes,
// the ball it gave in the collection on disk), and the banana hunt's 30 seconds (the counter's time fill emptying
// second by second, 5 to 1 shown in the last five seconds).

#include "tests/e2e/MenuDriver.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "flow/StateGameBase.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/screens/career/ScreenFinishModes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace e2e {
namespace {

class FinishShows : public MenuDriver {
protected:
    /// The text carries an enabled drop shadow (a shadow that is not an outline) of a dark, visible colour.
    static bool DarkShadow(const engine::Text* text) {
        for (const engine::Shadow* s : text->GetGameObject()->GetComponents<engine::Shadow>()) {
            const engine::Color c = s->GetEffectColor();
            if (dynamic_cast<const engine::Outline*>(s) == nullptr && s->IsEnabled() && s->GetUseGraphicAlpha() &&
                c.a >= 0.5f && c.r + c.g + c.b < 0.6f) {
                return true;
            }
        }
        return false;
    }
    /// The element is drawn: active, not faded out by its canvas groups, and inside the screen.
    static bool InView(const engine::Component* element) {
        if (element == nullptr || !element->GetGameObject()->ActiveInHierarchy() ||
            engine::CanvasGroup::AlphaOf(element->GetGameObject()) < 0.5f) {
            return false;
        }
        const auto* rect = element->GetGameObject()->GetComponent<engine::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        return std::all_of(corners.begin(), corners.end(), [&](const engine::Vector3& c) {
            return c.x >= -0.5f && c.y >= -0.5f && c.x <= w + 0.5f && c.y <= h + 0.5f;
        });
    }
};

// A player whose gift stands at 80 % finishes a level: the bar fills to 100 %, OPEN GIFT plays its video, and the
// chest's opening plays on the still open window (the chest shakes, the lid flies off, the ball rises out in front
// of the fading chest) until the window closes 2.5 s after it began; the ball is then in the collection on disk.
TEST_F(FinishShows, TheOpenedGiftShowsItsOpeningUntilTheWindowClosesAndTheBallIsOnDisk) {
    SeedRecord([](Vexa::UserInventory& record) {
        record.lastUnlockedLevel = 2;
        record.giftProgressPercent = 80;
        record.giftOpenCount = 0; // the first gift opened gives a ball
        record.keys = 0;
        record.rvTickets = 0; // OPEN GIFT plays a video
        record.lives = 3;     // the finish window's claim offers the refill of two balls
    });
    const size_t ballsBefore = StoredRecord()->spheres.size();
    QuickVideos();
    Launch();
    Play();
    SteerToTheFinish();
    Release();
    Vexa::UI& ui = Root();
    Vexa::ScreenFinish* finish = ui.screenFinishNormal;
    ASSERT_TRUE(Until([&] { return finish->isVisible; }, 6.0f)) << "no finish window";
    ASSERT_TRUE(Until([&] { return Reachable(finish->buttonContinue); }, 8.0f));
    Frames(30);
    Picture("finish-window");
    ASSERT_TRUE(ClickWhenReachable(finish->buttonContinue, 8.0f));
    Vexa::ScreenGiftProgress* gift = ui.screenGiftProgress;
    ASSERT_TRUE(Until([&] { return gift->isVisible && Reachable(gift->buttonClaimGift); }, 8.0f))
        << "the gift at 100 % offers no OPEN GIFT; windows" << VisibleWindows();
    Picture("gift-full");
    ASSERT_TRUE(ClickWhenReachable(gift->buttonClaimGift));
    ASSERT_TRUE(UntilReal([&] { return gift->isOpening; }, 15.0f)) << "the video did not open the gift";

    // From the opening's first frame until the window closes.
    const float opened = engine::Time::UnscaledTime();
    const engine::Vector2 chestRest = gift->giftParent->GetAnchoredPosition();
    const engine::Vector2 lidRest = gift->lidPosition;
    float shake = 0.0f;
    float lidRise = 0.0f;
    bool ballInFront = false;
    float closedAfter = -1.0f;
    const float pictures[] = {0.4f, 1.0f, 1.35f, 2.0f};
    size_t nextPicture = 0;
    while (closedAfter < 0.0f && engine::Time::UnscaledTime() - opened < 6.0f) {
        Frames(1);
        const float t = engine::Time::UnscaledTime() - opened;
        if (nextPicture < std::size(pictures) && t >= pictures[nextPicture]) {
            Picture("gift-opening-" + std::to_string(nextPicture++));
        }
        if (!gift->isVisible) {
            closedAfter = t;
            break;
        }
        EXPECT_TRUE(InView(gift)) << "the gift window is not in view " << t << " s into the opening";
        for (Vexa::UIButton* b : {gift->buttonClaimGift, gift->buttonContinue, gift->buttonClaimProgress}) {
            EXPECT_FALSE(Reachable(b)) << b->GetGameObject()->GetName() << " offered during the opening";
        }
        const engine::Vector2 d = gift->giftParent->GetAnchoredPosition() - chestRest;
        if (t < 0.8f) {
            shake = std::max(shake, std::sqrt(d.x * d.x + d.y * d.y));
        }
        if (gift->giftLid->GetGameObject()->ActiveInHierarchy()) {
            lidRise = std::max(lidRise, gift->giftLid->GetAnchoredPosition().y - lidRest.y);
        }
        if (t > 1.75f) {
            // The ball has come out: drawn with its picture, in front of the chest, which has faded away.
            EXPECT_TRUE(InView(gift->rewardSphereImage)) << t << " s";
            EXPECT_FALSE(InView(gift->rewardCoins)) << "a ball gift shows coins";
            EXPECT_NE(gift->rewardSphereImage->GetSprite(), nullptr) << "the ball has no picture";
            EXPECT_NEAR(gift->reward->GetTransform()->GetLocalScale().x, 1.5f, 0.01f);
            EXPECT_LT(engine::CanvasGroup::AlphaOf(gift->giftParent->GetGameObject()), 0.01f);
            ballInFront =
                gift->reward->GetTransform()->GetSiblingIndex() > gift->giftParent->GetTransform()->GetSiblingIndex();
        }
    }
    EXPECT_GT(shake, 1.0f) << "the chest did not shake";
    EXPECT_GT(lidRise, 500.0f) << "the lid did not fly off";
    EXPECT_TRUE(ballInFront) << "the ball is not drawn in front of the chest";
    EXPECT_NEAR(closedAfter, 2.5f, 0.1f) << "the window did not close 2.5 s after the opening began";

    ASSERT_TRUE(Until([&] { return InState("StateMenu") || ui.screenPickGame->isVisible; }, 5.0f))
        << "the gift led to " << State();
    const auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->spheres.size(), ballsBefore + 1) << "the gift's ball is not in the collection on disk";
    EXPECT_EQ(stored->giftOpenCount, 1);
    EXPECT_EQ(stored->giftProgressPercent, 0) << "an opened gift starts the bar over";
}

// The banana card after a career level: during the 30-second hunt the counter stays in view, its time fill is
// 1 - ceil(t) / 30 of the run time t (so it empties second by second), and the numbers 5, 4, 3, 2, 1 come up once
// each, big and white, as the time left passes 5, 4, 3, 2 and 1 seconds.
TEST_F(FinishShows, TheBananaHuntCountsItsThirtySecondsDown) {
    SeedRecord([](Vexa::UserInventory& record) {
        record.lastUnlockedLevel = 5; // its finish deals pick-a-game
        record.keys = 0;
    });
    Vexa::UIButton* select = PlayToPickAGame(2, 2, Vexa::GameMode::BananaFrenzy);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(ClickWhenReachable(select));
    ASSERT_TRUE(Until([&] { return InState("StateGameBanana"); }, 4.0f)) << "the hunt did not start: " << State();
    auto* hunt = dynamic_cast<Vexa::StateGameBase*>(Entry().GetStateMachine()->CurrentState());
    ASSERT_NE(hunt, nullptr);
    using GS = Vexa::StateGameBase::GameState;
    ASSERT_TRUE(Until([&] { return hunt->gameState == GS::runInProgress; }, 6.0f)) << "the hunt's run never started";

    Vexa::UI& ui = Root();
    Vexa::InGameBanana* counter = ui.inGameBanana;
    Vexa::InGameNotificationLabel* big = ui.inGameNotificationLabel;
    Vexa::Economy& economy = *Shared().economy;
    std::vector<float> fills;       // each fill the counter showed, in order
    std::vector<std::string> shown; // each number that came up
    std::vector<float> shownAtLeft; // the time left when it did
    bool wasUp = false;
    bool pictured = false;
    std::set<std::string> pictures;
    steerSpeed = 7.0f;
    SteerUntil(
        [&] {
            if (hunt->gameState != GS::runInProgress) {
                return true;
            }
            const float t = economy.GetGameTimeInSeconds();
            EXPECT_TRUE(InView(counter) && InView(counter->imageProgressBG))
                << "the banana counter or its time track is not in view at " << t << " s";
            const float fill = counter->imageProgress->GetFillAmount();
            if (t > 0.0f) { // the run's first frame still shows the fill the hunt started with
                EXPECT_NEAR(fill, 1.0f - std::ceil(t) / 30.0f, 1.0f / 30.0f + 1e-4f) << t << " s";
            }
            if (fills.empty() || std::abs(fills.back() - fill) > 1e-4f) {
                fills.push_back(fill);
            }
            if (fills.size() == 12 && !pictured) {
                Picture("banana-hunt");
                pictured = true;
            }
            // The big label also says "GO!" and "CHECKPOINT"; the countdown is its numbers.
            const std::string text = big->label->GetText();
            const bool up = big->isVisible && InView(big->label) && !text.empty() &&
                            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (up && big->label->GetColor().a >= 0.3f) {
                // White over the pale tracks: while the number is there to read it keeps a dark edge, the
                // outline while it is whole and the drop shadow (fading with it) after that.
                const float alpha = big->label->GetColor().a;
                EXPECT_EQ(big->outline->IsEnabled(), alpha > 0.9f) << text << " at alpha " << alpha;
                EXPECT_TRUE(DarkShadow(big->label)) << text << " has no dark edge at alpha " << alpha;
            }
            if (up && !wasUp) {
                shown.push_back(text);
                shownAtLeft.push_back(30.0f - t);
                EXPECT_EQ(big->label->GetColor().r, 1.0f);
                EXPECT_EQ(big->label->GetColor().b, 1.0f) << "the countdown is not white";
            }
            if (up && shownAtLeft.size() == shown.size() && !shown.empty() && shownAtLeft.back() - (30.0f - t) > 0.3f &&
                pictures.count(shown.back()) == 0) {
                Picture("banana-countdown-" + shown.back());
                pictures.insert(shown.back());
            }
            wasUp = up;
            return false;
        },
        40.0f);
    Release();
    EXPECT_EQ(hunt->gameState, GS::runFinished) << "the hunt did not end";
    EXPECT_TRUE(ui.screenFinishBananaLevel->isVisible ||
                Until([&] { return ui.screenFinishBananaLevel->isVisible; }, 3.0f))
        << "no banana finish window";

    // Whole-second steps from full to empty: 29/30, 28/30, ... (the first frame may still show the start's 0).
    std::vector<float> steps;
    for (float f : fills) {
        if (f > 0.0f || !steps.empty()) {
            steps.push_back(f);
        }
    }
    ASSERT_GE(steps.size(), 29u) << "the fill changed only " << steps.size() << " times";
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i - 1] - steps[i], 1.0f / 30.0f, 1e-3f) << "step " << i;
    }
    EXPECT_NEAR(steps.back(), 0.0f, 1e-4f);

    ASSERT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    for (size_t i = 0; i < shownAtLeft.size(); ++i) {
        const float n = 5.0f - static_cast<float>(i);
        // Each comes when the time left passes its number, or once the flash before it has ended (0.96 s).
        EXPECT_LE(shownAtLeft[i], n + 1e-3f) << shown[i];
        EXPECT_GT(shownAtLeft[i], n - 0.25f) << shown[i];
    }
}

} // namespace
} // namespace e2e
