#pragma once
// Image: draws a sprite (or plain colour) over its rect, in one of four ways:
// - Simple: the sprite stretched over the rect (optionally keeping its aspect).
// - Sliced: nine-slice scaling: the sprite's borders keep their size (border pixels / (sprite pixels per unit x
//   pixelsPerUnitMultiplier) UI units, each scaled down together when the rect is too small), the middle stretches.
// - Tiled: drawn like Sliced here (no game screen tiles).
// - Filled: only a fraction (fillAmount) of the sprite is drawn: a horizontal or vertical bar growing from its
//   origin side, or a radial wedge (90, 180 or 360 degrees) growing clockwise or counter-clockwise from its origin.
// The override sprite, when set, is drawn instead of the sprite.

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace engine {

class Sprite;

/// A sprite drawn by a canvas.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    /// Origins of horizontal fills.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    /// Origins of vertical fills.
    enum class OriginVertical { Bottom = 0, Top = 1 };
    /// Origins of radial 90 fills (the corner the wedge turns about).
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    /// Origins of radial 180 fills (the edge whose middle the wedge turns about).
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    /// Origins of radial 360 fills (where the wedge starts).
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Drawn instead of the sprite while set.
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> value);
    /// The sprite drawn: the override when set, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }

    Type GetType() const { return type; }
    void SetType(Type value);
    bool GetPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    /// Whether the middle of a sliced image is drawn.
    bool GetFillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    /// Drawn fraction of a filled image, clamped to 0..1.
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    /// Direction of radial fills.
    bool GetFillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    /// The origin, read through the enum of the fill method (OriginHorizontal, Origin90 ...).
    int GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    /// Multiplies the sprite's pixels per unit for sliced borders (> 0).
    float GetPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    /// The sprite's pixel size over the canvas's reference pixels per unit (100): preferred layout size.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;
    /// Makes the rect the sprite's preferred size.
    void SetNativeSize();

    std::shared_ptr<Texture> GetMainTexture() const override;
    void OnPopulateMesh(VertexHelper& vh) override;

    static FieldList<Image> Fields();

private:
    void PopulateSimple(VertexHelper& vh, const Rect& r, Vector4 uv) const;
    void PopulateSliced(VertexHelper& vh, const Rect& r) const;
    void PopulateFilled(VertexHelper& vh, const Rect& r, Vector4 uv) const;
    Rect AspectRect(const Rect& r) const;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;
};

} // namespace engine
