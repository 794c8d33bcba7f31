#pragma once
// Text: a label drawn from a font's glyph atlas. Layout: rich-text runs (RichText.h), words wrapped at the rect's
// width (horizontalOverflow Wrap) or not (Overflow), lines spaced by the font's line height x lineSpacing, lines that
// do not fit the rect's height dropped (verticalOverflow Truncate) or kept (Overflow), placed by one of nine
// alignments. Best fit picks the largest whole size in [resizeTextMinSize, resizeTextMaxSize] at which the text
// fits the rect (rich-text sizes scale with it). Sizes are UI units; glyphs are rasterised at size x the canvas's
// scale factor pixels.

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

/// Where text sits in its rect.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
/// What text does at the rect's sides.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
/// What text does below the rect's bottom.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
/// Style of the whole text.
enum class FontStyle { Normal = 0, Bold = 1 };

/// A label.
class Text : public Graphic, public ILayoutElement {
public:
    /// One laid-out glyph, in the text's rect space (UI units).
    struct PlacedGlyph {
        uint32_t codepoint = 0;
        Rect quad;   ///< Where the glyph's bitmap goes.
        Rect uv;     ///< Its place in the atlas.
        Color color; ///< Run colour (before the text's tint).
        bool bold = false;
        int line = 0;
        float penX = 0.0f;    ///< Left of the character cell (carets and selections).
        float advance = 0.0f; ///< Width of the character cell.
        int byteIndex = 0;    ///< Offset of the character in the text without tags.
    };
    /// Result of a layout.
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        std::vector<float> lineTops;    ///< Top of each line, rect space.
        std::vector<float> lineHeights; ///< Height of each line.
        float width = 0.0f;             ///< Widest line.
        float height = 0.0f;            ///< All lines, before truncation.
        int fontSize = 0;               ///< Size used (best fit may shrink it).
        bool fits = true;               ///< Everything fit the rect.
    };

    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);
    /// Size of the em square, UI units.
    int GetFontSize() const { return fontSize; }
    void SetFontSize(int value);
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value);
    /// Multiplies the font's line height.
    float GetLineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    bool GetSupportRichText() const { return richText; }
    void SetSupportRichText(bool value);
    TextAnchor GetAlignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool GetResizeTextForBestFit() const { return bestFit; }
    void SetResizeTextForBestFit(bool value);
    int GetResizeTextMinSize() const { return bestFitMin; }
    void SetResizeTextMinSize(int value);
    int GetResizeTextMaxSize() const { return bestFitMax; }
    void SetResizeTextMaxSize(int value);

    /// Width of the text on one line per paragraph (no wrapping), UI units.
    float GetPreferredWidth() override;
    /// Height of the text wrapped at the rect's current width, UI units.
    float GetPreferredHeight() override;
    /// The layout the mesh was last built from.
    const Layout& GetLayout();
    /// Lays the text out in a rect size (UI units) without changing the component.
    Layout ComputeLayout(Vector2 size, bool wrap, bool truncate, bool allowBestFit);

    std::shared_ptr<Texture> GetMainTexture() const override;
    void OnPopulateMesh(VertexHelper& vh) override;

    static FieldList<Text> Fields();

protected:
    bool MeshOutOfDate() const override;

private:
    Layout LayoutAtSize(const std::vector<TextRun>& runs, Vector2 size, bool wrap, bool truncate, float scale);
    int PixelScale100() const;

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int bestFitMin = 10;
    int bestFitMax = 40;

    Layout layout;
    uint64_t builtAtlasVersion = 0;
    int builtPixelScale = 0;
    // Cached preferred sizes, keyed by the settings version and width.
    uint64_t settingsVersion = 1;
    uint64_t preferredWidthVersion = 0;
    float preferredWidth = 0.0f;
    uint64_t preferredHeightVersion = 0;
    float preferredHeightWidth = -1.0f;
    float preferredHeight = 0.0f;
};

} // namespace engine
