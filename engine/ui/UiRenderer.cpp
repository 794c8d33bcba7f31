/*
 * Turns the draw lists that CanvasTraversal builds into OpenGL draw calls. DrawAll works canvas by
 * canvas: it picks the view and target, has meshes and font atlases brought up to date, lets
 * Impl::Append gather world-space vertices and batches, then uploads them and draws batch by batch
 * in list order. ContentKey walks the same lists without drawing and hashes what it finds, so a
 * caller can tell whether the picture changed. Masks work through the stencil buffer and clip
 * rects through the fragment shader. The buffers belong to one device generation and are made
 * again when it changes.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

// Vertices arrive in world space, so there is no model matrix here; that lets graphics with
// different transforms share one draw call. vCanvasPos takes the point back into canvas space,
// where the clip rect is given.
const char* UI_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUV0;

uniform mat4 vx_ViewProj;
uniform mat4 vx_WorldToCanvas;
uniform vec4 _MainTex_ST;

out vec4 vColor;
out vec2 vUV;
out vec2 vCanvasPos;

void main() {
    vec4 world = vec4(aPosition, 1.0);
    gl_Position = vx_ViewProj * world;
    vColor = aColor;
    vUV = aUV0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    vCanvasPos = (vx_WorldToCanvas * world).xy;
}
)";

// The clip test keeps the lower edges and drops the upper ones, so two rects that touch do not
// both claim a pixel on the shared edge. Discarding zero alpha matters for masks too: a discarded
// fragment leaves the stencil alone, so the transparent parts of a mask image cut their shape out
// of it.
const char* UI_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUV;
in vec2 vCanvasPos;

layout(location = 0) out vec4 fragColor;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 vx_ClipRect;
uniform int vx_ClipOn;

void main() {
    if (vx_ClipOn == 1 && (vCanvasPos.x < vx_ClipRect.x || vCanvasPos.y < vx_ClipRect.y ||
                           vCanvasPos.x >= vx_ClipRect.z || vCanvasPos.y >= vx_ClipRect.w)) {
        discard;
    }
    vec4 c = texture(_MainTex, vUV) * vColor * _Color;
    if (c.a <= 0.0) {
        discard;
    }
    fragColor = c;
}
)";

/// The vertex as uploaded; see the attribute list in the header.
struct GpuVertex {
    // Tightly packed, 108 bytes: position at 0, normal at 12, tangent at 24, color at 40, uv at
    // 44. EnsureBuffers describes this layout to OpenGL, so a field added here needs an attribute
    // there and a copy in Append.
    float position[3];
    float normal[3];
    float tangent[4];
    uint8_t color[4];
    float uv[4][4];
};

// A run of consecutive indices drawn with one set of state. The pointers do not own anything:
// material and texture must stay alive until the canvas has been drawn.
struct Batch {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;
    // Test draws where the stencil equals stencilRef and leaves it unchanged; Increment and
    // Decrement make the same comparison and then raise or lower the matching pixels by one.
    enum class Stencil { Test, Increment, Decrement } stencil = Stencil::Test;
    int stencilRef = 0;
    bool colorWrite = true;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

// Skips names the program does not use, so custom shaders may leave out any of the renderer's
// matrices. GL_FALSE means the values are passed on in column-major order.
void UploadMatrix(const gpu::Program& p, const char* name, const Matrix4x4& m) {
    if (const GLint loc = p.Location(name); loc >= 0) {
        glUniformMatrix4fv(loc, 1, GL_FALSE, m.m);
    }
}

} // namespace

struct UiRenderer::Impl {
    GLuint vao = 0, vbo = 0, ibo = 0;
    // The device generation the three buffer names were made in; in another generation they mean
    // nothing.
    uint32_t generation = 0;
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::shared_ptr<Material> defaultMaterial;

    // Must run with a live device before any upload. When the generation has changed, the old
    // names are overwritten and not deleted, since they went with the device that made them.
    void EnsureBuffers() {
        if (generation == gpu::Device::LiveGeneration() && vao != 0) {
            return;
        }
        generation = gpu::Device::LiveGeneration();
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The index buffer binding is stored in the vertex array, so the vertex array has to be
        // bound before this line.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const GLsizei stride = sizeof(GpuVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, tangent)));
        glEnableVertexAttribArray(3);
        // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        // The four uv sets take locations 4 to 7, 16 bytes apart: k = 2 is location 6 at byte 44 +
        // 32 = 76.
        for (int k = 0; k < 4; ++k) {
            glEnableVertexAttribArray(4 + k);
            glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(GpuVertex, uv) + sizeof(float) * 4 * k));
        }
        glBindVertexArray(0);
    }

    // Deletes only in the generation that made the names; in a later one the same numbers could
    // belong to other objects.
    void Release() {
        if (vao != 0 && generation == gpu::Device::LiveGeneration()) {
            glDeleteVertexArrays(1, &vao);
            glDeleteBuffers(1, &vbo);
            glDeleteBuffers(1, &ibo);
        }
        vao = vbo = ibo = 0;
    }

    // Adds one graphic's mesh to the canvas's vertex and index lists, either extending the last
    // batch or opening a new one. The key is taken by value because its index range is filled in
    // here. A mesh without indices adds nothing, not even an empty batch.
    void Append(Graphic& graphic, float alpha, Batch key) {
        const VertexHelper& mesh = graphic.GetMesh();
        if (mesh.CurrentIndexCount() == 0) {
            return;
        }
        const Matrix4x4 model = graphic.GetTransform()->LocalToWorldMatrix();
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        for (const UIVertex& v : mesh.Vertices()) {
            GpuVertex g;
            const Vector3 p = model.MultiplyPoint3x4(v.position);
            g.position[0] = p.x, g.position[1] = p.y, g.position[2] = p.z;
            g.normal[0] = v.normal.x, g.normal[1] = v.normal.y, g.normal[2] = v.normal.z;
            g.tangent[0] = v.tangent.x, g.tangent[1] = v.tangent.y, g.tangent[2] = v.tangent.z,
            g.tangent[3] = v.tangent.w;
            g.color[0] = v.color.r, g.color[1] = v.color.g, g.color[2] = v.color.b;
            // Group alpha goes into the vertices, so graphics that fade differently can still
            // share a batch. Adding 0.5 rounds to the nearest step: 255 at alpha 0.5 gives 128.
            // The product must stay within 0..255 to fit the byte.
            g.color[3] = static_cast<uint8_t>(static_cast<float>(v.color.a) * alpha + 0.5f);
            const Vector4* uvs[4] = {&v.uv0, &v.uv1, &v.uv2, &v.uv3};
            for (int k = 0; k < 4; ++k) {
                g.uv[k][0] = uvs[k]->x, g.uv[k][1] = uvs[k]->y, g.uv[k][2] = uvs[k]->z, g.uv[k][3] = uvs[k]->w;
            }
            vertices.push_back(g);
        }
        Batch* last = batches.empty() ? nullptr : &batches.back();
        // Only the last batch is a candidate, because joining an earlier one would draw this
        // graphic beneath those in between. Clip rects are compared only when clipping is on, and
        // a mask step opens a batch of its own every time.
        const bool same = last != nullptr && last->material == key.material && last->texture == key.texture &&
                          last->clipped == key.clipped && (!key.clipped || last->clip == key.clip) &&
                          last->stencil == key.stencil && last->stencilRef == key.stencilRef &&
                          last->colorWrite == key.colorWrite && key.stencil == Batch::Stencil::Test;
        if (!same) {
            key.firstIndex = indices.size();
            key.indexCount = 0;
            batches.push_back(key);
            last = &batches.back();
        }
        // Mesh indices count from the graphic's own first vertex. With 40 vertices already in the
        // list, index 2 becomes 42.
        for (uint32_t i : mesh.Indices()) {
            indices.push_back(base + i);
        }
        last->indexCount += mesh.Indices().size();
    }
};

// Makes no OpenGL call; buffers and the default material wait for the first DrawAll that finds a
// device.
UiRenderer::UiRenderer() : impl(std::make_unique<Impl>()) {}

UiRenderer::~UiRenderer() {
    impl->Release();
}

// The weak pointer shares the shader among callers without keeping it alive. Once the last owner
// lets go, the next call builds and registers a new one.
std::shared_ptr<Shader> UiRenderer::DefaultShader() {
    static std::weak_ptr<Shader> cached;
    if (auto s = cached.lock()) {
        return s;
    }
    ShaderDescription d;
    d.name = "UI/Default";
    d.vertexSource = UI_VERTEX;
    d.fragmentSource = UI_FRAGMENT;
    d.properties = {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}}, {"_MainTex", ShaderPropertyType::Texture, {}}};
    // DrawAll reads the property list of a shader's description but sets blending, depth and
    // culling itself for the whole canvas, so changing these fields does not change how it draws.
    d.renderQueue = RENDER_QUEUE_TRANSPARENT;
    d.blend = BlendMode::Alpha;
    d.zWrite = false;
    d.zTest = false;
    d.cull = CullMode::Off;
    d.castsShadows = false;
    auto shader = std::make_shared<Shader>(d);
    Shader::Register(shader);
    cached = shader;
    return shader;
}

namespace {

/// FNV-1a over raw bytes.
struct KeyMixer {
    uint64_t hash = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    }
    // Hashes the object's own bytes: a matrix array counts in full, a pointer by its address and
    // not by what it points to. Types with padding do not belong here, since padding bytes can
    // differ between equal values.
    template <typename T> void Value(const T& value) { Bytes(&value, sizeof(value)); }
};

} // namespace

// Fetching the meshes here may build them, so this is more than a cheap check. Whatever affects
// the picture in DrawAll has to be mixed in here as well, or a change to it goes unnoticed.
uint64_t UiRenderer::ContentKey() {
    static uint64_t unseenChanges = 0;
    KeyMixer key;
    bool any = false;
    for (Canvas* canvas : CanvasTraversal::SortingCanvases()) {
        const std::vector<DrawEntry> list = CanvasTraversal::Build(*canvas);
        if (list.empty()) {
            continue;
        }
        any = true;
        key.Value(canvas);
        if (const Camera* camera = canvas->RenderCamera()) {
            key.Value((camera->ProjectionMatrix() * camera->WorldToCameraMatrix()).m);
            key.Value(camera->GetPixelRect());
            key.Value(camera->GetTargetTexture().get());
        }
        key.Value(canvas->GetTransform()->WorldToLocalMatrix().m);
        for (const DrawEntry& e : list) {
            if (e.graphic->GetMaterial() != nullptr) {
                // Leaves at once with a counter value in place of the hash. The top bit keeps it
                // away from 0, and the counter makes it differ from the one returned before.
                return ++unseenChanges | (1ull << 63);
            }
            key.Value(e.kind), key.Value(e.graphic), key.Value(e.alpha), key.Value(e.drawn), key.Value(e.maskLevel);
            key.Value(e.clipped), key.Value(e.clipRect);
            const VertexHelper& mesh = e.graphic->GetMesh();
            key.Bytes(mesh.Vertices().data(), mesh.Vertices().size() * sizeof(UIVertex));
            key.Bytes(mesh.Indices().data(), mesh.Indices().size() * sizeof(uint32_t));
            key.Value(e.graphic->GetTransform()->LocalToWorldMatrix().m);
            const std::shared_ptr<Texture> texture = e.graphic->GetMainTexture();
            key.Value(texture.get());
            if (texture != nullptr) {
                // The address alone would miss a texture edited in place, so the version counters
                // are mixed in with it.
                key.Value(texture->SamplerVersion());
                if (const auto* image = dynamic_cast<const Texture2D*>(texture.get())) {
                    key.Value(image->Version());
                }
            }
        }
    }
    // Setting the lowest bit keeps a real hash from being 0, which is reserved for no entries at
    // all: 6 becomes 7.
    return any ? key.hash | 1 : 0;
}

void UiRenderer::DrawAll(int screenWidth, int screenHeight) {
    // Reset before the device check, so a call without a device reports zeros and not the previous
    // frame's counts.
    stats = UiRenderStats();
    gpu::Device* device = gpu::Device::Current();
    if (device == nullptr) {
        return;
    }
    if (!impl->defaultMaterial) {
        impl->defaultMaterial = std::make_shared<Material>(DefaultShader());
    }
    impl->EnsureBuffers();
    // Whatever is bound on entry counts as the screen. It is read once before the loop, because
    // canvases with a render texture bind other framebuffers.
    GLint screenFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer);

    for (Canvas* canvas : CanvasTraversal::SortingCanvases()) {
        const std::vector<DrawEntry> list = CanvasTraversal::Build(*canvas);
        if (list.empty()) {
            continue;
        }
        // Where and how this canvas is seen.
        Camera* camera = canvas->RenderCamera();
        Matrix4x4 viewProj;
        GLuint framebuffer = static_cast<GLuint>(screenFramebuffer);
        Rect viewport(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
        if (camera != nullptr) {
            viewProj = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
            viewport = camera->GetPixelRect();
            if (const auto& target = camera->GetTargetTexture()) {
                framebuffer = device->RenderTargetFramebuffer(*target);
                if (framebuffer == 0) {
                    continue;
                }
            }
        } else if (canvas->GetRootCanvas()->GetRenderMode() == RenderMode::WorldSpace) {
            continue; // a world-space canvas needs a camera to be seen
        } else {
            // One world unit is one pixel, with the origin at the bottom left: on a screen 1920
            // wide, x = 960 lands in the middle. The wide depth range leaves room for elements
            // moved or turned out of the plane.
            viewProj = Matrix4x4::Ortho(0.0f, static_cast<float>(screenWidth), 0.0f, static_cast<float>(screenHeight),
                                        -10000.0f, 10000.0f);
        }
        const Matrix4x4 worldToCanvas = canvas->GetTransform()->WorldToLocalMatrix();

        // Build vertices and batches.
        impl->vertices.clear();
        impl->indices.clear();
        impl->batches.clear();
        // Meshes first: texts rasterise their glyphs, then each font's atlas is sent once.
        std::vector<Font*> fonts;
        for (const DrawEntry& e : list) {
            // Called for its effect, the result is not used: building a text's mesh puts its
            // glyphs in the atlas, which must happen before FlushAtlas below.
            e.graphic->GetMesh();
            if (auto* text = dynamic_cast<Text*>(e.graphic)) {
                const std::shared_ptr<Font> font = text->GetFont() ? text->GetFont() : Font::Default();
                if (font && std::find(fonts.begin(), fonts.end(), font.get()) == fonts.end()) {
                    fonts.push_back(font.get());
                }
            }
        }
        for (Font* font : fonts) {
            font->FlushAtlas();
        }
        for (const DrawEntry& e : list) {
            Batch key;
            key.material = e.graphic->GetMaterial() ? e.graphic->GetMaterial().get() : impl->defaultMaterial.get();
            const auto texture = e.graphic->GetMainTexture();
            key.texture = texture.get();
            key.clipped = e.clipped;
            key.clip = e.clipRect;
            key.stencilRef = e.maskLevel;
            // With maskLevel 1, the push compares with 0 and raises its pixels to 1, graphics of
            // level 1 draw where the stencil is 1, and the pop compares with 1 and lowers them to
            // 0 again. A nested push of level 2 compares with 1, so it marks only pixels inside
            // the outer mask.
            if (e.kind == DrawEntry::Kind::MaskPush) {
                key.stencil = Batch::Stencil::Increment;
                key.stencilRef = e.maskLevel - 1;
                // A mask whose own image is hidden still has to mark the stencil, so it is drawn
                // with colour writes off and not left out.
                key.colorWrite = e.drawn;
            } else if (e.kind == DrawEntry::Kind::MaskPop) {
                key.stencil = Batch::Stencil::Decrement;
                key.colorWrite = false;
            }
            impl->Append(*e.graphic, e.alpha, key);
            stats.graphics += e.kind == DrawEntry::Kind::Graphic ? 1 : 0;
        }
        if (impl->batches.empty()) {
            continue;
        }
        ++stats.canvases;

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
                   static_cast<GLsizei>(viewport.height));
        // Has to come before the stencil clear below, which a scissor rect would limit.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that a render texture ends up with proper coverage:
        // alpha 0.5 over an empty target stores 0.5, where GL_SRC_ALPHA would store 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const bool anyMask = std::any_of(list.begin(), list.end(),
                                         [](const DrawEntry& e) { return e.kind != DrawEntry::Kind::Graphic; });
        if (anyMask) {
            // glClear obeys the stencil write mask, so the mask is opened first. Clearing per
            // canvas keeps marks from an earlier canvas out of this one.
            glStencilMask(0xFF);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        glBindVertexArray(impl->vao);
        glBindBuffer(GL_ARRAY_BUFFER, impl->vbo);
        // Replaces the storage but keeps the buffer name, so the attribute setup in the vertex
        // array stays valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(impl->vertices.size() * sizeof(GpuVertex)),
                     impl->vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(impl->indices.size() * sizeof(uint32_t)),
                     impl->indices.data(), GL_STREAM_DRAW);
        stats.vertices += static_cast<int>(impl->vertices.size());

        for (const Batch& b : impl->batches) {
            const Material& material = *b.material;
            const gpu::Program* program = device->GetProgram(*material.GetShader());
            if (program == nullptr) {
                continue;
            }
            glUseProgram(program->id);
            UploadMatrix(*program, "vx_ViewProj", viewProj);
            UploadMatrix(*program, "vx_WorldToCanvas", worldToCanvas);
            if (const GLint loc = program->Location("vx_ClipOn"); loc >= 0) {
                glUniform1i(loc, b.clipped ? 1 : 0);
            }
            if (const GLint loc = program->Location("vx_ClipRect"); loc >= 0) {
                glUniform4f(loc, b.clip.XMin(), b.clip.YMin(), b.clip.XMax(), b.clip.YMax());
            }
            // Material properties: declared ones with their values or defaults.
            bool mainTextureSet = false;
            for (const ShaderProperty& prop : material.GetShader()->Description().properties) {
                const Material::Value* value = material.FindValue(prop.name);
                if (prop.type == ShaderPropertyType::Texture) {
                    const Texture* texture = value && value->texture ? value->texture.get() : nullptr;
                    // A texture set in the material wins over the graphic's own; other texture
                    // properties have no such fallback.
                    if (prop.name == "_MainTex" && texture == nullptr) {
                        texture = b.texture;
                    }
                    mainTextureSet = mainTextureSet || prop.name == "_MainTex";
                    if (auto unit = program->samplerUnits.find(prop.name); unit != program->samplerUnits.end()) {
                        glActiveTexture(GL_TEXTURE0 + unit->second);
                        glBindTexture(GL_TEXTURE_2D, device->TextureName(texture));
                    }
                    const Vector2 scale = value ? value->scale : Vector2(1.0f, 1.0f);
                    const Vector2 offset = value ? value->offset : Vector2(0.0f, 0.0f);
                    // Tiling and offset travel as one vector: scale 2 and offset 0.25 turn
                    // coordinate 0.5 into 1.25.
                    if (const GLint loc = program->Location(prop.name + "_ST"); loc >= 0) {
                        glUniform4f(loc, scale.x, scale.y, offset.x, offset.y);
                    }
                    continue;
                }
                const GLint loc = program->Location(prop.name);
                if (loc < 0) {
                    continue;
                }
                const Vector4 v = value ? value->vector : prop.defaultValue;
                switch (prop.type) {
                case ShaderPropertyType::Float:
                    glUniform1f(loc, v.x);
                    break;
                case ShaderPropertyType::Int:
                    glUniform1i(loc, static_cast<int>(v.x));
                    break;
                default:
                    glUniform4f(loc, v.x, v.y, v.z, v.w);
                    break;
                }
            }
            // For shaders that sample _MainTex without declaring it as a property; the loop above
            // did not bind it.
            if (!mainTextureSet) {
                if (auto unit = program->samplerUnits.find("_MainTex"); unit != program->samplerUnits.end()) {
                    glActiveTexture(GL_TEXTURE0 + unit->second);
                    glBindTexture(GL_TEXTURE_2D, device->TextureName(b.texture));
                }
            }
            // Stencil masks.
            if (b.stencil == Batch::Stencil::Test && b.stencilRef == 0) {
                glDisable(GL_STENCIL_TEST);
            } else {
                glEnable(GL_STENCIL_TEST);
                glStencilFunc(GL_EQUAL, b.stencilRef, 0xFF);
                if (b.stencil == Batch::Stencil::Test) {
                    glStencilMask(0x00);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                } else {
                    glStencilMask(0xFF);
                    // The third operation applies to pixels that pass. Overlapping triangles of a
                    // mask count once: with stencilRef 0 the first raises the pixel to 1, and the
                    // second no longer finds 0.
                    glStencilOp(GL_KEEP, GL_KEEP, b.stencil == Batch::Stencil::Increment ? GL_INCR : GL_DECR);
                }
            }
            const GLboolean colorOn = b.colorWrite ? GL_TRUE : GL_FALSE;
            glColorMask(colorOn, colorOn, colorOn, colorOn);
            // The last argument is an offset in bytes, not indices: firstIndex 6 starts at byte
            // 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(b.firstIndex * sizeof(uint32_t)));
            ++stats.drawCalls;
        }
        // The last batch may have been a mask pop with colour off, which would otherwise blank
        // whatever draws next.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glBindVertexArray(0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
    glViewport(0, 0, screenWidth, screenHeight);
    // Depth clears obey this mask, so it has to be on again before a later clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace engine
