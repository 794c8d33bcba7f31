/*
 * Turns a string into coloured glyph quads inside the graphic's rect. ComputeLayout parses the
 * text into runs and chooses a size, and LayoutAtSize measures the characters, breaks lines and
 * places glyphs; OnPopulateMesh then shifts that layout into the rect and emits the vertices.
 * Setters raise settingsVersion, which the cached preferred sizes compare against. OnPopulateMesh
 * also records the atlas version and pixel scale it used, and MeshOutOfDate compares them with the
 * current ones.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Decodes one UTF-8 character at text[i], advancing i; bad bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
    // Plain char may be signed, and a negative value would pass the ASCII test below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07;
    } else {
        // A stray continuation byte or an invalid lead byte uses up one byte, so the caller's loop
        // always moves forward.
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            // Skips only the bytes accepted so far. For E2 82 41 the third byte fails, i moves by
            // 2, and 41 is then decoded as its own character.
            i += k;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

/// Extra width and offset of faux bold, as a fraction of the size.
constexpr float BOLD_OFFSET = 0.04f;

// One decoded character with its measurements. Sizes and advances are in UI units, while the
// glyph's metrics are in pixels and need unitsPerPixel. Line breaks keep a zero advance and an
// empty glyph.
struct Item {
    uint32_t cp = 0;
    float size = 0.0f;
    Color color;
    bool bold = false;
    int byteIndex = 0;
    float advance = 0.0f;
    Font::Glyph glyph;
    float unitsPerPixel = 1.0f;
};

} // namespace

Text::Text() {
    raycastTarget = true;
}

// Setters that do nothing for an equal value. A real change raises settingsVersion, without which
// the cached preferred width and height would stay stale.
#define VEXA_TEXT_SETTER(Name, field, Type)                                                                            \
    void Text::Set##Name(Type value) {                                                                                 \
        if (!(field == value)) {                                                                                       \
            field = value;                                                                                             \
            ++settingsVersion;                                                                                         \
            SetAllDirty();                                                                                             \
        }                                                                                                              \
    }
VEXA_TEXT_SETTER(Text, text, std::string)
VEXA_TEXT_SETTER(Font, font, std::shared_ptr<Font>)
VEXA_TEXT_SETTER(FontStyle, fontStyle, FontStyle)
VEXA_TEXT_SETTER(SupportRichText, richText, bool)
VEXA_TEXT_SETTER(Alignment, alignment, TextAnchor)
VEXA_TEXT_SETTER(HorizontalOverflow, horizontalOverflow, HorizontalWrapMode)
VEXA_TEXT_SETTER(VerticalOverflow, verticalOverflow, VerticalWrapMode)
VEXA_TEXT_SETTER(ResizeTextForBestFit, bestFit, bool)
#undef VEXA_TEXT_SETTER

void Text::SetFontSize(int value) {
    // Clamped before the comparison, so asking for 5000 when the size is already 1000 changes
    // nothing.
    value = std::clamp(value, 0, 1000);
    if (value != fontSize) {
        fontSize = value;
        ++settingsVersion;
        SetAllDirty();
    }
}

void Text::SetLineSpacing(float value) {
    // A NaN or infinite factor is ignored, since it would spread through the line heights into
    // every later position.
    if (std::isfinite(value) && value != lineSpacing) {
        lineSpacing = value;
        ++settingsVersion;
        SetAllDirty();
    }
}

// The minimum may be set above the maximum; ComputeLayout sorts the two before searching.
void Text::SetResizeTextMinSize(int value) {
    bestFitMin = std::clamp(value, 0, 1000);
    ++settingsVersion;
    SetAllDirty();
}

void Text::SetResizeTextMaxSize(int value) {
    bestFitMax = std::clamp(value, 0, 1000);
    ++settingsVersion;
    SetAllDirty();
}

// Uses the same fallback font as the layout, so the texture matches the glyph coordinates in the
// mesh.
std::shared_ptr<Texture> Text::GetMainTexture() const {
    const std::shared_ptr<Font> f = font ? font : Font::Default();
    return f ? f->Atlas() : nullptr;
}

// Scale in whole hundredths, at least 1, so it can be compared exactly: 1.254 becomes 125, and
// tiny float differences do not force a rebuild. Without a canvas it is 100.
int Text::PixelScale100() const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->GetRootCanvas()->GetScaleFactor() : 1.0f;
    return std::max(1, static_cast<int>(std::lround(scale * 100.0f)));
}

// A changed atlas version makes the stored texture coordinates unreliable, and a changed scale
// means the glyphs were made at another pixel size.
bool Text::MeshOutOfDate() const {
    const std::shared_ptr<Font> f = font ? font : Font::Default();
    return (f && f->AtlasVersion() != builtAtlasVersion) || PixelScale100() != builtPixelScale;
}

// Works in three passes: measure characters, break them into lines, then place the lines that
// show. Positions are relative to the rect's bottom-left corner. The scale multiplies each run's
// size, which lets best fit retry the same runs.
Text::Layout Text::LayoutAtSize(const std::vector<TextRun>& runs, Vector2 size, bool wrap, bool truncate, float scale) {
    Layout out;
    const std::shared_ptr<Font> f = font ? font : Font::Default();
    if (!f || !f->IsValid()) {
        return out;
    }
    const float pixelScale = static_cast<float>(PixelScale100()) / 100.0f;
    // Glyphs are requested in whole pixels from 1 to 512, and units per pixel makes up the
    // difference. At pixel scale 2, a size of 400 is capped from 800 to 512 pixels, each then
    // 0.78125 units.
    auto pixelsOf = [&](float unitSize) {
        return std::clamp(static_cast<int>(std::lround(unitSize * pixelScale)), 1, 512);
    };

    // Characters with their advances.
    std::vector<Item> items;
    // Counts bytes across the runs' texts, so each glyph's index continues from one run to the
    // next.
    int byteIndex = 0;
    for (const TextRun& run : runs) {
        const float runSize = run.size * scale;
        const int px = pixelsOf(runSize);
        const float upp = runSize / static_cast<float>(px);
        size_t i = 0;
        // Reset for each run, so no kerning is applied between runs, which may differ in size.
        uint32_t previous = 0;
        while (i < run.text.size()) {
            const int at = byteIndex + static_cast<int>(i);
            const uint32_t cp = NextCodepoint(run.text, i);
            Item item;
            item.cp = cp;
            item.size = runSize;
            item.color = run.color;
            item.bold = run.bold || fontStyle == FontStyle::Bold;
            item.byteIndex = at;
            item.unitsPerPixel = upp;
            if (cp != '\n' && cp != '\r') {
                item.glyph = f->GetGlyph(cp, px);
                if (!item.glyph.present) {
                    item.glyph = f->GetGlyph('?', px);
                }
                // Kerning with the previous character is folded into this one's advance, so line
                // widths include it. Placement separates it again below.
                item.advance = item.glyph.advance * upp + (previous ? f->Kerning(previous, cp, px) * upp : 0.0f);
                if (item.bold) {
                    item.advance += runSize * BOLD_OFFSET;
                }
            }
            previous = cp;
            items.push_back(item);
        }
        byteIndex += static_cast<int>(run.text.size());
    }

    // Break into lines.
    std::vector<std::vector<int>> lines(1);
    float lineWidth = 0.0f;
    int lastSpace = -1; // index into the current line
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const Item& item = items[k];
        // Skipping the carriage return makes CR LF count as a single break.
        if (item.cp == '\r') {
            continue;
        }
        // The newline itself joins no line. Text that ends in one therefore gets a final empty
        // line with its own height.
        if (item.cp == '\n') {
            lines.emplace_back();
            lineWidth = 0.0f;
            lastSpace = -1;
            continue;
        }
        auto& line = lines.back();
        // A space never starts a wrap, so spaces may hang past the edge. The test for an empty
        // line guarantees at least one character per line, however narrow the rect. The small
        // margin absorbs rounding in the summed advances.
        if (wrap && item.cp != ' ' && !line.empty() && lineWidth + item.advance > size.x + 0.001f) {
            std::vector<int> carried;
            // With advances of 10 and a width of 45, "ab cd" overflows at d: the line holds "ab
            // c", so c is carried down, "ab" remains and d joins c. With no space in the line
            // nothing is carried, and the word breaks before the current character.
            if (lastSpace >= 0) {
                carried.assign(line.begin() + lastSpace + 1, line.end());
                line.resize(static_cast<size_t>(lastSpace)); // the space at the break is dropped
            }
            lines.emplace_back(std::move(carried));
            lineWidth = 0.0f;
            for (int idx : lines.back()) {
                lineWidth += items[idx].advance;
            }
            // What was carried came after the last space, so the new line has none yet.
            lastSpace = -1;
        }
        auto& target = lines.back();
        if (item.cp == ' ') {
            // Read before the push, so it is the index the space is about to take.
            lastSpace = static_cast<int>(target.size());
        }
        target.push_back(k);
        lineWidth += item.advance;
    }

    // Line metrics and placement.
    const int basePx = pixelsOf(static_cast<float>(fontSize) * scale);
    const float baseUpp = static_cast<float>(fontSize) * scale / static_cast<float>(basePx);
    std::vector<float> widths, heights, ascents;
    for (const auto& line : lines) {
        float w = 0.0f, h = 0.0f, a = 0.0f;
        int last = static_cast<int>(line.size()) - 1;
        while (last >= 0 && items[line[last]].cp == ' ') {
            --last; // trailing spaces do not count for alignment
        }
        for (int j = 0; j <= last; ++j) {
            w += items[line[j]].advance;
        }
        // The tallest run sets the line's height and ascent, and trailing spaces count here
        // although they add no width.
        for (int idx : line) {
            const Item& it = items[idx];
            const int px = pixelsOf(it.size);
            h = std::max(h, f->LineHeight(px) * it.unitsPerPixel);
            a = std::max(a, f->Ascent(px) * it.unitsPerPixel);
        }
        if (line.empty()) {
            h = f->LineHeight(basePx) * baseUpp;
            a = f->Ascent(basePx) * baseUpp;
        }
        widths.push_back(w);
        // Spacing scales the distance between lines but not the ascent, so the first baseline does
        // not move with it.
        heights.push_back(h * lineSpacing);
        ascents.push_back(a);
        out.width = std::max(out.width, w);
    }
    float visibleHeight = 0.0f;
    size_t visibleLines = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const float need = visibleHeight + heights[l];
        out.height += heights[l];
        // Lines show from the top down until one does not fit.
        if (visibleLines == l && (!truncate || need <= size.y + 0.01f)) {
            visibleHeight = need;
            visibleLines = l + 1;
        }
    }
    // Width is tested only without wrapping, since wrapped lines already break at the width.
    out.fits = visibleLines == lines.size() && (wrap || out.width <= size.x + 0.01f) && out.height <= size.y + 0.01f;

    // Anchor values run in rows of three from the top left: 5 gives column 2 and row 1, which is
    // right-aligned and vertically centred.
    const int anchor = static_cast<int>(alignment);
    const int column = anchor % 3, row = anchor / 3;
    float top = 0.0f; // relative to the rect's bottom-left corner
    if (row == 0) {
        top = size.y;
    } else if (row == 1) {
        // Centres the visible lines only: a height of 100 with 40 visible puts the top at 70.
        top = size.y * 0.5f + visibleHeight * 0.5f;
    } else {
        top = visibleHeight;
    }
    for (size_t l = 0; l < visibleLines; ++l) {
        // A line wider than the rect gets a negative start when centred or right-aligned, so it
        // spills out to the left.
        const float x0 = column == 0 ? 0.0f : column == 1 ? (size.x - widths[l]) * 0.5f : size.x - widths[l];
        out.lineTops.push_back(top);
        out.lineHeights.push_back(heights[l]);
        const float baseline = top - ascents[l];
        float pen = x0;
        for (int idx : lines[l]) {
            const Item& it = items[idx];
            PlacedGlyph g;
            g.codepoint = it.cp;
            g.color = it.color;
            g.bold = it.bold;
            g.line = static_cast<int>(l);
            g.penX = pen;
            g.advance = it.advance;
            g.byteIndex = it.byteIndex;
            // Recovers the kerning by taking the plain advance and bold width back out: an advance
            // of 9 from a glyph of 10 gives -1. The quad shifts by it, while penX keeps the
            // position before kerning.
            const float kerning =
                it.advance - it.glyph.advance * it.unitsPerPixel - (it.bold ? it.size * BOLD_OFFSET : 0.0f);
            g.quad = {pen + kerning + it.glyph.offset.x * it.unitsPerPixel,
                      baseline + it.glyph.offset.y * it.unitsPerPixel, it.glyph.size.x * it.unitsPerPixel,
                      it.glyph.size.y * it.unitsPerPixel};
            g.uv = it.glyph.uv;
            out.glyphs.push_back(g);
            pen += it.advance;
        }
        top -= heights[l];
    }
    return out;
}

// Parses once and lays out as often as needed. The result's fontSize is the size really used,
// which the bold offset in OnPopulateMesh relies on. A fontSize of 0 skips best fit, which would
// divide by it.
Text::Layout Text::ComputeLayout(Vector2 size, bool wrap, bool truncate, bool allowBestFit) {
    const auto runs = RichText::Parse(text, static_cast<float>(fontSize), color, richText);
    if (!allowBestFit || !bestFit || fontSize <= 0) {
        Layout l = LayoutAtSize(runs, size, wrap, truncate, 1.0f);
        l.fontSize = fontSize;
        return l;
    }
    // Binary search for the largest whole size that fits. From 10 to 40 it tries 25; if that fits
    // it tries 33, and if that fails, 29. When nothing fits, best stays at the smaller limit.
    int lo = std::min(bestFitMin, bestFitMax), hi = std::max(bestFitMin, bestFitMax), best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (LayoutAtSize(runs, size, wrap, false, static_cast<float>(mid) / fontSize).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    Layout l = LayoutAtSize(runs, size, wrap, truncate, static_cast<float>(best) / fontSize);
    l.fontSize = best;
    return l;
}

float Text::GetPreferredWidth() {
    if (preferredWidthVersion != settingsVersion || builtPixelScale != PixelScale100()) {
        preferredWidthVersion = settingsVersion;
        // The huge bounds with wrapping off leave only the breaks in the text, so this is the
        // width of its longest line at fontSize, without best fit.
        preferredWidth = ComputeLayout({1e7f, 1e7f}, false, false, false).width;
    }
    return preferredWidth;
}

float Text::GetPreferredHeight() {
    const RectTransform* rt = GetRectTransform();
    const float width = rt ? rt->GetRect().width : 0.0f;
    // Wrapping makes the height depend on the width, so the width is part of the cache key.
    if (preferredHeightVersion != settingsVersion || preferredHeightWidth != width) {
        preferredHeightVersion = settingsVersion;
        preferredHeightWidth = width;
        preferredHeight =
            ComputeLayout({width, 1e7f}, horizontalOverflow == HorizontalWrapMode::Wrap, false, false).height;
    }
    return preferredHeight;
}

const Text::Layout& Text::GetLayout() {
    // The layout is filled in while the mesh is built, so the mesh is requested first. A later
    // rebuild overwrites the returned reference's contents.
    GetMesh();
    return layout;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = GetRectTransform();
    const std::shared_ptr<Font> f = font ? font : Font::Default();
    // Recorded before the early return, so a text without a rect or font does not keep reporting a
    // scale mismatch.
    builtPixelScale = PixelScale100();
    if (rt == nullptr || !f) {
        layout = Layout();
        return;
    }
    const Rect r = rt->GetRect();
    // The version before the layout: if the atlas grows or starts over while this text's glyphs are made, the
    // coordinates of those made before it are stale and the mesh is out of date at once.
    builtAtlasVersion = f->AtlasVersion();
    layout = ComputeLayout(r.Size(), horizontalOverflow == HorizontalWrapMode::Wrap,
                           verticalOverflow == VerticalWrapMode::Truncate, true);
    const Color tint = GetTintColor();
    // Moves the layout from corner-relative to the rect's local coordinates, where r.x may be
    // negative. Line heights are lengths and need no shift.
    for (PlacedGlyph& g : layout.glyphs) {
        g.quad.x += r.x;
        g.quad.y += r.y;
        g.penX += r.x;
    }
    for (float& top : layout.lineTops) {
        top += r.y;
    }
    for (const PlacedGlyph& g : layout.glyphs) {
        // Glyphs without an area, such as blanks, add no vertices but stay in the layout with
        // their pen position and advance.
        if (g.quad.width <= 0.0f || g.quad.height <= 0.0f) {
            continue;
        }
        const Color32 c(g.color * tint);
        // Faux bold draws the quad twice, the second shifted right by 4% of the font size: 0.8
        // units at size 20.
        const int passes = g.bold ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const float dx = pass * static_cast<float>(layout.fontSize) * BOLD_OFFSET;
            const Rect q = g.quad;
            const int start = vh.CurrentVertCount();
            vh.AddVert({q.x + dx, q.y, 0.0f}, c, {g.uv.x, g.uv.y});
            vh.AddVert({q.x + dx, q.y + q.height, 0.0f}, c, {g.uv.x, g.uv.y + g.uv.height});
            vh.AddVert({q.x + dx + q.width, q.y + q.height, 0.0f}, c, {g.uv.x + g.uv.width, g.uv.y + g.uv.height});
            vh.AddVert({q.x + dx + q.width, q.y, 0.0f}, c, {g.uv.x + g.uv.width, g.uv.y});
            // Corners run bottom-left, top-left, top-right, bottom-right, so both triangles share
            // a diagonal and wind the same way.
            vh.AddTriangle(start, start + 1, start + 2);
            vh.AddTriangle(start + 2, start + 3, start);
        }
    }
}

// Field names are independent of the members: supportRichText maps to richText and
// resizeTextMinSize to bestFitMin.
FieldList<Text> Text::Fields() {
    return FieldList<Text>("Text")
        .Base<Graphic>()
        .Add("text", &Text::text)
        .Add("font", &Text::font)
        .Add("fontSize", &Text::fontSize)
        .Add("fontStyle", &Text::fontStyle)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("supportRichText", &Text::richText)
        .Add("alignment", &Text::alignment)
        .Add("horizontalOverflow", &Text::horizontalOverflow)
        .Add("verticalOverflow", &Text::verticalOverflow)
        .Add("resizeTextForBestFit", &Text::bestFit)
        .Add("resizeTextMinSize", &Text::bestFitMin)
        .Add("resizeTextMaxSize", &Text::bestFitMax);
}

} // namespace engine
