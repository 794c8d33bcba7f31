/*
 * Turns a sprite, or a plain colour when there is none, into the triangles that cover a UI rect.
 * Setters store a value and mark the graphic dirty; OnPopulateMesh later reads the stored state
 * and picks one builder by type. Sliced and tiled images share the nine-part builder when the
 * sprite has a border, while bars and full radial fills end up in the same single-quad builder as
 * simple images. Partial radial fills become a triangle fan around a centre point. Preferred size
 * comes from the active sprite alone and does not depend on the type.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

/// UI units per sprite pixel at the reference 100 pixels per unit.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

// Maps a point in the rect to the matching place in the uv box, where x, y is the lower-left and
// z, w the upper-right corner. A rect without width or height uses the low edge instead of
// dividing by zero.
Vector2 MapUV(const Rect& r, Vector4 uv, Vector2 p) {
    const float tx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    const float ty = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

/// Where a ray from c (inside or on the rect) leaves the rect.
Vector2 RayToRectEdge(const Rect& r, Vector2 c, float degrees) {
    const float a = degrees * Mathf::DEG2RAD;
    const Vector2 d{std::cos(a), std::sin(a)};
    const float inf = std::numeric_limits<float>::infinity();
    // Computes the distance to the vertical and the horizontal side the ray heads for; the nearer
    // one is the exit. Directions almost parallel to a side count as never reaching it, which
    // matters for rays along an edge: at 90 degrees the cosine is a tiny non-zero float.
    const float tx = d.x > 1e-6f ? (r.XMax() - c.x) / d.x : d.x < -1e-6f ? (r.XMin() - c.x) / d.x : inf;
    const float ty = d.y > 1e-6f ? (r.YMax() - c.y) / d.y : d.y < -1e-6f ? (r.YMin() - c.y) / d.y : inf;
    const float t = std::max(0.0f, std::min(tx, ty));
    return {c.x + d.x * t, c.y + d.y * t};
}

} // namespace

// A new sprite can change the texture and the preferred size as well as the mesh, so everything is
// marked dirty, whereas the drawing settings below mark just the vertices.
void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value != sprite) {
        sprite = std::move(value);
        SetAllDirty();
    }
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
    if (value != overrideSprite) {
        overrideSprite = std::move(value);
        SetAllDirty();
    }
}

void Image::SetType(Type value) {
    type = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    fillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // NaN and infinity keep the old amount. Since an unchanged amount marks nothing dirty, a bar
    // may be set to the same value each frame without a rebuild.
    const float clamped = std::isfinite(value) ? Mathf::Clamp01(value) : fillAmount;
    if (clamped != fillAmount) {
        fillAmount = clamped;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool value) {
    fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor of 0.01 keeps the divisor in PopulateSliced away from zero; a value that is not
    // finite leaves the old multiplier in place.
    pixelsPerUnitMultiplier = std::isfinite(value) ? std::max(0.01f, value) : pixelsPerUnitMultiplier;
    SetVerticesDirty();
}

// A sprite 64 pixels wide at 50 pixels per unit prefers 64 * 100 / 50 = 128 units; without a
// sprite the preferred size is 0.
float Image::GetPreferredWidth() {
    const auto& s = ActiveSprite();
    return s ? s->GetRect().width * REFERENCE_PIXELS_PER_UNIT / s->GetPixelsPerUnit() : 0.0f;
}

float Image::GetPreferredHeight() {
    const auto& s = ActiveSprite();
    return s ? s->GetRect().height * REFERENCE_PIXELS_PER_UNIT / s->GetPixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    if (RectTransform* rt = GetRectTransform(); rt != nullptr && ActiveSprite()) {
        // Both anchors are brought to one point first, so that the size delta is the whole size
        // and not an addition to a stretched span.
        rt->SetAnchorMax(rt->GetAnchorMin());
        rt->SetSizeDelta({GetPreferredWidth(), GetPreferredHeight()});
    }
}

std::shared_ptr<Texture> Image::GetMainTexture() const {
    const auto& s = ActiveSprite();
    return s ? s->GetTexture() : nullptr;
}

// Fits the sprite's proportions inside r and centres the result. A 200 by 100 sprite in a 100 by
// 100 rect has aspect 2 against 1, so the height becomes 50 and y moves up by 25. The rect comes
// back unchanged when the aspect is not preserved, there is no sprite, or a height would make the
// division invalid.
Rect Image::AspectRect(const Rect& r) const {
    const auto& s = ActiveSprite();
    if (!preserveAspect || !s || s->GetRect().height <= 0.0f || r.height == 0.0f) {
        return r;
    }
    const float spriteAspect = s->GetRect().width / s->GetRect().height;
    const float rectAspect = r.width / r.height;
    Rect out = r;
    if (spriteAspect > rectAspect) {
        out.height = r.width / spriteAspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    } else {
        out.width = r.height * spriteAspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    }
    return out;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr) {
        return;
    }
    const Rect r = rt->GetRect();
    const auto& s = ActiveSprite();
    const Vector4 uv = s ? s->OuterUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    switch (type) {
    case Type::Simple:
        PopulateSimple(vh, AspectRect(r), uv);
        break;
    case Type::Sliced:
    case Type::Tiled:
        // Without any border there is nothing to keep unstretched, so a single quad over the full
        // rect does. Preserve-aspect has no effect on these two types.
        if (s && (s->GetBorder().x > 0 || s->GetBorder().y > 0 || s->GetBorder().z > 0 || s->GetBorder().w > 0)) {
            PopulateSliced(vh, r);
        } else {
            PopulateSimple(vh, r, uv);
        }
        break;
    case Type::Filled:
        PopulateFilled(vh, AspectRect(r), uv);
        break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, const Rect& r, Vector4 uv) const {
    const Color32 c = VertexColor();
    // The helper may already hold vertices, so indices are counted from the current end. The
    // corners go lower-left, upper-left, upper-right, lower-right, and the two triangles share the
    // diagonal.
    const int start = vh.CurrentVertCount();
    vh.AddVert({r.x, r.y, 0.0f}, c, {uv.x, uv.y});
    vh.AddVert({r.x, r.y + r.height, 0.0f}, c, {uv.x, uv.w});
    vh.AddVert({r.x + r.width, r.y + r.height, 0.0f}, c, {uv.z, uv.w});
    vh.AddVert({r.x + r.width, r.y, 0.0f}, c, {uv.z, uv.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r) const {
    const auto& s = ActiveSprite();
    const Vector4 outer = s->OuterUV(), inner = s->InnerUV();
    // At 100 pixels per unit and a multiplier of 1, one border pixel is one UI unit; doubling the
    // multiplier halves the drawn border.
    const float unitsPerPixel = REFERENCE_PIXELS_PER_UNIT / (s->GetPixelsPerUnit() * pixelsPerUnitMultiplier);
    Vector4 b = s->GetBorder() * unitsPerPixel; // left, bottom, right, top in UI units
    // Borders that do not fit shrink together, so the two sides meet in the middle.
    const float w = std::fabs(r.width), h = std::fabs(r.height);
    if (b.x + b.z > w && b.x + b.z > 0.0f) {
        // With borders of 30 and 30 in a width of 40, k is 40 / 60 and both become 20. The texture
        // coordinates stay as they are, so the whole border art is squeezed, not cut.
        const float k = w / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > h && b.y + b.w > 0.0f) {
        const float k = h / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    // Four cut lines per axis bound three columns and three rows; the same index picks position
    // and texture coordinate, so the arrays have to stay in matching order.
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 c = VertexColor();
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            if (!fillCenter && ix == 1 && iy == 1) {
                continue;
            }
            // Empty strips, such as the column of a side without border, add no quad.
            if (xs[ix + 1] - xs[ix] == 0.0f || ys[iy + 1] - ys[iy] == 0.0f) {
                continue;
            }
            const int start = vh.CurrentVertCount();
            vh.AddVert({xs[ix], ys[iy], 0.0f}, c, {us[ix], vs[iy]});
            vh.AddVert({xs[ix], ys[iy + 1], 0.0f}, c, {us[ix], vs[iy + 1]});
            vh.AddVert({xs[ix + 1], ys[iy + 1], 0.0f}, c, {us[ix + 1], vs[iy + 1]});
            vh.AddVert({xs[ix + 1], ys[iy], 0.0f}, c, {us[ix + 1], vs[iy]});
            vh.AddTriangle(start, start + 1, start + 2);
            vh.AddTriangle(start + 2, start + 3, start);
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r, Vector4 uv) const {
    if (fillAmount <= 0.0f) {
        return;
    }
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        Vector4 partUV = uv;
        if (fillMethod == FillMethod::Horizontal) {
            // Rect and texture range shrink by the same fraction, so the sprite is cropped and not
            // squashed. With width 200, amount 0.25 and origin right, the part starts 150 in, is
            // 50 wide and shows the last quarter of the texture.
            part.width = r.width * fillAmount;
            partUV.z = uv.x + (uv.z - uv.x) * fillAmount;
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
                part.x = r.x + r.width - part.width;
                partUV.x = uv.z - (uv.z - uv.x) * fillAmount;
                partUV.z = uv.z;
            }
        } else {
            part.height = r.height * fillAmount;
            partUV.w = uv.y + (uv.w - uv.y) * fillAmount;
            if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
                part.y = r.y + r.height - part.height;
                partUV.y = uv.w - (uv.w - uv.y) * fillAmount;
                partUV.w = uv.w;
            }
        }
        PopulateSimple(vh, part, partUV);
        return;
    }
    // A full turn covers the whole rect, so one quad replaces the fan.
    if (fillAmount >= 1.0f && fillMethod == FillMethod::Radial360) {
        PopulateSimple(vh, r, uv);
        return;
    }
    // Radial: a fan about the centre point, through the rect's corners that the wedge passes.
    Vector2 center;
    float start = 0.0f, sweep = 0.0f;
    // The mask keeps the table index within 0 to 3 for whatever integer was stored as the origin.
    const int origin = fillOrigin & 3;
    if (fillMethod == FillMethod::Radial360) {
        static constexpr float STARTS[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        center = r.Center();
        start = STARTS[origin];
        sweep = 360.0f * fillAmount;
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr float EDGE[4] = {-90.0f, 180.0f, 90.0f, 0.0f}; // outward normal of bottom, left, top, right
        static const Vector2 MIDDLES[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        center = r.NormalizedToPoint(MIDDLES[origin]);
        // The half turn begins along the origin edge. For the bottom edge going clockwise the
        // start is -90 - 90 = -180, pointing left, and the wedge passes over the top to the right.
        start = fillClockwise ? EDGE[origin] - 90.0f : EDGE[origin] + 90.0f;
        sweep = 180.0f * fillAmount;
    } else {
        static constexpr float BISECTOR[4] = {45.0f, -45.0f, -135.0f, 135.0f}; // into the rect from each corner
        static const Vector2 CORNERS[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        center = r.NormalizedToPoint(CORNERS[origin]);
        // From the bottom-left corner, clockwise starts at 45 + 45 = 90, along the left edge, and
        // counter-clockwise at 0, along the bottom edge.
        start = fillClockwise ? BISECTOR[origin] + 45.0f : BISECTOR[origin] - 45.0f;
        sweep = 90.0f * fillAmount;
    }
    const float direction = fillClockwise ? -1.0f : 1.0f;
    std::vector<float> angles{start};
    // Corner angles strictly inside the sweep, in sweep order.
    std::vector<float> corners;
    const Vector2 cornerPoints[4] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    for (const Vector2& p : cornerPoints) {
        const Vector2 d = p - center;
        // In a 90 degree fill the centre is itself a corner; it has no direction from the centre
        // and is left out.
        if (d.SqrMagnitude() < 1e-8f) {
            continue;
        }
        float a = std::atan2(d.y, d.x) * Mathf::RAD2DEG;
        // Distance along the sweep from start, in [0, 360).
        float along = direction * (a - start);
        // fmod keeps the sign of its input, hence the added turn and second fmod: an upper-left
        // corner at 135 with start -90 going clockwise gives -225, which becomes 135.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        if (along > 1e-4f && along < sweep - 1e-4f) {
            corners.push_back(along);
        }
    }
    // The fan joins neighbouring angles, so the corners must follow the sweep and not the order of
    // the table.
    std::sort(corners.begin(), corners.end());
    for (float along : corners) {
        angles.push_back(start + direction * along);
    }
    angles.push_back(start + direction * sweep);
    const Color32 c = VertexColor();
    const int centerIndex = vh.CurrentVertCount();
    vh.AddVert({center.x, center.y, 0.0f}, c, MapUV(r, uv, center));
    for (float a : angles) {
        const Vector2 p = RayToRectEdge(r, center, a);
        vh.AddVert({p.x, p.y, 0.0f}, c, MapUV(r, uv, p));
    }
    // A clockwise quarter of a square from the bottom has the angles -90, -135 and -180: three rim
    // vertices and two triangles. Without the corner at -135 the fan would cut straight across it.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        vh.AddTriangle(centerIndex, centerIndex + 1 + static_cast<int>(i), centerIndex + 2 + static_cast<int>(i));
    }
}

// The override sprite is not in the list, so it is not one of the described fields.
FieldList<Image> Image::Fields() {
    return FieldList<Image>("Image")
        .Base<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("type", &Image::type)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("fillCenter", &Image::fillCenter)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillAmount", &Image::fillAmount)
        .Add("fillClockwise", &Image::fillClockwise)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

} // namespace engine
