#pragma once
// An RGBA 8-bit image kept on the CPU and uploaded on demand. Row 0 is the bottom row (texture coordinate v = 0),
// as in render textures; PNG files, stored top row first, are flipped on load and on encode.
// A deferred texture knows its size at once but makes its pixels (paints them, or decodes its file) the first time
// anything reads, edits or uploads them: what is never drawn costs no time and no memory, and headless runs never
// draw. Once uploaded, a made texture nobody edited frees its CPU pixels and makes them again (the same way) if they
// are read later, so a drawn picture costs GPU memory only. A picture read from a file keeps only its size until then
// and reads the file again each time it makes its pixels, so one never drawn holds none of its bytes either.
// Main thread only, like the renderer.

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A CPU-side RGBA32 texture.
class Texture2D final : public Texture {
public:
    /// A texture of the given size filled with transparent black; sizes below 1 throw std::logic_error.
    Texture2D(int width, int height);
    ~Texture2D() override;
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D&) = delete;

    /// Loads a PNG (or any format stb_image reads) from a file; nullptr and one log line on failure.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    /// Decodes an image held in memory; nullptr and one log line on failure.
    static std::shared_ptr<Texture2D> LoadFromMemory(const std::vector<uint8_t>& bytes);
    /// Reads only the image's header now and decodes it when its pixels are first needed; nullptr and one log line
    /// when the header is not an image. Pixels that fail to decode later stay transparent, with one log line.
    static std::shared_ptr<Texture2D> LoadFromMemoryDeferred(std::vector<uint8_t> bytes);
    /// Reads only the image file's header now (named after the path) and the whole file each time the pixels are
    /// made; nullptr and one log line when the file cannot be opened or its header is not an image. A file gone,
    /// changed (in length or time written) or failing to decode by then leaves the pixels transparent, with one
    /// log line.
    static std::shared_ptr<Texture2D> LoadFromFileDeferred(const std::filesystem::path& path);
    /// Starts reading and decoding an image file on a worker thread; the first texture of that file from
    /// LoadFromFileDeferred to make its pixels takes them from there (waiting for the worker if it is not done)
    /// instead of decoding on its own thread, when the file is the same one it read the header of and still is.
    /// For a picture drawn right after a slow step that the decoding can run beside (the window's opening). A second
    /// call for the file before the first one's pixels are taken does nothing; one never taken ends with the program.
    static void PrefetchFile(const std::filesystem::path& path);
    /// A texture of the given size that the painter fills when its pixels are first needed (sizes below 1 throw
    /// std::logic_error); the painter gets the texture with its pixels transparent black.
    static std::shared_ptr<Texture2D> Deferred(int width, int height, std::function<void(Texture2D&)> painter);
    /// Replaces the picture by what the painter makes when the pixels are next needed (on transparent black, as for
    /// Deferred): the CPU pixels go now and, made again, are freed after their upload. An edit to upload.
    void SetPainter(std::function<void(Texture2D&)> painter);
    /// True while the pixels have not been made yet (or were freed after an upload).
    bool IsDeferred() const { return static_cast<bool>(make); }
    /// Frees the CPU pixels when they can be made again exactly as before: the texture was deferred and nothing
    /// edited it since. Later reads make them again; the version stays, so nothing is uploaded twice. True when
    /// freed. The renderer calls this after an upload.
    bool ReleasePixels() const;
    /// CPU memory the picture holds, bytes: its pixels, plus the encoded image kept to make them from (none for a
    /// picture read from its file).
    std::size_t HeldBytes() const;
    /// A 1x1 opaque white texture shared by materials with no texture set.
    static const std::shared_ptr<Texture2D>& White();
    /// A 1x1 fully transparent texture for overlay slots with no texture set.
    static const std::shared_ptr<Texture2D>& Transparent();

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Pixel at (x, y), y = 0 at the bottom; coordinates are clamped to the image.
    Color32 GetPixel32(int x, int y) const;
    /// Pixel as floats.
    Color GetPixel(int x, int y) const;
    /// Bilinear sample at texture coordinates u, v in [0, 1] (clamped).
    Color GetPixelBilinear(float u, float v) const;
    /// Sets one pixel; out-of-range coordinates are ignored. Call Apply() to send edits to the GPU.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    /// All pixels, row by row from the bottom.
    const std::vector<Color32>& GetPixels32() const {
        Realize();
        return pixels;
    }
    /// Replaces all pixels; throws std::logic_error when the count is not width x height.
    void SetPixels32(std::vector<Color32> values);
    /// Marks pixel edits for upload.
    void Apply() { ++version; }
    /// Changes with every Apply (the GPU copy is refreshed when it differs).
    uint64_t Version() const { return version; }
    /// Builds mipmaps on upload (default true).
    bool MipMaps() const { return mipmaps; }
    void SetMipMaps(bool enabled) { mipmaps = enabled, ++version; }
    /// True for a picture that is white with its content in alpha (a glyph atlas): the GPU keeps the alpha channel
    /// alone and samples it as white with that alpha, a quarter of the memory. Default false.
    bool AlphaOnly() const { return alphaOnly; }
    void SetAlphaOnly(bool enabled) { alphaOnly = enabled, ++version; }
    /// For an alpha-only picture without mipmaps: its alpha bytes (width x height, row 0 at the bottom) as they are
    /// when it is uploaded, which the GPU then takes as they stand, so an upload makes no RGBA copy (a glyph atlas is
    /// first drawn in the frame that compiles the programs, the heap's peak). Reads still make the pixels, through
    /// the painter. Null (the default) uploads from the pixels.
    void SetAlphaSource(std::shared_ptr<const std::vector<uint8_t>> bytes) {
        alphaSource = std::move(bytes);
        ++version;
    }
    const std::shared_ptr<const std::vector<uint8_t>>& AlphaSource() const { return alphaSource; }

    /// PNG bytes of the image (top row first, as PNG stores it).
    std::vector<uint8_t> EncodeToPNG() const;
    /// Writes the image as PNG; false and one log line on failure.
    bool SavePNG(const std::string& path) const;

private:
    struct DeferTag {};
    Texture2D(int width, int height, DeferTag);
    /// Makes the pixels of a deferred texture. They are empty only while it is deferred, or while its painter runs
    /// and has not touched them yet: they are then the transparent black it starts from, filled on first touch.
    void Realize() const {
        if (pixels.empty()) {
            RealizeNow();
        }
    }
    void RealizeNow() const;

    std::string name;
    mutable std::vector<Color32> pixels;
    mutable std::function<void(Texture2D&)> make;
    /// The painter of pixels made and not edited since (empty otherwise): what ReleasePixels hands back to make.
    mutable std::function<void(Texture2D&)> remake;
    /// Length of the encoded image the painter keeps (LoadFromMemoryDeferred), bytes; counted while it is held.
    std::size_t encodedBytes = 0;
    uint64_t version = 1;
    bool mipmaps = true;
    bool alphaOnly = false;
    std::shared_ptr<const std::vector<uint8_t>> alphaSource;
};

} // namespace engine
