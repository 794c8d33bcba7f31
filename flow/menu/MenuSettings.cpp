/*
 * Opens the settings window over the home screen and carries each answer to whatever keeps the
 * value: the economy for the name, SoundController for the volumes, Haptics for vibration. The
 * toggle handlers change the value first and then read it back for the switch, so the window shows
 * what is in force. Window looks the screen up on each use and gives null without a UI root, in
 * which case a setting still changes and only the display step is skipped.
 */
#include "flow/menu/MenuSettings.h"

#include "ball/SoundController.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/scene/Singleton.h"
#include "flow/GameCommon.h"
#include "flow/menu/MenuCrossPromo.h"
#include "sdk/Browser.h"
#include "sdk/Haptics.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenSettings.h"

namespace Vexa {

using GA = GameAnalyticsController;

namespace {

SoundController* Sound() {
    return engine::Singleton<SoundController>::Instance();
}

ScreenSettings* Window(SharedData& shared) {
    UI* u = UI::From(shared.UI);
    return u != nullptr ? u->screenSettings : nullptr;
}

// Accepts a null button, so a window that lacks one of the switches can still use the others.
void SetToggle(UIButtonToggle* button, bool on) {
    if (button != nullptr) {
        button->SetToggle(on);
    }
}

/// Switches one volume of the sound manager and shows it on the window's switch.
void ToggleVolume(SharedData& shared, float (SoundController::*get)() const, void (SoundController::*set)(float),
                  UIButtonToggle* ScreenSettings::*button) {
    // Music and sound share this path through member pointers. The getter and setter have to
    // belong to the same volume, since the switch is drawn from the getter after the setter has
    // run.
    SoundController* sound = Sound();
    if (sound == nullptr) {
        return;
    }
    (sound->*set)(MenuSettings::Toggled((sound->*get)()));
    sound->persistentSoundData.Save(); // kept even when the app is killed before its next pause
    if (ScreenSettings* s = Window(shared)) {
        SetToggle(s->*button, MenuSettings::IsOn((sound->*get)()));
    }
}

} // namespace

MenuSettings::MenuSettings(SharedData& shared, MenuCrossPromo& crossPromo) : shared(shared), crossPromo(crossPromo) {}

void MenuSettings::ScreenHome_OnSettings() {
    // These two are static members, set before the window is shown and even when there is none.
    // The lambda captures nothing, so it stays valid after this object is gone.
    ScreenSettings::checkPlayerName = [](const std::string& name) { return GameCommon::CheckPlayerName(name); };
    ScreenSettings::playerNameLimit = GameCommon::playerNameMaxLength;
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    crossPromo.DontShowCrossPromo();
    if (ScreenSettings* s = Window(shared)) {
        s->Show(false);
        // The seven actions without an argument are told apart only by their position, so their
        // order has to match the parameters of SetActions. They capture this and stay installed
        // until Settings_OnContinue clears them.
        s->SetActions([this](const std::string& name) { Settings_NameChanged(name); }, [this] { Settings_OnMusic(); },
                      [this] { Settings_OnSound(); }, [this] { Settings_OnHaptic(); },
                      [this] { Settings_OnDataSettings(); }, [this] { Settings_OnPrivacySettings(); },
                      [this] { Settings_OnPrivacyPolicy(); }, [this] { Settings_OnContinue(); });
        // Without a sound controller both volume switches show off.
        const SoundController* sound = Sound();
        SetToggle(s->buttonMusic, sound != nullptr && IsOn(sound->GetMusicVolume()));
        SetToggle(s->buttonSound, sound != nullptr && IsOn(sound->GetSoundVolume()));
        SetToggle(s->buttonHaptic, sdk::Haptics::IsEnabled());
        s->SetPlayerName(shared.economy->GetPlayerName());
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Settings);
}

void MenuSettings::Settings_NameChanged(const std::string& newName) {
    // The name is cleaned where it is stored: trimmed, a default for a blank one, cut on a character boundary.
    const std::string name = GameCommon::CheckPlayerName(newName);
    shared.economy->SetPlayerName(name);
    // The field is rewritten only when cleaning changed the text: " Bo " is stored as "Bo" and put
    // back as "Bo", while a typed "Bo" leaves the window alone.
    if (ScreenSettings* s = Window(shared); s != nullptr && name != newName) {
        s->SetPlayerName(name);
    }
}

void MenuSettings::Settings_OnMusic() {
    ToggleVolume(shared, &SoundController::GetMusicVolume, &SoundController::SetMusicVolume,
                 &ScreenSettings::buttonMusic);
}

void MenuSettings::Settings_OnSound() {
    ToggleVolume(shared, &SoundController::GetSoundVolume, &SoundController::SetSoundVolume,
                 &ScreenSettings::buttonSound);
}

void MenuSettings::Settings_OnHaptic() {
    sdk::Haptics::SetEnabled(!sdk::Haptics::IsEnabled());
    if (ScreenSettings* s = Window(shared)) {
        SetToggle(s->buttonHaptic, sdk::Haptics::IsEnabled());
    }
}

void MenuSettings::Settings_OnDataSettings() {
    HadrelController::RequestAttAuthorization();
}

void MenuSettings::Settings_OnPrivacySettings() {
    HadrelController::OpenPrivacy(nullptr);
}

void MenuSettings::Settings_OnPrivacyPolicy() {
    // When openUrl is set it takes the address in place of the browser, which is then not called.
    if (openUrl) {
        openUrl(privacyPolicyAddress);
    } else {
        sdk::Browser::OpenUrl(privacyPolicyAddress);
    }
}

void MenuSettings::Settings_OnContinue() {
    if (ScreenSettings* s = Window(shared)) {
        // Drops the eight callbacks that hold this; the next ScreenHome_OnSettings installs them
        // afresh.
        s->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Ends the hold put on the cross promo when the window was opened, whether or not a window was
    // found above.
    crossPromo.CanShowCrossPromo(UI::From(shared.UI));
}

} // namespace Vexa
