#pragma once
// Internal: frees the GL names a resource holds, when they belong to the live context. Implemented by the GL
// device; resources call it from their destructors so no header of theirs includes GL.

#include "engine/render/GpuHandle.h"

namespace engine::gpu {

/// What kind of GL objects a handle holds.
enum class HandleKind { Mesh, Texture, RenderTarget, Program };

/// Deletes the handle's GL objects if their context is current and alive, then clears the handle.
void Release(GpuHandle& handle, HandleKind kind);

} // namespace engine::gpu
