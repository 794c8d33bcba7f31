/*
 * Runs Dear ImGui as an overlay on the game's frame. The constructor sets up a context, fonts and
 * key map and registers an overlay pass; when that pass runs, Frame copies engine input into
 * ImGui, runs the callbacks added with AddWindow and draws the result through OpenGL. The Gui
 * helpers append to one shared full-screen window, so they work only between ImGui's NewFrame and
 * Render, which is where the callbacks run. Button also takes its bold font from the GUI that
 * Current returns.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Paths.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {
// The GUI constructed last, not owned. It becomes null when that one is destroyed, even if an
// older one still lives.
GuiSystem* current = nullptr;
/// Whole-screen window the Gui helpers draw into.
constexpr const char* SCREEN_WINDOW = "##DeveloperScreen";

ImVec4 ToIm(Color c) {
    return {c.r, c.g, c.b, c.a};
}

/// Starts the full-screen, input-transparent window of the Gui helpers when it is not open yet this frame.
void BeginScreen() {
    // Begin with a name already used this frame appends to that window, so each helper can open
    // and close it on its own. Position 0,0 and zero padding make window coordinates equal screen
    // pixels.
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(SCREEN_WINDOW, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoMove);
}

// Pairs with BeginScreen: the 2 is the number of style variables pushed there.
void EndScreen() {
    ImGui::End();
    ImGui::PopStyleVar(2);
}
} // namespace

GuiSystem::GuiSystem(RenderSystem* renderSystem) : renderSystem(renderSystem) {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // ImGui keeps the pointer, not a copy, so the path lives in a member that outlasts the
    // context.
    settingsPath = SettingsPath();
    io.IniFilename = settingsPath.c_str();
    io.LogFilename = nullptr;
    // KeyMap holds indices into KeysDown. The engine's own key codes serve as those indices, and
    // Frame fills the same slots.
    io.KeyMap[ImGuiKey_Tab] = static_cast<int>(KeyCode::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(KeyCode::LeftArrow);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(KeyCode::RightArrow);
    io.KeyMap[ImGuiKey_UpArrow] = static_cast<int>(KeyCode::UpArrow);
    io.KeyMap[ImGuiKey_DownArrow] = static_cast<int>(KeyCode::DownArrow);
    io.KeyMap[ImGuiKey_Home] = static_cast<int>(KeyCode::Home);
    io.KeyMap[ImGuiKey_End] = static_cast<int>(KeyCode::End);
    io.KeyMap[ImGuiKey_Delete] = static_cast<int>(KeyCode::Delete);
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(KeyCode::Backspace);
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(KeyCode::Return);
    io.KeyMap[ImGuiKey_KeyPadEnter] = static_cast<int>(KeyCode::KeypadEnter);
    io.KeyMap[ImGuiKey_Escape] = static_cast<int>(KeyCode::Escape);
    const std::filesystem::path fonts = std::filesystem::path(Paths::AssetsPath()) / "Fonts";
    const std::string regular = (fonts / "DejaVuSans.ttf").string();
    const std::string bold = (fonts / "Comfortaa-Bold.ttf").string();
    // ImGui uses the first font added as its default, so one must be added here before the bold
    // font, even when the file is missing.
    if (std::filesystem::exists(regular)) {
        io.Fonts->AddFontFromFileTTF(regular.c_str(), BASE_FONT_SIZE);
    } else {
        io.Fonts->AddFontDefault();
    }
    // Without the file boldFont stays null and Button falls back to the default font.
    if (std::filesystem::exists(bold)) {
        boldFont = io.Fonts->AddFontFromFileTTF(bold.c_str(), BASE_FONT_SIZE);
    }
    // Text is 22 pixels high by default: 22 / 32 = 0.6875 of the rasterised size.
    io.FontGlobalScale = 22.0f / BASE_FONT_SIZE;
    ImGui::StyleColorsDark();
    // With no usable renderer backendReady stays false, no pass is registered and Frame returns at
    // once.
    if (renderSystem != nullptr && !renderSystem->IsNull()) {
        backendReady = ImGui_ImplOpenGL3_Init("#version 330 core");
        if (!backendReady) {
            Log::Error("[GuiSystem] The OpenGL back end of the developer GUI did not start: drawing nothing");
        } else {
            // The second callback supplies the content key. It counts up from 1 while visible, so
            // a shown frame never repeats the 0 of a hidden GUI.
            overlayId = renderSystem->AddOverlayPass([this](int width, int height) { Frame(width, height); },
                                                     [this] { return visible ? ++shownFrames : 0; });
        }
    }
    current = this;
}

GuiSystem::~GuiSystem() {
    // The pass goes first because its callbacks capture this. The back end must then shut down
    // while its context still exists and is current.
    if (renderSystem != nullptr && overlayId != 0) {
        renderSystem->RemoveOverlayPass(overlayId);
    }
    ImGui::SetCurrentContext(context);
    if (backendReady) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    ImGui::DestroyContext(context); // writes the settings file
    if (current == this) {
        current = nullptr;
    }
}

std::string GuiSystem::SettingsPath() {
    return (std::filesystem::path(Paths::PersistentDataPath()) / "imgui.ini").string();
}

GuiSystem* GuiSystem::Current() {
    return current;
}

// Ids start at 1 and are not reused; callbacks run in the order they were added.
int GuiSystem::AddWindow(std::function<void()> draw) {
    windows.emplace_back(nextId, std::move(draw));
    return nextId++;
}

void GuiSystem::RemoveWindow(int id) {
    std::erase_if(windows, [id](const auto& w) { return w.first == id; });
}

// ImGui updates this flag in NewFrame, so it describes the last GUI frame run. The visible test is
// needed because a hidden GUI runs no frames and the flag would keep its old value.
bool GuiSystem::WantCaptureMouse() const {
    ImGui::SetCurrentContext(context);
    return visible && ImGui::GetIO().WantCaptureMouse;
}

bool GuiSystem::WantCaptureKeyboard() const {
    ImGui::SetCurrentContext(context);
    return visible && ImGui::GetIO().WantCaptureKeyboard;
}

void GuiSystem::Frame(int width, int height) {
    if (!visible || !backendReady) {
        return;
    }
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
    // ImGui requires a positive time step, so a zero delta is raised to one millisecond.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.0f / 1000.0f);
    // engine/input measures from the bottom-left; ImGui from the top-left.
    const Vector2 mouse = Input::MousePosition();
    // In a 720 pixel high frame an engine y of 700 becomes 20. -FLT_MAX is ImGui's value for no
    // mouse.
    io.MousePos =
        Input::MousePresent() ? ImVec2(mouse.x, static_cast<float>(height) - mouse.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    for (int b = 0; b < 3; ++b) {
        io.MouseDown[b] = Input::GetMouseButton(b);
    }
    io.MouseWheel = Input::MouseScrollDelta().y;
    io.MouseWheelH = Input::MouseScrollDelta().x;
    for (int k = 0; k < ImGuiKey_COUNT; ++k) {
        // Unmapped entries hold -1 and are skipped, so only the keys set in the constructor reach
        // KeysDown.
        const int code = io.KeyMap[k];
        if (code > 0 && code < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) {
            io.KeysDown[code] = Input::GetKey(static_cast<KeyCode>(code));
        }
    }
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Ctrl+click turns a slider or drag field into a text field; without the modifier a typed value never lands.
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    for (char c : Input::InputString()) {
        if (static_cast<unsigned char>(c) >= 0x20 || (c & 0x80) != 0) {
            const char piece[2] = {c, 0};
            io.AddInputCharactersUTF8(piece);
        }
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Iterates over a copy so that a callback may add or remove windows. A window added now first
    // runs next frame; one removed now may still run once more.
    for (auto& [id, draw] : std::vector<std::pair<int, std::function<void()>>>(windows)) {
        draw();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Gui::Label(Rect rect, const std::string& text, float fontSize, Color color, int alignment) {
    BeginScreen();
    // Divides out the global scale, which ImGui multiplies back in. A fontSize of 44 gives 44 / 32
    // / 0.6875 = 2. The scale stays on the shared window, so each text helper sets its own.
    ImGui::SetWindowFontScale(fontSize / GuiSystem::BASE_FONT_SIZE / ImGui::GetIO().FontGlobalScale);
    // Measured with the same wrap width as the drawing below. For text 80 wide in a 200 wide
    // rectangle, centring adds 60 to x and right alignment adds 120.
    const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, rect.width);
    float x = rect.x;
    if (alignment == 1) {
        x += (rect.width - size.x) * 0.5f;
    } else if (alignment == 2) {
        x += rect.width - size.x;
    }
    ImGui::SetCursorPos({x, rect.y});
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color));
    ImGui::PushTextWrapPos(rect.x + rect.width);
    // Unformatted, so a percent sign in the text is drawn as it is.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    EndScreen();
}

void Gui::Box(Rect rect, const std::string& text, Color background, float fontSize) {
    BeginScreen();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                        ImGui::ColorConvertFloat4ToU32(ToIm(background)));
    // Closed before the caption because Label opens the window itself. The caption is drawn later
    // and so lies over the fill.
    EndScreen();
    if (!text.empty()) {
        Label(rect, text, fontSize, Color::White(), 1);
    }
}

bool Gui::Button(Rect rect, const std::string& text, float fontSize, Color content) {
    BeginScreen();
    ImGui::SetWindowFontScale(fontSize / GuiSystem::BASE_FONT_SIZE / ImGui::GetIO().FontGlobalScale);
    ImFont* bold = GuiSystem::Current() ? GuiSystem::Current()->BoldFont() : nullptr;
    if (bold != nullptr) {
        ImGui::PushFont(bold);
    }
    ImGui::SetCursorPos({rect.x, rect.y});
    // An opaque dark face: the developer buttons float over a bright game scene and carry bright captions
    // (cyan, yellow, green, white), which read poorly on the default style's see-through blue.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.10f, 0.12f, 0.20f, 0.92f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.18f, 0.22f, 0.36f, 0.95f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.26f, 0.32f, 0.52f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(content));
    // The caption is also the widget's ID in the shared window, so buttons shown together need
    // different captions. ImGui hides what follows "##" but still counts it in the ID.
    const bool clicked = ImGui::Button(text.c_str(), {rect.width, rect.height});
    // Must match the four colours pushed above; the font is popped only if it was pushed.
    ImGui::PopStyleColor(4);
    if (bold != nullptr) {
        ImGui::PopFont();
    }
    EndScreen();
    return clicked;
}

} // namespace engine
