#pragma once
// The settings window over the home screen: the player's name, the music, sound and haptics switches, the
// publisher SDK's data and privacy screens and the privacy policy page. The switches are stored at once, so a
// launch killed before its next pause keeps them.

#include <functional>
#include <string>

namespace Vexa {

class MenuCrossPromo;
class SharedData;

/// The settings window's answers.
class MenuSettings {
public:
    /// Where the privacy policy lives; a setting of the build.
    static inline std::string privacyPolicyAddress = "https://example.com/privacy";
    /// Opens an address in the browser (the browser stand-in by default; tests replace it).
    static inline std::function<void(const std::string&)> openUrl;

    MenuSettings(SharedData& shared, MenuCrossPromo& crossPromo);

    void ScreenHome_OnSettings();
    void Settings_NameChanged(const std::string& newName);
    void Settings_OnMusic();
    void Settings_OnSound();
    void Settings_OnHaptic();
    void Settings_OnDataSettings();
    void Settings_OnPrivacySettings();
    void Settings_OnPrivacyPolicy();
    void Settings_OnContinue();

    /// A volume switch: on (1) unless above half, then off (0).
    static float Toggled(float volume) { return IsOn(volume) ? 0.0f : 1.0f; }
    /// The switch shows on above half volume.
    static bool IsOn(float volume) { return volume > 0.5f; }

private:
    SharedData& shared;
    MenuCrossPromo& crossPromo;
};

} // namespace Vexa
