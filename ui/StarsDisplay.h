#pragma once
// StarsDisplay: a row of Star icons; the game shows keys with it. A Star is an image whose own material copy
// blends between a hidden look (a key not held, "_Interpolation" 0) and a shown look (1), with a fill amount and
// a pop-in animation.

#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Material;
} // namespace engine

namespace Vexa {

/// One star (key) icon.
class Star : public engine::Behaviour {
public:
    /// The star picture (its own image when not set).
    engine::Image* image = nullptr;
    /// The star material, copied for this star at Init; without one the hidden look is a tint of the image.
    std::shared_ptr<engine::Material> material;

    /// Finds the image and makes the material copy; runs once.
    void Init();
    /// "_Interpolation" = 1 - a: 1 gives the hidden look, 0 the shown look.
    void SetHiddenAmount(float a);
    /// Shown look with the fill amount, scale 1.
    void Show(float amount);
    /// Hidden look (still visible), full fill, scale 1.
    void Hide();
    /// Pops in after delay: hidden look, then shown with OnUIStarAppeared and a scale from 3 to 1 over duration.
    void ShowAnimated(float duration, float delay);
    /// Kills a running pop-in and sets the scale to 1.
    void StopShowSequence();
    void SetScale(float s);
    void SetAlpha(float a);
    /// The hidden amount last set (1 hidden look, 0 shown look).
    float GetHiddenAmount() const { return hiddenAmount; }
    /// The material copy (null before Init or without a material).
    const std::shared_ptr<engine::Material>& GetImageMaterial() const { return imageMaterial; }

    void Awake() override;
    void OnDestroy() override;

    static engine::FieldList<Star> Fields();

private:
    std::shared_ptr<engine::Material> imageMaterial;
    engine::Sequence showSequence;
    bool initialized = false;
    float hiddenAmount = 0.0f;
};

/// A row of stars.
class StarsDisplay : public UIItem {
public:
    std::vector<Star*> starList;

    /// ShowStars with n clamped to the row.
    void SetNumberOfStars(int n);
    /// HideAll, then the first n stars shown.
    void ShowStars(int n);
    void HideAll();
    /// Star i gets the fill clamp01(n - i).
    void SetNumberOfStars(float n);
    void ShowStars(float n);
    /// Stars from .. to - 1 pop in, interval seconds apart.
    void ShowAnimated(int from, int to, float duration, float interval);
    /// The star at position starNumber counted from 1, or null.
    Star* GetStar(int starNumber) const;
    void SetActive(bool state);

    static engine::FieldList<StarsDisplay> Fields();
};

} // namespace Vexa
