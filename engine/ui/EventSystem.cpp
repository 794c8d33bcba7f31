/*
 * Turns each frame's touches and mouse state into calls on UI handlers. Process runs
 * ProcessPointer once per finger, then for the mouse; that finds the topmost hit through
 * RaycastAll, then runs press, drag and release, and last updates enter and exit. What must last
 * between frames sits in the pointers map, keyed by finger id, or -1 for the mouse. Handlers may
 * disable this system in the middle of a frame, so the processing flag makes ReleaseAll keep the
 * map entries until Process ends. Selection is held apart from pointers and belongs to the whole
 * system.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace engine {

namespace {

// Enabled systems in the order they were enabled; the last one is Current.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

/// The nearest selectable at or above the graphic's object that is not interactable stops it from being hit.
bool BelongsToDisabledControl(const Graphic& graphic) {
    for (const GameObject* o = graphic.GetGameObject(); o != nullptr; o = o->GetParent()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            if (s->IsEnabled()) {
                // The nearest enabled Selectable decides alone, whatever those above it say. A
                // graphic rejected here is left out of the hits, so whatever lies behind it can be
                // hit instead.
                return !s->IsInteractable();
            }
        }
    }
    return false;
}

/// Objects from the object up to the root.
std::vector<GameObject*> Chain(GameObject* object) {
    // Innermost object first; a null object gives an empty chain.
    std::vector<GameObject*> chain;
    for (GameObject* o = object; o != nullptr; o = o->GetParent()) {
        chain.push_back(o);
    }
    return chain;
}

} // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() {
    // Keeps the static list free of a dangling pointer even if OnDisable did not run before.
    std::erase(Enabled(), this);
}

EventSystem* EventSystem::Current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

void EventSystem::OnEnable() {
    // Erasing first avoids a duplicate entry and moves a re-enabled system to the end, making it
    // Current.
    std::erase(Enabled(), this);
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    // Sent before leaving the list, so handlers called here still find this system registered.
    ReleaseAll();
    std::erase(Enabled(), this);
}

// Walks every sorting canvas's draw list and keeps the graphics that pass all hit tests, topmost
// first. It builds the draw lists anew on each call, which is why ProcessPointer avoids calling it
// for a resting pointer.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : CanvasTraversal::SortingCanvases()) {
        Camera* camera = canvas->EventCamera();
        // Without a camera a screen point cannot be mapped onto a world-space canvas; for other
        // modes a null camera is passed on to the rect tests.
        if (canvas->GetRootCanvas()->GetRenderMode() == RenderMode::WorldSpace && camera == nullptr) {
            continue;
        }
        const std::vector<DrawEntry> list = CanvasTraversal::Build(*canvas);
        int depth = 0;
        for (const DrawEntry& e : list) {
            // MaskPop takes no depth, while MaskPush does and can be hit. The sequence Graphic,
            // MaskPush, Graphic, MaskPop, Graphic gets depths 1, 2, 3, none, 4.
            if (e.kind == DrawEntry::Kind::MaskPop) {
                continue;
            }
            // Counted before the filters below, so depth reflects draw order even when earlier
            // graphics are rejected.
            ++depth;
            Graphic* g = e.graphic;
            if (!g->GetRaycastTarget() || !e.blocksRaycasts || g->GetRectTransform() == nullptr) {
                continue;
            }
            if (!RectTransform::RectangleContainsScreenPoint(*g->GetRectTransform(), screenPoint, camera)) {
                continue;
            }
            bool clippedOut = false;
            for (const RectTransform* clip : e.clippers) {
                if (!RectTransform::RectangleContainsScreenPoint(*clip, screenPoint, camera)) {
                    // The point must be inside all the clippers, so one miss settles it.
                    clippedOut = true;
                    break;
                }
            }
            // The walk up the parents comes last, so it runs only for graphics that passed the
            // other tests.
            if (clippedOut || !g->Raycast(screenPoint, camera) || BelongsToDisabledControl(*g)) {
                continue;
            }
            RaycastResult hit;
            hit.gameObject = g->GetGameObject();
            hit.graphic = g;
            hit.canvas = canvas;
            hit.eventCamera = camera;
            hit.screenPosition = screenPoint;
            RectTransform::ScreenPointToWorldPointInRectangle(*g->GetRectTransform(), screenPoint, camera,
                                                              hit.worldPosition);
            hit.sortingOrder = canvas->GetSortingOrder();
            hit.depth = depth;
            hits.push_back(hit);
        }
    }
    // Topmost first: higher canvases, then later in the draw order. The canvas order is already ascending.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // A hit at order 30000 and depth 1 comes before one at order 0 and depth 50. Equal orders
        // on different canvases go by Serial, so depths are compared only within one canvas, where
        // they share a count.
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        if (a.canvas != b.canvas) {
            return a.canvas->Serial() > b.canvas->Serial();
        }
        return a.depth > b.depth;
    });
    return hits;
}

// Asks with a fresh raycast rather than the stored result. Any negative id means the mouse; a
// finger that is not among the current touches gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    if (pointerId < 0) {
        if (!Input::MousePresent()) {
            return false;
        }
        return !RaycastAll(Input::MousePosition()).empty();
    }
    for (const Touch& touch : Input::State().Touches()) {
        if (touch.fingerId == pointerId) {
            return !RaycastAll(touch.position).empty();
        }
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers.find(pointerId);
    // The pointer is good only while the map entry lives; Process erases entries of lifted
    // fingers.
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected.Get();
    if (old == object) {
        return;
    }
    BaseEventData data;
    data.eventSystem = this;
    // Stored before the handlers run, so they see the new selection, and a nested call with the
    // same object returns at once.
    selected = Ref<GameObject>(object);
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

// Compares the chain of objects above the new target with the stored one. Moving from child A to
// child B of a panel exits A and enters B, while the panel gets neither call. A null target exits
// everything.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* target) {
    const std::vector<GameObject*> newChain = Chain(target);
    // Exit the hovered objects that are not above the new target, innermost first.
    for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it) {
        GameObject* o = it->Get();
        // A hovered object destroyed since then reads as null and gets no exit.
        if (o == nullptr || std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    std::vector<Ref<GameObject>> hovered;
    // Enters run from the root inwards, the reverse of exits.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        GameObject* o = *it;
        const bool was = std::any_of(data.hovered.begin(), data.hovered.end(),
                                     [o](const Ref<GameObject>& h) { return h.Get() == o; });
        if (!was) {
            ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
        hovered.emplace_back(o);
    }
    // Replaced only now, because both loops compare against the old list.
    data.hovered = std::move(hovered);
    data.pointerEnter = target;
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    data.pressed = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing somewhere else ends the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected.Get()) {
        SetSelectedGameObject(nullptr);
    }
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (press == nullptr) {
        // An object that handles clicks but not presses still becomes the press target, or
        // ProcessRelease could not click it.
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    const float now = Time::UnscaledTime();
    if (press != nullptr && press == data.pointerPress.Get() && now - data.clickTime < 0.3f) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = press;
    data.rawPointerPress = hit;
    // Looked up apart from the press target: for a button inside a draggable panel, the button
    // takes the press and the panel the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // Comes after useDragThreshold was set to true, so the handler can clear it for this press.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pressed || !data.pointerDrag) {
        return;
    }
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares, so no root is needed: with a threshold of 10, a move of (6, 8) gives
        // 100 and starts the drag.
        const bool far = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            // With useDragThreshold cleared, the drag still waits for movement. ProcessPress
            // zeroes delta, so the press frame starts none unless pixelDragThreshold is zero.
            if (data.useDragThreshold || data.IsPointerMoving() || far) {
                ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                                          [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
                data.dragging = true;
            }
        }
    }
    if (data.dragging && data.IsPointerMoving()) {
        // A drag takes the press from a control that is not the dragged one: it will not click.
        if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // With the press target emptied as well, ProcessRelease sends this control neither a
            // second up nor a click.
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// Sends up, then click, then end of drag, and empties the press state last because the earlier
// steps read it.
void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.pressed = false; // released: a click handler that switches the input off sends no second up
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The object under the pointer must resolve to the one pressed: press a button, slide off and
    // let go, and it gets the up but no click.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(),
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.pressed = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
}

// Position and raycast are updated first, since the press, drag and hover steps read them. A press
// and release in the same frame are both handled, in that order.
void EventSystem::ProcessPointer(PointerEventData& data, bool pressedNow, bool releasedNow, Vector2 position) {
    data.eventSystem = this;
    data.delta = position - data.position;
    data.position = position;
    // A pointer that stays put over a UI that did not change hits what it hit last frame.
    const uint64_t uiChanges = LayoutRebuilder::ChangeCount();
    // If the hit object was destroyed, its Ref reads null while the raw pointer does not, which
    // forces a new raycast. A miss is reused too, since both are then null.
    const bool still = data.raycastDone && !pressedNow && !releasedNow && data.delta.x == 0.0f &&
                       data.delta.y == 0.0f && data.raycastChangeCount == uiChanges &&
                       data.raycastObject.Get() == data.pointerCurrentRaycast.gameObject;
    if (!still) {
        const std::vector<RaycastResult> hits = RaycastAll(position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
        data.raycastObject = data.pointerCurrentRaycast.gameObject;
        data.raycastChangeCount = uiChanges;
        data.raycastDone = true;
    }
    if (pressedNow) {
        ProcessPress(data);
    }
    if (!releasedNow) {
        ProcessDrag(data);
    } else {
        // Delivers the last movement before the release ends the drag.
        ProcessDrag(data);
        ProcessRelease(data);
    }
    // Runs after the press, so a finger landing on an object sends OnPointerDown before
    // OnPointerEnter.
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
}

// Ends every pointer's interaction with up, end of drag and exits, but never a click.
void EventSystem::ReleaseAll() {
    for (auto& [id, data] : pointers) {
        data.eligibleForClick = false;
        if (data.pressed) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        if (data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        HandleEnterExit(data, nullptr);
    }
    if (processing) {
        // A handler of the pointer being processed switched the input off: Process still holds that pointer's
        // data, so it is emptied now and the pointers are dropped when Process ends.
        for (auto& [id, data] : pointers) {
            data.pressed = data.dragging = false;
            data.pointerPress = data.rawPointerPress = data.pointerDrag = nullptr;
        }
        dropPointersAfterProcess = true;
        return;
    }
    pointers.clear();
}

void EventSystem::Process() {
    // The flag also stops a handler from starting Process again inside itself.
    if (!IsActiveAndEnabled() || processing) {
        return;
    }
    processing = true;
    const std::vector<Touch>& touches = Input::State().Touches();
    if (!touches.empty()) {
        lastTouchFrame = Time::FrameCount();
    }
    std::vector<int> seen;
    for (const Touch& touch : touches) {
        PointerEventData& data = pointers[touch.fingerId];
        if (touch.phase == TouchPhase::Began) {
            // Makes a new finger's first delta zero instead of a jump from the position stored
            // before.
            data.position = touch.position;
        }
        data.pointerId = touch.fingerId;
        data.button = PointerButton::Left;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPointer(data, touch.phase == TouchPhase::Began, released, touch.position);
        if (released) {
            // A lifted finger hovers over nothing, unlike the mouse, which stays over its target
            // after a release.
            HandleEnterExit(data, nullptr);
        } else {
            seen.push_back(touch.fingerId);
        }
        if (!IsActiveAndEnabled()) {
            break; // a handler switched the UI input off
        }
    }
    // Fingers gone without an end (or ended) leave no state behind.
    for (auto it = pointers.begin(); it != pointers.end();) {
        // The mouse entry has id -1 and is kept. Fingers not reached after a break are dropped
        // here as well; ReleaseAll has already ended them.
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            it = pointers.erase(it);
        } else {
            ++it;
        }
    }
    // The mouse, unless fingers are (or just were) down: a mouse emulated from touches must not count twice.
    const bool touchRecently = Time::FrameCount() - lastTouchFrame <= 1;
    if (IsActiveAndEnabled() && Input::MousePresent() && !touchRecently) {
        PointerEventData& data = pointers[-1];
        data.pointerId = -1;
        data.button = PointerButton::Left;
        ProcessPointer(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::MousePosition());
        const Vector2 wheel = Input::MouseScrollDelta();
        if (wheel.SqrMagnitude() > 0.0f) {
            data.scrollDelta = wheel;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                            [&](IScrollHandler& h) { h.OnScroll(data); });
            // The wheel value holds only during the scroll call, so later events do not see it.
            data.scrollDelta = {};
        }
    } else if (touchRecently) {
        pointers.erase(-1);
    }
    // The selected object reads its frame input (input fields).
    if (GameObject* s = selected.Get()) {
        BaseEventData data;
        data.eventSystem = this;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(s, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    // Cleared only after the selected object's handlers, which may also disable this system and
    // rely on the delayed clearing.
    processing = false;
    if (dropPointersAfterProcess) {
        dropPointersAfterProcess = false;
        pointers.clear();
    }
}

FieldList<EventSystem> EventSystem::Fields() {
    // Only the threshold is listed; pointers and selection are run-time state.
    return FieldList<EventSystem>("EventSystem").Add("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

} // namespace engine
