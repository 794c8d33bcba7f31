// The SDL side of InputState: translating SDL events into queued input events, reading the window's screen
// metrics and handing cursor and text-input switches to SDL. The only file of engine/input that includes SDL.

#include "engine/input/InputState.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

// Gives KeyCode::None for keys the game has no code for; HandleSdlEvent then drops the event.
KeyCode KeyFromSdl(SDL_Keycode key) {
    // Mapped by distance from the first key: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
    // This and the two ranges below need the KeyCode entries to stay consecutive and in the same
    // order as SDL's.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// SDL counts the middle button before the right one, while the game has right as 1 and middle as
// 2, so the numbers cannot simply be shifted. -1 marks a button the game does not know.
int ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

} // namespace

// Returns true when the event is used up here, even if it is ignored, and false when the caller
// should still look at it. Apart from the finger map and the screen metrics nothing changes at
// once: the input waits in the queue for Update.
bool InputState::HandleSdlEvent(const SDL_Event& event) {
    // Pixels per window unit: a window 800 units wide with 1600 pixels gives 2. The divisions rely
    // on SetScreen raising window sizes to at least 1.
    const float scaleX = static_cast<float>(screen.pixelWidth) / static_cast<float>(screen.windowWidth);
    const float scaleY = static_cast<float>(screen.pixelHeight) / static_cast<float>(screen.windowHeight);
    // Window units, origin top-left, to pixels with the origin bottom-left.
    auto windowToScreen = [&](float x, float y) {
        // With a height of 600 and a scale of 1, the top row y = 0 becomes 599 and the bottom row
        // y = 599 becomes 0.
        return Vector2(x * scaleX, static_cast<float>(screen.pixelHeight) - 1.0f - y * scaleY);
    };

    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return true; // SDL's copy of a mouse event: the mouse events themselves count
        }
        const SDL_FingerID sdlId = event.tfinger.fingerId;
        auto found = sdlFingers.find(sdlId);
        InputEvent e;
        // SDL gives finger positions as fractions of the window from the top-left corner, so they
        // scale straight to pixels, with y turned over: a y of 0.25 on a height of 800 becomes
        // 600.
        e.position = Vector2(event.tfinger.x * static_cast<float>(screen.pixelWidth),
                             (1.0f - event.tfinger.y) * static_cast<float>(screen.pixelHeight));
        if (event.type == SDL_FINGERDOWN) {
            int id = 0; // the lowest finger id not in use
            // The map is not ordered by our ids, so after each clash the next id is checked
            // against the whole map again. With ids 0 and 2 in use, 0 clashes, 1 does not, and 1
            // is taken.
            for (bool taken = true; taken;) {
                taken = false;
                for (const auto& [key, value] : sdlFingers) {
                    if (value == id) {
                        taken = true;
                        ++id;
                        break;
                    }
                }
            }
            sdlFingers[sdlId] = id;
            e.type = InputEvent::Type::TouchDown;
            e.id = id;
        } else {
            if (found == sdlFingers.end()) {
                return true; // a finger that went down before we listened
            }
            e.id = found->second;
            e.type = event.type == SDL_FINGERUP ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove;
            // The id is free again at once, while the lift may still be queued. If a new finger
            // gets it in the same frame, ApplyTouch holds that landing back until the next frame.
            if (event.type == SDL_FINGERUP) {
                sdlFingers.erase(found);
            }
        }
        Queue(std::move(e));
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return true; // emulated from a touch: the touch itself counts
        }
        InputEvent e;
        e.type = InputEvent::Type::MouseMove;
        e.position = windowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Relative motion comes in window units with y down, so it is scaled and y is negated.
        // While the cursor is locked, it goes on reporting motion that positions at a window edge
        // could not show.
        e.delta =
            Vector2(static_cast<float>(event.motion.xrel) * scaleX, -static_cast<float>(event.motion.yrel) * scaleY);
        // Makes Apply take this delta instead of working one out from the positions.
        e.hasDelta = true;
        Queue(std::move(e));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Emulated from a touch; ApplyTouch already presses button 0 for the first finger when
        // that is switched on.
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        const int button = ButtonFromSdl(event.button.button);
        if (button < 0) {
            return true;
        }
        InputEvent e;
        e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        e.id = button;
        e.position = windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        Queue(std::move(e));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        // SDL negates the wheel values when the direction is flipped, so a second negation
        // restores the usual sign. The precise values keep the fractions of a step that smooth
        // wheels and touchpads send.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputEvent e;
        e.type = InputEvent::Type::MouseWheel;
        e.delta = Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip);
        Queue(std::move(e));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat != 0) {
            return true; // held keys stay held; repeats are not new presses
        }
        const KeyCode key = KeyFromSdl(event.key.keysym.sym);
        if (key == KeyCode::None) {
            return true;
        }
        InputEvent e;
        e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = key;
        Queue(std::move(e));
        return true;
    }
    case SDL_TEXTINPUT: {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        // Copies the characters out of the event, since the queued event is used later, in Update.
        e.text = event.text.text;
        Queue(std::move(e));
        return true;
    }
    case SDL_WINDOWEVENT:
        // Applied at once, not queued, so the events handled after it are converted with the new
        // size.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                SetScreenFromSdlWindow(window);
            }
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Queued rather than run here, so the release takes effect in Update, like other
            // input.
            InputEvent e;
            e.type = InputEvent::Type::ReleaseAll;
            Queue(std::move(e));
        }
        return false; // the window wants these too
    default:
        return false;
    }
}

// A null window leaves the current metrics as they are.
void InputState::SetScreenFromSdlWindow(SDL_Window* window) {
    if (window == nullptr) {
        return;
    }
    ScreenInfo info;
    // The two sizes differ on high-density displays; their ratio is the scale used by
    // HandleSdlEvent.
    SDL_GetWindowSize(window, &info.windowWidth, &info.windowHeight);
    SDL_GetWindowSizeInPixels(window, &info.pixelWidth, &info.pixelHeight);
    float diagonal = 0.0f, horizontalDpi = 0.0f, verticalDpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // When the display or its density cannot be read, info.dpi keeps its default.
    if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, &horizontalDpi, &verticalDpi) == 0) {
        info.dpi = ReportedDensity(SDL_GetPlatform(), verticalDpi);
    }
    SetScreen(info);
}

// Passes on only what the setters have marked as changed, so calling it again without a change
// makes no SDL calls.
void InputState::ApplyCursorToSdl() {
    // Without SDL video, as in headless runs, the marks stay set and the switches are handed over
    // once video is up.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (cursorDirty) {
        cursorDirty = false;
        SDL_SetRelativeMouseMode(cursorLock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        if (SDL_Window* window = SDL_GetMouseFocus()) {
            SDL_SetWindowMouseGrab(window, cursorLock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
        }
        // Locked hides the cursor without touching cursorVisible, so the game's own choice returns
        // when the lock ends.
        SDL_ShowCursor(cursorVisible && cursorLock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
    }
    if (textInputDirty) {
        textInputDirty = false;
        textInputActive ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace engine
