/*
 * Builds UI objects from code: canvases, images, labels, buttons and scroll views. NewChild makes
 * an object with its RectTransform, Place turns an Anchor preset into anchors, pivot, size and
 * position, and the Create functions add components on top. Richer ones reuse simpler ones, so a
 * button is an image with a text child. The two sprite functions draw their textures in memory on
 * first use and keep the sprites in function-level statics for later calls.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/render/Display.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

// Anchors and pivot as fractions of a rect, x to the right and y up, so {0, 1} is the top left. An
// axis stretches where min and max differ.
struct AnchorSpec {
    Vector2 min, max, pivot;
};

AnchorSpec SpecOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopLeft:
        return {{0, 1}, {0, 1}, {0, 1}};
    case Anchor::Top:
        return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
    case Anchor::TopRight:
        return {{1, 1}, {1, 1}, {1, 1}};
    case Anchor::Left:
        return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    case Anchor::Center:
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Right:
        return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
    case Anchor::BottomLeft:
        return {{0, 0}, {0, 0}, {0, 0}};
    case Anchor::Bottom:
        return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    case Anchor::BottomRight:
        return {{1, 0}, {1, 0}, {1, 0}};
    case Anchor::Stretch:
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
    case Anchor::StretchHorizontal:
        return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
    case Anchor::StretchVertical:
        return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
    case Anchor::StretchTop:
        return {{0, 1}, {1, 1}, {0.5f, 1}};
    case Anchor::StretchBottom:
        return {{0, 0}, {1, 0}, {0.5f, 0}};
    }
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

GameObject* NewChild(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    o->AddComponent<RectTransform>();
    if (parent != nullptr) {
        // Children take the layer the parent has at this moment; a later change on the parent is
        // not followed here.
        o->SetLayer(parent->GetLayer());
    }
    return o;
}

// Draws a white rounded rectangle whose alpha carries the shape. size must be at least 2 * radius,
// or the clamps below get a lower bound above the upper. The radius also becomes the border on all
// four sides, so nine-slicing leaves the corners unscaled.
std::shared_ptr<Sprite> MakeRoundedSprite(int radius, int size) {
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->SetName("UiBuilder rounded " + std::to_string(radius));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetMipMaps(false);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded rectangle, in pixels, sampled at the pixel centre.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Nearest point of the inner rectangle that the corner circles are centred on. Beside
            // a straight edge just one axis differs, so the same distance serves edges and
            // corners.
            const float cx = std::clamp(px, r, static_cast<float>(size) - r);
            const float cy = std::clamp(py, r, static_cast<float>(size) - r);
            const float d = std::hypot(px - cx, py - cy) - r;
            // A one-pixel soft edge: full at half a pixel inside, zero at half a pixel outside.
            // With radius 24 and size 52, pixel (0, 26) is 23.5 from (24, 26.5), so d is -0.5 and
            // coverage 1; pixel (0, 0) is about 33.2 from (24, 24), so d is 9.2 and coverage 0.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            texture->SetPixel32(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.0f))));
        }
    }
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f}, 100.0f,
                          Vector4(r, r, r, r));
}

} // namespace

void UiBuilder::Place(RectTransform& rect, Anchor anchor, Vector2 position, Vector2 size) {
    const AnchorSpec spec = SpecOf(anchor);
    rect.SetAnchors(spec.min, spec.max);
    rect.SetPivot(spec.pivot);
    const bool stretchX = spec.min.x != spec.max.x, stretchY = spec.min.y != spec.max.y;
    if (stretchX || stretchY) {
        // Stretched axes read position/size as insets from the low and high edges.
        Vector2 sizeDelta = size, anchored = position;
        if (stretchX) {
            // Size delta is relative to the anchor span, hence the negative sum; the offset is
            // half the difference because every stretched axis in SpecOf has its pivot at 0.5.
            // Insets of 10 left and 30 right give -40 and -10: in a parent 200 wide the rect is
            // 160 wide, centred at 90, and spans 10 to 170.
            sizeDelta.x = -(position.x + size.x);
            anchored.x = (position.x - size.x) * 0.5f;
        }
        if (stretchY) {
            sizeDelta.y = -(position.y + size.y);
            anchored.y = (position.y - size.y) * 0.5f;
        }
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchored);
        return;
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void UiBuilder::Place(RectTransform& rect, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

GameObject* UiBuilder::CreateCanvas(const std::string& name, Vector2 referenceResolution, float matchWidthOrHeight,
                                    int sortingOrder) {
    GameObject* o = NewChild(nullptr, name);
    MakeCanvas(*o, referenceResolution, matchWidthOrHeight, sortingOrder);
    return o;
}

void UiBuilder::MakeCanvas(GameObject& o, Vector2 referenceResolution, float matchWidthOrHeight, int sortingOrder) {
    if (o.GetComponent<RectTransform>() == nullptr) {
        o.AddComponent<RectTransform>();
    }
    auto* canvas = o.AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = o.AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
    // Sized for the screen at once, so what is built under it is laid out against the real size.
    scaler->Apply(Display::Width(), Display::Height());
    canvas->UpdateRootPlacement(Display::Width(), Display::Height());
    // Without a current scene no event system is made; with one, an existing event system is
    // reused, so several canvases share it.
    if (Scene* scene = Scene::Current(); scene != nullptr && scene->FindObjectOfType<EventSystem>() == nullptr) {
        scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
}

GameObject* UiBuilder::CreateRect(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position,
                                  Vector2 size) {
    GameObject* o = NewChild(parent, name);
    Place(*o->GetComponent<RectTransform>(), anchor, position, size);
    return o;
}

GameObject* UiBuilder::CreateRect(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                                  Vector2 position, Vector2 size) {
    GameObject* o = NewChild(parent, name);
    Place(*o->GetComponent<RectTransform>(), anchor, pivot, position, size);
    return o;
}

Image* UiBuilder::CreateImage(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position,
                              Vector2 size, Color color, std::shared_ptr<Sprite> sprite, Image::Type type) {
    GameObject* o = CreateRect(parent, name, anchor, position, size);
    auto* image = o->AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    // Asks the image, since the parameter was moved from above. Without a sprite there are no
    // borders to slice, so any requested type falls back to Simple.
    image->SetType(image->GetSprite() ? type : Image::Type::Simple);
    return image;
}

Text* UiBuilder::CreateText(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position, Vector2 size,
                            const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    GameObject* o = CreateRect(parent, name, anchor, position, size);
    auto* label = o->AddComponent<Text>();
    label->SetFont(Font::Default());
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels take no pointer hits, so a click on a button's text reaches the face behind it.
    label->SetRaycastTarget(false);
    return label;
}

Button* UiBuilder::CreateButton(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position,
                                Vector2 size, const std::string& label, const ButtonStyle& style) {
    Image* face = CreateImage(parent, name, anchor, position, size, style.background,
                              style.sprite ? style.sprite : RoundedSprite());
    auto* button = face->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    if (!label.empty()) {
        // Insets of 8 at the sides and 4 above and below: a 120 x 120 button gets a label area of
        // 104 x 112. An empty label makes no child at all, so code that looks up "Label" must
        // allow for that.
        Text* text = CreateText(face->GetGameObject(), "Label", Anchor::Stretch, {8, 4}, {8, 4}, label, style.fontSize,
                                style.label, TextAnchor::MiddleCenter);
        if (style.outline) {
            auto* outline = text->GetGameObject()->AddComponent<Outline>();
            outline->SetEffectColor(Color(0.0f, 0.0f, 0.0f, 0.35f));
            outline->SetEffectDistance({2.0f, -2.0f});
        }
    }
    return button;
}

ScrollRect* UiBuilder::CreateScrollView(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position,
                                        Vector2 size) {
    GameObject* root = CreateRect(parent, name, anchor, position, size);
    auto* background = root->AddComponent<Image>();
    background->SetColor(Color(0.0f, 0.0f, 0.0f, 0.15f));
    GameObject* viewport = CreateRect(root, "Viewport", Anchor::Stretch, {0, 0}, {0, 0});
    viewport->AddComponent<RectMask2D>();
    auto* catcher = viewport->AddComponent<Image>();
    catcher->SetColor(Color::Clear());
    // Starts with zero height, pinned to the top edge; the fitter below sets the height from the
    // layout group's preferred height, while the items keep their own heights.
    GameObject* content = CreateRect(viewport, "Content", Anchor::StretchTop, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport->GetComponent<RectTransform>());
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    return scroll;
}

std::shared_ptr<Sprite> UiBuilder::RoundedSprite(int radius) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    radius = std::clamp(radius, 1, 128);
    // Looked up after the clamp, so 200 and 128 share an entry. The reference points into the map,
    // so assigning to it fills the cache.
    auto& sprite = cache[radius];
    if (!sprite) {
        sprite = MakeRoundedSprite(radius, radius * 2 + 4);
    }
    return sprite;
}

std::shared_ptr<Sprite> UiBuilder::CircleSprite() {
    static std::shared_ptr<Sprite> sprite;
    if (!sprite) {
        // A size of twice the radius shrinks the inner rectangle to one point, which makes a disc.
        // The sprite is made anew from the texture so that it doesn't carry the 64-pixel borders.
        auto rounded = MakeRoundedSprite(64, 128);
        sprite = Sprite::Create(rounded->GetTexture());
    }
    return sprite;
}

} // namespace engine
