#pragma once
// Pictures of baked levels: a level template loaded through the level runtime with its theme, seen from above and
// behind its start, rendered offscreen with software GL and written as a PNG.

#include <string>
#include <vector>

namespace Vexa {

/// Renders the baked template of the name into a PNG; false (with a line on the error stream) when no GL context
/// can be made or the level does not load.
bool RenderLevelScreenshot(const std::string& templateName, const std::string& pngPath);

/// One small picture of each baked template, ten to a row in the order given, each labelled with its level
/// number ("b" before a bonus template's), written as one PNG; false when a level does not render or the file
/// cannot be written (the sheet is still written with the other levels).
bool RenderContactSheet(const std::vector<std::string>& templateNames, const std::string& pngPath);

} // namespace Vexa
