#pragma once
// Registration of the screens' own component types with the component registry, so the UI template stores and
// copies them. Each half of the screens (the run's, the menu's) keeps its list in its own file.

namespace Vexa {

/// Registers the components of the run and finish screens (ui/screens/career/).
void RegisterCareerScreenTypes();
/// Registers the components of the menu screens (ui/screens/menu/).
void RegisterMenuScreenTypes();

} // namespace Vexa
