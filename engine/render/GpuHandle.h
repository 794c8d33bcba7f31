#pragma once
// GL object names kept by CPU-side resources (meshes, textures, shaders). The names belong to one GL context
// generation: when the context is replaced (a test creates a fresh one), stale names are forgotten, not deleted,
// and the resource uploads itself again on next use.

#include <cstdint>

namespace engine {

/// Up to three GL names plus the context generation and resource version they were made for.
struct GpuHandle {
    uint32_t a = 0;          ///< Main name (VAO, texture, program, FBO).
    uint32_t b = 0;          ///< Second name (vertex buffer, depth renderbuffer ...).
    uint32_t c = 0;          ///< Third name (index buffer ...).
    uint32_t generation = 0; ///< Context generation the names belong to; 0 = none.
    uint64_t version = 0;    ///< Resource version last uploaded.
};

} // namespace engine
