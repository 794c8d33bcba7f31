/*
 * Drives three tweened interface pieces: an arrow that swings about a remembered rest position, an
 * elbow line laid out from the corners, edges or centres of two rectangles, and a progress ring
 * that swaps one image for another at the end of its growth. Each piece keeps the handle of its
 * running animation and kills it before starting the next, so that two animations do not write the
 * same transform. Disabling a piece also kills its animation, and the line and the ring then go
 * back to their normal scale.
 */
#include "ui/HelpArrow.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/UITweenLink.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// --- help arrow ---

void HelpArrow::Init() {
    // The rest position is read just once, before the first swing moves the arrow. Reading it
    // again after a disable in mid-swing would take the displaced position as the new rest, and
    // the arrow would wander off.
    if (initialized) {
        return;
    }
    // With no arrow assigned, the first child serves as the arrow.
    if (arrow == nullptr && GetGameObject()->ChildCount() > 0) {
        arrow = engine::RectTransform::Of(GetGameObject()->GetChild(0));
    }
    if (arrow != nullptr) {
        initPos = arrow->GetAnchoredPosition();
        // Set only once an arrow is found, so a later enable tries again.
        initialized = true;
    }
}

void HelpArrow::SetTransition(float v) {
    if (arrow != nullptr) {
        arrow->SetAnchoredPosition(initPos + Vector2(offset * v, 0.0f));
    }
}

void HelpArrow::StartAnimation() {
    SetTransition(0.0f);
    tween.Kill();
    // Yoyo with endless loops plays the value forward, then backward. With offset 30 and duration
    // 0.5 the arrow is 30 units out after 0.5 s and back at rest after 1 s.
    tween = Tweens::Value(0.0f, 1.0f, duration, [this](float v) { SetTransition(v); });
    tween.SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
    LinkTween(tween, this);
}

void HelpArrow::StopAnimation() {
    tween.Kill();
}

void HelpArrow::OnEnable() {
    Init();
    StartAnimation();
}

void HelpArrow::OnDisable() {
    Init();
    tween.Kill();
}

void HelpArrow::OnDestroy() {
    tween.Kill();
}

engine::FieldList<HelpArrow> HelpArrow::Fields() {
    return engine::FieldList<HelpArrow>("HelpArrow")
        .Add("arrow", &HelpArrow::arrow)
        .Add("offset", &HelpArrow::offset)
        .Add("duration", &HelpArrow::duration)
        .Add("ease", &HelpArrow::ease);
}

// --- connecting line ---

void RectConnectLine::SetTargetFrom(engine::RectTransform* rect, Vector2 anchor) {
    rectFrom = rect;
    rectFromAnchor = anchor;
}

void RectConnectLine::SetTargetTo(engine::RectTransform* rect, Vector2 anchor) {
    rectTo = rect;
    rectToAnchor = anchor;
}

bool RectConnectLine::IsValid() const {
    return lineFrom != nullptr && lineMiddle != nullptr && lineTo != nullptr && rectFrom != nullptr &&
           rectTo != nullptr;
}

void RectConnectLine::Refresh() {
    if (IsValid()) {
        UpdateLines();
    }
}

void RectConnectLine::RefreshAnimated(float duration) {
    if (IsValid()) {
        UpdateLines();
        ShowAnimated(duration);
    }
}

Vector2 RectConnectLine::LocalPoint(engine::RectTransform* rect, Vector2 anchor) const {
    const engine::Rect r = rect->GetRect();
    // Maps an anchor of -1..1 to the rectangle's edges. With r.x = -50 and width 100, anchor.x = 1
    // gives -50 + 50 + 50 = 50, the right edge, and -1 gives -50, the left one.
    const Vector3 local(r.x + r.width / 2.0f + anchor.x * r.width / 2.0f,
                        r.y + r.height / 2.0f + anchor.y * r.height / 2.0f, 0.0f);
    const Vector3 world = rect->GetTransform()->TransformPoint(local);
    // Going through world space brings both end points into this object's own space, so the two
    // rectangles may sit under different parents.
    const Vector3 mine = GetTransform()->InverseTransformPoint(world);
    return {mine.x, mine.y};
}

void RectConnectLine::UpdateLines() {
    // Checked here too because UpdateLines is public and can be called without Refresh.
    if (!IsValid()) {
        return;
    }
    const Vector2 f = LocalPoint(rectFrom, rectFromAnchor);
    const Vector2 t = LocalPoint(rectTo, rectToAnchor);
    auto place = [this](engine::RectTransform* line, Vector2 at, float length, float angle) {
        line->SetAnchoredPosition(at);
        line->SetSizeDelta({length, lineHeight});
        line->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    };
    // The elbow runs along x = 0 of this object, so moving the object moves the vertical part.
    // Each segment is placed at its starting point and turned to extend along its own x axis. For
    // f = (-200, 80) and t = (150, -40): the first starts at (-200, 80), 200 long at 0 degrees;
    // the middle at (0, 80), 120 long at -90, downwards; the last at (0, -40), 150 long at 0.
    place(lineFrom, f, std::fabs(f.x), f.x > 0.0f ? 180.0f : 0.0f);
    place(lineMiddle, {0.0f, f.y}, std::fabs(f.y - t.y), f.y > t.y ? -90.0f : 90.0f);
    place(lineTo, {0.0f, t.y}, std::fabs(t.x), t.x > 0.0f ? 0.0f : 180.0f);
}

void RectConnectLine::ShowAnimated(float duration) {
    GetGameObject()->SetActive(true);
    engine::RectTransform* lines[3] = {lineFrom, lineMiddle, lineTo};
    float total = 0.0f;
    for (engine::RectTransform* line : lines) {
        // Collapses all segments before the first one grows and sums their widths. The widths are
        // those UpdateLines has set, so the layout must be up to date before this runs;
        // RefreshAnimated keeps that order.
        if (line != nullptr) {
            line->GetTransform()->SetLocalScale({0.0f, 1.0f, 1.0f});
            total += line->Width();
        }
    }
    sequence.Kill();
    sequence = Tweens::CreateSequence();
    for (engine::RectTransform* line : lines) {
        if (line == nullptr) {
            continue;
        }
        engine::Transform* t = line->GetTransform();
        // Time is shared out by length, which keeps the drawing speed even: widths 200, 120 and
        // 150 over 0.47 s take 0.2, 0.12 and 0.15 s. The check avoids a division by zero when all
        // widths are 0.
        const float share = total > 0.0f ? duration * line->Width() / total : 0.0f;
        sequence.Append(Tweens::Value(0.0f, 1.0f, share, [t](float x) { t->SetLocalScale({x, 1.0f, 1.0f}); }));
    }
    LinkTween(sequence, this);
}

void RectConnectLine::Hide() {
    GetGameObject()->SetActive(false);
}

void RectConnectLine::StopAnimation() {
    sequence.Kill();
}

void RectConnectLine::OnDisable() {
    sequence.Kill();
    // A growth cut short leaves segments partly or fully collapsed, and Refresh does not touch the
    // scale, so full length is restored here.
    for (engine::RectTransform* line : {lineFrom, lineMiddle, lineTo}) {
        if (line != nullptr) {
            line->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

void RectConnectLine::OnDestroy() {
    sequence.Kill();
}

engine::FieldList<RectConnectLine> RectConnectLine::Fields() {
    return engine::FieldList<RectConnectLine>("RectConnectLine")
        .Add("lineHeight", &RectConnectLine::lineHeight)
        .Add("rectFrom", &RectConnectLine::rectFrom)
        .Add("rectTo", &RectConnectLine::rectTo)
        .Add("rectFromAnchor", &RectConnectLine::rectFromAnchor)
        .Add("rectToAnchor", &RectConnectLine::rectToAnchor)
        .Add("lineFrom", &RectConnectLine::lineFrom)
        .Add("lineMiddle", &RectConnectLine::lineMiddle)
        .Add("lineTo", &RectConnectLine::lineTo);
}

// --- side-button ring ---

namespace {
/// The ring sprite's visible arc: fill amounts from empty to full.
constexpr float RING_EMPTY = 0.209f;
// Half progress gives 0.209 + 0.583 * 0.5 = 0.5005. The setters clamp p first, so the fill stays
// within the visible arc.
constexpr float RING_SPAN = 0.583f;
} // namespace

void SideButtonProgress::Awake() {
    if (imageColor1 != nullptr) {
        color1 = imageColor1->GetColor();
    }
    if (imageColor2 != nullptr) {
        color2 = imageColor2->GetColor();
    }
}

void SideButtonProgress::SetFill1(float p) {
    if (imageProgress1 != nullptr) {
        imageProgress1->SetFillAmount(RING_EMPTY + RING_SPAN * Mathf::Clamp01(p));
    }
}

void SideButtonProgress::SetFill2(float p) {
    if (imageProgress2 != nullptr) {
        imageProgress2->SetFillAmount(RING_EMPTY + RING_SPAN * Mathf::Clamp01(p));
    }
}

void SideButtonProgress::SetScale(float s) {
    GetTransform()->SetLocalScale({s, s, s});
}

void SideButtonProgress::StopAnimation() {
    sequence.Kill();
    // A kill in the middle of the pop would otherwise leave the button up to 1.1 times its size.
    SetScale(1.0f);
}

// Ring 1 holds the old value while ring 2 grows from 0 to the new one. For percent 0.5 and
// fromPercent 0.25, ring 1 stays at 0.25 until ring 2 has reached 0.5 and the button has swollen
// to 1.1; then the rings swap and the button shrinks back.
void SideButtonProgress::SetFill(float percent, float fromPercent, float duration, float delay) {
    StopAnimation();
    if (duration > 0.001f) {
        SetFill1(fromPercent);
        if (imageProgress2 != nullptr) {
            imageProgress2->GetGameObject()->SetActive(true);
        }
        SetFill2(0.0f);
        sequence = Tweens::CreateSequence();
        if (delay > 0.0f) {
            sequence.AppendInterval(delay);
        }
        sequence.Append(Tweens::Value(0.0f, percent, duration, [this](float p) { SetFill2(p); }))
            .Append(Tweens::Value(1.0f, 1.1f, 0.1f, [this](float s) { SetScale(s); }).SetEase(engine::Ease::InSine))
            .AppendCallback([this, percent] {
                // Runs at the peak of the pop. Ring 1 takes over the final value as ring 2
                // disappears, so the shown progress does not drop.
                if (imageProgress2 != nullptr) {
                    imageProgress2->GetGameObject()->SetActive(false);
                }
                SetFill1(percent);
            })
            .Append(Tweens::Value(1.1f, 1.0f, 0.25f, [this](float s) { SetScale(s); }).SetEase(engine::Ease::OutSine));
        LinkTween(sequence, this);
    } else {
        // An earlier animation may have been killed before its swap, so ring 2 has to be hidden
        // here as well.
        SetFill1(percent);
        if (imageProgress2 != nullptr) {
            imageProgress2->GetGameObject()->SetActive(false);
        }
    }
}

void SideButtonProgress::OnDisable() {
    StopAnimation();
}

void SideButtonProgress::OnDestroy() {
    sequence.Kill();
}

engine::FieldList<SideButtonProgress> SideButtonProgress::Fields() {
    return engine::FieldList<SideButtonProgress>("SideButtonProgress")
        .Add("imageProgress1", &SideButtonProgress::imageProgress1)
        .Add("imageProgress2", &SideButtonProgress::imageProgress2)
        .Add("imageColor1", &SideButtonProgress::imageColor1)
        .Add("imageColor2", &SideButtonProgress::imageColor2);
}

} // namespace Vexa
