#pragma once
// The stored look of the ad views: the template "Prefabs/AdControllerUI" (the ad wrapper's overlay with its
// loading dots and delayed close button, and above it the desktop picture of a playing rewarded video), and the
// registration of every ad-view component type. UI::RegisterTypes calls RegisterAdUITypes.

namespace engine {
class GameObject;
}

namespace Vexa {

/// Fills the root of "Prefabs/AdControllerUI": AdControllerUI with its view, the overlay canvas, the video canvas.
void BuildAdControllerUITemplate(engine::GameObject& root);
/// Registers the ad views' component types and the overlay's template builder (idempotent).
void RegisterAdUITypes();

} // namespace Vexa
