// The window and the offscreen context on a machine without a display: SDL's offscreen video driver stands in for a
// desktop, SDL's dummy driver for "no display at all".

#include "engine/core/Log.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Window.h"
#include "tests/support/ScopedEnv.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Sets SDL's video driver for one test and restores the previous value.
class VideoDriver {
public:
    // SDL reads this variable when its video subsystem starts, so the object has to be created
    // before the window or any SDL video call in the test. The old value is copied into a string
    // because setenv may invalidate the pointer that getenv returned.
    explicit VideoDriver(const char* name) {
        const char* old = std::getenv("SDL_VIDEODRIVER");
        previous = old != nullptr ? old : "";
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() { setenv("SDL_VIDEODRIVER", previous.c_str(), 1); }

private:
    std::string previous;
};

// Turns each callback into a word, so that a test can compare both which calls arrived and their
// order. A resize is noted without its size.
struct RecordingListener : WindowEventListener {
    std::vector<std::string> events;
    void OnWindowFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void OnWindowPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnWindowResized(int width, int height) override { events.push_back("resize"); }
    void OnWindowQuit() override { events.push_back("quit"); }
};

// Queues a window event as if SDL had raised it, addressed to the given window by its ID. SDL
// copies the event into its queue, so the local may go out of scope, and nothing reaches the
// listener before the next PollEvents.
void PushWindowEvent(Window& window, Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.windowID = SDL_GetWindowID(window.NativeWindow());
    SDL_PushEvent(&event);
}

// Queues a key press with no matching release. Only the key code and the modifiers are filled in;
// the remaining fields, such as the scancode and the repeat count, stay zero.
void PushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

TEST(OffscreenContextTest, DrawsIntoItsFramebufferAndResizes) {
    auto context = OffscreenContext::Create(32, 16);
    ASSERT_NE(context, nullptr) << "EGL surfaceless OpenGL is required";
    EXPECT_TRUE(context->IsOffscreen());
    EXPECT_NE(context->DefaultFramebuffer(), 0u);
    glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    // (31, 15) is the last column and row of a 32 by 16 target, so a red value there shows that
    // the framebuffer really has the requested size.
    glReadPixels(31, 15, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    ASSERT_TRUE(context->Resize(64, 48));
    EXPECT_EQ(context->Width(), 64);
    EXPECT_EQ(context->Height(), 48);
    GLint stencilBits = 0;
    // The framebuffer is asked for again and bound anew, so the check holds whether or not Resize
    // replaced the object.
    glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    EXPECT_EQ(stencilBits, 8);
}

TEST(OffscreenContextTest, InvalidSizesAreReportedNotThrown) {
    LogCapture log;
    EXPECT_EQ(OffscreenContext::Create(0, 10), nullptr);
    EXPECT_TRUE(log.Contains("[OffscreenContext] Invalid size"));
}

TEST(WindowTest, WithoutADisplayCreateReportsItAndReturnsNothing) {
    VideoDriver driver("dummy"); // SDL's dummy driver has no OpenGL: what a machine without a display offers
    LogCapture log;
    EXPECT_EQ(Window::Create(WindowOptions{}), nullptr);
    EXPECT_TRUE(log.Contains("[Window]"));
}

TEST(WindowTest, ARequestedSizeIsFittedIntoTheUsableAreaKeepingItsAspect) {
    struct Case {
        WindowSize requested, usable, expected;
    };
    // The smaller of the two ratios scales both sides. For 540x960 in 1280x690 the height decides:
    // 690 / 960 = 0.71875, and 540 * 0.71875 = 388.125 gives 388. For 1920x1080 the width decides:
    // 1280 / 1920 takes 1080 to 720. A side of zero or less ends up as 1.
    const Case cases[] = {
        {{540, 960}, {1280, 690}, {388, 690}},     // a portrait window on a 720-pixel display less its task bar
        {{1920, 1080}, {1280, 1000}, {1280, 720}}, // too wide
        {{540, 960}, {1920, 1040}, {540, 960}},    // fits: unchanged, never enlarged
        {{540, 960}, {0, 0}, {540, 960}},          // the display's area unknown
        {{0, -5}, {800, 600}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitWindowSize(c.requested, c.usable), c.expected)
            << c.requested.width << "x" << c.requested.height << " in " << c.usable.width << "x" << c.usable.height;
    }

    VideoDriver driver("offscreen");
    // The usable bounds can be asked for only while SDL's video subsystem is running, so the test
    // starts it ahead of the window.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    WindowOptions options;
    // The request is twice as high as the usable area, so both sides are halved. With 768 usable
    // rows, 384x1536 would become 192x768, which is a quarter of the height in width.
    options.width = usable.h / 2;
    options.height = usable.h * 2;
    auto window = Window::Create(options);
    // SDL counts the starts of a subsystem; this gives back only the one taken above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Height(), usable.h);
    EXPECT_EQ(window->Width(), usable.h / 4);
}

TEST(WindowTest, OpensWithItsTitleDesktopClassAndIcon) {
    VideoDriver driver("offscreen");
    // The checks below are about what Window::Create puts into these two variables, so values from
    // the test's surroundings must not be mistaken for it.
    vexatest::ScopedEnv x11("SDL_VIDEO_X11_WMCLASS", nullptr);
    vexatest::ScopedEnv wayland("SDL_VIDEO_WAYLAND_WMCLASS", nullptr);
    WindowOptions options;
    options.title = "Vexa";
    options.wmClass = "org.example.Test";
    options.width = 64;
    options.height = 48;
    // Two pixels in one row, red and then blue, at four bytes each: 2 * 1 * 4 = 8 bytes. Removing
    // one below leaves the 7 that the log message names.
    options.icon = {2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    auto window = Window::Create(options);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window->NativeWindow()), "Vexa");
    EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), "org.example.Test");
    EXPECT_STREQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), "org.example.Test");
    EXPECT_TRUE(window->HasIcon());
    window.reset();

    // Pixels that do not fill the icon's size: the window opens without an icon and says why.
    options.icon.rgba.pop_back();
    LogCapture log;
    window = Window::Create(options);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->HasIcon());
    EXPECT_TRUE(log.Contains("[Window] The icon's 7 bytes are not 2x1 RGBA pixels"));
}

TEST(WindowTest, HandlesFocusMinimiseQuitAndFullscreenKeys) {
    VideoDriver driver("offscreen");
    WindowOptions options;
    options.width = 64;
    options.height = 48;
    auto window = Window::Create(options);
    ASSERT_NE(window, nullptr) << "SDL's offscreen driver should give a GL window";
    EXPECT_EQ(window->Width(), 64);
    RecordingListener listener;
    window->SetListener(&listener);
    int rawEvents = 0;
    const int handler = window->AddRawEventHandler([&](const SDL_Event&) { ++rawEvents; });
    window->PollEvents(); // drain what SDL queued while opening
    // Opening the window may already have reported events, so both records restart from empty once
    // the queue is drained.
    listener.events.clear();
    rawEvents = 0;

    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST); // repeated: reported once
    PushWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollEvents();
    // Five events were pushed but only four are reported, because the second loss of focus changes
    // nothing. The raw handlers run without that filter and count all five.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(rawEvents, 5) << "every event also reaches the raw handlers (input)";

    PushKey(SDLK_F11, KMOD_NONE);
    window->PollEvents();
    EXPECT_TRUE(window->IsFullscreen());
    // F11 and Alt+Enter toggle the same state: the first switched fullscreen on, so this one must
    // switch it off.
    PushKey(SDLK_RETURN, KMOD_LALT);
    window->PollEvents();
    EXPECT_FALSE(window->IsFullscreen());
    PushKey(SDLK_RETURN, KMOD_NONE); // Enter alone does not toggle
    window->PollEvents();
    EXPECT_FALSE(window->IsFullscreen());

    window->RemoveRawEventHandler(handler);
    // The fullscreen changes may have added entries such as "resize", which would spoil the exact
    // comparison below.
    listener.events.clear();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->PollEvents();
    EXPECT_TRUE(window->QuitRequested());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"quit"}));
}

} // namespace
