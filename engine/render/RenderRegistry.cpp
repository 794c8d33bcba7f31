// The field lists of the render components and their registration. Shared assets (meshes, materials, sprites,
// animator controllers) are stored by resource path when they were loaded through Resources and otherwise once
// per template in its asset table, so every copy of a template shares them.

#include "engine/render/RenderRegistry.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"
#include "engine/serial/JsonIO.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

/// Curve keys as {time,value,inTangent,outTangent}.
template <> struct ExternalFields<Keyframe> {
    // Describes the key from outside its type, where the types below carry a Fields() of their
    // own.
    static FieldList<Keyframe> Fields() {
        return FieldList<Keyframe>("Keyframe")
            .Add("time", &Keyframe::time)
            .Add("value", &Keyframe::value)
            .Add("inTangent", &Keyframe::inTangent)
            .Add("outTangent", &Keyframe::outTangent);
    }
};

// Shared by every drawable component below through Base<Renderer>(), so a field added here appears
// in all of them. The strings are the stored names and differ from some members (sharedMaterials
// is materials): a member can be renamed freely, a string cannot without losing touch with stored
// data.
FieldList<Renderer> Renderer::Fields() {
    return FieldList<Renderer>("Renderer")
        .Add("sharedMaterials", &Renderer::materials)
        .Add("shadowCastingMode", &Renderer::shadowCasting)
        .Add("receiveShadows", &Renderer::receiveShadows)
        .AfterRead(&Renderer::AfterFieldsRead);
}

// ownsSlot is not a stored field, so it has to be rebuilt to match the materials just read. assign
// replaces the old flags as well as the length: three materials give three false entries, none
// gives an empty list.
void Renderer::AfterFieldsRead() {
    // Read and copied slots are shared: a per-object copy is made on first GetMaterials(), as for any shared slot.
    ownsSlot.assign(materials.size(), false);
}

// The read writes straight into the member through its pointer and passes no setter, which is why
// follow-up work needs the hook.
FieldList<MeshFilter> MeshFilter::Fields() {
    return FieldList<MeshFilter>("MeshFilter").Add("mesh", &MeshFilter::mesh).AfterRead(&MeshFilter::AfterFieldsRead);
}

// Adds nothing to the base fields; the list exists so that the component has its own name and
// type.
FieldList<MeshRenderer> MeshRenderer::Fields() {
    return FieldList<MeshRenderer>("MeshRenderer").Base<Renderer>();
}

// Check, unlike the AfterRead hooks, returns a message and so can refuse the values. The target
// texture is not listed, so a stored camera does not carry one.
FieldList<Camera> Camera::Fields() {
    return FieldList<Camera>("Camera")
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("nearClipPlane", &Camera::nearClip)
        .Add("farClipPlane", &Camera::farClip)
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("aspect", &Camera::aspect)
        .Add("clearFlags", &Camera::clearFlags)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("depth", &Camera::depth)
        .Add("rect", &Camera::rect)
        .Check(&Camera::CheckFields);
}

// Returns the first problem found, or an empty string when the values are usable. The field of
// view is tested even for an orthographic camera, so such a camera must still hold a valid angle.
std::string Camera::CheckFields() {
    // isfinite is needed for NaN, which would pass both range comparisons because each of them is
    // false.
    if (!std::isfinite(fieldOfView) || fieldOfView < 0.01f || fieldOfView > 179.0f) {
        return "the field of view must be 0.01 to 179 degrees";
    }
    // Written as negated comparisons so that NaN fails too. Equal planes are refused as well: near
    // 0.3 with far 0.3 leaves no depth to draw.
    if (!(nearClip > 0.0f) || !(farClip > nearClip)) {
        return "the clip planes must satisfy 0 < near < far";
    }
    return {};
}

// On a camera that clears to the sky, this material wins over the one in RenderSettings; an empty
// one falls back to the scene's.
FieldList<Skybox> Skybox::Fields() {
    return FieldList<Skybox>("Skybox").Add("material", &Skybox::material);
}

// No check limits these values. The renderer copes at use: a shadow strength of 0 or less skips
// the shadow map, and one above 1 is clamped to 1.
FieldList<Light> Light::Fields() {
    return FieldList<Light>("Light")
        .Add("type", &Light::type)
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("shadows", &Light::shadows)
        .Add("shadowStrength", &Light::shadowStrength)
        .Add("shadowDistance", &Light::shadowDistance)
        .Add("cullingMask", &Light::cullingMask);
}

// Colour and flips belong to the renderer and not to the sprite, so several renderers can show one
// shared sprite differently.
FieldList<SpriteRenderer> SpriteRenderer::Fields() {
    return FieldList<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .AfterRead(&SpriteRenderer::AfterFieldsRead);
}

// positions and useWorldSpace belong together: the same points land elsewhere when the flag
// changes.
FieldList<LineRenderer> LineRenderer::Fields() {
    return FieldList<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Add("positions", &LineRenderer::positions)
        .Add("useWorldSpace", &LineRenderer::useWorldSpace)
        .Add("startWidth", &LineRenderer::startWidth)
        .Add("endWidth", &LineRenderer::endWidth)
        .Add("startColor", &LineRenderer::startColor)
        .Add("endColor", &LineRenderer::endColor)
        .Add("loop", &LineRenderer::loop);
}

// Settings only: unlike LineRenderer there is no positions entry, so a template carries no trail
// points.
FieldList<TrailRenderer> TrailRenderer::Fields() {
    return FieldList<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Add("time", &TrailRenderer::time)
        .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Add("startWidth", &TrailRenderer::startWidth)
        .Add("endWidth", &TrailRenderer::endWidth)
        .Add("startColor", &TrailRenderer::startColor)
        .Add("endColor", &TrailRenderer::endColor)
        .Add("emitting", &TrailRenderer::emitting);
}

// Lists the emitter's settings and no live particles. The multipliers are stored beside the values
// they belong to, not folded into them, so both survive a write and a read unchanged.
FieldList<ParticleSystem> ParticleSystem::Fields() {
    return FieldList<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Add("duration", &ParticleSystem::duration)
        .Add("looping", &ParticleSystem::looping)
        .Add("playOnAwake", &ParticleSystem::playOnAwake)
        .Add("startLifetime", &ParticleSystem::startLifetime)
        .Add("startLifetimeMultiplier", &ParticleSystem::startLifetimeMultiplier)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("startSizeMultiplier", &ParticleSystem::startSizeMultiplier)
        .Add("startColor", &ParticleSystem::startColor)
        .Add("gravityModifier", &ParticleSystem::gravityModifier)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("simulationSpace", &ParticleSystem::simulationSpace)
        .Add("emissionRate", &ParticleSystem::emissionRate)
        .Add("shapeAngle", &ParticleSystem::shapeAngle)
        .Add("fadeOut", &ParticleSystem::fadeOut);
}

// The plain form of a track, with the curve replaced by its list of keys. It goes by the name
// AnimationTrack in the field list although the type is StoredAnimationTrack.
FieldList<StoredAnimationTrack> StoredAnimationTrack::Fields() {
    return FieldList<StoredAnimationTrack>("AnimationTrack")
        .Add("path", &StoredAnimationTrack::path)
        .Add("property", &StoredAnimationTrack::property)
        .Add("keys", &StoredAnimationTrack::keys);
}

FieldList<AnimationEvent> AnimationEvent::Fields() {
    return FieldList<AnimationEvent>("AnimationEvent")
        .Add("time", &AnimationEvent::time)
        .Add("functionName", &AnimationEvent::functionName)
        .Add("stringParameter", &AnimationEvent::stringParameter);
}

// The stored "tracks" entry is bound to storedTracks, a staging list, and not to the tracks
// member. PackTracks fills it before a write and UnpackTracks turns it back into tracks after a
// read; without the first hook a clip that was read would be written with no tracks.
FieldList<AnimationClip> AnimationClip::Fields() {
    return FieldList<AnimationClip>("AnimationClip")
        .Add("name", &AnimationClip::name)
        .Add("length", &AnimationClip::length)
        .Add("loop", &AnimationClip::loop)
        .Add("tracks", &AnimationClip::storedTracks)
        .Add("events", &AnimationClip::events)
        .BeforeWrite(&AnimationClip::PackTracks)
        .AfterRead(&AnimationClip::UnpackTracks);
}

// Clearing first keeps repeated writes from piling up: a clip with two tracks written twice still
// stages two. The tracks themselves are only copied from, so the clip stays usable.
void AnimationClip::PackTracks() {
    storedTracks.clear();
    for (const AnimationTrack& track : tracks) {
        storedTracks.push_back({track.path, track.property, track.curve.Keys()});
    }
}

// Replaces whatever tracks the clip had, so reading into a used clip does not mix old and new
// ones.
void AnimationClip::UnpackTracks() {
    tracks.clear();
    for (StoredAnimationTrack& stored : storedTracks) {
        // The path is moved out, hence the non-const loop variable; the curve is rebuilt from the
        // keys.
        tracks.push_back({std::move(stored.path), stored.property, AnimationCurve(stored.keys)});
    }
    // The staged entries have lost their paths to the move and must not be used again.
    storedTracks.clear();
}

FieldList<AnimatorParameter> AnimatorParameter::Fields() {
    return FieldList<AnimatorParameter>("AnimatorParameter")
        .Add("name", &AnimatorParameter::name)
        .Add("type", &AnimatorParameter::type)
        .Add("defaultValue", &AnimatorParameter::defaultValue);
}

FieldList<AnimatorCondition> AnimatorCondition::Fields() {
    return FieldList<AnimatorCondition>("AnimatorCondition")
        .Add("parameter", &AnimatorCondition::parameter)
        .Add("mode", &AnimatorCondition::mode)
        .Add("threshold", &AnimatorCondition::threshold);
}

// hasExitTime is separate from exitTime, so an exit time of 0 can be told from having none.
FieldList<AnimatorTransition> AnimatorTransition::Fields() {
    return FieldList<AnimatorTransition>("AnimatorTransition")
        .Add("from", &AnimatorTransition::from)
        .Add("to", &AnimatorTransition::to)
        .Add("conditions", &AnimatorTransition::conditions)
        .Add("hasExitTime", &AnimatorTransition::hasExitTime)
        .Add("exitTime", &AnimatorTransition::exitTime);
}

// This speed belongs to one state; the Animator has a speed of its own.
FieldList<AnimatorState> AnimatorState::Fields() {
    return FieldList<AnimatorState>("AnimatorState")
        .Add("name", &AnimatorState::name)
        .Add("clip", &AnimatorState::clip)
        .Add("speed", &AnimatorState::speed);
}

// Also the layout of the animator controller .json files, since the loader registered below reads
// them through the type's field list.
FieldList<AnimatorController> AnimatorController::Fields() {
    return FieldList<AnimatorController>("AnimatorController")
        .Add("parameters", &AnimatorController::parameters)
        .Add("states", &AnimatorController::states)
        .Add("transitions", &AnimatorController::transitions)
        .Add("defaultState", &AnimatorController::defaultState);
}

// Holds the controller and the playback settings, but no current state or position, so a template
// does not record progress.
FieldList<Animator> Animator::Fields() {
    return FieldList<Animator>("Animator")
        .Add("controller", &Animator::controller)
        .Add("speed", &Animator::speed)
        .Add("unscaledTime", &Animator::unscaledTime)
        .AfterRead(&Animator::AfterFieldsRead);
}

namespace {

/// A loader of a record kept in a .json file, logging one line that names the file on failure.
template <class T> void RegisterJsonLoader(const char* what) {
    // The lambda keeps only the pointer in what, so the text must outlive the registration; the
    // string literals passed below do.
    Resources::RegisterLoader<T>({".json"}, [what](const ResourceFile& file) -> std::shared_ptr<T> {
        // Text that cannot be read ends here, before the warning, which covers only content that
        // fails to parse or to fit the type.
        auto text = file.ReadText();
        if (!text) {
            return nullptr;
        }
        JsonValue json;
        std::string error;
        auto value = std::make_shared<T>();
        // The order matters: ReadValue runs only when Parse has filled json. Both report into the
        // same error string, so the warning shows whichever failed, and a half-filled value is
        // dropped with its pointer.
        if (!serialio::Parse(*text, json, error) ||
            !serialio::ReadValue(json, TypeOf<T>(), value.get(), nullptr, error)) {
            Log::Warning("[", what, "] '", file.path, "' is not a valid ", what, ": ", error);
            return nullptr;
        }
        return value;
    });
}

} // namespace

void RegisterRenderTypes() {
    // A plain flag without a lock, so first calls must not overlap on different threads.
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the work, so a call made from within the registrations returns at once instead of
    // starting over.
    done = true;
    // A new component needs a line here as well as its Fields(). Renderer has none, being only the
    // base of others.
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Skybox>("Skybox");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Animator>("Animator");

    // All three use the .json extension, so the requested type, not the file name, tells their
    // loaders apart.
    RegisterJsonLoader<Material>("Material");
    RegisterJsonLoader<Mesh>("Mesh");
    RegisterJsonLoader<AnimatorController>("AnimatorController");
    Resources::RegisterLoader<Texture2D>({".png"}, [](const ResourceFile& file) -> std::shared_ptr<Texture2D> {
        // The header now, the file again when the picture is made (first drawn); logs why it failed.
        auto texture = Texture2D::LoadFromFileDeferred(file.file);
        // A failed load passes on as nullptr. The file is opened through file.file but the texture
        // is named after file.path.
        if (texture) {
            texture->SetName(file.path);
        }
        return texture;
    });
    // Sprites held by sprite renderers load as the UI's do.
    Sprite::RegisterLoader();
}

} // namespace engine
