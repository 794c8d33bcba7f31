// Motion of the career finish windows checked at fixed times: the chests' hint wave and their two openings, the
// gift's opening, and the refill badge turning with the press of the button it sits on while it reads upright.

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class CareerScreensMotionTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        root = UI::FindOrCreate();
        ASSERT_NE(root, nullptr);
        root->Init();
        world->Step(2);
        gifts = root->screenGifts;
        gifts->EnsureInit();
        gifts->Show(true);
        gifts->ResetGifts();
        ASSERT_EQ(gifts->gifts.size(), 9u);
    }

    float Scale(const Gift* chest) const { return chest->gift->GetTransform()->GetLocalScale().x; }

    /// Steps frame by frame for the given seconds and returns, per chest, the times (from now) at which a pulse
    /// began: the first frame its chest group grew past its rest size.
    std::vector<std::vector<float>> PulseStarts(float seconds) {
        std::vector<std::vector<float>> starts(gifts->gifts.size());
        std::vector<bool> growing(gifts->gifts.size(), false);
        const int frames = static_cast<int>(std::ceil(seconds / FRAME));
        for (int f = 1; f <= frames; ++f) {
            world->Step(1);
            for (size_t i = 0; i < gifts->gifts.size(); ++i) {
                const bool up = Scale(gifts->gifts[i]) > 1.001f;
                if (up && !growing[i]) {
                    starts[i].push_back(static_cast<float>(f) * FRAME);
                }
                growing[i] = up;
            }
        }
        return starts;
    }

    static float BadgeTurn(const RectTransform* badge) {
        const Quaternion q = badge->GetTransform()->GetLocalRotation();
        float z = q.EulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    /// The badge's picture and "+n" label read upright on the screen: each one's up points up (within 45
    /// degrees) and the label stands right of the picture, as the line "(ball) +2" is read.
    static void ExpectBadgeReadsUpright(const Image* sphere, const Text* label) {
        for (const Component* part : {static_cast<const Component*>(sphere), static_cast<const Component*>(label)}) {
            const Vector3 up = part->GetTransform()->Up();
            EXPECT_GT(up.y, std::cos(45.0f * 3.14159265f / 180.0f))
                << part->GetGameObject()->GetName() << " up (" << up.x << ", " << up.y << ")";
        }
        const Vector3 right = label->GetTransform()->Right();
        EXPECT_GT(Vector3::Dot(label->GetTransform()->GetPosition() - sphere->GetTransform()->GetPosition(), right),
                  0.0f)
            << "the label is not after the picture along the line";
        EXPECT_GT(right.x, 0.0f) << "the line runs right to left";
    }

    UI* root = nullptr;
    ScreenGifts* gifts = nullptr;
    PointerEventData pointer;
};

TEST_F(CareerScreensMotionTest, HintWavePulsesClosedChestsInOrderThenPauses) {
    gifts->OpenGiftCoins(4, 10, false); // an open chest is skipped
    gifts->SetKeys(2);
    const auto starts = PulseStarts(4.0f);
    // Steps every 0.15 s from 1.15 s after the keys, skipping chest 4; after the last an empty step and the pause.
    const std::vector<int> order = {0, 1, 2, 3, 5, 6, 7, 8};
    for (size_t k = 0; k < order.size(); ++k) {
        const auto& s = starts[static_cast<size_t>(order[k])];
        ASSERT_FALSE(s.empty()) << "chest " << order[k];
        EXPECT_NEAR(s[0], 1.15f + 0.15f * static_cast<float>(k), FRAME * (k + 2)) << "chest " << order[k];
    }
    EXPECT_TRUE(starts[4].empty());
    // Second wave: 8 steps, an empty one, then 1.15 s: chest 0 again at 1.15 + 8 x 0.15 + 1.15.
    ASSERT_EQ(starts[0].size(), 2u);
    EXPECT_NEAR(starts[0][1], 3.5f, FRAME * 12);
    EXPECT_TRUE(starts[8].size() == 1u);
}

TEST_F(CareerScreensMotionTest, PulseGrowsToOnePointFourAndSettles) {
    Gift* chest = gifts->gifts[0];
    chest->StartIdle();
    world->Step(6); // 0.1 s: the top of the pulse
    EXPECT_NEAR(Scale(chest), 1.4f, 0.02f);
    world->Step(9); // 0.25 s: on the way back, out-quadratic
    EXPECT_GT(Scale(chest), 1.0f);
    EXPECT_LT(Scale(chest), 1.2f);
    world->Step(10);
    EXPECT_FLOAT_EQ(Scale(chest), 1.0f);
}

TEST_F(CareerScreensMotionTest, SingleChestPulsesEveryOnePointThreeSecondsAndNoKeysNone) {
    for (int i = 1; i < 9; ++i) {
        gifts->OpenGiftCoins(i, 5, false);
    }
    gifts->SetKeys(1);
    auto starts = PulseStarts(4.0f);
    ASSERT_EQ(starts[0].size(), 3u);
    EXPECT_NEAR(starts[0][0], 1.15f, 2 * FRAME);
    EXPECT_NEAR(starts[0][1] - starts[0][0], 1.3f, 3 * FRAME);
    EXPECT_NEAR(starts[0][2] - starts[0][1], 1.3f, 3 * FRAME);

    gifts->SetKeys(0);
    world->Step(30); // a pulse under way runs out
    EXPECT_TRUE(gifts->gifts[0]->isLocked);
    EXPECT_FALSE(gifts->gifts[1]->isLocked); // open chests stay unlocked
    EXPECT_FLOAT_EQ(gifts->gifts[0]->chestClosedImage()->GetColor().r, 0.5f);
    starts = PulseStarts(3.0f);
    for (const auto& s : starts) {
        EXPECT_TRUE(s.empty());
    }
}

TEST_F(CareerScreensMotionTest, HeldChestHoldsTheWaveAndReleaseRestartsIt) {
    gifts->SetKeys(3);
    Gift* chest = gifts->gifts[2];
    world->Step(30);
    chest->OnPointerDown(pointer);
    EXPECT_FALSE(gifts->isIdle);
    EXPECT_FLOAT_EQ(Scale(chest), 0.9f);
    auto starts = PulseStarts(2.0f);
    for (const auto& s : starts) {
        EXPECT_TRUE(s.empty());
    }
    chest->OnPointerUp(pointer);
    EXPECT_FLOAT_EQ(Scale(chest), 1.0f);
    starts = PulseStarts(1.5f);
    ASSERT_EQ(starts[0].size(), 1u);
    EXPECT_NEAR(starts[0][0], 1.15f, 2 * FRAME);

    // A locked chest does not shrink under the finger.
    gifts->SetKeys(0);
    world->Step(30);
    chest->OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(Scale(chest), 1.0f);
    chest->OnPointerUp(pointer);
}

TEST_F(CareerScreensMotionTest, NormalOpeningPosesAtFixedTimes) {
    int opened = 0;
    const EventToken token = UIPublicEvents::OnUIGiftOpenNormal.Add([&opened] { ++opened; });
    Gift* chest = gifts->gifts[3];
    gifts->OpenGiftCoins(3, 40, false);
    const auto rewardY = [chest] { return chest->reward->GetAnchoredPosition().y; };
    const auto rewardScale = [chest] { return chest->reward->GetTransform()->GetLocalScale().x; };
    const auto rewardInFront = [chest] {
        return chest->reward->GetTransform()->GetSiblingIndex() > chest->gift->GetTransform()->GetSiblingIndex();
    };
    EXPECT_TRUE(chest->isOpened);
    EXPECT_FALSE(chest->interactable());
    EXPECT_FLOAT_EQ(rewardY(), -12.0f);
    EXPECT_FLOAT_EQ(rewardScale(), 0.5f);
    EXPECT_FALSE(rewardInFront());
    world->Step(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(chest->chestClosed->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(chest->chestOpened->GetGameObject()->ActiveSelf());
    world->Step(17); // 0.3 s: rising, still behind
    EXPECT_GT(rewardY(), -12.0f);
    EXPECT_LT(rewardY(), 70.0f);
    EXPECT_FALSE(rewardInFront());
    world->Step(12); // 0.5 s: at the top, in front, chest still opaque
    EXPECT_NEAR(rewardY(), 70.0f, 1.0f);
    EXPECT_NEAR(rewardScale(), 0.5f + 0.25f, 0.03f);
    EXPECT_TRUE(rewardInFront());
    EXPECT_NEAR(chest->chestOpenedImage()->GetColor().a, 1.0f, 0.02f);
    world->Step(9); // 0.65 s: half faded
    EXPECT_NEAR(chest->chestOpenedImage()->GetColor().a, 0.5f, 0.04f);
    world->Step(10); // past 0.8 s: settled
    EXPECT_FLOAT_EQ(rewardY(), 0.0f);
    EXPECT_FLOAT_EQ(rewardScale(), 1.5f);
    EXPECT_NEAR(chest->chestOpenedImage()->GetColor().a, 0.0f, 1e-4f);
    EXPECT_EQ(opened, 1);
    UIPublicEvents::OnUIGiftOpenNormal.Remove(token);

    // A reset brings the chest back closed, whole and with the reward hidden at its centre.
    gifts->ResetGifts();
    EXPECT_TRUE(chest->chestClosed->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(chest->reward->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(chest->chestClosedImage()->GetColor().a, 1.0f);
    EXPECT_TRUE(chest->interactable());
}

TEST_F(CareerScreensMotionTest, SpecialOpeningShakesThenOpensLater) {
    int opened = 0;
    const EventToken token = UIPublicEvents::OnUIGiftOpenSpecial.Add([&opened] { ++opened; });
    Gift* chest = gifts->gifts[0];
    const Vector2 rest = chest->gift->GetAnchoredPosition();
    gifts->OpenGiftCoins(0, 500, true);
    world->Step(1);
    EXPECT_EQ(opened, 1);
    float maxOffset = 0.0f;
    for (int f = 0; f < 44; ++f) { // to 0.75 s
        world->Step(1);
        const Vector2 d = chest->gift->GetAnchoredPosition() - rest;
        maxOffset = std::fmax(maxOffset, std::sqrt(d.x * d.x + d.y * d.y));
        EXPECT_TRUE(chest->chestClosed->GetGameObject()->ActiveSelf()) << "frame " << f;
    }
    EXPECT_GT(maxOffset, 1.0f);
    EXPECT_LE(maxOffset, 6.0f * 1.5f);
    world->Step(6); // 0.85 s: open, the reward not yet rising
    EXPECT_TRUE(chest->chestOpened->GetGameObject()->ActiveSelf());
    EXPECT_EQ(chest->gift->GetAnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(chest->reward->GetAnchoredPosition().y, -12.0f);
    world->Step(33); // 1.4 s: at the top
    EXPECT_NEAR(chest->reward->GetAnchoredPosition().y, 70.0f, 1.0f);
    world->Step(20); // past 1.7 s
    EXPECT_FLOAT_EQ(chest->reward->GetAnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(chest->reward->GetTransform()->GetLocalScale().x, 1.5f);
    EXPECT_NEAR(chest->chestOpenedImage()->GetColor().a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(chest->rewardCoinsLabel->GetColor().g, 0.92156863f);
    UIPublicEvents::OnUIGiftOpenSpecial.Remove(token);

    // A reset in the middle of the shake puts the chest back in its place.
    gifts->ResetGifts();
    gifts->OpenGiftCoins(0, 500, true);
    world->Step(10);
    gifts->ResetGifts();
    EXPECT_EQ(chest->gift->GetAnchoredPosition(), rest);
    EXPECT_TRUE(chest->chestClosed->GetGameObject()->ActiveSelf());
}

TEST_F(CareerScreensMotionTest, FullGiftWigglesItsLidAndItsOpeningPosesAtFixedTimes) {
    ScreenGiftProgress* screen = root->screenGiftProgress;
    screen->EnsureInit();
    screen->Show(true);
    const auto lidTurn = [screen] {
        const float z = screen->giftLid->GetTransform()->GetLocalRotation().EulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    const auto chestAlpha = [screen] { return screen->giftParentCG->GetAlpha(); };
    const auto rewardY = [screen] { return screen->reward->GetAnchoredPosition().y; };
    const auto rewardInFront = [screen] {
        return screen->reward->GetTransform()->GetSiblingIndex() >
               screen->giftParent->GetTransform()->GetSiblingIndex();
    };

    // Already full: the lid wiggles, up to 8 degrees each way within a 1.2 s cycle.
    screen->SetDetails(100, 100, 50, true);
    EXPECT_TRUE(screen->IsLidWiggling());
    float widest = 0.0f;
    for (int f = 0; f < 72; ++f) {
        world->Step(1);
        widest = std::fmax(widest, std::fabs(lidTurn()));
    }
    EXPECT_NEAR(widest, 8.0f, 0.5f);

    int opened = 0;
    const EventToken token = UIPublicEvents::OnUIGiftOpenSpecial.Add([&opened] { ++opened; });
    screen->SetRewardCoins(345);
    screen->StartOpen();
    EXPECT_FALSE(screen->IsLidWiggling());
    EXPECT_FLOAT_EQ(lidTurn(), 0.0f);
    EXPECT_TRUE(screen->rewardCoins->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->rewardSphere->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(rewardY(), -12.0f);
    EXPECT_FALSE(rewardInFront());
    world->Step(30); // 0.5 s: shaking, the lid still on
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(screen->giftLid->GetAnchoredPosition(), screen->lidPosition);
    world->Step(24); // 0.9 s: the lid on its way up, turning
    EXPECT_GT(screen->giftLid->GetAnchoredPosition().y, screen->lidPosition.y + 100.0f);
    EXPECT_GT(lidTurn(), 10.0f);
    EXPECT_EQ(screen->giftParent->GetAnchoredPosition(), (Vector2{0.0f, 0.0f})) << "the shake is over";
    world->Step(30); // 1.4 s: the reward at the top, in front, the chest fading
    EXPECT_NEAR(rewardY(), 200.0f, 2.0f);
    EXPECT_TRUE(rewardInFront());
    EXPECT_NEAR(chestAlpha(), 2.0f / 3.0f, 0.05f);
    world->Step(20); // past 1.7 s: settled where the chest was, which is gone with its lid
    EXPECT_FLOAT_EQ(rewardY(), 0.0f);
    EXPECT_FLOAT_EQ(screen->reward->GetTransform()->GetLocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(chestAlpha(), 0.0f);
    EXPECT_FALSE(screen->giftLid->GetGameObject()->ActiveSelf());
    UIPublicEvents::OnUIGiftOpenSpecial.Remove(token);

    // The next details start from a closed, whole chest.
    screen->SetDetails(40, 20, 50, true);
    EXPECT_TRUE(screen->giftLid->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screen->giftLid->GetAnchoredPosition(), screen->lidPosition);
    EXPECT_FLOAT_EQ(lidTurn(), 0.0f);
    EXPECT_FLOAT_EQ(chestAlpha(), 1.0f);
    EXPECT_FALSE(screen->reward->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->IsLidWiggling());
}

TEST_F(CareerScreensMotionTest, RefillBadgeTurnsWithThePressOfItsButton) {
    ScreenFinish* finish = root->screenFinishNormal;
    finish->EnsureInit();
    finish->Show(true);
    gifts->ShowButtons(true);
    struct Case {
        const char* window;
        RectTransform* badge;
        Image* sphere;
        Text* label;
        UIButton* button;
        std::function<void(int)> setRefill;
    };
    const std::vector<Case> cases = {
        {"finish", finish->refillOffer, finish->refillOfferSphere, finish->refillOfferLabel, finish->buttonClaim,
         [finish](int n) { finish->SetRefillOfferDetails(n, VexaSphereModels::none); }},
        {"gifts", gifts->refillOffer, gifts->refillOfferSphere, gifts->refillOfferLabel, gifts->buttonReward,
         [this](int n) { gifts->SetRefillOfferDetails(n, VexaSphereModels::none); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(c.sphere, nullptr);
        ASSERT_NE(c.label, nullptr);
        c.setRefill(2);
        world->Step(2);
        EXPECT_EQ(c.label->GetText(), "+2");
        EXPECT_NEAR(BadgeTurn(c.badge), -158.0f, 0.1f);
        ExpectBadgeReadsUpright(c.sphere, c.label);
        c.button->OnPointerDown(pointer);
        world->Step(1);
        EXPECT_NEAR(BadgeTurn(c.badge), -148.0f, 0.1f);
        ExpectBadgeReadsUpright(c.sphere, c.label);
        c.button->OnPointerUp(pointer);
        world->Step(1);
        EXPECT_NEAR(BadgeTurn(c.badge), -158.0f, 0.1f);
        // Without a refill the badge is hidden and left alone.
        c.setRefill(0);
        c.button->OnPointerDown(pointer);
        world->Step(1);
        EXPECT_FALSE(c.badge->GetGameObject()->ActiveSelf());
        EXPECT_NEAR(BadgeTurn(c.badge), -158.0f, 0.1f);
        c.button->OnPointerUp(pointer);
    }
}

} // namespace
} // namespace vexatest
