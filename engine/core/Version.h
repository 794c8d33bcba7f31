#pragma once

namespace engine {

/// The build's version text ("major.minor.patch"), as the application reports it.
const char* EngineVersion();

} // namespace engine
