// The built-in shader set. Every source is GLSL 330 core restricted to what has a direct OpenGL ES 3.0 form:
// attribute and output locations only, samplers bound by glUniform1i, no texture LOD arithmetic, no geometry stages.
// The renderer prepends "#version 330 core", a precision line and one #define per feature.
//
// Uniforms the renderer sets on every surface shader (names prefixed vx_ are engine-owned):
//   vx_Model, vx_View, vx_Proj (mat4), vx_NormalMatrix (mat3), vx_CameraPos (world metres),
//   vx_LightDir (unit, world, pointing towards the light), vx_LightColor (colour x intensity), vx_Ambient,
//   vx_ShadowMatrix (world to shadow-map texture space), vx_ShadowMap, vx_ShadowOn (0/1), vx_ShadowStrength,
//   vx_FogParams (start metres, end metres, enabled 0/1, unused), vx_FogColor, vx_Viewport (x, y, width, height of the
//   camera's pixel rect), vx_Time (s).
// Material properties arrive under their own names; each texture T also gets T_ST = (scale.xy, offset.xy).

#include "engine/render/Shader.h"

namespace engine::detail {

namespace {

const char* SURFACE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV0;
layout(location = 3) in vec2 aUV1;
layout(location = 4) in vec4 aColor;

uniform mat4 vx_Model;
uniform mat4 vx_View;
uniform mat4 vx_Proj;
uniform mat3 vx_NormalMatrix;
uniform mat4 vx_ShadowMatrix;
uniform vec4 _MainTex_ST;
#ifdef OVERLAY
uniform vec4 _OverlayTex_ST;
#endif

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec2 vUVRaw;
out vec4 vColor;
out float vViewDepth;
out vec4 vShadowPos;
#ifdef OVERLAY
out vec2 vOverlayUV;
#endif

void main() {
    vec4 world = vx_Model * vec4(aPosition, 1.0);
    vec4 view = vx_View * world;
    vWorldPos = world.xyz;
    vViewDepth = view.z;
    gl_Position = vx_Proj * view;
    vNormal = vx_NormalMatrix * aNormal;
    vUV = aUV0 * _MainTex_ST.xy + _MainTex_ST.zw;
    vUVRaw = aUV0;
    vColor = aColor;
    vShadowPos = vx_ShadowMatrix * world;
#ifdef OVERLAY
    vOverlayUV = aUV0 * _OverlayTex_ST.xy + _OverlayTex_ST.zw;
#endif
}
)";

const char* SURFACE_FRAGMENT = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec2 vUVRaw;
in vec4 vColor;
in float vViewDepth;
in vec4 vShadowPos;
#ifdef OVERLAY
in vec2 vOverlayUV;
#endif

layout(location = 0) out vec4 fragColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec3 vx_CameraPos;
uniform vec4 vx_FogParams;
uniform vec3 vx_FogColor;
uniform vec4 vx_Viewport;
#ifdef LIT
uniform vec3 vx_LightDir;
uniform vec3 vx_LightColor;
uniform vec3 vx_Ambient;
uniform sampler2DShadow vx_ShadowMap;
uniform int vx_ShadowOn;
uniform float vx_ShadowStrength;
uniform float _Glossiness;
#endif
#ifdef SATURATION
uniform float _Saturation;
#endif
#ifdef OVERLAY
uniform sampler2D _OverlayTex;
#endif
#ifdef ALPHA
uniform float _Alpha;
#endif
#ifdef CLIP
uniform vec4 _ClipPlane;
uniform int _Clip;
#endif
#ifdef CUTOUT
uniform float _Cutoff;
#endif
#ifdef PORTAL
uniform sampler2D _Overlay;
#endif

float ShadowFactor() {
#ifdef LIT
    if (vx_ShadowOn == 0) {
        return 1.0;
    }
    vec3 p = vShadowPos.xyz / vShadowPos.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float lit = texture(vx_ShadowMap, p);
    return mix(1.0, lit, vx_ShadowStrength);
#else
    return 1.0;
#endif
}

void main() {
#ifdef CLIP
    // Objects start on the back side of the plane and appear as they cross it.
    if (_Clip != 0 && dot(_ClipPlane.xyz, vWorldPos) + _ClipPlane.w < 0.0) {
        discard;
    }
#endif
#ifdef PORTAL
    // The picture is a screen-sized render texture taken from the viewer's pose: sample it at the pixel's own place.
    vec4 albedo = texture(_MainTex, (gl_FragCoord.xy - vx_Viewport.xy) / vx_Viewport.zw) * _Color;
    vec4 overlay = texture(_Overlay, vUVRaw);
    albedo.rgb = mix(albedo.rgb, overlay.rgb, overlay.a);
    albedo.a = 1.0;
#else
    vec4 albedo = texture(_MainTex, vUV) * _Color;
#endif
#ifdef VERTEX_COLOR
    albedo *= vColor;
#endif
#ifdef OVERLAY
    vec4 overlayColor = texture(_OverlayTex, vOverlayUV);
    albedo.rgb = mix(albedo.rgb, overlayColor.rgb, overlayColor.a);
#endif
#ifdef CUTOUT
    // The shape comes from the texture alone, so an invisible colour (alpha 0) still masks.
    if (texture(_MainTex, vUV).a < _Cutoff) {
        discard;
    }
#endif
#ifdef SATURATION
    float grey = dot(albedo.rgb, vec3(0.299, 0.587, 0.114));
    albedo.rgb = mix(vec3(grey), albedo.rgb, _Saturation);
#endif
    vec3 color = albedo.rgb;
#ifdef LIT
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float diffuse = max(dot(n, vx_LightDir), 0.0);
    vec3 viewDir = normalize(vx_CameraPos - vWorldPos);
    vec3 halfway = normalize(vx_LightDir + viewDir);
    float specularPower = exp2(10.0 * _Glossiness + 1.0);
    float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), specularPower) * _Glossiness * 0.5 : 0.0;
    float shadow = ShadowFactor();
    color = albedo.rgb * (vx_Ambient + vx_LightColor * diffuse * shadow) + vx_LightColor * specular * shadow;
#endif
    if (vx_FogParams.z > 0.5) {
        float fog = clamp((vx_FogParams.y - vViewDepth) / max(vx_FogParams.y - vx_FogParams.x, 0.0001), 0.0, 1.0);
        color = mix(vx_FogColor, color, fog);
    }
    float alpha = albedo.a;
#ifdef ALPHA
    alpha *= _Alpha;
#endif
    fragColor = vec4(color, alpha);
}
)";

const char* SKYBOX_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 vx_InverseViewProj;
out vec3 vDirection;
void main() {
    // A full-screen triangle at the far plane; the world direction of each corner is unprojected.
    vec2 corner = aPosition.xy;
    vec4 nearPoint = vx_InverseViewProj * vec4(corner, -1.0, 1.0);
    vec4 farPoint = vx_InverseViewProj * vec4(corner, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* SKYBOX_FRAGMENT = R"(
in vec3 vDirection;
layout(location = 0) out vec4 fragColor;
uniform vec4 _Tint;
uniform float _Exposure;
#ifdef GRADIENT
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform float _Exponent;
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
#endif
const float PI = 3.14159265;
void main() {
    vec3 d = normalize(vDirection);
#ifdef GRADIENT
    float up = d.y;
    vec3 color = up >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, pow(up, max(_Exponent, 0.01)))
                           : mix(_HorizonColor.rgb, _GroundColor.rgb, pow(-up, max(_Exponent, 0.01)));
#else
    // Equirectangular panorama: u around the vertical axis from +z, v from the bottom (-y) to the top (+y).
    float u = 0.5 + atan(d.x, d.z) / (2.0 * PI);
    float v = 0.5 + asin(clamp(d.y, -1.0, 1.0)) / PI;
    vec3 color = texture(_MainTex, vec2(u, v) * _MainTex_ST.xy + _MainTex_ST.zw).rgb;
#endif
    // A tint of mid grey (0.5) leaves the sky unchanged, as sky tints are authored around it.
    fragColor = vec4(color * _Tint.rgb * 2.0 * _Exposure, 1.0);
}
)";

const char* SHADOW_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 vx_Model;
uniform mat4 vx_LightViewProj;
void main() {
    gl_Position = vx_LightViewProj * vx_Model * vec4(aPosition, 1.0);
}
)";

const char* SHADOW_FRAGMENT = R"(
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

ShaderProperty Col(const char* name, float r, float g, float b, float a = 1.0f) {
    return {name, ShaderPropertyType::Color, Vector4(r, g, b, a)};
}
ShaderProperty Flt(const char* name, float value) {
    return {name, ShaderPropertyType::Float, Vector4(value, 0, 0, 0)};
}
ShaderProperty Int(const char* name, int value) {
    return {name, ShaderPropertyType::Int, Vector4(static_cast<float>(value), 0, 0, 0)};
}
ShaderProperty Vec(const char* name, Vector4 value) {
    return {name, ShaderPropertyType::Vector, value};
}
// Texture defaults: opaque white where a texture multiplies, transparent where it is blended over something.
ShaderProperty Tex(const char* name) {
    return {name, ShaderPropertyType::Texture, Vector4(1, 1, 1, 1)};
}
ShaderProperty TexClear(const char* name) {
    return {name, ShaderPropertyType::Texture, Vector4(0, 0, 0, 0)};
}

ShaderDescription Surface(const char* name, std::vector<std::string> defines, std::vector<ShaderProperty> props) {
    ShaderDescription d;
    d.name = name;
    d.vertexSource = SURFACE_VERTEX;
    d.fragmentSource = SURFACE_FRAGMENT;
    d.defines = std::move(defines);
    d.properties = std::move(props);
    for (const std::string& define : d.defines) {
        d.lit = d.lit || define == "LIT";
    }
    return d;
}

ShaderDescription Transparent(ShaderDescription d) {
    d.blend = BlendMode::Alpha;
    d.zWrite = false;
    d.castsShadows = false;
    d.renderQueue = RENDER_QUEUE_TRANSPARENT;
    return d;
}

} // namespace

std::vector<ShaderDescription> BuiltinShaders() {
    std::vector<ShaderDescription> all;
    const std::vector<ShaderProperty> lit = {Col("_Color", 1, 1, 1), Tex("_MainTex"), Flt("_Glossiness", 0.2f),
                                             Flt("_Saturation", 1.0f)};
    const std::vector<std::string> litDefines = {"LIT", "VERTEX_COLOR", "SATURATION"};

    // Lit standard: colour x texture x vertex colour, directional light with shadows, ambient, fog.
    all.push_back(Surface("Standard", litDefines, lit));

    auto overlayProps = lit;
    overlayProps.push_back(TexClear("_OverlayTex"));
    auto overlayDefines = litDefines;
    overlayDefines.push_back("OVERLAY");
    // A second texture blended over the main one by its alpha, with its own offset and scale (scrolling stripes).
    all.push_back(Surface("Standard/Overlay", overlayDefines, overlayProps));

    auto clipProps = lit;
    clipProps.push_back(Vec("_ClipPlane", Vector4(0, 0, 0, 0)));
    clipProps.push_back(Int("_Clip", 0));
    auto clipDefines = litDefines;
    clipDefines.push_back("CLIP");
    // Cut away on the back side of a world plane while "_Clip" is 1 (objects emerging from a portal).
    all.push_back(Surface("Standard/Clip", clipDefines, clipProps));

    auto alphaProps = lit;
    alphaProps.push_back(Flt("_Alpha", 1.0f));
    auto alphaDefines = litDefines;
    alphaDefines.push_back("ALPHA");
    all.push_back(Transparent(Surface("Standard/Transparent", alphaDefines, alphaProps)));

    auto alphaClipProps = alphaProps;
    alphaClipProps.push_back(Vec("_ClipPlane", Vector4(0, 0, 0, 0)));
    alphaClipProps.push_back(Int("_Clip", 0));
    auto alphaClipDefines = alphaDefines;
    alphaClipDefines.push_back("CLIP");
    all.push_back(Transparent(Surface("Standard/TransparentClip", alphaClipDefines, alphaClipProps)));

    // Unlit family: no light, no shadows; fog still applies.
    all.push_back(Surface("Unlit/Color", {"VERTEX_COLOR"}, {Col("_Color", 1, 1, 1), Tex("_MainTex")}));
    all.push_back(Surface("Unlit/Texture", {"VERTEX_COLOR"}, {Col("_Color", 1, 1, 1), Tex("_MainTex")}));
    all.push_back(Transparent(Surface("Unlit/Transparent", {"VERTEX_COLOR", "ALPHA"},
                                      {Col("_Color", 1, 1, 1), Tex("_MainTex"), Flt("_Alpha", 1.0f)})));
    {
        auto d = Surface("Unlit/Saturation", {"VERTEX_COLOR", "SATURATION"},
                         {Col("_Color", 1, 1, 1), Tex("_MainTex"), Flt("_Saturation", 1.0f)});
        all.push_back(d);
    }

    // The portal picture: a screen-sized render texture sampled at the fragment's screen position, with an
    // optional "_Overlay" texture (mesh UVs) on top. Both faces show it.
    {
        auto d =
            Surface("Unlit/PortalShader", {"PORTAL"}, {Col("_Color", 1, 1, 1), Tex("_MainTex"), TexClear("_Overlay")});
        d.cull = CullMode::Off;
        d.screenSampled = true;
        d.castsShadows = false;
        all.push_back(d);
    }
    // A stencil window's frame: writes "_StencilRef" where its texture is opaque enough, draws nothing itself
    // unless its colour has alpha. Drawn after opaque geometry and before the masked picture.
    {
        auto d = Surface("Unlit/StencilWrite", {"VERTEX_COLOR", "CUTOUT"},
                         {Col("_Color", 1, 1, 1, 0), Tex("_MainTex"), Int("_StencilRef", 1), Flt("_Cutoff", 0.5f)});
        d.stencil = StencilMode::Write;
        d.blend = BlendMode::Alpha;
        d.zWrite = false;
        d.castsShadows = false;
        d.cull = CullMode::Off;
        d.renderQueue = RENDER_QUEUE_ALPHA_TEST;
        all.push_back(d);
    }
    // The picture seen through a stencil window: drawn only where the stencil holds its "_StencilRef".
    {
        auto d = Surface("Unlit/StencilMasked", {"VERTEX_COLOR"},
                         {Col("_Color", 1, 1, 1), Tex("_MainTex"), Int("_StencilRef", 1)});
        d.stencil = StencilMode::Equal;
        d.castsShadows = false;
        d.cull = CullMode::Off;
        d.renderQueue = RENDER_QUEUE_TRANSPARENT + 2;
        all.push_back(d);
    }

    // Sprites, lines, trails and particles: texture x colour x vertex colour, blended, both faces.
    {
        auto d = Transparent(Surface("Sprites/Default", {"VERTEX_COLOR"}, {Col("_Color", 1, 1, 1), Tex("_MainTex")}));
        d.cull = CullMode::Off;
        all.push_back(d);
        d.name = "Particles/Alpha Blended";
        all.push_back(d);
        d.name = "Particles/Additive";
        d.blend = BlendMode::Additive;
        all.push_back(d);
    }

    // Skyboxes.
    {
        ShaderDescription d;
        d.name = "Skybox/Gradient";
        d.kind = ShaderKind::Skybox;
        d.vertexSource = SKYBOX_VERTEX;
        d.fragmentSource = SKYBOX_FRAGMENT;
        d.defines = {"GRADIENT"};
        d.properties = {Col("_Tint", 0.5f, 0.5f, 0.5f),          Flt("_Exposure", 1.0f),
                        Col("_SkyColor", 0.25f, 0.5f, 0.9f),     Col("_HorizonColor", 0.85f, 0.9f, 1.0f),
                        Col("_GroundColor", 0.35f, 0.35f, 0.4f), Flt("_Exponent", 0.6f)};
        d.renderQueue = RENDER_QUEUE_BACKGROUND;
        d.castsShadows = false;
        d.zWrite = false;
        d.cull = CullMode::Off;
        all.push_back(d);
        d.name = "Skybox/Panoramic";
        d.defines = {};
        d.properties = {Col("_Tint", 0.5f, 0.5f, 0.5f), Flt("_Exposure", 1.0f), Tex("_MainTex")};
        all.push_back(d);
    }

    // Depth only, for the shadow map.
    {
        ShaderDescription d;
        d.name = "Hidden/ShadowCaster";
        d.vertexSource = SHADOW_VERTEX;
        d.fragmentSource = SHADOW_FRAGMENT;
        d.castsShadows = false;
        all.push_back(d);
    }
    return all;
}

} // namespace engine::detail
