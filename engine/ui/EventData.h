#pragma once
// What the event system hands to UI handlers, and the handler interfaces components implement. A component
// receives an event when it implements the interface, is enabled, its object is active, and it is the first such
// component on the way up from the object the pointer hits (ExecuteEvents). Positions are screen pixels from the
// bottom-left, like engine/input.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class EventSystem;
class Graphic;

/// One graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Camera* eventCamera = nullptr; ///< Null for overlay canvases.
    Vector3 worldPosition;
    Vector2 screenPosition;
    int sortingOrder = 0; ///< Of the canvas.
    int depth = 0;        ///< Draw order inside the canvas; higher is on top.
    bool IsValid() const { return gameObject != nullptr; }
};

/// Which mouse button a pointer is; touches are Left.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

/// Events without a pointer (selection).
struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    /// Set by a handler that consumed the event.
    bool used = false;
    void Use() { used = true; }
};

/// The state of one pointer (the mouse, id -1, or a finger, id = finger id).
struct PointerEventData : BaseEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;                     ///< Now, pixels.
    Vector2 delta;                        ///< Since last frame, pixels.
    Vector2 pressPosition;                ///< Where it went down.
    Vector2 scrollDelta;                  ///< Wheel steps this frame.
    Ref<GameObject> pointerEnter;         ///< Object the pointer is over (the hit object).
    Ref<GameObject> pointerPress;         ///< Object that took the press.
    Ref<GameObject> rawPointerPress;      ///< Object hit at the press.
    Ref<GameObject> pointerDrag;          ///< Object that takes drags.
    std::vector<Ref<GameObject>> hovered; ///< Objects that got an enter and no exit yet.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    int clickCount = 0;
    float clickTime = 0.0f; ///< Unscaled time of the last click, seconds.
    /// LayoutRebuilder::ChangeCount() at this pointer's last raycast; the event system raycasts again only when the
    /// pointer moved, pressed or released, or the UI changed since.
    uint64_t raycastChangeCount = 0;
    bool raycastDone = false;      ///< A raycast result is held.
    Ref<GameObject> raycastObject; ///< The object that raycast hit, to notice it being destroyed.

    /// The camera of the canvas hit at the press (null for overlay canvases).
    Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera; }
    /// The camera of the canvas under the pointer now.
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
/// Called every frame on the selected object (input fields read typed text here).
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

/// Finding and calling handlers.
namespace ExecuteEvents {

/// True when the component may receive events: live (enabled behaviours on active objects).
inline bool CanReceive(Component* component) {
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        return b->IsActiveAndEnabled();
    }
    return component->GetGameObject()->ActiveInHierarchy();
}

/// True when the object has a live H.
template <typename H> bool CanHandle(const GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (dynamic_cast<H*>(c) != nullptr && CanReceive(c)) {
            return true;
        }
    }
    return false;
}

/// The first object at or above start with a live H, or null.
template <typename H> GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->GetParent()) {
        if (CanHandle<H>(o)) {
            return o;
        }
    }
    return nullptr;
}

/// Calls fn on every live H of the object; true when there was one.
template <typename H, typename F> bool Execute(GameObject* object, F&& fn) {
    if (object == nullptr) {
        return false;
    }
    std::vector<H*> handlers;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (H* h = dynamic_cast<H*>(c); h != nullptr && CanReceive(c)) {
            handlers.push_back(h);
        }
    }
    for (H* h : handlers) {
        fn(*h);
    }
    return !handlers.empty();
}

/// Calls fn on the first object at or above start that handles H; returns that object or null.
template <typename H, typename F> GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
    GameObject* target = GetEventHandler<H>(start);
    Execute<H>(target, fn);
    return target;
}

} // namespace ExecuteEvents

} // namespace engine
