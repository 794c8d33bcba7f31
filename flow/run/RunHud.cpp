/*
 * Applies the run's changes to the shared interface. The operations are static and keep nothing,
 * so what is visible, which labels show and where the switches stand live in the UI items
 * themselves, and the volumes live in the sound controller. Callers decide when to call; each
 * operation checks for missing items before touching them, and several hide groups of items
 * through HideItems.
 */
#include "flow/run/RunHud.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "level/Level.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenPause.h"

namespace Vexa {

void RunHud::HideItems(bool instant, std::initializer_list<UIItem*> items) {
    for (UIItem* item : items) {
        // Lets callers list interface members without checking each one first.
        if (item != nullptr) {
            item->Hide(instant);
        }
    }
}

void RunHud::ShowItem(UIItem* item) {
    if (item == nullptr) {
        return;
    }
    if (item->isVisible && !item->GetGameObject()->ActiveSelf()) {
        // Hidden instantly, so that the Show below does not have to follow a hide animation still
        // in progress.
        item->Hide(true);
    }
    item->Show(false);
}

void RunHud::Notify(UI* ui, const std::string& text, engine::Color color) {
    if (ui != nullptr && ui->inGameNotificationLabel != nullptr) {
        ui->inGameNotificationLabel->SetLabel(text, color);
        ui->inGameNotificationLabel->Show(false);
    }
}

void RunHud::ShowModeHud(UI* ui) {
    if (ui == nullptr) {
        return;
    }
    HideItems(false, {ui->displayCoins, ui->displayKeys, ui->buttonGameSpheres});
    ui->SetActiveDisplayRVTickets(false, -1, false);
    // Goes through ShowItem because the pause button may report itself visible while its object is
    // inactive.
    ShowItem(ui->buttonGamePause);
}

void RunHud::EnableUIBallCameras(Gameplay* gameplay, bool transition, bool final) {
    if (gameplay == nullptr) {
        return;
    }
    // Each camera is checked by itself, so a missing transition camera does not keep the final one
    // from being switched.
    if (engine::Camera* c = gameplay->cameraVexasphereUITransition.Get()) {
        c->SetEnabled(transition);
    }
    if (engine::Camera* c = gameplay->cameraVexasphereUIFinal.Get()) {
        c->SetEnabled(final);
    }
}

void RunHud::HideRunHud(UI* ui, bool includeDisplays, bool exitButton) {
    if (ui == nullptr) {
        return;
    }
    HideItems(false, {ui->buttonSkip, ui->screenSkipForwardHelp, ui->buttonGamePause, ui->buttonGameSpheres,
                      ui->ingameTickets});
    // exitButton counts only together with includeDisplays; with includeDisplays false the exit
    // button is left as it is. HideOnExit looks at its flag alone.
    if (includeDisplays) {
        HideItems(false, {ui->levelProgressDisplay, ui->levelCoinsDisplay});
        if (exitButton) {
            HideItems(false, {ui->buttonGameExit});
        }
    }
}

void RunHud::OpenPauseScreen(UI* ui, SoundController* sound) {
    if (ui == nullptr) {
        return;
    }
    // Hidden before the screen is checked, so the buttons go away even in an interface without a
    // pause screen.
    HideItems(false, {ui->buttonGamePause, ui->buttonGameSpheres, ui->ingameTickets});
    if (ui->screenPause == nullptr) {
        return;
    }
    ui->screenPause->Show(false);
    if (sound != nullptr && ui->screenPause->buttonSound != nullptr) {
        // The same 0.5 limit decides in SwitchVolume, so a switch shown as on is one whose next
        // press silences.
        ui->screenPause->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
    }
    if (sound != nullptr && ui->screenPause->buttonMusic != nullptr) {
        ui->screenPause->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
    }
}

void RunHud::ClosePauseScreen(UI* ui) {
    if (ui != nullptr && ui->screenPause != nullptr) {
        ui->screenPause->Hide(false);
    }
}

void RunHud::SwitchVolume(UI* ui, SoundController* sound, bool music) {
    if (sound == nullptr) {
        return;
    }
    const float now = music ? sound->GetMusicVolume() : sound->GetSoundVolume();
    // A volume of 0.8 goes to 0 and one of 0.3 goes to 1. Exactly 0.5 counts as off and also goes
    // to 1. The previous level is not remembered.
    const float next = now > 0.5f ? 0.0f : 1.0f;
    if (music) {
        sound->SetMusicVolume(next);
    } else {
        sound->SetSoundVolume(next);
    }
    ScreenPause* screen = ui != nullptr ? ui->screenPause : nullptr;
    // Null without a pause screen; the volume has changed by then all the same.
    UIButtonToggle* toggle = screen == nullptr ? nullptr : music ? screen->buttonMusic : screen->buttonSound;
    if (toggle != nullptr) {
        // Reads the volume back from the controller instead of using next, so the switch shows
        // what the controller actually holds.
        toggle->SetToggle((music ? sound->GetMusicVolume() : sound->GetSoundVolume()) > 0.5f);
    }
}

void RunHud::SetPauseActions(UI* ui, std::function<void()> resume, std::function<void()> quit,
                             std::function<void()> music, std::function<void()> sound) {
    if (ui != nullptr && ui->screenPause != nullptr) {
        // The actions are taken by value and moved on, so the screen ends up owning them. Without
        // a pause screen they are simply dropped when the call returns.
        ui->screenPause->SetActions(std::move(resume), std::move(quit), std::move(music), std::move(sound));
    }
}

void RunHud::ShowPauseScreenAtOnce(UI* ui) {
    if (ui == nullptr) {
        return;
    }
    // Hidden and shown without animation, unlike in OpenPauseScreen.
    if (ui->buttonGamePause != nullptr) {
        ui->buttonGamePause->Hide(true);
    }
    if (ui->screenPause != nullptr) {
        ui->screenPause->Show(true);
    }
}

void RunHud::WarnNoInternet(UI* ui) {
    if (ui != nullptr && ui->inGameWarningLabel != nullptr) {
        ui->inGameWarningLabel->SetLabel("NO INTERNET\nCONNECTION", {1, 0, 0, 1});
        ui->inGameWarningLabel->Show(false);
    }
}

void RunHud::ShowCoinTaken(UI* ui, bool counter, int shownValue, int coinValue) {
    if (counter && ui != nullptr && ui->levelCoinsDisplay != nullptr) {
        ui->levelCoinsDisplay->SetValueAnimated(shownValue, 0.0f);
    }
    // The notification appears even when the mode shows no counter. It names the worth of this one
    // coin, while the counter gets the value in shownValue.
    Notify(ui, "+" + std::to_string(coinValue), engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void RunHud::ResetRunDisplays(UI* ui, int lifeSlots) {
    if (ui == nullptr) {
        return;
    }
    if (ui->buttonGameSpheres != nullptr) {
        // Like the counter's plain SetValue below, the zero time makes the reset take effect
        // without counting down from the last run.
        ui->buttonGameSpheres->SetOccupiedSlots(lifeSlots, 0.0f);
    }
    if (ui->levelProgressDisplay != nullptr) {
        ui->levelProgressDisplay->ResetProgress();
    }
    if (ui->levelCoinsDisplay != nullptr) {
        ui->levelCoinsDisplay->SetValue(0);
    }
}

void RunHud::HideOnExit(UI* ui, bool exitButton) {
    if (ui == nullptr) {
        return;
    }
    HideItems(false, {ui->buttonGamePause, ui->buttonGameSpheres, ui->ingameTickets, ui->levelProgressDisplay,
                      ui->levelCoinsDisplay});
    if (exitButton) {
        HideItems(false, {ui->buttonGameExit});
    }
}

void RunHud::RefreshSkipButton(UI* ui, bool free, bool instant) {
    if (ui == nullptr) {
        return;
    }
    if (ui->buttonSkip != nullptr) {
        // The first argument is fixed at false; the caller's instant goes in as the second.
        ui->buttonSkip->Show(false, instant);
        ui->buttonSkip->SetFree(free);
    }
    if (ui->screenSkipForwardHelp != nullptr) {
        ui->screenSkipForwardHelp->Hide(false);
    }
}

bool RunHud::PauseScreenVisible(const UI* ui) {
    return ui != nullptr && ui->screenPause != nullptr && ui->screenPause->isVisible;
}

void RunHud::FollowBall(UI* ui, const Level* level, engine::Vector3 ball, const OrientedPoint& start, bool progress,
                        bool sphereStarted) {
    if (ui == nullptr) {
        return;
    }
    // The progress bar needs a level to measure against, but the start help below works without
    // one.
    if (progress && ui->levelProgressDisplay != nullptr && level != nullptr) {
        ui->levelProgressDisplay->SetProgress(level->GetStartToFinishProgress(ball));
    }
    ScreenGameplayHelp* help = ui->screenGameplayHelp;
    // Waits for sphereStarted, so the help stays up while the ball rests on the start. Once doHide
    // is set the block is skipped, so the request to hide is made only once.
    if (help != nullptr && help->isVisible && !help->doHide && sphereStarted) {
        // Compared squared to spare a square root: the limits of 300 and 1000 stand for about 17.3
        // m and 31.6 m.
        const float d = (start.position - ball).SqrMagnitude();
        if (d > HELP_LABEL_DISTANCE_SQR) {
            help->ShowLabel(false);
        }
        // Checked separately from the label, so a ball that passes both limits within one frame
        // drops the label and hides the help together.
        if (d > HELP_HIDE_DISTANCE_SQR) {
            help->doHide = true;
        }
    }
}

} // namespace Vexa
