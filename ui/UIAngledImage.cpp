/*
 * Turns the public fields of slanted panels, progress bars and patterned windows into input for
 * three shaders, whose GLSL source is kept here as strings. A component without a material first
 * gets one in Awake or Start. From then on there are two paths: panels and bars rewrite every
 * vertex in ModifyMesh, so a changed field shows only after a mesh rebuild, while windows push
 * their values into the material in SetValues. What ModifyMesh packs into uv1, uv2, tangent and
 * normal is unpacked by position in the shader strings, so both sides must change together. The
 * components share no state except the flag that makes shader registration happen once.
 */
#include "ui/UIAngledImage.h"

#include "engine/assets/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::Color;
using engine::Mathf;
using engine::Vector4;

namespace {

// The tangent, normal, uv1 and uv2 carry plain data here, so they are passed on without any
// transform or normalising. ModifyMesh gives all vertices of an image the same values, which is
// why interpolation across a triangle leaves them unchanged for the fragment shader.
const char* ANGLED_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUV0;
layout(location = 5) in vec4 aUV1;
layout(location = 6) in vec4 aUV2;
uniform mat4 vx_ViewProj;
out vec4 vColor;
out vec2 vUV;
out vec4 vSize;
out vec4 vCut;
out vec4 vTangent;
out vec3 vNormal;
void main() {
    gl_Position = vx_ViewProj * vec4(aPosition, 1.0);
    vColor = aColor;
    vUV = aUV0.xy;
    vSize = aUV1;
    vCut = aUV2;
    vTangent = aTangent;
    vNormal = aNormal;
}
)";

// The slant: a cut of size c at an end removes the triangle between the end's edge and a diagonal across the
// height; "slash right" runs the diagonal like "/", otherwise like "\". One pixel of smoothing.
const char* ANGLED_IMAGE_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUV;
in vec4 vSize;
in vec4 vCut;
in vec4 vTangent;
layout(location = 0) out vec4 fragColor;
uniform sampler2D _MainTex;
float Inside(vec2 p, vec2 size) {
    float y = clamp(p.y / max(size.y, 1.0), 0.0, 1.0);
    float left = vTangent.x == 0.0 ? vCut.x * (1.0 - y) : vCut.x * y;
    float right = vTangent.y == 0.0 ? size.x - vCut.y * y : size.x - vCut.y * (1.0 - y);
    return clamp(p.x - left + 0.5, 0.0, 1.0) * clamp(right - p.x + 0.5, 0.0, 1.0);
}
void main() {
    vec2 p = vUV * vSize.xy;
    vec4 c = texture(_MainTex, vUV) * vColor;
    c.a *= Inside(p, vSize.xy);
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

const char* ANGLED_PROGRESS_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUV;
in vec4 vSize;
in vec4 vCut;
in vec4 vTangent;
in vec3 vNormal;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 p = vUV * vSize.xy;
    float cut = vSize.y * 0.57735026;
    float y = clamp(p.y / max(vSize.y, 1.0), 0.0, 1.0);
    float left = cut * (1.0 - y);
    float right = vSize.x - cut * y;
    float inside = clamp(p.x - left + 0.5, 0.0, 1.0) * clamp(right - p.x + 0.5, 0.0, 1.0);
    float fillEdge = left + (right - left) * vCut.x;
    vec4 bg = vec4(vTangent.rgb, vTangent.a);
    vec4 fg = vec4(vNormal, vCut.y);
    vec4 c = mix(fg, bg, clamp(p.x - fillEdge + 0.5, 0.0, 1.0));
    c.a *= inside * vColor.a;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Reads only position, colour and uv0: a window does not modify its mesh, so everything else
// reaches the fragment shader as material properties.
const char* ANGLED_WINDOW_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUV0;
uniform mat4 vx_ViewProj;
out vec4 vColor;
out vec2 vUV;
void main() {
    gl_Position = vx_ViewProj * vec4(aPosition, 1.0);
    vColor = aColor;
    vUV = aUV0.xy;
}
)";

// The pattern multiplies the background instead of covering it. With white as the ignored colour,
// a white pattern pixel has distance 0, so keep is 0 and the background stays as it is; an opaque
// mid-grey pixel (0.5) has distance 0.87, so keep is 1 and the background is halved. The outline
// comes from the alpha of the background and the mask; no slant is computed here.
const char* ANGLED_WINDOW_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUV;
layout(location = 0) out vec4 fragColor;
uniform sampler2D _MainTex;
uniform sampler2D _TileTex;
uniform sampler2D _MaskTex;
uniform vec4 _TileTex_ST;
uniform vec4 _IgnoreColor;
uniform float _UseTile;
uniform float _UseMask;
void main() {
    vec4 c = texture(_MainTex, vUV) * vColor;
    if (_UseTile > 0.5) {
        vec4 t = texture(_TileTex, vUV * _TileTex_ST.xy + _TileTex_ST.zw);
        // Pattern pixels of the ignored colour let the background through.
        float keep = step(0.02, distance(t.rgb, _IgnoreColor.rgb));
        c.rgb = mix(c.rgb, c.rgb * t.rgb, keep * t.a);
    }
    if (_UseMask > 0.5) {
        c.a *= texture(_MaskTex, vUV).a;
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Gives the three shaders one common render state. Depth is neither tested nor written, so
// overlapping images are layered by draw order alone, and with culling off an image turned or
// mirrored by a negative scale is still drawn.
std::shared_ptr<engine::Shader> MakeShader(const char* name, const char* vertex, const char* fragment,
                                           std::vector<engine::ShaderProperty> properties) {
    engine::ShaderDescription d;
    d.name = name;
    d.vertexSource = vertex;
    d.fragmentSource = fragment;
    d.properties = std::move(properties);
    d.renderQueue = engine::RENDER_QUEUE_TRANSPARENT;
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    d.zTest = false;
    d.cull = engine::CullMode::Off;
    d.castsShadows = false;
    return std::make_shared<engine::Shader>(d);
}

std::shared_ptr<engine::Material> MaterialFor(const char* resource, const char* shader) {
    if (engine::Resources::Exists(resource)) {
        if (auto m = engine::Resources::Load<engine::Material>(resource)) {
            return m;
        }
        return nullptr; // a resource that is not a material: no custom material
    }
    // Must come before Create, which is given the shader by name only.
    RegisterAngledShaders();
    return engine::Material::Create(shader);
}

/// Canvas x scale over the image's x scale: how many screen units one of the image's units covers, relative.
float Ratio(const engine::Graphic& graphic) {
    // An image scaled by 2 inside a canvas of scale 0.5 has a lossy scale of 1, so the result is
    // 0.5: the inverse of the image's scale relative to its canvas. Without a canvas, or with an x
    // scale of 0 that cannot be divided by, the neutral 1 is returned.
    engine::Canvas* canvas = graphic.GetCanvas();
    const float imageScale = graphic.GetTransform()->GetLossyScale().x;
    if (canvas == nullptr || imageScale == 0.0f) {
        return 1.0f;
    }
    return canvas->GetTransform()->GetLossyScale().x / imageScale;
}

std::uint8_t Channel(float product) {
    return static_cast<std::uint8_t>(Mathf::RoundHalfToEvenToInt(Mathf::Clamp01(product) * 255.0f));
}

} // namespace

// Every path here that creates a material calls this first, and the flag makes later calls return
// at once. The names must match those given to Material::Create. The progress shader declares no
// properties because all it draws comes from vertex data.
void RegisterAngledShaders() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    using engine::ShaderPropertyType;
    engine::Shader::Register(MakeShader("UI/Angled Image", ANGLED_VERTEX, ANGLED_IMAGE_FRAGMENT,
                                        {{"_MainTex", ShaderPropertyType::Texture, {}}}));
    engine::Shader::Register(MakeShader("UI/Angled Progress", ANGLED_VERTEX, ANGLED_PROGRESS_FRAGMENT, {}));
    engine::Shader::Register(MakeShader("UI/Angled Window", ANGLED_WINDOW_VERTEX, ANGLED_WINDOW_FRAGMENT,
                                        {{"_MainTex", ShaderPropertyType::Texture, {}},
                                         {"_TileTex", ShaderPropertyType::Texture, {}},
                                         {"_MaskTex", ShaderPropertyType::Texture, {}},
                                         {"_IgnoreColor", ShaderPropertyType::Color, {1, 1, 1, 1}},
                                         {"_UseTile", ShaderPropertyType::Float, {}},
                                         {"_UseMask", ShaderPropertyType::Float, {}},
                                         {"_ImageWidth", ShaderPropertyType::Float, {}},
                                         {"_ImageHeight", ShaderPropertyType::Float, {}},
                                         {"_MainTexWidth", ShaderPropertyType::Float, {}},
                                         {"_MainTexHeight", ShaderPropertyType::Float, {}}}));
}

// --- angled image ---

void UIAngledImage::Awake() {
    // A material assigned earlier is kept; only an image without one gets the default.
    if (GetMaterial() == nullptr) {
        SetMaterial(MaterialFor("Materials/UIAngledImage", "UI/Angled Image"));
    }
}

void UIAngledImage::Start() {
    // Asks for a rebuild because the fields reach the shader only through ModifyMesh. Code that
    // later writes a field directly has to call Refresh for the same reason.
    SetAllDirty();
}

void UIAngledImage::ModifyMesh(engine::VertexHelper& vh) {
    engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const float w = rect->Width();
    const float h = rect->Height();
    // Overwrites the public field, so a size set by hand is lost while the flag is on, and
    // switching the flag off keeps the last height as the cut. For a 200 x 60 rect the cut becomes
    // 60, a 45 degree slant.
    if (cutFromCornerLeft) {
        cutSizeLeft = h;
    }
    if (cutFromCornerRight) {
        cutSizeRight = h;
    }
    const float ratio = Ratio(*this);
    for (engine::UIVertex& v : vh.Vertices()) {
        // Multiplies the tint into the colour the vertex already has, so both alphas count: a
        // vertex alpha of 128 with a background alpha of 0.5 gives 64.
        const Color own(v.color);
        v.color = {Channel(backgroundColor.r * own.r), Channel(backgroundColor.g * own.g),
                   Channel(backgroundColor.b * own.b), Channel(backgroundColor.a * own.a)};
        // The shader multiplies uv0 by this size to get a position in rect units, the same units
        // as the cuts: u = 0.5 on a width of 200 is x = 100. This relies on uv0 running from 0 to
        // 1 across the rect.
        v.uv1 = {w, h, 0.0f, 0.0f};
        v.uv2 = {cutSizeLeft, cutSizeRight, 0.0f, 0.0f};
        // The fragment shader only compares these two with 0, so a ratio of 0.5 and one of 2
        // select the same slant.
        v.tangent = {cutLeftSlashRight ? 0.0f : ratio, cutRightSlashRight ? 0.0f : ratio, 0.0f, 0.0f};
    }
}

void UIAngledImage::SetMaterialValues() {
    engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr || GetMaterial() == nullptr) {
        return;
    }
    // Works on a copy, so other images that use the same material keep their values. Each call
    // copies the current material again and replaces it.
    auto m = std::make_shared<engine::Material>(*GetMaterial());
    const float h = rect->Height();
    // A height of 60 gives a cut of 34.6. The cut fields themselves are not changed here.
    const float corner = h * 0.57735026f; // tan 30 degrees
    m->SetFloat("_CutSizeLeft", cutFromCornerLeft ? corner : cutSizeLeft);
    m->SetFloat("_CutSizeRight", cutFromCornerRight ? corner : cutSizeRight);
    m->SetFloat("_CutDirectionLeft", cutLeftSlashRight ? 0.0f : 1.0f);
    m->SetFloat("_CutDirectionRight", cutRightSlashRight ? 0.0f : 1.0f);
    m->SetFloat("_CornerCutSize", corner);
    m->SetFloat("_ImageWidth", rect->Width());
    m->SetFloat("_ImageHeight", h);
    m->SetFloat("_Smoothness", h);
    m->SetColor("_ColorBg", backgroundColor);
    SetMaterial(m);
}

engine::FieldList<UIAngledImage> UIAngledImage::Fields() {
    return engine::FieldList<UIAngledImage>("UIAngledImage")
        .Base<engine::Image>()
        .Add("backgroundColor", &UIAngledImage::backgroundColor)
        .Add("cutSizeLeft", &UIAngledImage::cutSizeLeft)
        .Add("cutSizeRight", &UIAngledImage::cutSizeRight)
        .Add("cutFromCornerLeft", &UIAngledImage::cutFromCornerLeft)
        .Add("cutFromCornerRight", &UIAngledImage::cutFromCornerRight)
        .Add("cutLeftSlashRight", &UIAngledImage::cutLeftSlashRight)
        .Add("cutRightSlashRight", &UIAngledImage::cutRightSlashRight);
}

// --- angled progress ---

void UIAngledProgress::Awake() {
    if (GetMaterial() == nullptr) {
        SetMaterial(MaterialFor("Materials/UIAngledProgress", "UI/Angled Progress"));
    }
    SetAllDirty();
}

// Polls the field because fillValue is written directly, without a setter. The clamped value is
// stored in both variables: writing 1.4 leaves 1 in each, so the next frame sees no difference and
// does not rebuild again. The start value of -1 makes the first frame rebuild for the default 0.3.
// Colour changes are not noticed here and need Refresh.
void UIAngledProgress::Update() {
    if (fillValue != prevFillValue) {
        fillValue = Mathf::Clamp01(fillValue);
        prevFillValue = fillValue;
        SetAllDirty();
    }
}

void UIAngledProgress::ModifyMesh(engine::VertexHelper& vh) {
    engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    ++rebuilds;
    const float ratio = Ratio(*this);
    for (engine::UIVertex& v : vh.Vertices()) {
        v.uv1 = {rect->Width(), rect->Height(), 0.0f, 0.0f};
        // The fill's alpha travels beside the fill value because the normal, which holds the fill
        // colour, has only three components.
        v.uv2 = {fillValue, fillColor.a, 0.0f, 0.0f};
        v.tangent = {ratio * backgroundColor.r, ratio * backgroundColor.g, ratio * backgroundColor.b,
                     backgroundColor.a};
        v.normal = {ratio * fillColor.r, ratio * fillColor.g, ratio * fillColor.b};
    }
}

// prevFillValue and rebuilds are left out because they are running state, not settings.
engine::FieldList<UIAngledProgress> UIAngledProgress::Fields() {
    return engine::FieldList<UIAngledProgress>("UIAngledProgress")
        .Base<engine::Image>()
        .Add("fillValue", &UIAngledProgress::fillValue)
        .Add("backgroundColor", &UIAngledProgress::backgroundColor)
        .Add("fillColor", &UIAngledProgress::fillColor);
}

// --- angled window ---

void UIAngledWindow::Start() {
    if (GetMaterial() == nullptr) {
        RegisterAngledShaders();
        SetMaterial(engine::Material::Create("UI/Angled Window"));
    }
    SetValues();
}

void UIAngledWindow::SetValues() {
    // Set before GetMainTexture is called below, so that the texture and sizes written to the
    // material belong to the new background.
    SetOverrideSprite(backgroundTexture);
    // Repeats the check made in Start so that Refresh also works on a window that has not started
    // yet.
    if (GetMaterial() == nullptr) {
        RegisterAngledShaders();
        SetMaterial(engine::Material::Create("UI/Angled Window"));
    }
    // The values go into the very material the image holds, not a copy. Two windows given the same
    // material would both show the values of whichever wrote last.
    const std::shared_ptr<engine::Material>& m = GetMaterial();
    engine::RectTransform* rect = GetRectTransform();
    if (m == nullptr || rect == nullptr) {
        return;
    }
    const float w = rect->Width();
    const float h = rect->Height();
    m->SetFloat("_ImageWidth", w);
    m->SetFloat("_ImageHeight", h);
    if (std::shared_ptr<engine::Texture> main = GetMainTexture()) {
        m->SetFloat("_MainTexWidth", static_cast<float>(main->Width()));
        m->SetFloat("_MainTexHeight", static_cast<float>(main->Height()));
        m->SetTexture("_MainTex", main);
    }
    // The width check protects the divisions below from a texture of width 0.
    if (patternTexture != nullptr && patternTexture->Width() > 0) {
        const float pw = static_cast<float>(patternTexture->Width());
        m->SetTexture("_TileTex", patternTexture);
        // Both axes are divided by the pattern's width, so a repeat covers the same length in each
        // direction whatever the window's shape. A 400 x 200 window with a 128 wide pattern gets
        // 6.25 x 3.125 repeats, each 64 x 64 units.
        m->SetTextureScale("_TileTex", {patternTilling * w / pw, patternTilling * h / pw});
        m->SetColor("_IgnoreColor", patternIgnoreColor);
        m->SetFloat("_UseTile", 1.0f);
    }
    // Written even when null, so clearing maskTexture and calling Refresh switches the mask off.
    m->SetTexture("_MaskTex", maskTexture);
    m->SetFloat("_UseMask", maskTexture != nullptr ? 1.0f : 0.0f);
    SetMaterial(m);
}

engine::FieldList<UIAngledWindow> UIAngledWindow::Fields() {
    return engine::FieldList<UIAngledWindow>("UIAngledWindow")
        .Base<engine::Image>()
        .Add("backgroundColor", &UIAngledWindow::backgroundColor)
        .Add("backgroundTexture", &UIAngledWindow::backgroundTexture)
        .Add("patternIgnoreColor", &UIAngledWindow::patternIgnoreColor);
}

// --- size as vertex data ---

void WidthAndHeightAsUV1::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        width = rect->Width();
        height = rect->Height();
    }
}

void WidthAndHeightAsUV1::ModifyMesh(engine::VertexHelper& vh) {
    // While the effect is inactive or disabled the mesh passes through unchanged.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Measured again on each pass because the rect may have been resized since Awake. Without a
    // rect the last known size is used.
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        width = rect->Width();
        height = rect->Height();
    }
    auto& vertices = vh.Vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        engine::UIVertex& v = vertices[i];
        if (i == 0) {
            v.position.x += 30.0f;
        }
        v.color = {255, 0, 0, 100};
        v.uv1 = {width, height, 0.0f, 0.0f};
        v.uv2 = {width, height, 0.0f, 0.0f};
        v.tangent = {width, height, 0.0f, 0.0f};
    }
    // The angled image on this object rewrites the same mesh in this pass; asking it to rebuild from here would
    // rebuild the mesh on every frame.
}

// Lists no fields because width and height are taken from the rect at run time.
engine::FieldList<WidthAndHeightAsUV1> WidthAndHeightAsUV1::Fields() {
    return engine::FieldList<WidthAndHeightAsUV1>("WidthAndHeightAsUV1");
}

} // namespace Vexa
