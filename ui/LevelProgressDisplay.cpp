/*
 * Eases a slider, and for races a row of markers, toward stored targets. Setters mostly write only
 * the targets, and Update closes part of the gap each frame, so progress may arrive in coarse
 * steps and still look smooth. The races variant keeps one target position per marker in a list
 * parallel to the markers. Its Awake sizes that list and has to run before progress is set for an
 * opponent.
 */
#include "ui/LevelProgressDisplay.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::Mathf;
using engine::Vector2;

void LevelProgressDisplay::SetLabel(const std::string& label, engine::Color color) {
    if (text != nullptr) {
        text->SetText(label);
        text->SetColor(color);
    }
}

void LevelProgressDisplay::ResetProgress() {
    progress = 0.0f;
    if (slider != nullptr) {
        // Clearing the target alone would let the bar slide back over several frames.
        slider->SetValueWithoutNotify(0.0f);
    }
}

void LevelProgressDisplay::EaseBar() {
    if (slider == nullptr) {
        return;
    }
    const float v = slider->GetValue();
    // With a frame time of 0.02 s the factor is 0.08, so a bar at 0 with target 0.5 moves to 0.04.
    // From 0.25 s upward the clamp gives 1 and the bar lands on the target instead of
    // overshooting.
    slider->SetValueWithoutNotify(v + (progress - v) * Mathf::Clamp01(4.0f * engine::Time::DeltaTime()));
}

void LevelProgressDisplay::Update() {
    EaseBar();
}

engine::FieldList<LevelProgressDisplay> LevelProgressDisplay::Fields() {
    return engine::FieldList<LevelProgressDisplay>("LevelProgressDisplay")
        .Base<UIItem>()
        .Add("slider", &LevelProgressDisplay::slider)
        .Add("text", &LevelProgressDisplay::text)
        .Add("progress", &LevelProgressDisplay::progress);
}

engine::FieldList<LevelProgressDisplayPortals> LevelProgressDisplayPortals::Fields() {
    return engine::FieldList<LevelProgressDisplayPortals>("LevelProgressDisplayPortals").Base<LevelProgressDisplay>();
}

float LevelProgressDisplayRaces::StripWidth() const {
    return opponentsParent != nullptr ? opponentsParent->Width() : 0.0f;
}

void LevelProgressDisplayRaces::Awake() {
    const float w = StripWidth();
    // The first marker's height stands for the whole row; without one the height is 0. The x of -w
    // / 2 is the strip's left end, progress 0.
    const float y = !opponents.empty() && opponents[0] != nullptr ? opponents[0]->GetAnchoredPosition().y : 0.0f;
    opponentsPositions.assign(opponents.size(), Vector2(-w / 2.0f, y));
}

void LevelProgressDisplayRaces::SetOpponentProgress(int index, float value, bool instant) {
    // An index outside the list or an empty slot is ignored, so callers may report more opponents
    // than there are markers.
    if (index < 0 || index >= static_cast<int>(opponents.size()) || opponents[static_cast<size_t>(index)] == nullptr) {
        return;
    }
    engine::RectTransform* marker = opponents[static_cast<size_t>(index)];
    const float w = StripWidth();
    // On a strip 400 wide, progress 0.25 gives -200 + 100 = -100, and anything above 1 stays at
    // the right end, 200. The marker keeps its own height.
    Vector2 target(-w / 2.0f + Mathf::Clamp01(value) * w, marker->GetAnchoredPosition().y);
    opponentsPositions[static_cast<size_t>(index)] = target;
    // Otherwise the marker stays where it is and Update eases it to the stored target.
    if (instant) {
        marker->SetAnchoredPosition(target);
    }
}

void LevelProgressDisplayRaces::HideSpheres() {
    for (size_t i = 0; i < opponents.size(); ++i) {
        // Moves the marker and its target together, so a marker shown again later starts at the
        // left end instead of gliding back from its old place.
        SetOpponentProgress(static_cast<int>(i), 0.0f, true);
        if (opponents[i] != nullptr) {
            opponents[i]->GetGameObject()->SetActive(false);
        }
    }
    if (playerSphere != nullptr) {
        playerSphere->GetGameObject()->SetActive(false);
    }
}

void LevelProgressDisplayRaces::ShowOpponent(int index, std::shared_ptr<engine::Sprite> sphereSprite) {
    if (index < 0 || index >= static_cast<int>(opponents.size()) || opponents[static_cast<size_t>(index)] == nullptr) {
        return;
    }
    engine::GameObject* marker = opponents[static_cast<size_t>(index)]->GetGameObject();
    marker->SetActive(true);
    // The child order matters: the ball is looked up at index 1 and the ring at index 0. A marker
    // with fewer children, or a child without an image, just skips that part.
    if (marker->ChildCount() > 1) {
        if (auto* ball = marker->GetChild(1)->GetComponent<engine::Image>()) {
            ball->SetSprite(std::move(sphereSprite));
        }
    }
    if (marker->ChildCount() > 0) {
        if (auto* ring = marker->GetChild(0)->GetComponent<engine::Image>()) {
            ring->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        }
    }
}

void LevelProgressDisplayRaces::ShowPlayerSphere(std::shared_ptr<engine::Sprite> sphereSprite) {
    if (playerSphere != nullptr) {
        playerSphere->GetGameObject()->SetActive(true);
        playerSphere->SetSprite(std::move(sphereSprite));
    }
}

// Replaces the base Update, so it has to ease the bar itself. The markers use the same factor as
// the bar and catch up at the same rate.
void LevelProgressDisplayRaces::Update() {
    EaseBar();
    const float k = Mathf::Clamp01(4.0f * engine::Time::DeltaTime());
    // Checking both sizes keeps the loop in range while the target list is still empty, before
    // Awake has filled it.
    for (size_t i = 0; i < opponents.size() && i < opponentsPositions.size(); ++i) {
        if (opponents[i] != nullptr) {
            Vector2 p = opponents[i]->GetAnchoredPosition();
            opponents[i]->SetAnchoredPosition(p + (opponentsPositions[i] - p) * k);
        }
    }
}

engine::FieldList<LevelProgressDisplayRaces> LevelProgressDisplayRaces::Fields() {
    return engine::FieldList<LevelProgressDisplayRaces>("LevelProgressDisplayRaces")
        .Base<LevelProgressDisplay>()
        .Add("playerSphere", &LevelProgressDisplayRaces::playerSphere)
        .Add("opponentsParent", &LevelProgressDisplayRaces::opponentsParent)
        .Add("opponents", &LevelProgressDisplayRaces::opponents);
}

} // namespace Vexa
