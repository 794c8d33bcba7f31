#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

namespace {

bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b == nullptr || b->IsEnabled();
}

template <typename F> void PostOrder(GameObject* object, F&& visit) {
    if (!object->ActiveInHierarchy()) {
        return;
    }
    for (GameObject* child : object->Children()) {
        PostOrder(child, visit);
    }
    visit(object);
}

template <typename F> void PreOrder(GameObject* object, F&& visit) {
    if (!object->ActiveInHierarchy()) {
        return;
    }
    visit(object);
    for (GameObject* child : object->Children()) {
        PreOrder(child, visit);
    }
}

void CalculateInputs(GameObject* root, bool horizontal) {
    PostOrder(root, [horizontal](GameObject* o) {
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (auto* e = dynamic_cast<ILayoutElement*>(c); e != nullptr && Live(c)) {
                horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
            }
        }
    });
}

void SetLayouts(GameObject* root, bool horizontal) {
    PreOrder(root, [horizontal](GameObject* o) {
        // Controllers of their own rect (fitters) first, then the groups that place the children.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < o->ComponentCount(); ++i) {
                Component* c = o->GetComponentAt(i);
                auto* controller = dynamic_cast<ILayoutController*>(c);
                if (controller == nullptr || !Live(c) || controller->ControlsSelf() != (pass == 0)) {
                    continue;
                }
                horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
            }
        }
    });
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    GameObject* root = rect.GetGameObject();
    CalculateInputs(root, true);
    SetLayouts(root, true);
    CalculateInputs(root, false);
    SetLayouts(root, false);
}

} // namespace engine
