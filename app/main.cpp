// Entry point of the vexa executable: parse the command line, build the frame loop and run it.
// `vexa --headless --frames N` runs N frames as fast as it can, each a simulated 1/60 s so runs repeat exactly, and
// ends with one summary line. Until the window exists, a windowed start says so and runs headless in real time.

#include "app/CommandLine.h"
#include "core/GameEntry.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

/// Turns Ctrl+C into an orderly quit at the end of the frame, so the quit hooks still run.
class InterruptQuit : public engine::FrameSystem {
public:
    void OnEndOfFrame() override {
        if (interrupted) {
            engine::Application::Quit();
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    Vexa::ParseResult parsed = Vexa::ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    const Vexa::LaunchOptions& options = parsed.options;

    if (options.seed) {
        engine::Random::InitState(static_cast<int>(*options.seed));
    } else {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        engine::Random::InitState(static_cast<int>(now ^ (now >> 32)));
    }

    const bool realTime = !options.headless;
    if (realTime) {
        std::printf("vexa: no window is available yet; running headless\n");
        std::fflush(stdout);
    }
    // Headless runs simulate exact 1/60 s frames; the real-time fallback paces itself like the windowed game.
    std::unique_ptr<engine::IClock> clock;
    if (realTime) {
        clock = std::make_unique<engine::SystemClock>();
    } else {
        clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    }

    engine::Application application(*clock);
    engine::Scene scene("Main");
    InterruptQuit interruptQuit;
    application.AddSystem(&interruptQuit);
    Vexa::StartGame({options.developer, options.dataDir});
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    if (realTime) {
        application.SetPacing(true);
        engine::Time::SetTargetFrameRate(60);
    }

    application.Run(options.frames);
    std::printf("%s\n", application.Summary().c_str());
    return 0;
}
