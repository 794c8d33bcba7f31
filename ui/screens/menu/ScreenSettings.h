#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace Vexa {

class UIButtonToggle;

/// The settings: music, sound and haptics toggles, the player name, consent buttons, privacy policy, continue.
class ScreenSettings : public MenuWindow {
public:
    std::function<void(const std::string&)> OnNameChanged;
    std::function<void()> OnMusic, OnSound, OnHaptic, OnDataSettings, OnPrivacySettings, OnPrivacyPolicy, OnContinue;
    UIButtonToggle* buttonMusic = nullptr;
    UIButtonToggle* buttonSound = nullptr;
    UIButtonToggle* buttonHaptic = nullptr;
    UIButton* buttonPrivacyPolicy = nullptr;
    UIButton* buttonPrivacySettings = nullptr;
    UIButton* buttonDataSettings = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelPlayerName = nullptr;
    engine::Text* labelMusic = nullptr;
    engine::Text* labelSound = nullptr;
    engine::Text* labelHaptic = nullptr;
    engine::Text* labelPrivacyPolicy = nullptr;
    engine::Text* labelPrivacySettings = nullptr;
    engine::Text* labelDataSettings = nullptr;
    engine::Text* labelContinue = nullptr;
    std::string playerName;
    engine::Text* playerNameLabel = nullptr;
    engine::InputField* playerNameInput = nullptr;
    UIButton* playerNameButton = nullptr;
    /// The name rule applied to an edited name; the menu installs the game's rule.
    static inline std::function<std::string(const std::string&)> checkPlayerName;
    /// Longest name the player may type, characters; the owner sets the game's limit (0: no limit).
    static inline int playerNameLimit = 0;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void(const std::string&)> onNameChanged, std::function<void()> onMusic,
                    std::function<void()> onSound, std::function<void()> onHaptic, std::function<void()> onDataSettings,
                    std::function<void()> onPrivacySettings, std::function<void()> onPrivacyPolicy,
                    std::function<void()> onContinue);
    void SetPlayerName(const std::string& name);
    /// Starts editing the name (the input field takes the name and the focus).
    void PlayerNameButton_OnClick();
    /// Ends an edit: the text is cleaned by the name rule, stored, shown and reported.
    void OnPlayerNameInputEndEdit(const std::string& value);
    /// True while the editor is open.
    bool IsEditing() const { return editing; }
    static engine::FieldList<ScreenSettings> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    /// Captions from the localisation, when it exists.
    void ApplyCaptions();
    void LeaveEditing();
    void ButtonMusic_OnClick() { Invoke(OnMusic); }
    void ButtonSound_OnClick() { Invoke(OnSound); }
    void ButtonHaptic_OnClick() { Invoke(OnHaptic); }
    void ButtonDataSettings_OnClick() { Invoke(OnDataSettings); }
    void ButtonPrivacySettings_OnClick() { Invoke(OnPrivacySettings); }
    void ButtonPrivacyPolicy_OnClick() { Invoke(OnPrivacyPolicy); }
    void ButtonContinue_OnClick();
    bool editing = false;
};

} // namespace Vexa
