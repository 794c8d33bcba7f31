#pragma once
// Registers the UI components with the component registry so UI templates stored as JSON can name them
// ("Canvas", "RectTransform", "Image", "Text", "Button" ...). UiSystem calls it; more calls do nothing.

namespace engine {

/// Registers every engine/ui component type.
void RegisterUiComponents();

} // namespace engine
