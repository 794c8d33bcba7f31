#pragma once
// EventSystem: turns this frame's touches and mouse (engine/input) into UI events. Each frame, after the late
// hooks (UiSystem), every pointer is raycast against the canvases: the topmost raycast target wins (higher canvas
// sorting order first, then later in the hierarchy); graphics under a CanvasGroup that blocks no raycasts, outside
// the masks above them, or belonging to a control that is not interactable are passed through. Then:
// enter / exit as the hovered object changes, down on press, begin-drag once the pointer has moved
// pixelDragThreshold pixels (a drag takes the press away from a button under it, so it does not click), drag,
// up and click on release (click only when released over the object that took the press), end-drag, and scroll
// from the mouse wheel. The mouse is pointer -1, each finger its finger id; while fingers are on the screen
// (and one frame after) the mouse is ignored, so a mouse emulated from touches never counts twice.
// Disabling the component (or its object) blocks all UI input: pointers are released without clicks and
// IsPointerOverGameObject answers false.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"

#include <map>
#include <vector>

namespace engine {

/// Routes pointer input to the UI.
class EventSystem : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    /// The enabled event system (the last one enabled), or null.
    static EventSystem* Current();

    /// The selected object, or null.
    GameObject* GetCurrentSelectedGameObject() const { return selected.Get(); }
    /// Selects an object (deselect events to the old one, select events to the new one); null deselects.
    void SetSelectedGameObject(GameObject* object);
    /// Pixels a pressed pointer must move before a drag begins.
    int GetPixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    /// Whether the pointer (-1 the mouse, else a finger id) is over a UI raycast target now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Every raycast target under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    /// The state of a pointer seen this frame, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// Processes this frame's input (UiSystem calls it once per frame).
    void Process();

    void OnEnable() override;
    void OnDisable() override;

    static FieldList<EventSystem> Fields();

private:
    void ProcessPointer(PointerEventData& data, bool pressedNow, bool releasedNow, Vector2 position);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* target);
    void ReleaseAll();

    Ref<GameObject> selected;
    int pixelDragThreshold = 10;
    std::map<int, PointerEventData> pointers;
    int lastTouchFrame = -1000;
    bool processing = false;
    /// Set when the input was switched off during Process: the pointers go once Process has finished with them.
    bool dropPointersAfterProcess = false;
};

} // namespace engine
