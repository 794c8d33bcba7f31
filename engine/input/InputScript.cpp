/*
 * Builds a frame-ordered list of input events, either through chained calls or from text. Each
 * builder call fills one InputEvent and passes it to Add, which stamps it with the frame last
 * chosen by At and inserts it in order. Parse strips comments and blank lines and hands the rest
 * to ParseLine, which checks the words and then makes the same builder calls, so both routes yield
 * the same kind of steps. The chosen frame stays in force between calls, so At has to come before
 * the events meant for it.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {

// Only moves the frame for later events. Frames may be visited in any order, since Add sorts as it
// inserts.
InputScript& InputScript::At(int frame) {
    if (frame < 0) {
        throw std::logic_error("InputScript: negative frame");
    }
    currentFrame = frame;
    return *this;
}

InputScript& InputScript::Add(InputEvent event) {
    Step step{currentFrame, std::move(event)};
    // Keep frames sorted; an insert after every step of the same frame keeps their order.
    const auto at =
        std::upper_bound(steps.begin(), steps.end(), step.frame, [](int f, const Step& s) { return f < s.frame; });
    // With steps at frames 1, 3, 3 and 5, a new one at 3 goes in just before the 5.
    // InputState::Update relies on the sorting: it stops at the first step whose frame is still
    // ahead.
    steps.insert(at, std::move(step));
    return *this;
}

InputScript& InputScript::TouchDown(int finger, Vector2 position, float radius, float radiusVariance) {
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.id = finger;
    e.position = position;
    e.radius = radius;
    e.radiusVariance = radiusVariance;
    return Add(std::move(e));
}

InputScript& InputScript::TouchMove(int finger, Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchMove;
    e.id = finger;
    e.position = position;
    return Add(std::move(e));
}

InputScript& InputScript::TouchUp(int finger, Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchUp;
    e.id = finger;
    e.position = position;
    return Add(std::move(e));
}

InputScript& InputScript::TouchCancel(int finger) {
    InputEvent e;
    e.type = InputEvent::Type::TouchCancel;
    e.id = finger;
    return Add(std::move(e));
}

// A drag from (0, 0) to (100, 0) over 4 frames, begun at frame 2, lands at 2, moves to x = 25, 50,
// 75 and 100 at frames 3 to 6, and lifts at 6. The current frame is then 6, so chained calls go on
// from there.
InputScript& InputScript::Drag(int finger, Vector2 from, Vector2 to, int frames) {
    if (frames < 1) {
        throw std::logic_error("InputScript: a drag needs at least one frame");
    }
    // Kept aside because At changes currentFrame inside the loop.
    const int start = currentFrame;
    TouchDown(finger, from);
    for (int i = 1; i <= frames; ++i) {
        At(start + i).TouchMove(finger, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
    }
    // The last move and the lift share a frame; the move was added first, so it is applied first.
    At(start + frames).TouchUp(finger, to);
    return *this;
}

InputScript& InputScript::MouseMove(Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = position;
    return Add(std::move(e));
}

InputScript& InputScript::MouseDown(int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.id = button;
    // A NaN position fails the IsFinite test in InputState::ApplyMouseButton, which then leaves
    // the mouse position alone.
    e.position = Vector2(NAN, NAN); // at wherever the mouse is
    return Add(std::move(e));
}

InputScript& InputScript::MouseUp(int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseUp;
    e.id = button;
    e.position = Vector2(NAN, NAN);
    return Add(std::move(e));
}

InputScript& InputScript::MouseWheel(Vector2 steps) {
    InputEvent e;
    e.type = InputEvent::Type::MouseWheel;
    e.delta = steps;
    return Add(std::move(e));
}

InputScript& InputScript::KeyDown(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    return Add(std::move(e));
}

InputScript& InputScript::KeyUp(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    return Add(std::move(e));
}

InputScript& InputScript::Text(std::string text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(text);
    return Add(std::move(e));
}

namespace {

// The whole word must be the number: for "12x" parsing stops at the x, short of the end, and the
// word is refused. Values too large for an int are refused through the error code.
bool ToInt(const std::string& word, int& value) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// from_chars also accepts "inf" and "nan", hence the extra finite test.
bool ToFloat(const std::string& word, float& value) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(value);
}

// Reads one line into the script; returns the problem, empty when the line is good.
std::string ParseLine(const std::string& line, InputScript& script) {
    // The line must hold at least one word, because words[0] is read without a size check.
    std::vector<std::string> words;
    {
        std::istringstream in(line);
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
    }
    int frame = 0;
    if (!ToInt(words[0], frame) || frame < 0) {
        return "expected a frame number of 0 or more";
    }
    // Moves the script's frame before the rest of the line is checked; Parse drops the whole
    // script when the line turns out bad.
    script.At(frame);
    const std::string device = words.size() > 1 ? words[1] : "";
    if (device == "text") {
        // Taken from the raw line rather than from the words, so inner spaces survive: "3 text a
        // b" gives "a  b". Only the single separator after the word is skipped.
        const std::size_t at = line.find("text") + 4;
        script.Text(at < line.size() ? line.substr(at + 1) : std::string());
        return {};
    }
    const std::string action = words.size() > 2 ? words[2] : "";
    // Also false when the word is missing, so callers need no size check of their own.
    auto number = [&](std::size_t index, float& value) { return index < words.size() && ToFloat(words[index], value); };
    auto expectCount = [&](std::size_t low, std::size_t high) { return words.size() >= low && words.size() <= high; };
    int id = 0;
    Vector2 point;
    if (device == "touch") {
        if (words.size() < 4 || !ToInt(words[3], id) || id < 0) {
            return "expected a finger id of 0 or more";
        }
        // Handled before the coordinates are read, because a cancel has none.
        if (action == "cancel") {
            if (!expectCount(4, 4)) {
                return "unexpected words at the end";
            }
            script.TouchCancel(id);
            return {};
        }
        if (!number(4, point.x) || !number(5, point.y)) {
            return "expected x and y";
        }
        if (action == "down") {
            // A radius left at -1 makes InputState::ApplyTouch fall back to its estimate.
            float radius = -1.0f, variance = 0.0f;
            if (!expectCount(6, 8) || (words.size() > 6 && !number(6, radius)) ||
                (words.size() > 7 && !number(7, variance))) {
                return "expected an optional radius and variance after x and y";
            }
            script.TouchDown(id, point, radius, variance);
            return {};
        }
        if (!expectCount(6, 6)) {
            return "unexpected words at the end";
        }
        if (action == "move") {
            script.TouchMove(id, point);
        } else if (action == "up") {
            script.TouchUp(id, point);
        } else {
            return "unknown touch action '" + action + "'";
        }
        return {};
    }
    if (device == "mouse") {
        if (action == "move" || action == "wheel") {
            if (!number(3, point.x) || !number(4, point.y) || !expectCount(5, 5)) {
                return "expected two numbers";
            }
            action == "move" ? script.MouseMove(point) : script.MouseWheel(point);
        } else if (action == "down" || action == "up") {
            if (!expectCount(4, 4) || !ToInt(words[3], id) || id < 0 || id > 4) {
                return "expected a mouse button 0 to 4";
            }
            action == "down" ? script.MouseDown(id) : script.MouseUp(id);
        } else {
            return "unknown mouse action '" + action + "'";
        }
        return {};
    }
    if (device == "key") {
        // KeyCode::None is refused here because InputState::Apply would drop such an event without
        // a word.
        const auto key = words.size() == 4 ? KeyCodeFromName(words[3]) : std::nullopt;
        if (!key || *key == KeyCode::None) {
            return "expected one known key name";
        }
        if (action == "down") {
            script.KeyDown(*key);
        } else if (action == "up") {
            script.KeyUp(*key);
        } else {
            return "unknown key action '" + action + "'";
        }
        return {};
    }
    return "unknown device '" + device + "'";
}

} // namespace

// Stops at the first bad line and gives up the whole script. The error string is written only in
// that case, and may be null when the caller does not want the message.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the reported number matches the line in the text.
        ++number;
        // The cut is made before the words are looked at, so it applies to "text" lines as well.
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        // The '\r' lets empty lines of text with CRLF line ends pass as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        const std::string problem = ParseLine(line, script);
        if (!problem.empty()) {
            if (error != nullptr) {
                *error = "line " + std::to_string(number) + ": " + problem;
            }
            return std::nullopt;
        }
    }
    return script;
}

} // namespace engine
