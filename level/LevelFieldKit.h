#pragma once
// What the field lists of the level runtime's components and records share; each list sits beside its class. Only
// what a template must carry is listed: authored settings and references to the object's own parts. Run-time state
// (activation flags, noted initial poses, tweens, pools, subscriptions) is rebuilt by the life cycle and never
// stored.
//
// Materials, textures and sound clips are listed only once their engine types have field lists of their own
// (AddAsset checks that at compile time), so templates start carrying them without a change to the lists. The
// engine types the lists refer to are included here, so every list sees them complete.

#include "level/LevelFields.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/serial/FieldList.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Vexa::levelfields {

template <class M> struct Storable : std::true_type {};
template <class E> struct Storable<std::shared_ptr<E>> : std::bool_constant<engine::SerialRecord<E>> {};
template <class E> struct Storable<std::vector<std::shared_ptr<E>>> : std::bool_constant<engine::SerialRecord<E>> {};

/// Lists a shared asset (or a list of them) when its type can be stored; otherwise leaves it out.
template <class T, class M> void AddAsset(engine::FieldList<T>& list, const char* key, M T::*member) {
    if constexpr (Storable<M>::value) {
        list.Add(key, member);
    }
}

} // namespace Vexa::levelfields
