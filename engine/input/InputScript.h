#pragma once
// Scripted input for headless runs and tests: events pinned to frames, played into InputState at the input
// poll of each frame (frame 0 is the first poll after InputState::PlayScript).
//
//     InputScript script;
//     script.At(1).TouchDown(0, {100, 100}).At(2).TouchMove(0, {120, 100}).At(4).TouchUp(0, {120, 100});
//
// The text form, one event per line ('#' starts a comment), positions in pixels from the bottom-left:
//     <frame> touch down <finger> <x> <y> [<radius> [<variance>]]
//     <frame> touch move|up <finger> <x> <y>
//     <frame> touch cancel <finger>
//     <frame> mouse move <x> <y>        <frame> mouse down|up <button>        <frame> mouse wheel <dx> <dy>
//     <frame> key down|up <KeyName>     <frame> text <the rest of the line>

#include "engine/input/InputEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A list of input events, each at a frame number.
class InputScript {
public:
    /// One scripted event.
    struct Step {
        int frame = 0;
        InputEvent event;
    };

    /// Later calls add their events at this frame (negative frames are a logic error).
    InputScript& At(int frame);
    /// A finger lands; a negative radius asks for the platform's estimate.
    InputScript& TouchDown(int finger, Vector2 position, float radius = -1.0f, float radiusVariance = 0.0f);
    InputScript& TouchMove(int finger, Vector2 position);
    InputScript& TouchUp(int finger, Vector2 position);
    InputScript& TouchCancel(int finger);
    /// A finger lands at the current frame, moves in equal steps over the frames and lifts at the last one.
    InputScript& Drag(int finger, Vector2 from, Vector2 to, int frames);
    InputScript& MouseMove(Vector2 position);
    InputScript& MouseDown(int button);
    InputScript& MouseUp(int button);
    InputScript& MouseWheel(Vector2 steps);
    InputScript& KeyDown(KeyCode key);
    InputScript& KeyUp(KeyCode key);
    InputScript& Text(std::string text);
    /// Adds an event at the current frame.
    InputScript& Add(InputEvent event);

    /// Steps sorted by frame (events of one frame keep the order they were added in).
    const std::vector<Step>& Steps() const { return steps; }
    /// The frame of the last step, -1 for an empty script.
    int LastFrame() const { return steps.empty() ? -1 : steps.back().frame; }

    /// Reads the text form; on a bad line returns none and sets error to "line N: what is wrong".
    static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);

private:
    int currentFrame = 0;
    std::vector<Step> steps;
};

} // namespace engine
