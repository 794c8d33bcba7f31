// The arena's match rules on StateGamePVP: goals, falls, impact effects and the result with its rewards.

#include "races/arena/StateGamePVP.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SoundController.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "flow/menu/MenuRewarded.h"
#include "level/ResourceHandler.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "races/arena/PVPBall.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/Overlay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"

namespace Vexa {

using Dromel::AdPlacement;
using engine::Vector3;

// --- goals ---

void StateGamePVP::GoalCollider_OnGoal(Vector3 goalPosition) {
    // One rally counts one goal. The flag set below stays up through the pause until
    // OnGoalContinue lowers it, so a ball that touches a trigger again in that time changes no
    // score. A goal after the result, or while the state is leaving, is dropped too.
    if (goalInProgress || gameState == GameState::runFinished || leaving) {
        return;
    }
    goalInProgress = true;
    if (SoundController* sound = soundController()) {
        sound->OnFinishReached();
    }
    Gameplay* g = gameplay();
    if (g != nullptr) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::pvpGoal));
        g->SetInteractable(false);
    }
    if (opponent != nullptr) {
        opponent->SetInteractable(false);
    }
    ScreenPVPIngame* bar = IngameScreen();
    VexaTarget* scorer = nullptr;
    // The sign of z tells the sides apart: the player starts at z -7.5 and attacks towards +z. A
    // goal at z 12 therefore counts for the player and one at z -12 for the opponent. From -10 to
    // 10 inclusive nobody scores, yet the pause and the new kick-off still follow.
    if (goalPosition.z > GOAL_SIDE_Z) {
        scorer = currentVexaTarget;
    } else if (goalPosition.z < -GOAL_SIDE_Z) {
        scorer = vexaTargetOpponent;
    }
    if (scorer != nullptr) {
        ++scorer->playerScore;
        if (bar != nullptr) {
            bar->ShowScored(scorer->playerName);
        }
    }
    if (bar != nullptr) {
        bar->SetScore(currentVexaTarget != nullptr ? currentVexaTarget->playerScore : 0,
                      vexaTargetOpponent != nullptr ? vexaTargetOpponent->playerScore : 0);
    }
    // Replacing a pending delay leaves a single OnGoalContinue queued.
    goalDelay.Kill();
    goalDelay = engine::Tweens::DelayedCall(GOAL_PAUSE, [this] { OnGoalContinue(); });
}

// Runs GOAL_PAUSE seconds after a goal and either ends the match or sets up the next kick-off.
void StateGamePVP::OnGoalContinue() {
    goalInProgress = false;
    const int own = currentVexaTarget != nullptr ? currentVexaTarget->playerScore : 0;
    const int other = vexaTargetOpponent != nullptr ? vexaTargetOpponent->playerScore : 0;
    // Equality is enough because a goal adds one point and the totals are compared after each
    // pause: 2 becomes 3 and matches. ScreenFinish_Continue later recognises a win by the same
    // exact score, so a rule that lets a score pass GOALS_TO_WIN must change both places.
    if (own == GOALS_TO_WIN) {
        ShowResult(true);
        return;
    }
    if (other == GOALS_TO_WIN) {
        ShowResult(false);
        return;
    }
    // The arena ball, the player and the opponent are reset before the countdown starts, so the
    // kick-off does not begin from where the goal left them.
    if (PVPBall* ball = PVPBall::instance) {
        ball->ResetAll();
    }
    RespawnPlayer();
    ResetOpponent();
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::pvpStart));
    }
    StartCountdown(false);
}

// Opens the result but pays nothing: the coins are booked later, by ScreenFinish_Continue or by
// the multiplier reward.
void StateGamePVP::ShowResult(bool win) {
    UI* u = ui();
    Economy* e = economy();
    if (u != nullptr) {
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Hide(false);
        }
        if (u->displayKeys != nullptr) {
            u->displayKeys->Show(false);
        }
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        if (u->displayRVTickets != nullptr && e != nullptr) {
            u->displayRVTickets->SetValue(e->GetRVTickets());
            u->displayRVTickets->Show(false);
        }
        if (u->screenFinishPVP != nullptr) {
            u->screenFinishPVP->Show(false);
        }
    }
    if (ScreenFinishPVP* panel = FinishScreen()) {
        panel->SetDetails(win, REWARD_COINS, REWARD_MULTIPLIER);
    }
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogGameModeScore("Football", currentVexaTarget != nullptr ? currentVexaTarget->playerScore : 0);
    }
    if (e != nullptr) {
        // The difficulty moves here, before the player picks a button, so it does not depend on
        // how or whether the reward is collected.
        e->AdjustPVPDiffculty(win);
    }
    // From here on GoalCollider_OnGoal ignores further goals.
    gameState = GameState::runFinished;
    // The conditional yields the counter itself, not a copy, so the increment lands on winCount or
    // loseCount.
    ++(win ? winCount : loseCount);
}

// --- falls ---

void StateGamePVP::PVPBall_OnDie(Vector3) {
    ++outsCount; // the ball has put itself back on the centre spot; play goes on
}

void StateGamePVP::PhysicalOpponent_OnSphereDeath(PhysicalOpponent* sphere) {
    if (sphere == nullptr || sphere != opponent) {
        return; // another mode's opponent
    }
    ResetOpponent();
}

// A fall costs no goal: it adds to deathCount and respawns the player, while both scores and the
// match state stay as they are.
void StateGamePVP::OnFall() {
    if (SoundController* sound = soundController()) {
        sound->OnSphereDeath();
    }
    sphereStarted = false;
    ++deathCount;
    RespawnPlayer();
    respawns.userUsedUIRespawnButton = false;
}

// --- result and rewards ---

void StateGamePVP::ScreenFinish_Continue() {
    if (finishScreenSequence.IsActive()) {
        return; // the reward is already being paid
    }
    // Without a win there is nothing to pay, so the match closes at once, with no coin animation.
    if (currentVexaTarget == nullptr || currentVexaTarget->playerScore != GOALS_TO_WIN) {
        ScreenFinishOver();
        return;
    }
    Economy* e = economy();
    // The coins are added and saved before the animation, so the payout does not hang on the
    // sequence reaching its end.
    if (e != nullptr) {
        e->AddCoins(REWARD_COINS);
        e->Save();
    }
    UI* u = ui();
    if (u != nullptr) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        if (u->overlay != nullptr) {
            u->overlay->SetColor({0, 0, 0, 0});
            u->overlay->Show(nullptr);
        }
    }
    // Read after the payout, so the counter runs up to the new total: 1000 coins before a win give
    // 1300 here.
    const int balance = e != nullptr ? e->GetCoins() : 0;
    // The coins fly at 0.3 s and the match closes at 0.3 + 1.2 = 1.5 s.
    engine::Sequence s = engine::Tweens::CreateSequence();
    s.AppendInterval(0.3f);
    s.AppendCallback([this, balance] {
        if (UI* ui2 = ui()) {
            if (ui2->coinParticlesSmall != nullptr) {
                ui2->coinParticlesSmall->Show(1.0f, false);
            }
            if (ui2->displayCoins != nullptr) {
                ui2->displayCoins->SetValueAnimated(balance, 1.0f);
            }
        }
    });
    s.AppendInterval(1.2f);
    s.AppendCallback([this] { ScreenFinishOver(); });
    // Unscaled time lets the sequence play on even when game time is slowed or stopped.
    s.SetUpdate(engine::UpdateType::Unscaled);
    // Keeping the handle is what makes the IsActive checks work; without it a second tap during
    // the animation would pay again.
    finishScreenSequence = s;
}

void StateGamePVP::ScreenFinish_Claim() {
    if (finishScreenSequence.IsActive() || waitingForPVPEarningsMultiplier) {
        return; // a reward is already on its way
    }
    // Without a video to show, the result stays; the player can still continue with the plain reward.
    MenuRewarded::Request(shared, true, AdPlacement::PVPEarningsMultiplier, currentAdPlacement,
                          waitingForPVPEarningsMultiplier, [this] { OnRewardedSuccess_PVPEarningsMultiplier(); });
}

void StateGamePVP::OnRewardedResult(const Dromel::AdViewInfo& adViewInfo) {
    if (MenuRewarded::CheckRewardedSuccess(adViewInfo, AdPlacement::PVPEarningsMultiplier, currentAdPlacement,
                                           waitingForPVPEarningsMultiplier)) {
        OnRewardedSuccess_PVPEarningsMultiplier();
    }
}

void StateGamePVP::OnRewardedSuccess_PVPEarningsMultiplier() {
    // Success can arrive through the callback given to MenuRewarded::Request or through
    // OnRewardedResult. Whichever comes first starts the sequence, and a second one during it pays
    // nothing.
    if (finishScreenSequence.IsActive()) {
        return;
    }
    Economy* e = economy();
    // This is the whole reward, 300 x 2 = 600, paid in place of the plain 300 and not on top of
    // it.
    const int doubled = REWARD_COINS * REWARD_MULTIPLIER;
    if (e != nullptr) {
        e->AddCoins(doubled);
        e->Save();
    }
    UI* u = ui();
    if (u != nullptr) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        if (u->overlay != nullptr) {
            u->overlay->SetColor({0, 0, 0, 0});
            u->overlay->Show(nullptr);
        }
    }
    const int balance = e != nullptr ? e->GetCoins() : 0;
    // The panel raises its figure at 0.5 s, the coins fly at 1.8 s and the match closes at 3.0 s.
    engine::Sequence s = engine::Tweens::CreateSequence();
    s.AppendInterval(0.5f);
    s.AppendCallback([this, doubled] {
        if (ScreenFinishPVP* panel = FinishScreen()) {
            panel->ShowRewardIncrease(doubled, 1.0f);
        }
    });
    s.AppendInterval(1.3f);
    s.AppendCallback([this, balance] {
        if (UI* ui2 = ui()) {
            if (ui2->coinParticlesBig != nullptr) {
                ui2->coinParticlesBig->Show(1.0f, false);
            }
            if (ui2->displayCoins != nullptr) {
                ui2->displayCoins->SetValueAnimated(balance, 1.0f);
            }
        }
    });
    s.AppendInterval(1.2f);
    s.AppendCallback([this] { ScreenFinishOver(); });
    s.SetUpdate(engine::UpdateType::Unscaled);
    finishScreenSequence = s;
}

void StateGamePVP::ScreenFinishOver() {
    // The flag is handed over before it is cleared; in the reverse order guidedExperienceFinish
    // would always be false. An unguided match also overwrites an older true.
    guidedExperienceFinish = guidedExperience;
    guidedExperience = false;
    gameState = GameState::preparing;
    if (UI* u = ui()) {
        if (u->overlay != nullptr) {
            u->overlay->Hide();
        }
        if (u->screenPVPIngame != nullptr) {
            u->screenPVPIngame->Hide(false);
        }
        if (u->screenFinishPVP != nullptr) {
            u->screenFinishPVP->Hide(false);
        }
    }
    Quit();
}

} // namespace Vexa
