#pragma once
// A GPU render target: RGBA8 colour with 24-bit depth and 8-bit stencil (or no depth), usable as a texture. A camera
// whose target texture is set draws into it. The GPU storage is made on first use and released by Release() or the
// destructor.

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class Texture2D;

/// Colour + depth/stencil target.
class RenderTexture final : public Texture {
public:
    /// A target of the given size, pixels, with depthBits 0 (none), 16 or 24 (24 includes an 8-bit stencil).
    /// Sizes below 1 throw std::logic_error.
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Depth buffer bits (0, 16 or 24).
    int DepthBits() const { return depthBits; }
    /// True while the GPU storage exists.
    bool IsCreated() const;
    /// Makes the GPU storage now (normally done on first use); false without a GL context.
    bool Create();
    /// Frees the GPU storage; the next use makes it again.
    void Release();
    /// Copies the colour buffer into a new CPU texture; nullptr without a GL context or storage.
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    int depthBits = 24;
};

} // namespace engine
