#pragma once
// The menu's pictures of the ball models and the worlds, rendered offscreen with software GL from the game's own
// models: each ball alone, centred and lit, on a transparent background; each world as the first career level's
// start with the default ball under that world's sky, light and fog. The ball pictures are cut out by drawing the
// same frame over black and over white: the difference gives each pixel's coverage, so soft and transparent parts
// (glows, glass) keep their alpha.

#include "core/VexaSphere.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace Vexa {

/// Draws the pictures; one GL context serves every picture.
class PictureStudio {
public:
    /// Side of a ball picture, pixels.
    static constexpr int BALL_SIZE = 256;
    /// Size of a world picture, pixels.
    static constexpr int WORLD_WIDTH = 384;
    static constexpr int WORLD_HEIGHT = 256;

    /// The studio with its offscreen context; nullptr (with a line on the error stream) when GL is missing.
    static std::unique_ptr<PictureStudio> Create();
    ~PictureStudio();
    PictureStudio(const PictureStudio&) = delete;
    PictureStudio& operator=(const PictureStudio&) = delete;

    /// The model's picture, BALL_SIZE square with straight (not premultiplied) alpha.
    std::shared_ptr<engine::Texture2D> RenderBall(VexaSphereModels model);
    /// The world's picture, WORLD_WIDTH x WORLD_HEIGHT, opaque; nullptr when the world or the level is missing.
    std::shared_ptr<engine::Texture2D> RenderWorld(int environment);

private:
    struct Impl;
    explicit PictureStudio(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

/// Writes the picture of every model of the collection and of every pictured world into an assets folder, at the
/// paths the picture tables load (UI/Balls/<model name>.png, UI/Worlds/World_<n>.png); false when GL is missing
/// or a picture cannot be made or written (each said on stderr).
bool RenderPictures(const std::string& assetsFolder);

} // namespace Vexa
