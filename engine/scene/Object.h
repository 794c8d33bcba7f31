#pragma once
// Base of everything the scene and the asset store hand out by pointer: a name, an instance id, and destruction
// that Ref<T> handles observe. Object::Destroy takes effect at the end of the frame (the frame loop calls
// ProcessDeferredDestroys), Object::DestroyImmediate at once.

#include <memory>
#include <string>

namespace engine {

namespace detail {
/// Shared between an object and the Ref handles to it; outlives the object.
struct ObjectLink {
    bool alive = true;
};
} // namespace detail

/// Named, identified, destroyable.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The object's name.
    const std::string& GetName() const { return name; }
    /// Renames the object.
    void SetName(std::string newName) { name = std::move(newName); }
    /// Negative for objects created at run time, positive for objects loaded from templates (see MarkLoaded).
    int GetInstanceID() const { return instanceId; }
    /// True once the object has been destroyed (it may still be in memory until the end of the frame).
    bool IsDestroyed() const { return destroyed; }
    /// True from the start of destruction (OnDisable/OnDestroy running) until the end.
    bool IsBeingDestroyed() const { return destroying || destroyed; }
    /// True when Destroy was called and the end of the frame has not come yet.
    bool IsDestroyQueued() const { return destroyQueued; }

    /// Destroys the object at the end of the current frame; null and already destroyed objects are ignored.
    static void Destroy(Object* object);
    /// Destroys the object now; null and already destroyed objects are ignored.
    static void DestroyImmediate(Object* object);
    /// Destroys everything Destroy queued (and what those destructions queue); called at the end of each frame.
    static void ProcessDeferredDestroys();

    /// Gives the object a positive instance id: loaders call it for objects made from stored templates.
    void MarkLoaded();
    /// The shared liveness record behind Ref<T>.
    const std::shared_ptr<detail::ObjectLink>& Link() const;

protected:
    explicit Object(std::string name = {});
    /// Performs the destruction; subclasses run their hooks and detach, then call MarkDestroyed.
    virtual void DestroyNow();
    /// Refuses destruction of objects that cannot be destroyed alone; throws std::logic_error.
    virtual void CheckDestroyable() const {}
    /// Marks the object destroyed: every Ref to it reads null from now on.
    void MarkDestroyed();
    /// Marks the start of destruction.
    void MarkDestroying() { destroying = true; }

private:
    std::string name;
    int instanceId;
    bool destroying = false;
    bool destroyed = false;
    bool destroyQueued = false;
    mutable std::shared_ptr<detail::ObjectLink> link;
};

} // namespace engine
