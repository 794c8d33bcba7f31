/*
 * Parses TrueType bytes with stb_truetype and packs glyphs, as they are first requested, into a
 * coverage buffer shared with the atlas texture. GetGlyph drives the work: on a cache miss it
 * measures the glyph, gets a place from Pack, rasterises into the coverage and caches the result.
 * Pack grows the atlas when rows run out, and once that is exhausted GetGlyph clears it and tries
 * again. New pixels only mark the atlas dirty, so FlushAtlas has to run before drawing.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/FieldList.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct Font::Info {
    stbtt_fontinfo font{};
    int ascent = 0, descent = 0, lineGap = 0; // font units
};

namespace {
/// Empty pixels kept around each glyph in the atlas, so bilinear sampling does not bleed.
constexpr int GLYPH_PADDING = 1;

// Maps one em, not ascent to descent, onto pixelSize: with 2048 units per em, size 32 scales by
// 1/64, so an advance of 1024 units becomes 16 pixels.
float Scale(const stbtt_fontinfo& font, int pixelSize) {
    return stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize));
}

/// Spaces a font may lack, as fractions of its em: thin, hair, figure, en, em and no-break spaces.
float FallbackSpace(uint32_t codepoint) {
    switch (codepoint) {
    case 0x2009:
        return 1.0f / 6.0f;
    case 0x200A:
        return 1.0f / 10.0f;
    case 0x2002:
        return 0.5f;
    case 0x2003:
        return 1.0f;
    case 0x2007:
        return 0.55f;
    case 0x00A0:
        return 0.25f;
    default:
        return -1.0f;
    }
}
} // namespace

Font::Font() = default;
// Defined here because destroying the unique_ptr needs the complete Info, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    auto font = std::make_shared<Font>();
    font->name = std::move(name);
    // stbtt_InitFont keeps a pointer into these bytes, so they move to their final owner first and
    // must stay unchanged while info exists.
    font->data = std::move(bytes);
    auto info = std::make_unique<Info>();
    const int offset = font->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info->font, font->data.data(), offset)) {
        Log::Error("[Font] ", font->name, " is not a TrueType font");
        return nullptr;
    }
    stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &info->lineGap);
    font->info = std::move(info);
    font->coverage = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(ATLAS_SIZE) * font->atlasHeight, 0);
    font->MakeAtlas();
    return font;
}

void Font::MakeAtlas() {
    // Transparent black until the next flush, made only if something reads it before then.
    atlas = Texture2D::Deferred(ATLAS_SIZE, atlasHeight, [](Texture2D&) {});
    atlas->SetName(name + " atlas");
    atlas->SetMipMaps(false);
    atlas->SetAlphaOnly(true);
    atlas->SetWrapMode(TextureWrapMode::Clamp);
    atlas->SetAlphaSource(coverage); // uploaded from the coverage as it stands, no RGBA copy
    atlasDirty = true;
}

void Font::GrowAtlas() {
    const int grownHeight = std::min(atlasHeight * 2, ATLAS_SIZE);
    // Rows count up from the bottom, so the new rows go on top and every glyph keeps its pixels' places; its
    // coordinates shrink in v by the ratio of the heights.
    auto grown = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(ATLAS_SIZE) * grownHeight, 0);
    std::copy(coverage->begin(), coverage->end(), grown->begin());
    const float ratio = static_cast<float>(atlasHeight) / static_cast<float>(grownHeight);
    // Going from 256 to 512 rows halves v: a glyph at row 64 moves from 0.25 to 0.125.
    for (auto& [key, glyph] : glyphs) {
        glyph.uv.y *= ratio;
        glyph.uv.height *= ratio;
    }
    // The buffer is replaced, not resized, so a painter that captured the old one still reads
    // pixels matching its own texture's height.
    coverage = std::move(grown);
    atlasHeight = grownHeight;
    MakeAtlas();
    ++atlasVersion;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("[Font] cannot read ", path);
        return nullptr;
    }
    return FromBytes(std::move(*bytes), path);
}

void Font::RegisterLoader() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Resources::RegisterLoader<Font>({".ttf", ".otf"}, [](const ResourceFile& file) -> std::shared_ptr<Font> {
        auto bytes = file.ReadBytes();
        return bytes ? FromBytes(std::move(*bytes), file.path) : nullptr;
    });
}

std::shared_ptr<Font> Font::Default() {
    // Keeps no font alive by itself: after the last owner lets go, or after a failed load, the
    // next call asks Resources again.
    static std::weak_ptr<Font> cached;
    if (auto font = cached.lock()) {
        return font;
    }
    RegisterLoader();
    auto font = Resources::Load<Font>("Fonts/Comfortaa-Bold");
    cached = font;
    return font;
}

float Font::Ascent(int pixelSize) const {
    return info ? info->ascent * Scale(info->font, pixelSize) : 0.0f;
}

float Font::Descent(int pixelSize) const {
    // Font units count up from the baseline, so descent is normally negative and is negated here.
    return info ? -info->descent * Scale(info->font, pixelSize) : 0.0f;
}

float Font::LineHeight(int pixelSize) const {
    return info ? (info->ascent - info->descent + info->lineGap) * Scale(info->font, pixelSize) : 0.0f;
}

float Font::Kerning(uint32_t first, uint32_t second, int pixelSize) const {
    if (!info) {
        return 0.0f;
    }
    return stbtt_GetCodepointKernAdvance(&info->font, static_cast<int>(first), static_cast<int>(second)) *
           Scale(info->font, pixelSize);
}

void Font::ClearAtlas() {
    std::fill(coverage->begin(), coverage->end(), 0);
    // Destroys the cached glyphs, so references returned earlier by GetGlyph are invalid from here
    // on.
    glyphs.clear();
    shelfX = shelfY = 1;
    shelfHeight = 0;
    atlasDirty = true;
    ++atlasVersion;
    Log::Info("[Font] ", name, " glyph atlas was full and starts over");
}

// Fills shelves from left to right, each as tall as its tallest glyph. A 20x30 glyph in an empty
// atlas lands at (1, 1) and moves shelfX to 22; if nothing taller joins it, the next shelf starts
// at row 32. On failure x and y are left untouched.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (w + 2 * GLYPH_PADDING > ATLAS_SIZE || h + 2 * GLYPH_PADDING > ATLAS_SIZE) {
        return false;
    }
    if (shelfX + w + GLYPH_PADDING > ATLAS_SIZE) {
        shelfY += shelfHeight + GLYPH_PADDING;
        shelfX = 1;
        shelfHeight = 0;
    }
    // One doubling may not be enough for a tall glyph, so growth repeats until it fits or the full
    // height is reached.
    while (shelfY + h + GLYPH_PADDING > atlasHeight) {
        if (atlasHeight >= ATLAS_SIZE) {
            return false;
        }
        GrowAtlas();
    }
    x = shelfX;
    y = shelfY;
    shelfX += w + GLYPH_PADDING;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The clamp above keeps the size within the low 16 bits, so keys cannot collide: 'A' (0x41) at
    // size 32 gives 0x410020.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) {
        return it->second;
    }
    Glyph glyph;
    if (!info) {
        return glyphs[key] = glyph;
    }
    const float scale = Scale(info->font, pixelSize);
    const int index = stbtt_FindGlyphIndex(&info->font, static_cast<int>(codepoint));
    // Index 0 means the font lacks the character. The outcome is cached either way; a thin space
    // at size 24 still advances 4 pixels.
    if (index == 0) {
        if (const float em = FallbackSpace(codepoint); em >= 0.0f) {
            glyph.advance = em * static_cast<float>(pixelSize);
            glyph.present = true;
        }
        return glyphs[key] = glyph;
    }
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info->font, index, &advance, &bearing);
    glyph.advance = advance * scale;
    glyph.present = true;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info->font, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // Blank glyphs such as the space keep their advance but take no atlas room.
    if (w > 0 && h > 0 && !stbtt_IsGlyphEmpty(&info->font, index)) {
        int ax = 0, ay = 0;
        if (!Pack(w, h, ax, ay)) {
            ClearAtlas();
            if (!Pack(w, h, ax, ay)) {
                // Even an empty atlas cannot hold it: the cached glyph keeps its advance but has
                // zero size.
                return glyphs[key] = glyph;
            }
        }
        std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmap(&info->font, bitmap.data(), w, h, w, scale, scale, index);
        // stb writes rows top first; the atlas keeps row 0 at the bottom.
        for (int row = 0; row < h; ++row) {
            // With ay = 10 and h = 3, bitmap row 0 goes to atlas row 12 and row 2 to row 10.
            std::copy_n(&bitmap[static_cast<size_t>(row) * w], w,
                        &(*coverage)[static_cast<size_t>(ay + h - 1 - row) * ATLAS_SIZE + ax]);
        }
        atlasDirty = true;
        const float invWidth = 1.0f / static_cast<float>(ATLAS_SIZE);
        // Read after Pack, which may have grown the atlas; GrowAtlas rescales only glyphs already
        // in the map, and this one is not there yet.
        const float invHeight = 1.0f / static_cast<float>(atlasHeight);
        glyph.uv = {ax * invWidth, ay * invHeight, w * invWidth, h * invHeight};
        glyph.size = {static_cast<float>(w), static_cast<float>(h)};
        // stb's box has y pointing down, so y1 is the bottom edge: y0 = -20 and y1 = 5 give an
        // offset of -5 and a top 20 pixels above the baseline.
        glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    }
    return glyphs[key] = glyph;
}

void Font::FlushAtlas() {
    if (!atlasDirty || !atlas) {
        return;
    }
    atlasDirty = false;
    // The RGBA picture exists only while it is uploaded (or read), made from the coverage as it is then; the painter
    // shares the coverage, so an atlas that outlives its font still makes its glyphs.
    atlas->SetPainter([coverage = std::shared_ptr<const std::vector<uint8_t>>(coverage)](Texture2D& texture) {
        std::vector<Color32> pixels(coverage->size());
        for (size_t i = 0; i < coverage->size(); ++i) {
            pixels[i] = Color32(255, 255, 255, (*coverage)[i]);
        }
        texture.SetPixels32(std::move(pixels));
    });
}

FieldList<Font> Font::Fields() {
    return FieldList<Font>("Font").Add("name", &Font::name);
}

} // namespace engine
