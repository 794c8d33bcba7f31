/*
 * Turns on-screen pads or arrow keys into a direction vector. Controls register themselves in
 * static slots shared by every instance, and the static readers sum whatever those slots hold.
 * Update picks one reader by input type, stores the result in the instance and raises the event,
 * so registration has to come before the frame that should see it.
 */
#include "ball/DPadInput.h"

#include "core/GameConfig.h"
#include "engine/input/Input.h"

namespace DromelX {

using engine::Vector2;

// The slot keeps a bare pointer that later frames dereference, so clear it with null before the
// button is destroyed.
void DPadInput::RegisterButton(DPadButton* button, Direction direction) {
    switch (direction) {
    case Direction::up:
        buttonUp = button;
        break;
    case Direction::down:
        buttonDown = button;
        break;
    case Direction::left:
        buttonLeft = button;
        break;
    case Direction::right:
        buttonRight = button;
        break;
    }
}

// Both directions of an axis share one slot, so the last slider registered for that axis wins.
void DPadInput::RegisterSlider(DPadSlider* slider, Direction direction) {
    if (direction == Direction::up || direction == Direction::down) {
        sliderUpDown = slider;
    } else {
        sliderLeftRight = slider;
    }
}

Vector2 DPadInput::GetDPadButtonsInput() {
    Vector2 sum;
    // Opposite buttons cancel out, and diagonals are not normalised: up plus right gives (1, 1),
    // length about 1.41.
    if (IsPressed(Direction::up)) {
        sum = sum + Vector2(0.0f, 1.0f);
    }
    if (IsPressed(Direction::down)) {
        sum = sum + Vector2(0.0f, -1.0f);
    }
    if (IsPressed(Direction::left)) {
        sum = sum + Vector2(-1.0f, 0.0f);
    }
    if (IsPressed(Direction::right)) {
        sum = sum + Vector2(1.0f, 0.0f);
    }
    return sum;
}

Vector2 DPadInput::GetDPadSlidersInput() {
    Vector2 sum;
    if (sliderUpDown) {
        sum = sum + sliderUpDown->GetValue();
    }
    if (sliderLeftRight) {
        sum = sum + sliderLeftRight->GetValue();
    }
    return sum;
}

Vector2 DPadInput::GetArrowKeysInput() {
    using engine::Input;
    using engine::KeyCode;
    Vector2 sum;
    if (Input::GetKey(KeyCode::UpArrow)) {
        sum = sum + Vector2(0.0f, 1.0f);
    }
    if (Input::GetKey(KeyCode::DownArrow)) {
        sum = sum + Vector2(0.0f, -1.0f);
    }
    if (Input::GetKey(KeyCode::LeftArrow)) {
        sum = sum + Vector2(-1.0f, 0.0f);
    }
    if (Input::GetKey(KeyCode::RightArrow)) {
        sum = sum + Vector2(1.0f, 0.0f);
    }
    return sum;
}

bool DPadInput::IsPressed(Direction direction) {
    DPadButton* button = nullptr;
    switch (direction) {
    case Direction::up:
        button = buttonUp;
        break;
    case Direction::down:
        button = buttonDown;
        break;
    case Direction::left:
        button = buttonLeft;
        break;
    case Direction::right:
        button = buttonRight;
        break;
    }
    return button != nullptr && button->IsPressed();
}

void DPadInput::Update() {
    // Other input types leave the stored vector as it was, and it is still sent below.
    if (Vexa::GameConfig::INPUT_TYPE == 2) {
        input = GetDPadButtonsInput();
    } else if (Vexa::GameConfig::INPUT_TYPE == 3) {
        input = GetDPadSlidersInput();
    }
    FireDPadEvent(input);
}

} // namespace DromelX
