#pragma once
// Font: a TrueType font rasterised with stb_truetype into one glyph atlas per font. Glyphs are made on first use
// at a whole pixel size (the text's size times its canvas's scale factor, so text is sharp on screen) and kept;
// the atlas starts a quarter of its full height (a menu's glyphs fill a tenth of a full one) and doubles when it
// runs out of rows; when it is full at its full height it is cleared. Either way AtlasVersion() grows, and texts
// rebuild their meshes (which brings their glyphs back). No hinting: the same text gives the same pixels on every
// machine. The atlas is white with the glyph coverage in alpha, so the one UI shader draws images and text alike. The
// font keeps the coverage alone (one byte a pixel); the atlas texture paints its pixels from it when they are uploaded
// and lets them go after, and the GPU keeps the alpha channel only. Resources::Load<Font>("Fonts/Comfortaa-Bold") loads
// a .ttf; Font::Default() is the game's font.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/serial/FieldListFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

/// A TrueType font with its glyph atlas.
class Font {
public:
    /// Width of the glyph atlas and its full height, pixels.
    static constexpr int ATLAS_SIZE = 1024;
    /// The atlas's height before it first grows, pixels.
    static constexpr int ATLAS_START_HEIGHT = ATLAS_SIZE / 4;

    /// One rasterised glyph at one pixel size; metrics in pixels, y up from the baseline.
    struct Glyph {
        float advance = 0.0f; ///< Pen advance.
        Vector2 offset;       ///< Bottom-left of the bitmap relative to the pen on the baseline.
        Vector2 size;         ///< Bitmap size.
        Rect uv;              ///< Bitmap in the atlas, texture coordinates.
        bool present = false; ///< The font has a glyph for the code point.
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// A font from the bytes of a .ttf file; null with one log line when they are not a font.
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);
    /// A font from a file; null with one log line on failure.
    static std::shared_ptr<Font> FromFile(const std::string& path);
    /// The game's default font ("Fonts/Comfortaa-Bold"), loaded once; null when the assets lack it.
    static std::shared_ptr<Font> Default();
    /// Registers the .ttf loader with Resources (UiSystem does it; more calls do nothing).
    static void RegisterLoader();

    const std::string& GetName() const { return name; }
    bool IsValid() const { return info != nullptr; }

    /// The glyph of a code point at a pixel size (1..512), rasterised on first use.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    /// Distance from the baseline up to the top of tall letters, pixels at that size.
    float Ascent(int pixelSize) const;
    /// Distance from the baseline down to the bottom of descenders (positive), pixels.
    float Descent(int pixelSize) const;
    /// Baseline to baseline distance of single-spaced lines, pixels.
    float LineHeight(int pixelSize) const;
    /// Kerning between two code points, pixels.
    float Kerning(uint32_t first, uint32_t second, int pixelSize) const;
    /// The atlas texture (a new one each time the atlas grows).
    const std::shared_ptr<Texture2D>& Atlas() const { return atlas; }
    /// Grows whenever the atlas grew or was cleared (glyph coordinates changed).
    uint64_t AtlasVersion() const { return atlasVersion; }
    /// Uploads pending glyph pixels (the renderer calls it before drawing).
    void FlushAtlas();

    static FieldList<Font> Fields();

private:
    struct Info;
    bool Pack(int w, int h, int& x, int& y);
    void ClearAtlas();
    /// Doubles the atlas's height, keeping every glyph's pixels where they are (their coordinates follow).
    void GrowAtlas();
    /// A transparent atlas texture of the current height, uploaded from the coverage.
    void MakeAtlas();

    std::string name;
    std::vector<uint8_t> data;
    std::unique_ptr<Info> info;
    std::shared_ptr<Texture2D> atlas;
    /// Alpha of the atlas, row 0 at the bottom; shared with the atlas's painter, which may outlive the font.
    std::shared_ptr<std::vector<uint8_t>> coverage;
    bool atlasDirty = false;
    uint64_t atlasVersion = 1;
    int atlasHeight = ATLAS_START_HEIGHT;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    std::unordered_map<uint64_t, Glyph> glyphs; // key: codepoint << 16 | pixel size
};

} // namespace engine
