#pragma once
// Slanted panels, slanted progress bars and patterned window backgrounds. The components do not draw the slant:
// they hand sizes, cut sizes, slant directions and colours to their shaders, through extra vertex data of the
// image's mesh (UIAngledImage, UIAngledProgress: every image can share one material) or through material
// properties (UIAngledWindow). The shaders "UI/Angled Image", "UI/Angled Progress" and "UI/Angled Window" are
// registered by RegisterAngledShaders; the materials "Materials/UIAngledImage" and "Materials/UIAngledProgress"
// are used when such resources exist, else a material of the matching shader.
//
// Vertex data: UIAngledImage writes uv1 = (width, height), uv2 = (cut left, cut right), tangent.xy = (ratio
// when the left / right end does not slash right, else 0) and the colour backgroundColor x vertex colour;
// UIAngledProgress writes uv1 = (width, height), uv2 = (fill, fill alpha), tangent = (ratio x background rgb,
// background alpha), normal = ratio x fill rgb; ratio = canvas x scale / image x scale. WidthAndHeightAsUV1 is a
// mesh effect that writes the rect size into uv1, uv2 and the tangent.

#include "engine/math/Color.h"
#include "engine/ui/Image.h"

#include <memory>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace Vexa {

/// Registers the three angled shaders (idempotent; the renderer compiles them on first use).
void RegisterAngledShaders();

/// A slanted panel.
class UIAngledImage : public engine::Image, public engine::IMeshModifier {
public:
    engine::Color backgroundColor = engine::Color::White();
    float cutSizeLeft = 0.0f;
    float cutSizeRight = 0.0f;
    /// Derive the cut from the height.
    bool cutFromCornerLeft = true;
    bool cutFromCornerRight = true;
    /// Direction of the slant at each end.
    bool cutLeftSlashRight = true;
    bool cutRightSlashRight = true;

    void Refresh() { SetAllDirty(); }
    void SetColor(engine::Color value) {
        backgroundColor = value;
        SetAllDirty();
    }
    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Writes the same values as material properties (a material of its own).
    void SetMaterialValues();

    void Awake() override;
    void Start() override;
    static engine::FieldList<UIAngledImage> Fields();
};

/// A slanted progress bar; write fillValue, the next frame shows it.
class UIAngledProgress : public engine::Image, public engine::IMeshModifier {
public:
    float fillValue = 0.3f;
    engine::Color backgroundColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color fillColor{0.0f, 1.0f, 1.0f, 1.0f};

    void Refresh() { SetAllDirty(); }
    /// Does nothing: the bar's colours are its fields.
    void SetColor(engine::Color) {}
    void ModifyMesh(engine::VertexHelper& vh) override;
    /// True when the last frame rebuilt the mesh data.
    int RebuildCount() const { return rebuilds; }

    void Awake() override;
    void Update() override;
    static engine::FieldList<UIAngledProgress> Fields();

private:
    float prevFillValue = -1.0f;
    int rebuilds = 0;
};

/// A patterned window background drawn by material properties.
class UIAngledWindow : public engine::Image {
public:
    engine::Color backgroundColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> backgroundTexture;
    std::shared_ptr<engine::Texture> patternTexture;
    engine::Color patternIgnoreColor = engine::Color::White();
    std::shared_ptr<engine::Texture> maskTexture;
    static constexpr float patternTilling = 2.0f;

    void Refresh() { SetValues(); }
    void SetValues();
    void Start() override;
    static engine::FieldList<UIAngledWindow> Fields();
};

/// Hands the image's size to its shader through the vertex data (template use only, beside an angled image).
class WidthAndHeightAsUV1 : public engine::BaseMeshEffect {
public:
    float width = 0.0f;
    float height = 0.0f;

    void ModifyMesh(engine::VertexHelper& vh) override;
    void Awake() override;
    static engine::FieldList<WidthAndHeightAsUV1> Fields();
};

} // namespace Vexa
