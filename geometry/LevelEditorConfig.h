#pragma once
// Fixed constants of the level editor's geometry: sampling of paths, default resolutions and the terrain block's
// dimensions. Generators and items read them; nothing changes them at run time.

namespace Vexa {

/// Compile-time constants of level authoring.
struct LevelEditorConfig {
    /// Sampling step of path parameters (2^-13); exact in float, so repeated addition reaches 1 exactly.
    static constexpr float tPrecision = 0.0001220703125f;
    /// Default maximum spacing of path nodes, metres.
    static constexpr float lengthRezolution = 1.0f;
    /// Default maximum width of one strip piece, metres.
    static constexpr float widthRezolution = 1.0f;
    /// Depth of a terrain block below its path, metres.
    static constexpr float terrainHeight = 1.2f;
    /// Width of a terrain margin band, metres.
    static constexpr float terrainMargin = 0.4f;
    /// Length over which faded margins narrow, and the extra node distance at a faded end, metres.
    static constexpr float terrainFadeLength = 1.0f;
    /// Corner radius of the terrain edge and link items, metres.
    static constexpr float terrainCornerRadius = 1.0f;
    /// Density scale for push objects (read by the obstacle items).
    static constexpr float pushObjectsDensityScale = 0.5f;
};

} // namespace Vexa
