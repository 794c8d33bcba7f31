// The glyph atlas of a font: what it holds after glyphs are added, as it grows, after it fills up and starts over,
// and after the renderer uploaded it and let its pixels go.

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// FNV-1a over the atlas pixels: a picture fingerprint that prints as one number on a mismatch.
uint64_t Fingerprint(const Texture2D& texture) {
    uint64_t hash = 14695981039346656037ull;
    for (const Color32 pixel : texture.GetPixels32()) {
        for (const uint8_t byte : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    return hash;
}

void AddText(Font& font, const std::string& text, int pixelSize) {
    for (const char c : text) {
        (void)font.GetGlyph(static_cast<unsigned char>(c), pixelSize);
    }
}

} // namespace

TEST(FontTest, AtlasHoldsTheSameGlyphsThroughAddingClearingAndRelease) {
    auto font = Font::FromFile((Resources::Root() / "Fonts/Comfortaa-Bold.ttf").string());
    ASSERT_NE(font, nullptr);
    const auto& atlas = font->Atlas();
    // Each stage acts on the font, then the atlas is flushed and read; the fingerprints are the pixels the font
    // has always made (white, coverage in alpha; transparent black before the first flush).
    const struct {
        const char* what;
        std::function<void(Font&)> act;
        bool flush;
        uint64_t fingerprint;
    } stages[] = {
        {"fresh, never flushed", [](Font&) {}, false, 12206856185304982309ull},
        {"fresh, flushed", [](Font&) {}, true, 1903264281655386917ull},
        {"a title at 32 pixels", [](Font& f) { AddText(f, "Level 12 of 40", 32); }, true, 3845954701430144024ull},
        {"two more sizes", [](Font& f) { AddText(f, "Half alpha", 56), AddText(f, "Half alpha", 13); }, true,
         16827629318913564274ull},
        {"grown to its full height",
         [](Font& f) {
             for (int size = 100; f.Atlas()->Height() < Font::ATLAS_SIZE; size += 10) {
                 AddText(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", size);
             }
         },
         true, 6321446168037882033ull},
        {"full, cleared and refilled",
         [](Font& f) {
             const uint64_t version = f.AtlasVersion();
             for (int size = 200; f.AtlasVersion() == version; size += 10) {
                 AddText(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", size);
             }
         },
         true, 7977211624069906351ull},
    };
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.what);
        const Texture2D* before = atlas.get();
        const uint64_t version = atlas->Version();
        stage.act(*font);
        if (stage.flush) {
            font->FlushAtlas();
        }
        EXPECT_EQ(atlas.get() != before || atlas->Version() != version, stage.flush)
            << "a flush is an edit to upload, and only a flush";
        EXPECT_TRUE(atlas->IsDeferred()) << "no RGBA picture is made before something reads it";
        EXPECT_EQ(Fingerprint(*atlas), stage.fingerprint);
        // What the renderer does after the upload: the RGBA copy goes, and comes back the same when read.
        EXPECT_TRUE(atlas->ReleasePixels());
        EXPECT_EQ(atlas->HeldBytes(), 0u);
        EXPECT_EQ(Fingerprint(*atlas), stage.fingerprint) << "made again after the release";
        EXPECT_TRUE(atlas->ReleasePixels());
    }
    EXPECT_TRUE(atlas->AlphaOnly()) << "white with the coverage in alpha: the GPU keeps one channel";
    // The atlas may outlive its font (a text mesh holds it): it still makes the last flushed glyphs.
    const std::shared_ptr<Texture2D> kept = atlas;
    font.reset();
    EXPECT_EQ(Fingerprint(*kept), stages[std::size(stages) - 1].fingerprint);
}

TEST(FontTest, AGlyphMadeBeforeTheAtlasGrowsKeepsItsPixelsUnderItsNewCoordinates) {
    auto font = Font::FromFile((Resources::Root() / "Fonts/Comfortaa-Bold.ttf").string());
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->Atlas()->Height(), Font::ATLAS_START_HEIGHT);
    // The glyph's pixels as the atlas shows them through its coordinates.
    const auto pixelsOf = [&font](const Font::Glyph& glyph) {
        font->FlushAtlas();
        const Texture2D& atlas = *font->Atlas();
        const int x0 = static_cast<int>(std::lround(glyph.uv.x * atlas.Width()));
        const int y0 = static_cast<int>(std::lround(glyph.uv.y * atlas.Height()));
        std::vector<uint8_t> alpha;
        for (int y = 0; y < static_cast<int>(glyph.size.y); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.size.x); ++x) {
                alpha.push_back(atlas.GetPixel32(x0 + x, y0 + y).a);
            }
        }
        return alpha;
    };
    const std::vector<uint8_t> before = pixelsOf(font->GetGlyph('A', 40));
    ASSERT_GT(std::count_if(before.begin(), before.end(), [](uint8_t a) { return a > 128; }), 100);
    const uint64_t version = font->AtlasVersion();
    for (int size = 120; font->Atlas()->Height() == Font::ATLAS_START_HEIGHT; size += 10) {
        AddText(*font, "WMQ", size);
    }
    EXPECT_EQ(font->Atlas()->Height(), 2 * Font::ATLAS_START_HEIGHT);
    EXPECT_GT(font->AtlasVersion(), version) << "texts made with the old coordinates are out of date";
    EXPECT_EQ(pixelsOf(font->GetGlyph('A', 40)), before);
}
