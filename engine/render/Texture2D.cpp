#include "engine/render/Texture2D.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/GpuRelease.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// Rows of a decoded RGBA image (top row first, as files store it) with row 0 at the bottom, as textures keep them.
std::vector<Color32> BottomUp(const unsigned char* data, int width, int height) {
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<size_t>(height - 1 - y) * width * 4;
        std::memcpy(&pixels[static_cast<size_t>(y) * width], row, static_cast<size_t>(width) * 4);
    }
    return pixels;
}

/// Logs why a deferred image made no pixels (they stay transparent).
void ReportUndecoded(const Texture2D& texture, const char* why) {
    Log::Error("[Texture2D] Image '", texture.GetName(), "' cannot be decoded: ", why);
}

/// Decodes encoded image bytes into a deferred texture whose size came from their header.
void DecodeInto(Texture2D& texture, const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        ReportUndecoded(texture, "the data is empty or too large");
        return;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
    if (data == nullptr || w != texture.Width() || h != texture.Height()) {
        ReportUndecoded(texture, data == nullptr ? stbi_failure_reason() : "its size differs from its header");
        stbi_image_free(data);
        return;
    }
    std::vector<Color32> rows = BottomUp(data, w, h);
    stbi_image_free(data);
    texture.SetPixels32(std::move(rows));
}

/// An image file decoded ahead of its texture by PrefetchFile: the file's length and time written when it was read,
/// and its pixels bottom row first; no pixels when it could not be read or decoded.
struct Prefetched {
    uintmax_t length = 0;
    fs::file_time_type written;
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

std::mutex prefetchMutex;

/// Decodes under way or done, by the file's path as given (made lexically normal), not yet taken.
std::map<std::string, std::future<Prefetched>>& Prefetches() {
    static std::map<std::string, std::future<Prefetched>> pending;
    return pending;
}

std::string PrefetchKey(const fs::path& path) {
    return path.lexically_normal().string();
}

/// The worker's part: reads and decodes the file; never logs (the texture reports, on its own thread).
Prefetched DecodeFile(const fs::path& path) {
    Prefetched result;
    std::error_code ec;
    result.written = fs::last_write_time(path, ec);
    const std::optional<std::vector<uint8_t>> bytes = ec ? std::nullopt : ReadFileBytes(path);
    if (!bytes || bytes->empty() || bytes->size() > static_cast<size_t>(INT32_MAX)) {
        return result;
    }
    result.length = bytes->size();
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &result.width,
                                                &result.height, &channels, STBI_rgb_alpha);
    if (data != nullptr) {
        result.pixels = BottomUp(data, result.width, result.height);
        stbi_image_free(data);
    }
    return result;
}

/// The prefetched decode of the file, waited for; none when nobody asked for one (or it was taken).
std::optional<Prefetched> TakePrefetched(const fs::path& path) {
    std::future<Prefetched> pending;
    {
        std::lock_guard<std::mutex> lock(prefetchMutex);
        auto it = Prefetches().find(PrefetchKey(path));
        if (it == Prefetches().end()) {
            return std::nullopt;
        }
        pending = std::move(it->second);
        Prefetches().erase(it);
    }
    return pending.get();
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes for uploads and PNG encoding");

Texture2D::Texture2D(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::logic_error("Texture2D: size must be at least 1x1");
    }
    this->width = width;
    this->height = height;
    pixels.assign(static_cast<size_t>(width) * height, Color32(0, 0, 0, 0));
}

Texture2D::Texture2D(int width, int height, DeferTag) {
    if (width < 1 || height < 1) {
        throw std::logic_error("Texture2D: size must be at least 1x1");
    }
    this->width = width;
    this->height = height;
}

Texture2D::Texture2D(const Texture2D& other) : Texture(other), name(other.name), pixels(other.GetPixels32()) {
    gpu = GpuHandle();
    mipmaps = other.mipmaps;
    alphaOnly = other.alphaOnly;
}

Texture2D::~Texture2D() {
    gpu::Release(gpu, gpu::HandleKind::Texture);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("[Texture2D] Cannot open image file ", path);
        return nullptr;
    }
    auto texture = LoadFromMemory(*bytes);
    if (texture == nullptr) {
        Log::Error("[Texture2D] Cannot decode image file ", path);
        return nullptr;
    }
    texture->SetName(path);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Log::Error("[Texture2D] Image data is empty or too large");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
    if (data == nullptr) {
        Log::Error("[Texture2D] Image data cannot be decoded: ", stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->SetPixels32(BottomUp(data, w, h));
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemoryDeferred(std::vector<uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Log::Error("[Texture2D] Image data is empty or too large");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0 || w < 1 || h < 1) {
        Log::Error("[Texture2D] Image data cannot be decoded: ", stbi_failure_reason());
        return nullptr;
    }
    const size_t length = bytes.size();
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    auto texture = Deferred(w, h, [shared](Texture2D& made) { DecodeInto(made, *shared); });
    texture->encodedBytes = length;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFileDeferred(const std::filesystem::path& path) {
    // The length and time written now tell, when the pixels are made, whether the file is still the one whose header
    // gave the size.
    std::error_code ec;
    const uintmax_t length = fs::file_size(path, ec);
    const fs::file_time_type written = ec ? fs::file_time_type() : fs::last_write_time(path, ec);
    std::FILE* file = ec ? nullptr : std::fopen(path.string().c_str(), "rb");
    if (file == nullptr) {
        Log::Error("[Texture2D] Cannot open image file ", path.string());
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    const int known = stbi_info_from_file(file, &w, &h, &channels); // reads the header only
    std::fclose(file);
    if (known == 0 || w < 1 || h < 1) {
        Log::Error("[Texture2D] Image file ", path.string(), " cannot be decoded: ", stbi_failure_reason());
        return nullptr;
    }
    auto texture = Deferred(w, h, [path, length, written](Texture2D& made) {
        std::error_code timeError;
        const fs::file_time_type now = fs::last_write_time(path, timeError);
        std::optional<Prefetched> early = TakePrefetched(path);
        std::error_code sizeError;
        const bool unchanged = !timeError && now == written && fs::file_size(path, sizeError) == length && !sizeError;
        if (early && unchanged && early->length == length && early->written == written &&
            early->width == made.Width() && early->height == made.Height() && !early->pixels.empty()) {
            made.SetPixels32(std::move(early->pixels));
            return;
        }
        const std::optional<std::vector<uint8_t>> bytes = timeError ? std::nullopt : ReadFileBytes(path);
        if (!bytes) {
            ReportUndecoded(made, "its file cannot be read");
        } else if (bytes->size() != length || now != written) {
            ReportUndecoded(made, "its file changed since it was loaded");
        } else {
            DecodeInto(made, *bytes);
        }
    });
    texture->SetName(path.string());
    return texture;
}

void Texture2D::PrefetchFile(const std::filesystem::path& path) {
    std::lock_guard<std::mutex> lock(prefetchMutex);
    std::future<Prefetched>& pending = Prefetches()[PrefetchKey(path)];
    if (!pending.valid()) {
        pending = std::async(std::launch::async, DecodeFile, path);
    }
}

std::shared_ptr<Texture2D> Texture2D::Deferred(int width, int height, std::function<void(Texture2D&)> painter) {
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, DeferTag{}));
    texture->make = std::move(painter);
    return texture;
}

void Texture2D::RealizeNow() const {
    const auto blank = [this] { pixels.assign(static_cast<size_t>(width) * height, Color32(0, 0, 0, 0)); };
    if (!make) {
        blank(); // a painter at work reads or edits its starting pixels
        return;
    }
    // The painter runs once, on a texture that already counts as made (so its own reads and writes go through). Its
    // transparent black start is filled only if it touches it: one replacing every pixel needs a single picture.
    std::function<void(Texture2D&)> painter = std::move(make);
    make = nullptr;
    auto& self = const_cast<Texture2D&>(*this);
    // The first pixels are no edit: the version stays, so an upload under way sends them once.
    const uint64_t first = version;
    const std::size_t encoded = encodedBytes; // the painter's own SetPixels32 does not drop what it keeps
    painter(self);
    if (pixels.empty()) {
        blank(); // it painted nothing (an image that failed to decode)
    }
    self.version = first;
    self.encodedBytes = encoded;
    remake = std::move(painter); // after the painter: its own edits are part of what it makes
}

void Texture2D::SetPainter(std::function<void(Texture2D&)> painter) {
    std::vector<Color32>().swap(pixels);
    make = std::move(painter);
    remake = nullptr;
    encodedBytes = 0;
    Apply();
}

std::size_t Texture2D::HeldBytes() const {
    return pixels.capacity() * sizeof(Color32) + (make || remake ? encodedBytes : 0);
}

bool Texture2D::ReleasePixels() const {
    if (!remake) {
        return false;
    }
    std::vector<Color32>().swap(pixels);
    make = std::move(remake);
    remake = nullptr;
    return true;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->SetPixel32(0, 0, Color32(255, 255, 255, 255));
        texture->SetMipMaps(false);
        texture->SetName("White");
        return texture;
    }();
    return white;
}

const std::shared_ptr<Texture2D>& Texture2D::Transparent() {
    static const std::shared_ptr<Texture2D> clear = [] {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->SetMipMaps(false);
        texture->SetName("Transparent");
        return texture;
    }();
    return clear;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    Realize();
    return pixels[static_cast<size_t>(y) * width + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    return static_cast<Color>(GetPixel32(x, y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float fx = std::clamp(u, 0.0f, 1.0f) * width - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * height - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0;
    const float ty = fy - y0;
    const Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, static_cast<Color32>(color));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    Realize();
    remake = nullptr; // edited: no longer what the painter makes
    pixels[static_cast<size_t>(y) * width + x] = color;
}

void Texture2D::SetPixels32(std::vector<Color32> values) {
    make = nullptr; // replaced wholesale: a deferred image need not be made first
    remake = nullptr;
    encodedBytes = 0;
    if (values.size() != static_cast<size_t>(width) * height) {
        throw std::logic_error("Texture2D::SetPixels32: pixel count does not match the size");
    }
    pixels = std::move(values);
    Apply();
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    Realize();
    // PNG rows run top-down; ours bottom-up: a negative stride walks from the last row.
    const auto* last = reinterpret_cast<const unsigned char*>(&pixels[static_cast<size_t>(height - 1) * width]);
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, last, -width * 4);
    return out;
}

bool Texture2D::SavePNG(const std::string& path) const {
    const std::vector<uint8_t> bytes = EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (bytes.empty() || !file) {
        Log::Error("[Texture2D] Cannot write PNG file ", path);
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        Log::Error("[Texture2D] Writing PNG file ", path, " failed");
        return false;
    }
    return true;
}

} // namespace engine
