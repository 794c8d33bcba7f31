#pragma once
// The developer GUI: Dear ImGui over the game's window and GL context, drawn after the game and its UI (an overlay
// pass of the render system registered after the UI's, so construct the UiSystem first). Input comes from
// engine/input's per-frame state (mouse, wheel, keys, typed text), the same in a window and in headless runs.
// ImGui's settings file is kept in the data folder (Paths::PersistentDataPath()/imgui.ini), never in the working
// directory. Developer screens add draw callbacks; the Gui helpers place widgets at absolute pixel rectangles.

#include "engine/core/FrameSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ImGuiContext;
struct ImFont;

namespace engine {

class RenderSystem;

/// Dear ImGui as a frame system.
class GuiSystem : public FrameSystem {
public:
    /// Draws through the render system's overlay passes; a null renderer makes a GUI that draws nothing.
    explicit GuiSystem(RenderSystem* renderSystem);
    ~GuiSystem() override;

    /// The settings file ImGui reads and writes.
    static std::string SettingsPath();
    /// The running GUI, or null.
    static GuiSystem* Current();

    /// Adds a callback run every frame inside the GUI frame; returns its id.
    int AddWindow(std::function<void()> draw);
    void RemoveWindow(int id);
    /// Hidden GUIs run no callbacks and draw nothing.
    void SetVisible(bool visible) { this->visible = visible; }
    bool IsVisible() const { return visible; }
    /// True while the GUI wants the mouse (the pointer is over one of its windows).
    bool WantCaptureMouse() const;
    /// True while a GUI text field has the keyboard.
    bool WantCaptureKeyboard() const;
    /// The bold font (buttons), or null before the first frame.
    ImFont* BoldFont() const { return boldFont; }
    /// Pixel height the fonts were rasterised at; sizes are scales of it.
    static constexpr float BASE_FONT_SIZE = 32.0f;

    /// Runs one GUI frame of the given pixel size (the overlay pass calls it).
    void Frame(int width, int height);

private:
    RenderSystem* renderSystem = nullptr;
    int overlayId = 0;
    ImGuiContext* context = nullptr;
    ImFont* boldFont = nullptr;
    bool backendReady = false;
    bool visible = true;
    uint64_t shownFrames = 0; // the overlay's content key: each shown frame may differ
    std::string settingsPath;
    std::vector<std::pair<int, std::function<void()>>> windows;
    int nextId = 1;
};

/// Widgets at absolute pixel rectangles (x, y from the top-left corner of the screen, y down), for developer
/// screens; call them from a GuiSystem window callback.
namespace Gui {
/// A text label; alignment 0 left, 1 centre, 2 right (upper edge); fontSize in pixels.
void Label(Rect rect, const std::string& text, float fontSize = 22.0f, Color color = Color::White(), int alignment = 0);
/// A filled box with an optional centred caption.
void Box(Rect rect, const std::string& text = {}, Color background = Color(0, 0, 0, 0.6f), float fontSize = 22.0f);
/// A bold button on an opaque dark face, so that bright captions read over any scene; true in the frame it was
/// clicked.
bool Button(Rect rect, const std::string& text, float fontSize = 22.0f, Color content = Color::White());
} // namespace Gui

} // namespace engine
