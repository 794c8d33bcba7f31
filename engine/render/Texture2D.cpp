#include "engine/render/Texture2D.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/GpuRelease.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

std::shared_ptr<Texture2D> FromRgbaTopDown(const unsigned char* data, int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<size_t>(height - 1 - y) * width * 4;
        std::memcpy(&pixels[static_cast<size_t>(y) * width], row, static_cast<size_t>(width) * 4);
    }
    texture->SetPixels32(std::move(pixels));
    return texture;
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
    auto texture = FromRgbaTopDown(data, w, h);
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
    auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    return Deferred(w, h, [shared](Texture2D& texture) {
        int dw = 0, dh = 0, dc = 0;
        unsigned char* data =
            stbi_load_from_memory(shared->data(), static_cast<int>(shared->size()), &dw, &dh, &dc, STBI_rgb_alpha);
        if (data == nullptr || dw != texture.Width() || dh != texture.Height()) {
            Log::Error("[Texture2D] Image '", texture.GetName(), "' cannot be decoded: ",
                       data == nullptr ? stbi_failure_reason() : "its size differs from its header");
            stbi_image_free(data);
            return;
        }
        std::vector<Color32> rows(static_cast<size_t>(dw) * dh);
        for (int y = 0; y < dh; ++y) {
            const unsigned char* row = data + static_cast<size_t>(dh - 1 - y) * dw * 4;
            std::memcpy(&rows[static_cast<size_t>(y) * dw], row, static_cast<size_t>(dw) * 4);
        }
        stbi_image_free(data);
        texture.SetPixels32(std::move(rows));
    });
}

std::shared_ptr<Texture2D> Texture2D::Deferred(int width, int height, std::function<void(Texture2D&)> painter) {
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, DeferTag{}));
    texture->make = std::move(painter);
    return texture;
}

void Texture2D::RealizeNow() const {
    // The painter runs once, on a texture that already counts as made (so its own reads and writes go through).
    std::function<void(Texture2D&)> painter = std::move(make);
    make = nullptr;
    pixels.assign(static_cast<size_t>(width) * height, Color32(0, 0, 0, 0));
    auto& self = const_cast<Texture2D&>(*this);
    // The first pixels are no edit: the version stays, so an upload under way sends them once.
    const uint64_t first = version;
    painter(self);
    self.version = first;
    remake = std::move(painter); // after the painter: its own edits are part of what it makes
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
