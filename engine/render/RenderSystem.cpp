#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/GraphicsContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenHold.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

void UploadMatrix(GLint location, const Matrix4x4& m) {
    if (location >= 0) {
        glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
    }
}

void UploadNormalMatrix(GLint location, const Matrix4x4& model) {
    if (location < 0) {
        return;
    }
    const Matrix4x4 n = model.Inverse().Transpose();
    const float m3[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
    glUniformMatrix3fv(location, 1, GL_FALSE, m3);
}

void Upload4(GLint location, float x, float y, float z, float w) {
    if (location >= 0) {
        glUniform4f(location, x, y, z, w);
    }
}

void Upload3(GLint location, float x, float y, float z) {
    if (location >= 0) {
        glUniform3f(location, x, y, z);
    }
}

/// Six planes (a, b, c, d) with a*x + b*y + c*z + d >= 0 inside, from a view-projection matrix.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
    std::array<Vector4, 6> planes;
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto add = [](Vector4 a, Vector4 b, float s) {
        return Vector4(a.x + s * b.x, a.y + s * b.y, a.z + s * b.z, a.w + s * b.w);
    };
    planes[0] = add(r3, r0, 1.0f);
    planes[1] = add(r3, r0, -1.0f);
    planes[2] = add(r3, r1, 1.0f);
    planes[3] = add(r3, r1, -1.0f);
    planes[4] = add(r3, r2, 1.0f);
    planes[5] = add(r3, r2, -1.0f);
    return planes;
}

bool BoundsVisible(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        const float r = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
        const float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        if (d + r < 0.0f) {
            return false;
        }
    }
    return true;
}

/// Pixel rectangle [x0, x1) x [y0, y1) of a target; empty when x1 <= x0 or y1 <= y0.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(const PixelRect& o) {
        if (o.Empty()) {
            return;
        }
        if (Empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

/// Where the bounds land in [0, 1] x [0, 1] of a clip space (x and y of the normalised device coordinates mapped to
/// [0, 1]): false when a corner lies on or behind the eye plane, where the projection does not bound the box.
bool ProjectBounds(const Matrix4x4& viewProjection, const Bounds& b, float& u0, float& v0, float& u1, float& v1) {
    u0 = v0 = 1.0f;
    u1 = v1 = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 p((corner & 1) ? b.center.x + b.extents.x : b.center.x - b.extents.x,
                        (corner & 2) ? b.center.y + b.extents.y : b.center.y - b.extents.y,
                        (corner & 4) ? b.center.z + b.extents.z : b.center.z - b.extents.z, 1.0f);
        const Vector4 clip = viewProjection * p;
        if (clip.w <= 1e-5f) {
            return false;
        }
        const float u = 0.5f + 0.5f * clip.x / clip.w, v = 0.5f + 0.5f * clip.y / clip.w;
        u0 = std::min(u0, u), v0 = std::min(v0, v), u1 = std::max(u1, u), v1 = std::max(v1, v);
    }
    return true;
}

/// The texels of a width x height target that the [u0, u1] x [v0, v1] part of it covers, grown by a margin of
/// whole texels for filtering and rounding, and clamped to the target.
PixelRect TexelsCovering(float u0, float v0, float u1, float v1, int width, int height, int margin) {
    const auto lo = [margin](float t, int size) {
        return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(size))) - margin, 0, size);
    };
    const auto hi = [margin](float t, int size) {
        return std::clamp(static_cast<int>(std::ceil(t * static_cast<float>(size))) + margin, 0, size);
    };
    return {lo(u0, width), lo(v0, height), hi(u1, width), hi(v1, height)};
}

/// The bounds cut down to a box; false when they do not meet.
bool ClipBounds(const Bounds& b, const Vector3& lo, const Vector3& hi, Bounds& out) {
    const Vector3 a(std::max(b.center.x - b.extents.x, lo.x), std::max(b.center.y - b.extents.y, lo.y),
                    std::max(b.center.z - b.extents.z, lo.z));
    const Vector3 c(std::min(b.center.x + b.extents.x, hi.x), std::min(b.center.y + b.extents.y, hi.y),
                    std::min(b.center.z + b.extents.z, hi.z));
    if (a.x > c.x || a.y > c.y || a.z > c.z) {
        return false;
    }
    out.center = (a + c) * 0.5f;
    out.extents = (c - a) * 0.5f;
    return true;
}

Light* FindSun() {
    if (Light* sun = RenderSettings::GetSun(); sun != nullptr && sun->IsActiveAndEnabled()) {
        return sun;
    }
    for (Light* light : Light::ActiveLights()) {
        if (light->GetType() == LightType::Directional) {
            return light;
        }
    }
    return nullptr;
}

} // namespace

struct RenderSystem::Impl {
    Impl(gpu::Device& device, RenderStats& stats) : device(device), stats(stats) {}

    gpu::Device& device;
    RenderStats& stats;
    int shadowMapSize = 2048;

    // Per camera.
    std::vector<DrawItem> items;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    Vector3 cameraForward;
    Rect viewport;
    Light* sun = nullptr;
    bool shadowsOn = false;
    Matrix4x4 shadowMatrix = Matrix4x4::Identity();
    const gpu::Program* boundProgram = nullptr;
    std::vector<DrawItem> sampledItems; // scratch of ScreenSampledRegion

    /// Draws the camera; region (target pixels) limits what is cleared and drawn, when given.
    void Render(Camera& camera, GLuint defaultFramebuffer, const PixelRect* region);
    /// What the camera's renderers hand over for drawing; with screenSampledOnly, only renderers with a material on
    /// a screen-sampled shader (the portal faces) are asked, which is all a picture's region needs.
    static void Gather(const Camera& camera, std::vector<DrawItem>& out, bool screenSampledOnly = false);
    /// The pixels of a screen-sampled camera's picture that the screen's cameras read this frame (empty: none).
    PixelRect ScreenSampledRegion(const Camera& target, const std::vector<Camera*>& cameras);
    void PrepareShadows(const Camera& camera);
    /// The shadow-map texels the camera's visible lit receivers can read.
    PixelRect ShadowReceiverTexels(const Camera& camera, const Matrix4x4& lightViewProjection) const;
    void DrawSky(const Material& sky);
    void Draw(const DrawItem& item);
    void SetGlobals(const gpu::Program& program);
    void SetMaterial(const gpu::Program& program, const Material& material);
};

RenderSystem::RenderSystem(GraphicsContext* context) : context(context) {
    if (context == nullptr) {
        return;
    }
    if (!context->MakeCurrent()) {
        Log::Error("[RenderSystem] The graphics context cannot be made current: drawing nothing");
        this->context = nullptr;
        return;
    }
    device = std::make_unique<gpu::Device>();
    impl = std::make_unique<Impl>(*device, stats);
}

RenderSystem::~RenderSystem() {
    if (context != nullptr) {
        context->MakeCurrent();
    }
    impl.reset();
    device.reset();
}

int RenderSystem::AddOverlayPass(std::function<void(int, int)> pass, std::function<uint64_t()> contentKey) {
    overlays.push_back({nextOverlayId, std::move(pass), std::move(contentKey)});
    return nextOverlayId++;
}

void RenderSystem::RemoveOverlayPass(int id) {
    std::erase_if(overlays, [id](const Overlay& entry) { return entry.id == id; });
}

bool RenderSystem::KeepsLastPicture() {
    // Taken every frame, so that a change marked while the screen is not held is not left over for a later hold.
    const bool changed = ScreenHold::TakeChanged();
    const bool pictureLost = context->TakePictureLost();
    if (!ScreenHold::Held()) {
        drawnKeys.clear();
        return false;
    }
    // What the overlays would draw now; when this frame is drawn, these describe it.
    std::vector<std::pair<int, uint64_t>> keys;
    bool keyed = true;
    for (const Overlay& overlay : overlays) {
        keyed = keyed && overlay.contentKey != nullptr;
        keys.emplace_back(overlay.id, keyed ? overlay.contentKey() : 0);
    }
    const bool overlaysSame = keyed && keys == drawnKeys;
    drawnKeys = keyed ? std::move(keys) : std::vector<std::pair<int, uint64_t>>{};
    if (!overlaysSame || changed || pictureLost || drawnWidth != context->Width() || drawnHeight != context->Height()) {
        return false;
    }
    // A screenshot reads this frame's drawing.
    return screenshotPath.empty() || screenshotFrame == -1 || screenshotFrame > 1;
}

void RenderSystem::OnRender() {
    if (device == nullptr) {
        return;
    }
    if (KeepsLastPicture()) {
        stats = RenderStats();
        stats.held = true;
        Display::SetSize(context->Width(), context->Height());
        if (!screenshotPath.empty() && screenshotFrame > 1) {
            --screenshotFrame;
        }
        return;
    }
    RenderFrame();
    drawnWidth = context->Width();
    drawnHeight = context->Height();
    // A frame of -1 waits for the quit; otherwise count down to the frame asked for.
    if (!screenshotPath.empty() && screenshotFrame != -1 && --screenshotFrame <= 0) {
        auto image = CaptureScreen();
        screenshotWritten = image != nullptr && image->SavePNG(screenshotPath);
        if (screenshotWritten) {
            Log::Info("[RenderSystem] Screenshot written to ", screenshotPath);
        }
        screenshotPath.clear();
    }
    context->Present();
}

void RenderSystem::OnQuit() {
    // A screenshot still pending when the game quits early shows the last frame drawn; drawing it again here
    // keeps the window's back buffer valid for the read.
    if (device != nullptr && !screenshotPath.empty()) {
        RenderFrame();
        auto image = CaptureScreen();
        screenshotWritten = image != nullptr && image->SavePNG(screenshotPath);
        screenshotPath.clear();
    }
}

void RenderSystem::RenderFrame() {
    if (device == nullptr) {
        return;
    }
    stats = RenderStats();
    impl->shadowMapSize = shadowMapSize;
    Display::SetSize(context->Width(), context->Height());
    glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
    glViewport(0, 0, context->Width(), context->Height());
    std::vector<Camera*> cameras = Camera::AllCameras();
    // At the same depth the cameras that draw into textures go first: the screen shows their pictures of this frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->GetDepth() != b->GetDepth()) {
            return a->GetDepth() < b->GetDepth();
        }
        return a->GetTargetTexture() != nullptr && b->GetTargetTexture() == nullptr;
    });
    const auto covering = std::find(cameras.begin(), cameras.end(), ScreenHold::Cover());
    if (ScreenHold::Cover() != nullptr && covering != cameras.end()) {
        Camera* only = *covering;
        stats.camerasSkipped += static_cast<int>(cameras.size()) - 1;
        cameras.assign(1, only);
        // What the covering picture leaves uncovered (a window beyond the aspect it was made for) shows black.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (cameras.empty()) {
        // Nothing looks at the scene: show black rather than whatever the buffer held.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Cameras drawn over the interface come after the overlay passes, in the same order among themselves.
    const auto overInterface = std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return !camera->IsDrawnOverInterface() || camera->GetTargetTexture() != nullptr;
    });
    const std::vector<Camera*> drawnLast(overInterface, cameras.end());
    cameras.erase(overInterface, cameras.end());
    for (Camera* camera : cameras) {
        if (camera->GetTargetTexture() != nullptr && camera->IsSampledAtScreenPlace()) {
            const PixelRect region = impl->ScreenSampledRegion(*camera, cameras);
            if (region.Empty()) {
                ++stats.camerasSkipped;
                continue;
            }
            ++stats.cameras;
            impl->Render(*camera, context->DefaultFramebuffer(), &region);
            continue;
        }
        RenderCamera(*camera);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
    glViewport(0, 0, context->Width(), context->Height());
    glDisable(GL_SCISSOR_TEST);
    const auto passes = overlays; // a pass may add or remove passes
    for (const Overlay& overlay : passes) {
        overlay.pass(context->Width(), context->Height());
    }
    for (Camera* camera : drawnLast) {
        RenderCamera(*camera);
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (device == nullptr) {
        return;
    }
    ++stats.cameras;
    impl->Render(camera, context->DefaultFramebuffer(), nullptr);
}

std::shared_ptr<Texture2D> RenderSystem::CaptureScreen() const {
    if (device == nullptr) {
        return nullptr;
    }
    const int w = context->Width();
    const int h = context->Height();
    std::vector<Color32> pixels(static_cast<size_t>(w) * h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, context->DefaultFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (Color32& p : pixels) {
        p.a = 255; // the screen has no meaningful alpha
    }
    auto image = std::make_shared<Texture2D>(w, h);
    image->SetPixels32(std::move(pixels));
    return image;
}

void RenderSystem::Impl::Gather(const Camera& camera, std::vector<DrawItem>& out, bool screenSampledOnly) {
    const uint32_t mask = camera.GetCullingMask();
    // Every renderer draws with its shared materials, or (a sprite) with a copy on the same shader.
    const auto screenSampled = [](const Renderer& renderer) {
        const auto& materials = renderer.GetSharedMaterials();
        return std::any_of(materials.begin(), materials.end(), [](const std::shared_ptr<Material>& m) {
            return m != nullptr && m->GetShader() != nullptr && m->GetShader()->Description().screenSampled;
        });
    };
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsActiveAndEnabled() || (screenSampledOnly && !screenSampled(*renderer))) {
            continue;
        }
        const int layer = renderer->GetGameObject()->GetLayer();
        if ((mask & (1u << layer)) == 0) {
            continue;
        }
        renderer->CollectDraws(camera, out);
    }
}

PixelRect RenderSystem::Impl::ScreenSampledRegion(const Camera& target, const std::vector<Camera*>& cameras) {
    const Texture* picture = target.GetTargetTexture().get();
    const Rect pixels = target.GetPixelRect();
    const PixelRect whole{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                          static_cast<int>(pixels.x + pixels.width), static_cast<int>(pixels.y + pixels.height)};
    PixelRect region;
    for (const Camera* screen : cameras) {
        if (screen->GetTargetTexture() != nullptr) {
            continue;
        }
        sampledItems.clear();
        Gather(*screen, sampledItems, true);
        const Matrix4x4 viewProjection = screen->ProjectionMatrix() * screen->WorldToCameraMatrix();
        const auto planes = FrustumPlanes(viewProjection);
        for (const DrawItem& item : sampledItems) {
            if (item.material == nullptr || item.mesh == nullptr ||
                !item.material->GetShader()->Description().screenSampled ||
                item.material->GetMainTexture().get() != picture || !BoundsVisible(planes, item.worldBounds)) {
                continue;
            }
            float u0, v0, u1, v1;
            if (!ProjectBounds(viewProjection, item.worldBounds, u0, v0, u1, v1)) {
                return whole; // the surface reaches behind the eye: its screen extent is not bounded this way
            }
            // The surface reads the viewport position (0..1) of its pixel, scaled to the whole picture.
            region.Add(TexelsCovering(std::clamp(u0, 0.0f, 1.0f), std::clamp(v0, 0.0f, 1.0f),
                                      std::clamp(u1, 0.0f, 1.0f), std::clamp(v1, 0.0f, 1.0f), picture->Width(),
                                      picture->Height(), 2));
        }
    }
    return region.Intersect(whole);
}

void RenderSystem::Impl::Render(Camera& camera, GLuint defaultFramebuffer, const PixelRect* region) {
    GLuint framebuffer = defaultFramebuffer;
    if (const auto& target = camera.GetTargetTexture()) {
        framebuffer = device.RenderTargetFramebuffer(*target);
        if (framebuffer == 0) {
            return;
        }
    }
    viewport = camera.GetPixelRect();
    if (viewport.width < 1.0f || viewport.height < 1.0f) {
        return;
    }
    view = camera.WorldToCameraMatrix();
    projection = camera.ProjectionMatrix();
    cameraPosition = camera.GetTransform()->GetPosition();
    cameraForward = camera.GetTransform()->Forward();

    // Gather what this camera sees.
    items.clear();
    Gather(camera, items);

    sun = FindSun();
    PrepareShadows(camera);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLint vx = static_cast<GLint>(viewport.x), vy = static_cast<GLint>(viewport.y);
    const GLsizei vw = static_cast<GLsizei>(viewport.width), vh = static_cast<GLsizei>(viewport.height);
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    PixelRect drawn{vx, vy, vx + vw, vy + vh};
    if (region != nullptr) {
        drawn = drawn.Intersect(*region);
    }
    glScissor(drawn.x0, drawn.y0, std::max(0, drawn.x1 - drawn.x0), std::max(0, drawn.y1 - drawn.y0));
    stats.cameraPixels += drawn.Empty() ? 0 : static_cast<long>(drawn.x1 - drawn.x0) * (drawn.y1 - drawn.y0);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClearDepth(1.0);

    const Material* sky = nullptr;
    if (camera.GetClearFlags() == CameraClearFlags::Skybox) {
        if (auto* own = camera.GetComponent<Skybox>();
            own != nullptr && own->IsActiveAndEnabled() && own->GetMaterial()) {
            sky = own->GetMaterial().get();
        } else if (RenderSettings::GetSkybox()) {
            sky = RenderSettings::GetSkybox().get();
        }
    }
    const Color bg = camera.GetBackgroundColor();
    switch (camera.GetClearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    boundProgram = nullptr;
    if (sky != nullptr && sky->GetShader()->Description().kind == ShaderKind::Skybox) {
        DrawSky(*sky);
    }

    // Cull and sort.
    const auto planes = FrustumPlanes(projection * view);
    std::vector<std::pair<float, const DrawItem*>> opaque, transparent;
    for (const DrawItem& item : items) {
        if (item.material == nullptr || item.mesh == nullptr || !BoundsVisible(planes, item.worldBounds)) {
            continue;
        }
        const float depth = Vector3::Dot(item.worldBounds.center - cameraPosition, cameraForward);
        (item.material->GetRenderQueue() > 2500 ? transparent : opaque).emplace_back(depth, &item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) {
        const int qa = a.second->material->GetRenderQueue(), qb = b.second->material->GetRenderQueue();
        if (qa != qb) {
            return qa < qb;
        }
        const Shader* sa = a.second->material->GetShader().get();
        const Shader* sb = b.second->material->GetShader().get();
        if (sa != sb) {
            return sa < sb;
        }
        return a.first < b.first;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const auto& a, const auto& b) {
        const int qa = a.second->material->GetRenderQueue(), qb = b.second->material->GetRenderQueue();
        if (qa != qb) {
            return qa < qb;
        }
        return a.first > b.first;
    });
    for (const auto& [depth, item] : opaque) {
        Draw(*item);
    }
    for (const auto& [depth, item] : transparent) {
        Draw(*item);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

void RenderSystem::Impl::PrepareShadows(const Camera& camera) {
    shadowsOn = false;
    if (sun == nullptr || sun->GetShadows() == LightShadows::None || sun->GetShadowStrength() <= 0.0f) {
        return;
    }
    const auto shadowShader = Shader::Find("Hidden/ShadowCaster");
    const gpu::Program* program = shadowShader ? device.GetProgram(*shadowShader) : nullptr;
    if (program == nullptr) {
        return;
    }
    // Bound the part of the view that gets shadows by a sphere, so the map does not swim when the camera turns.
    const float nearDepth = camera.GetNearClipPlane();
    const float farDepth = std::min(camera.GetFarClipPlane(), sun->GetShadowDistance());
    Vector3 corners[8];
    int n = 0;
    for (float depth : {nearDepth, farDepth}) {
        for (float y : {0.0f, 1.0f}) {
            for (float x : {0.0f, 1.0f}) {
                corners[n++] = camera.ViewportToWorldPoint(Vector3(x, y, depth));
            }
        }
    }
    Vector3 center;
    for (const Vector3& c : corners) {
        center += c;
    }
    center = center / 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) {
        radius = std::max(radius, Vector3::Distance(c, center));
    }
    radius = std::ceil(radius);
    const Vector3 direction = sun->GetTransform()->Forward().Normalized();
    const Vector3 up = std::fabs(Vector3::Dot(direction, Vector3::Up())) > 0.99f ? Vector3::Forward() : Vector3::Up();
    const Quaternion rotation = Quaternion::LookRotation(direction, up);
    // Snap the centre to whole texels in light space: the map moves in texel steps and edges do not shimmer.
    const float texel = 2.0f * radius / static_cast<float>(shadowMapSize);
    Vector3 local = Quaternion::Inverse(rotation) * center;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    center = rotation * local;
    const float pullBack = 200.0f; // metres behind the sphere towards the light, for casters outside the view
    const Matrix4x4 lightView =
        Matrix4x4::TRS(center - direction * (radius + pullBack), rotation, Vector3::One()).Inverse();
    const Matrix4x4 lightProjection =
        Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + pullBack);
    const Matrix4x4 lightViewProjection = lightProjection * lightView;
    const auto planes = FrustumPlanes(lightViewProjection);
    // Texels outside what the visible receivers can read keep whatever they held: nothing reads them this frame.
    const PixelRect needed = ShadowReceiverTexels(camera, lightViewProjection);
    // The map is stored only as far as the receivers read it: a texture holding that part of the whole map (the
    // texels keep their places in the whole map's grid), kept while it is large enough, grown with some room when
    // a view needs more. Placed inside the whole map, so what falls off the map still reads as lit.
    int width = device.ShadowWidth() <= shadowMapSize ? device.ShadowWidth() : 0; // a smaller map asked for
    int height = device.ShadowHeight() <= shadowMapSize ? device.ShadowHeight() : 0;
    const auto grown = [this](int have, int need) {
        if (have >= need) {
            return have;
        }
        const int step = 128; // texels; with an eighth more, a view that turns a little does not grow it again
        return std::min(shadowMapSize, std::max(step, (need + need / 8 + step - 1) / step * step));
    };
    width = grown(width, std::max(1, needed.x1 - needed.x0));
    height = grown(height, std::max(1, needed.y1 - needed.y0));
    const int originX = std::clamp(needed.x0, 0, shadowMapSize - width);
    const int originY = std::clamp(needed.y0, 0, shadowMapSize - height);

    glBindFramebuffer(GL_FRAMEBUFFER, device.ShadowFramebuffer(width, height));
    stats.shadowStored = static_cast<long>(width) * height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(needed.x0 - originX, needed.y0 - originY, std::max(0, needed.x1 - needed.x0),
              std::max(0, needed.y1 - needed.y0));
    glViewport(-originX, -originY, shadowMapSize, shadowMapSize);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    if (!needed.Empty()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        stats.shadowTexels += static_cast<long>(needed.x1 - needed.x0) * (needed.y1 - needed.y0);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // Both faces go into the map (single-sided ground quads cast too); the slope-scaled offset and one step of the
    // 16-bit map's depth keep lit surfaces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 1.0f);
    glUseProgram(program->id);
    UploadMatrix(program->Location("vx_LightViewProj"), lightViewProjection);
    const GLint modelLocation = program->Location("vx_Model");
    const uint32_t lightMask = sun->GetCullingMask();
    for (const DrawItem& item : items) {
        if (!item.castShadows || item.material == nullptr || item.mesh == nullptr ||
            (lightMask & (1u << item.layer)) == 0 || item.material->GetRenderQueue() > 2500 ||
            !item.material->GetShader()->Description().castsShadows || !BoundsVisible(planes, item.worldBounds)) {
            continue;
        }
        float u0, v0, u1, v1;
        if (ProjectBounds(lightViewProjection, item.worldBounds, u0, v0, u1, v1) &&
            TexelsCovering(u0, v0, u1, v1, shadowMapSize, shadowMapSize, 1).Intersect(needed).Empty()) {
            continue; // it would only darken texels nothing reads
        }
        if (!device.PrepareMesh(*item.mesh)) {
            continue;
        }
        UploadMatrix(modelLocation, item.model);
        device.DrawSubMesh(*item.mesh, item.subMesh);
        ++stats.drawCalls;
        ++stats.shadowCasters;
        stats.triangles += item.mesh->GetIndexCount(item.subMesh) / 3;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    // Clip space [-1, 1] to the whole map's [0, 1] in x, y and depth, then to the stored part's texture space.
    Matrix4x4 bias = Matrix4x4::Identity();
    bias.m[0] = bias.m[5] = bias.m[10] = 0.5f;
    bias.m[12] = bias.m[13] = bias.m[14] = 0.5f;
    Matrix4x4 part = Matrix4x4::Identity();
    part.m[0] = static_cast<float>(shadowMapSize) / static_cast<float>(width);
    part.m[5] = static_cast<float>(shadowMapSize) / static_cast<float>(height);
    part.m[12] = -static_cast<float>(originX) / static_cast<float>(width);
    part.m[13] = -static_cast<float>(originY) / static_cast<float>(height);
    shadowMatrix = part * bias * lightViewProjection;
    shadowsOn = true;
}

PixelRect RenderSystem::Impl::ShadowReceiverTexels(const Camera& camera, const Matrix4x4& lightViewProjection) const {
    // A receiver reads the map where its own surface lands in it, inside the part of its box that the view can show.
    Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (float depth : {camera.GetNearClipPlane(), camera.GetFarClipPlane()}) {
        for (float y : {0.0f, 1.0f}) {
            for (float x : {0.0f, 1.0f}) {
                const Vector3 c = camera.ViewportToWorldPoint(Vector3(x, y, depth));
                lo = Vector3(std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z));
                hi = Vector3(std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z));
            }
        }
    }
    const auto planes = FrustumPlanes(projection * view);
    const uint32_t lightMask = sun->GetCullingMask();
    PixelRect needed;
    for (const DrawItem& item : items) {
        if (!item.receiveShadows || item.material == nullptr || item.mesh == nullptr ||
            (lightMask & (1u << item.layer)) == 0) {
            continue;
        }
        const ShaderDescription& description = item.material->GetShader()->Description();
        Bounds seen;
        if (description.kind != ShaderKind::Surface || !description.lit || !BoundsVisible(planes, item.worldBounds) ||
            !ClipBounds(item.worldBounds, lo, hi, seen)) {
            continue;
        }
        float u0, v0, u1, v1;
        if (!ProjectBounds(lightViewProjection, seen, u0, v0, u1, v1)) {
            return {0, 0, shadowMapSize, shadowMapSize};
        }
        if (u1 < 0.0f || v1 < 0.0f || u0 > 1.0f || v0 > 1.0f) {
            continue; // off the map: the receiver reads no texel there
        }
        needed.Add(TexelsCovering(std::max(u0, 0.0f), std::max(v0, 0.0f), std::min(u1, 1.0f), std::min(v1, 1.0f),
                                  shadowMapSize, shadowMapSize, 2));
    }
    return needed;
}

void RenderSystem::Impl::DrawSky(const Material& sky) {
    const gpu::Program* program = device.GetProgram(*sky.GetShader());
    if (program == nullptr) {
        return;
    }
    glUseProgram(program->id);
    boundProgram = nullptr; // globals are not set for the sky program
    Matrix4x4 rotationOnly = view;
    rotationOnly.m[12] = rotationOnly.m[13] = rotationOnly.m[14] = 0.0f;
    UploadMatrix(program->Location("vx_InverseViewProj"), (projection * rotationOnly).Inverse());
    SetMaterial(*program, sky);
    device.ApplyState(sky.GetShader()->Description(), 0);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    device.DrawFullScreenTriangle();
    ++stats.drawCalls;
}

void RenderSystem::Impl::SetGlobals(const gpu::Program& program) {
    UploadMatrix(program.Location("vx_View"), view);
    UploadMatrix(program.Location("vx_Proj"), projection);
    Upload3(program.Location("vx_CameraPos"), cameraPosition.x, cameraPosition.y, cameraPosition.z);
    Upload4(program.Location("vx_Viewport"), viewport.x, viewport.y, viewport.width, viewport.height);
    const Color ambient = RenderSettings::GetAmbientLight();
    Upload3(program.Location("vx_Ambient"), ambient.r, ambient.g, ambient.b);
    const Color fogColor = RenderSettings::GetFogColor();
    Upload3(program.Location("vx_FogColor"), fogColor.r, fogColor.g, fogColor.b);
    Upload4(program.Location("vx_FogParams"), RenderSettings::GetFogStartDistance(),
            RenderSettings::GetFogEndDistance(), RenderSettings::GetFog() ? 1.0f : 0.0f, 0.0f);
    if (sun != nullptr) {
        const Vector3 towardsLight = -sun->GetTransform()->Forward().Normalized();
        Upload3(program.Location("vx_LightDir"), towardsLight.x, towardsLight.y, towardsLight.z);
    } else {
        Upload3(program.Location("vx_LightDir"), 0.0f, 1.0f, 0.0f);
    }
    UploadMatrix(program.Location("vx_ShadowMatrix"), shadowMatrix);
    if (const GLint location = program.Location("vx_ShadowStrength"); location >= 0) {
        glUniform1f(location, sun != nullptr ? std::clamp(sun->GetShadowStrength(), 0.0f, 1.0f) : 0.0f);
    }
}

void RenderSystem::Impl::SetMaterial(const gpu::Program& program, const Material& material) {
    for (const ShaderProperty& property : material.GetShader()->Description().properties) {
        const Material::Value* value = material.FindValue(property.name);
        const GLint location = program.Location(property.name);
        switch (property.type) {
        case ShaderPropertyType::Texture: {
            auto unit = program.samplerUnits.find(property.name);
            if (unit == program.samplerUnits.end()) {
                break;
            }
            const Texture* texture = value != nullptr ? value->texture.get() : nullptr;
            if (texture == nullptr) {
                texture = property.defaultValue.w > 0.0f ? Texture2D::White().get() : Texture2D::Transparent().get();
            }
            glActiveTexture(GL_TEXTURE0 + unit->second);
            glBindTexture(GL_TEXTURE_2D, device.TextureName(texture));
            const Vector2 scale = value != nullptr ? value->scale : Vector2(1.0f, 1.0f);
            const Vector2 offset = value != nullptr ? value->offset : Vector2(0.0f, 0.0f);
            Upload4(program.Location(property.name + "_ST"), scale.x, scale.y, offset.x, offset.y);
            break;
        }
        case ShaderPropertyType::Float:
            if (location >= 0) {
                glUniform1f(location, value != nullptr ? value->vector.x : property.defaultValue.x);
            }
            break;
        case ShaderPropertyType::Int:
            if (location >= 0) {
                glUniform1i(location, static_cast<int>(value != nullptr ? value->vector.x : property.defaultValue.x));
            }
            break;
        case ShaderPropertyType::Color:
        case ShaderPropertyType::Vector: {
            const Vector4 v = value != nullptr ? value->vector : property.defaultValue;
            Upload4(location, v.x, v.y, v.z, v.w);
            break;
        }
        }
    }
}

void RenderSystem::Impl::Draw(const DrawItem& item) {
    const Shader& shader = *item.material->GetShader();
    const ShaderDescription& description = shader.Description();
    if (description.kind != ShaderKind::Surface) {
        return;
    }
    const gpu::Program* program = device.GetProgram(shader);
    if (program == nullptr || !device.PrepareMesh(*item.mesh)) {
        return;
    }
    if (program != boundProgram) {
        glUseProgram(program->id);
        SetGlobals(*program);
        boundProgram = program;
    }
    UploadMatrix(program->Location("vx_Model"), item.model);
    UploadNormalMatrix(program->Location("vx_NormalMatrix"), item.model);
    const bool lit = sun != nullptr && (sun->GetCullingMask() & (1u << item.layer)) != 0;
    const Color light = lit ? sun->GetColor() * sun->GetIntensity() : Color(0.0f, 0.0f, 0.0f, 0.0f);
    Upload3(program->Location("vx_LightColor"), light.r, light.g, light.b);
    const bool shadowed = lit && shadowsOn && item.receiveShadows;
    if (const GLint location = program->Location("vx_ShadowOn"); location >= 0) {
        glUniform1i(location, shadowed ? 1 : 0);
    }
    if (auto unit = program->samplerUnits.find("vx_ShadowMap"); unit != program->samplerUnits.end()) {
        glActiveTexture(GL_TEXTURE0 + unit->second);
        glBindTexture(GL_TEXTURE_2D, shadowed ? device.ShadowTexture() : device.NoShadowTexture());
    }
    SetMaterial(*program, *item.material);
    device.ApplyState(description, item.material->GetInt("_StencilRef"));
    device.DrawSubMesh(*item.mesh, item.subMesh);
    ++stats.drawCalls;
    stats.triangles += item.mesh->GetIndexCount(item.subMesh) / 3;
}

} // namespace engine
