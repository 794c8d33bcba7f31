/*
 * Declares the races lobby window, whose owner supplies callbacks, opponents and ticket counts
 * while the window runs its own timed entrance. Init has to come before SetDetails, since it
 * collects the rows that SetDetails writes to.
 */
#pragma once

#include "core/VexaSphere.h"
#include "engine/tween/Tween.h"
#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class TicketsDisplay;

/// The races lobby: searches for one to three seconds, slides in eight opponents, offers race and back.
class ScreenStartRaces : public MenuWindow {
public:
    std::function<void()> OnBack, OnRace;
    engine::GameObject* containerLoading = nullptr;
    engine::GameObject* containerContent = nullptr;
    TicketsDisplay* ticketsDisplayTitle = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::RectTransform* opponentsList = nullptr;
    UIButton* buttonRace = nullptr;
    UIButton* buttonBack = nullptr;
    engine::Text* buttonRaceLabel = nullptr;
    engine::Text* buttonBackLabel = nullptr;
    TicketsDisplay* buttonRaceTickets = nullptr;
    // Resting x of the name plates and of the balls, the end points of the slide; one value serves
    // all rows.
    float oppsNamesX = 0.0f;
    float oppsBallsX = 0.0f;
    // Parallel vectors: the same index means the same row, and an entry may be null. They point at
    // components of the scene and do not own them.
    std::vector<engine::RectTransform*> oppsNames;
    std::vector<engine::Image*> oppsBalls;
    std::vector<engine::Text*> oppsNamesLabels;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    // Kills the entrance but, unlike Hide, leaves the window open.
    void StopShowSequence() { showSequence.Kill(); }
    void SetActions(std::function<void()> onRace, std::function<void()> onBack);
    void SetDetails(const std::vector<std::string>& names, const std::vector<VexaSphereModels>& spheres);
    // current and max go to the title's display, cost to the race button's.
    void SetTickets(bool active, int current, int max, int cost);
    /// The running show sequence.
    engine::Sequence ShowSequence() const { return showSequence; }
    static engine::FieldList<ScreenStartRaces> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonRace_OnClick() { Invoke(OnRace); }
    void ButtonBack_OnClick() { Invoke(OnBack); }
    engine::Sequence showSequence;
};

} // namespace Vexa
