#pragma once
// Pictures of baked levels: a level template loaded through the level runtime with its theme, seen from above and
// behind its start, rendered offscreen with software GL and written as a PNG.

#include <string>

namespace Vexa {

/// Renders the baked template of the name into a PNG; false (with a line on the error stream) when no GL context
/// can be made or the level does not load.
bool RenderLevelScreenshot(const std::string& templateName, const std::string& pngPath);

} // namespace Vexa
