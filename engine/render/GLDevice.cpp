/*
 * Uploads meshes, textures, render targets and shaders to OpenGL when they are first needed, sets
 * the draw state and issues the draws. A resource carries a GpuHandle: its generation tells which
 * device made the GL names, and for meshes and textures its version tells which contents or
 * sampler settings were applied. An old generation means the names are dropped and made again; an
 * old version means the same names are refreshed. One device may live at a time, and its context
 * must be current for these calls. PrepareMesh has to succeed before DrawSubMesh is used on a
 * mesh.
 */
#include "engine/render/GLDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MipChain.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::gpu {

namespace {

// Set by the constructor and cleared by the destructor; the free Release reads it to learn whether
// a handle's names still exist.
Device* liveDevice = nullptr;
// Incremented before use, so the first device gets 1 and 0 stays free to mean that there is no
// device.
uint32_t generationCounter = 0;

// Interleaved vertex layout uploaded for every mesh: 3 + 3 + 2 + 2 floats, then 4 colour bytes (44 bytes).
struct PackedVertex {
    // PrepareMesh binds these members to attribute locations 0 to 4 in this order, and the
    // shaders' inputs have to match.
    float position[3];
    float normal[3];
    float uv0[2];
    float uv1[2];
    uint8_t color[4];
};
// Ten floats of 4 bytes plus 4 colour bytes make 44; padding would enlarge every vertex uploaded.
static_assert(sizeof(PackedVertex) == 44, "tightly packed vertex");

// Returns 0 after logging the driver's message, so the caller can tell failure from a real shader
// name.
GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
    GLuint id = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(id, sizeof(log), nullptr, log);
        Log::Error("[Shader] \"", shaderName, "\" ", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   " stage does not compile: ", log);
        glDeleteShader(id);
        return 0;
    }
    return id;
}

// GLSL wants the version line ahead of everything else, so the defines go between it and the body,
// and the body must not carry a version line of its own. A define named FOG becomes "#define FOG
// 1".
std::string Assemble(const ShaderDescription& d, const std::string& body) {
    std::string source = "#version 330 core\nprecision highp float;\n";
    for (const std::string& define : d.defines) {
        source += "#define " + define + " 1\n";
    }
    return source + body;
}

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Clamp:
        return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    default:
        return GL_REPEAT;
    }
}

// Works on whatever is bound to GL_TEXTURE_2D, so the caller binds the texture first. hasMips must
// be false for a texture with level 0 alone: a mipmap filter would make it incomplete, and it
// would not sample as its picture.
void ApplySampler(const Texture& texture, bool hasMips) {
    const GLint wrap = WrapOf(texture.GetWrapMode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    switch (texture.GetFilterMode()) {
    case FilterMode::Point:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        break;
    case FilterMode::Bilinear:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        break;
    case FilterMode::Trilinear:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        break;
    }
}

// Leaves the new texture bound; CreateSharedObjects relies on this to replace the storage straight
// afterwards.
GLuint MakeDepthTexture(int width, int height, bool compare) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // 16-bit depth: half the memory of 24 bits (a 2048² map is 8 MB, not 16), and over the light's depth range
    // (the view's bounding sphere plus 200 m) a step is a few millimetres, finer than any caster's detail.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Hard shadows: one nearest comparison per pixel, no filtering between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // In compare mode a shadow sampler returns the outcome of a test instead of the depth: 1 where
    // the reference is less than or equal to the stored depth, otherwise 0.
    if (compare) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    return id;
}

} // namespace

void Release(GpuHandle& handle, HandleKind kind) {
    // GL reuses small numbers as names, so a handle left from an earlier context could name an
    // unrelated object in the present one. Only names made by the live device are deleted, but the
    // handle is cleared in either case, which makes a second call harmless.
    if (liveDevice != nullptr && handle.generation == liveDevice->LiveGeneration() && handle.generation != 0) {
        liveDevice->Release(handle, kind);
    }
    handle = GpuHandle();
}

Device::Device() {
    // Thrown before anything is assigned, so the device already live stays registered and usable.
    // The destructor doesn't run for an object whose constructor threw.
    if (liveDevice != nullptr) {
        throw std::logic_error("gpu::Device: a device is already live");
    }
    generation = ++generationCounter;
    liveDevice = this;
    CreateSharedObjects();
}

Device::~Device() {
    // Shaders with the same sources share one entry here, so a program is deleted once however
    // many users it has.
    for (auto& [id, program] : programs) {
        glDeleteProgram(id);
    }
    glDeleteVertexArrays(1, &fullScreenVao);
    glDeleteBuffers(1, &fullScreenVbo);
    if (shadowFbo != 0) {
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
    }
    glDeleteTextures(1, &noShadowTexture);
    // Names held by resources that outlive this device are forgotten, not deleted: the context goes with it.
    liveDevice = nullptr;
}

Device* Device::Current() {
    return liveDevice;
}

uint32_t Device::LiveGeneration() {
    return liveDevice != nullptr ? liveDevice->generation : 0;
}

void Device::CreateSharedObjects() {
    // One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the whole clip square: its
    // long edge passes exactly through (1, 1). Unlike two triangles, it has no diagonal seam
    // across the picture.
    const float corners[] = {-1.0f, -1.0f, 0.0f, 3.0f, -1.0f, 0.0f, -1.0f, 3.0f, 0.0f};
    glGenVertexArrays(1, &fullScreenVao);
    glBindVertexArray(fullScreenVao);
    glGenBuffers(1, &fullScreenVbo);
    glBindBuffer(GL_ARRAY_BUFFER, fullScreenVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    noShadowTexture = MakeDepthTexture(1, 1, true);
    const GLuint farDepth = 0xFFFFFFFFu;
    // Replaces the storage of the texture still bound from MakeDepthTexture. All bits set reads as
    // depth 1, so the less-or-equal test passes for any reference up to 1 and nothing counts as
    // shadowed.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &farDepth);
}

// Returns false for a mesh without vertices, and the caller must then skip the draw. A mesh whose
// generation and version both match costs no GL call.
bool Device::PrepareMesh(const Mesh& mesh) {
    GpuHandle& h = mesh.Gpu();
    if (mesh.VertexCount() == 0) {
        return false;
    }
    if (h.generation == generation && h.version == mesh.Version()) {
        return true;
    }
    // These names belonged to a context that is gone, so they are forgotten rather than deleted.
    // When just the version differs, the names are kept and their buffers refilled.
    if (h.generation != generation) {
        h = GpuHandle();
    }
    if (h.a == 0) {
        glGenVertexArrays(1, &h.a);
        glGenBuffers(1, &h.b);
        glGenBuffers(1, &h.c);
        h.generation = generation;
    }
    const auto& positions = mesh.GetVertices();
    const auto& normals = mesh.GetNormals();
    const auto& uv0 = mesh.GetUV(0);
    const auto& uv1 = mesh.GetUV(1);
    const auto& colors = mesh.GetColors32();
    const size_t count = positions.size();
    // Channels whose length does not match the vertex count are ignored rather than read out of bounds.
    const bool hasNormals = normals.size() == count;
    const bool hasUv0 = uv0.size() == count;
    const bool hasUv1 = uv1.size() == count;
    const bool hasColors = colors.size() == count;
    std::vector<PackedVertex> packed(count);
    for (size_t i = 0; i < count; ++i) {
        PackedVertex& v = packed[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        const Vector3 n = hasNormals ? normals[i] : Vector3::Up();
        v.normal[0] = n.x;
        v.normal[1] = n.y;
        v.normal[2] = n.z;
        v.uv0[0] = hasUv0 ? uv0[i].x : 0.0f;
        v.uv0[1] = hasUv0 ? uv0[i].y : 0.0f;
        v.uv1[0] = hasUv1 ? uv1[i].x : 0.0f;
        v.uv1[1] = hasUv1 ? uv1[i].y : 0.0f;
        const Color32 c = hasColors ? colors[i] : Color32(255, 255, 255, 255);
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
    }
    // The sub-meshes must lie one after another in index order, because DrawSubMesh finds its
    // start by adding up the lengths of those before it.
    const std::vector<uint32_t> indices = mesh.GetAllTriangles();
    // The vertex array is bound first because it records the index buffer binding and the
    // attribute pointers set below. Drawing then needs this one bind.
    glBindVertexArray(h.a);
    glBindBuffer(GL_ARRAY_BUFFER, h.b);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, h.c);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv0)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv1)));
    glEnableVertexAttribArray(4);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    // Unbound so that a later index buffer binding can't alter this mesh's vertex array.
    glBindVertexArray(0);
    h.version = mesh.Version();
    return true;
}

// With sub-meshes of 6, 3 and 12 indices, sub-mesh 2 starts at index 9, which is passed to GL as
// byte offset 36. The mesh must have been prepared by this device, as its vertex array is used
// without a check.
void Device::DrawSubMesh(const Mesh& mesh, int subMesh) {
    size_t first = 0;
    for (int i = 0; i < subMesh; ++i) {
        first += mesh.GetTriangles(i).size();
    }
    const size_t count = mesh.GetTriangles(subMesh).size();
    if (count == 0) {
        return;
    }
    glBindVertexArray(mesh.Gpu().a);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
}

// Null gives the white texture. An upload leaves the texture bound to the active unit, while the
// early return for an unchanged picture binds nothing, so the caller has to bind the returned name
// itself.
GLuint Device::TextureName(const Texture* texture) {
    if (texture == nullptr) {
        return TextureName(Texture2D::White().get());
    }
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        if (!CreateRenderTarget(*target)) {
            return TextureName(nullptr);
        }
        GpuHandle& h = target->Gpu();
        // Only the filter and wrap settings are refreshed here; the target's picture is untouched.
        if (h.version != target->SamplerVersion()) {
            glBindTexture(GL_TEXTURE_2D, h.a);
            ApplySampler(*target, false);
            h.version = target->SamplerVersion();
        }
        return h.a;
    }
    // Whatever isn't a RenderTexture is taken to be a Texture2D without a check, so a further kind
    // of texture needs its own branch above.
    const auto* image = static_cast<const Texture2D*>(texture);
    GpuHandle& h = image->Gpu();
    // The uploaded version combines pixel and sampler versions so either change refreshes the texture.
    const uint64_t wanted = image->Version() * 1000003u + image->SamplerVersion();
    if (h.generation == generation && h.version == wanted) {
        return h.a;
    }
    if (h.generation != generation) {
        h = GpuHandle();
    }
    if (h.a == 0) {
        glGenTextures(1, &h.a);
        h.generation = generation;
    }
    glBindTexture(GL_TEXTURE_2D, h.a);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes, skewing the picture and running past the end.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Single-channel data goes up as it is, without being expanded to four channels first. The
    // exact size test keeps GL from reading beyond the buffer. Mipmapped pictures take the longer
    // path, since their levels are made from Color32 pixels.
    if (const auto& source = image->AlphaSource();
        source != nullptr && image->AlphaOnly() && !image->MipMaps() &&
        source->size() == static_cast<size_t>(image->Width()) * static_cast<size_t>(image->Height())) {
        static constexpr GLint SOURCE_AS_ALPHA[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, SOURCE_AS_ALPHA);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image->Width(), image->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     source->data());
        ApplySampler(*image, false);
        h.version = wanted;
        return h.a;
    }
    const std::vector<Color32>& pixels = image->GetPixels32();
    // A white picture with its content in alpha keeps that one channel (a quarter of the memory); the swizzle hands
    // every shader white with that alpha, which is what the full picture sampled as.
    const bool alphaOnly = image->AlphaOnly();
    static constexpr GLint WHITE_WITH_ALPHA[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    static constexpr GLint AS_STORED[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    // Set in both cases, because a refreshed texture keeps its name and may have been uploaded the
    // other way before.
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, alphaOnly ? WHITE_WITH_ALPHA : AS_STORED);
    std::vector<uint8_t> alpha;
    // The alpha buffer lives outside the lambda so that the smaller levels reuse the memory of the
    // first.
    const auto upload = [&](int index, int width, int height, const std::vector<Color32>& picture) {
        if (!alphaOnly) {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
            return;
        }
        alpha.resize(picture.size());
        std::transform(picture.begin(), picture.end(), alpha.begin(), [](Color32 c) { return c.a; });
        glTexImage2D(GL_TEXTURE_2D, index, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    };
    upload(0, image->Width(), image->Height(), pixels);
    if (image->MipMaps()) {
        // The whole chain down to 1x1, made here rather than by glGenerateMipmap (see MipChain.h).
        int width = image->Width();
        int height = image->Height();
        std::vector<Color32> level;
        // Runs until both sides are 1, holding the shorter one at 1: 8x2 gives 4x1, 2x1 and 1x1.
        // Mipmap filters need the chain to be complete.
        for (int index = 1; width > 1 || height > 1; ++index) {
            // Width and height still describe the source level here and are halved afterwards for
            // the upload.
            level = HalvePicture(index == 1 ? pixels : level, width, height);
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            upload(index, width, height, level);
        }
    }
    ApplySampler(*image, image->MipMaps());
    h.version = wanted;
    image->ReleasePixels(); // GL holds the picture now; a later read makes the pixels again
    return h.a;
}

// The framebuffer name in c tells whether the target exists. A failed attempt clears the handle,
// so the next call tries again. Creating a target leaves framebuffer 0 bound, so the caller must
// bind the one it draws to afterwards.
bool Device::CreateRenderTarget(const RenderTexture& target) {
    GpuHandle& h = target.Gpu();
    if (h.generation == generation && h.c != 0) {
        return true;
    }
    h = GpuHandle();
    h.generation = generation;
    glGenTextures(1, &h.a);
    glBindTexture(GL_TEXTURE_2D, h.a);
    // The null pointer reserves storage with undefined contents, so a target has to be cleared or
    // drawn before its picture means anything.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampler(target, false);
    h.version = target.SamplerVersion();
    glGenFramebuffers(1, &h.c);
    glBindFramebuffer(GL_FRAMEBUFFER, h.c);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, h.a, 0);
    if (target.DepthBits() > 0) {
        glGenRenderbuffers(1, &h.b);
        glBindRenderbuffer(GL_RENDERBUFFER, h.b);
        // From 24 bits up the buffer includes stencil; from 1 to 23 it is 16-bit depth without
        // stencil, and stencil tests then always pass.
        if (target.DepthBits() >= 24) {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, h.b);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, target.Width(), target.Height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, h.b);
        }
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("[RenderTexture] Framebuffer of ", target.Width(), "x", target.Height(), " is incomplete");
        Release(h, HandleKind::RenderTarget);
        // The member Release deletes the GL objects but leaves the handle's values, so it is
        // cleared here.
        h = GpuHandle();
        return false;
    }
    return true;
}

// The 0 returned on failure is also the name of the default framebuffer, so test it before
// binding.
GLuint Device::RenderTargetFramebuffer(const RenderTexture& target) {
    return CreateRenderTarget(target) ? target.Gpu().c : 0;
}

// The result points into programs and lasts until the last shader using that entry is released.
// Making a new program also leaves it in use, replacing whichever was current.
const Program* Device::GetProgram(const Shader& shader) {
    GpuHandle& h = shader.Gpu();
    if (h.generation == generation) {
        // After a failed compile the generation matches but the name is still 0, so the lookup
        // finds nothing and returns null without compiling again.
        auto it = programs.find(h.a);
        return it == programs.end() ? nullptr : &it->second;
    }
    h = GpuHandle();
    h.generation = generation; // also marks a failed compile so it is logged once per context
    const ShaderDescription& d = shader.Description();
    const std::string vertexSource = Assemble(d, d.vertexSource);
    const std::string fragmentSource = Assemble(d, d.fragmentSource);
    // A driver keeps a compiled program's code and its variants for the context's life (a software one about a
    // megabyte each): shaders with the same sources (sprites and particles, the unlit colour and texture) link once.
    std::string sourceKey = vertexSource + '\0' + fragmentSource;
    // The zero byte between the two sources keeps pairs apart that would join into the same text,
    // such as "ab" with "c" and "a" with "bc". Each further shader adds a user, and the Program
    // case of Release counts them down.
    if (auto shared = programsBySource.find(sourceKey); shared != programsBySource.end()) {
        Program& program = programs.at(shared->second);
        ++program.users;
        h.a = program.id;
        return &program;
    }
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, d.name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, d.name);
    if (vs == 0 || fs == 0) {
        // GL ignores the name 0, so this frees whichever of the two stages did compile.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof(log), nullptr, log);
        Log::Error("[Shader] \"", d.name, "\" does not link: ", log);
        glDeleteProgram(id);
        return nullptr;
    }
    Program program;
    program.id = id;
    program.users = 1;
    program.sourceKey = sourceKey;
    programsBySource[std::move(sourceKey)] = id;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so it must be current before the sampler units are
    // set.
    glUseProgram(id);
    int unit = 0;
    // Samplers get units 0, 1, 2 and so on in the order GL lists them. The assignment is stored in
    // the program, so a draw just binds textures to the units in samplerUnits. Names are kept as
    // GL reports them, which for an array includes "[0]".
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        const GLint location = glGetUniformLocation(id, name);
        program.locations[name] = location;
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            glUniform1i(location, unit);
            program.samplerUnits[name] = unit++;
        }
    }
    h.a = id;
    return &(programs[id] = std::move(program));
}

// Sets every state group without remembering the last one, so draws may come in any order. The
// masks stay in force afterwards and also limit glClear, so they must be opened again before
// clearing.
void Device::ApplyState(const ShaderDescription& state, int stencilRef) {
    switch (state.blend) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75. With the colour factors it would stay at 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // The alpha factors keep the target's alpha as it was, so a glow adds light but no
        // coverage.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    glDepthMask(state.zWrite ? GL_TRUE : GL_FALSE);
    // GL doesn't write depth while the depth test is disabled, so zWrite takes effect only
    // together with zTest.
    if (state.zTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    if (state.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    const GLboolean colorOn = state.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(colorOn, colorOn, colorOn, colorOn);
    // Stencil values hold 8 bits, so larger references wrap: 259 becomes 3.
    const GLint ref = stencilRef & 0xFF;
    switch (state.stencil) {
    case StencilMode::None:
        glDisable(GL_STENCIL_TEST);
        break;
    case StencilMode::Write:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glStencilFunc(GL_ALWAYS, ref, 0xFF);
        // The reference is stored only where the depth test passes too; hidden pixels keep their
        // old value.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
    case StencilMode::Equal:
    case StencilMode::NotEqual:
        glEnable(GL_STENCIL_TEST);
        // These modes only read: with the write mask at 0, the shape marked by an earlier Write
        // stays intact for further draws.
        glStencilMask(0x00);
        glStencilFunc(state.stencil == StencilMode::Equal ? GL_EQUAL : GL_NOTEQUAL, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    }
}

// Uses whatever program, state and framebuffer are current, so the caller sets these first.
void Device::DrawFullScreenTriangle() {
    glBindVertexArray(fullScreenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// One shadow map is kept, for the size last asked for; another size deletes and rebuilds it, so
// names fetched earlier must not be held. A rebuild leaves the framebuffer bound but a repeat call
// doesn't, so the caller binds it either way.
GLuint Device::ShadowFramebuffer(int width, int height) {
    if (shadowFbo != 0 && shadowWidth == width && shadowHeight == height) {
        return shadowFbo;
    }
    if (shadowFbo != 0) {
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
    }
    shadowWidth = width;
    shadowHeight = height;
    shadowTexture = MakeDepthTexture(width, height, true);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // There is no colour attachment, and both buffers are set to none so that the framebuffer can
    // be complete with depth alone.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Renderer] The shadow map framebuffer is incomplete");
    }
    return shadowFbo;
}

// What a, b and c name depends on the kind: vertex array, vertex buffer and index buffer for a
// mesh; colour texture, depth renderbuffer and framebuffer for a render target. A wrong kind would
// delete unrelated objects. Clearing the handle is left to the caller.
void Device::Release(GpuHandle& handle, HandleKind kind) {
    switch (kind) {
    case HandleKind::Mesh:
        glDeleteVertexArrays(1, &handle.a);
        glDeleteBuffers(1, &handle.b);
        glDeleteBuffers(1, &handle.c);
        break;
    case HandleKind::Texture:
        glDeleteTextures(1, &handle.a);
        break;
    case HandleKind::RenderTarget:
        glDeleteTextures(1, &handle.a);
        if (handle.b != 0) {
            glDeleteRenderbuffers(1, &handle.b);
        }
        glDeleteFramebuffers(1, &handle.c);
        break;
    case HandleKind::Program:
        if (auto it = programs.find(handle.a); handle.a != 0 && it != programs.end() && --it->second.users <= 0) {
            glDeleteProgram(handle.a);
            // The key is stored inside the entry erased next, so the source lookup has to go
            // first.
            programsBySource.erase(it->second.sourceKey);
            programs.erase(it);
        }
        break;
    }
}

} // namespace engine::gpu
