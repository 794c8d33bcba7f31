/*
 * Validates and stores the settings of an off-screen target and leaves its GPU storage to
 * gpu::Device and gpu::Release. Construction makes no GPU call; Create passes the object itself to
 * the current device. ReadPixels asks IsCreated first, then copies the pixels back with
 * glReadPixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Texture2D.h"

#include <stdexcept>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits(depthBits) {
    if (width < 1 || height < 1) {
        throw std::logic_error("RenderTexture: size must be at least 1x1");
    }
    if (depthBits != 0 && depthBits != 16 && depthBits != 24) {
        throw std::logic_error("RenderTexture: depth bits must be 0, 16 or 24");
    }
    this->width = width;
    this->height = height;
    wrapMode = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    Release();
}

bool RenderTexture::IsCreated() const {
    // A handle from another generation counts as no storage: one made in generation 1 reads as not
    // created once the live generation is 2.
    return gpu.generation != 0 && gpu.generation == gpu::Device::LiveGeneration() && gpu.c != 0;
}

bool RenderTexture::Create() {
    gpu::Device* device = gpu::Device::Current();
    if (device == nullptr) {
        Log::Warning("[RenderTexture] No graphics context: storage not created");
        return false;
    }
    return device->CreateRenderTarget(*this);
}

void RenderTexture::Release() {
    gpu::Release(gpu, gpu::HandleKind::RenderTarget);
}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() const {
    gpu::Device* device = gpu::Device::Current();
    if (device == nullptr || !IsCreated()) {
        Log::Warning("[RenderTexture] Nothing to read: no graphics context or no storage");
        return nullptr;
    }
    auto image = std::make_shared<Texture2D>(width, height);
    // Widening before the multiplication keeps the product out of int, which 50000 x 50000 would
    // overflow.
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.c);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Leaves the default framebuffer bound for reading, whatever was bound before the call.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image->SetPixels32(std::move(pixels));
    return image;
}

} // namespace engine
