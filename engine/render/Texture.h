#pragma once
// Base of the textures a material can hold: a size, a sampling filter and a wrap mode. Texture2D keeps its pixels
// on the CPU; RenderTexture lives on the GPU only.

#include "engine/render/GpuHandle.h"

namespace engine {

/// How texels are sampled between texel centres.
enum class FilterMode { Point, Bilinear, Trilinear };
/// What happens to texture coordinates outside [0, 1].
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// A sampled image of some size.
class Texture {
public:
    virtual ~Texture() = default;
    /// Width, pixels.
    int Width() const { return width; }
    /// Height, pixels.
    int Height() const { return height; }
    FilterMode GetFilterMode() const { return filterMode; }
    void SetFilterMode(FilterMode mode) { filterMode = mode, ++samplerVersion; }
    TextureWrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode = mode, ++samplerVersion; }
    /// Changes when filter or wrap changes (the GPU sampler state is refreshed).
    uint64_t SamplerVersion() const { return samplerVersion; }
    /// GPU names of this texture (render system only).
    GpuHandle& Gpu() const { return gpu; }

protected:
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    uint64_t samplerVersion = 1;
    mutable GpuHandle gpu;
};

} // namespace engine
