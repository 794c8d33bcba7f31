// Entry point of the vexa executable. `vexa --headless --frames N` runs N frames as fast as it can, each a
// simulated 1/60 s so runs repeat exactly, and ends with one summary line. `vexa --offscreen` draws the same
// simulated frames with software OpenGL and no display; a plain `vexa` opens a window and plays in real time.
// `--screenshot FILE` writes the last frame as PNG. The start-up itself is GameLaunch, which the end-to-end tests
// start the same way.

#include "app/GameLaunch.h"

int main(int argc, char** argv) {
    return Vexa::RunVexa(argc, argv);
}
