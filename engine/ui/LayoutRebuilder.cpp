#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyListener.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <unordered_set>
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

namespace {

/// Marked objects waiting for layout; past this many the next layout does every canvas instead.
constexpr size_t MAX_PENDING = 2048;

struct Pending {
    std::vector<Ref<GameObject>> objects;
    bool all = true; // the first layout does every canvas
    int rebuilding = 0;
    uint64_t changes = 0;
};

Pending& Queue() {
    static Pending pending;
    return pending;
}

bool IsRootCanvasObject(const GameObject* object) {
    const Canvas* canvas = object->GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsEnabled() && canvas->IsRootCanvas();
}

/// True when a live layout group on the object sizes or places its children.
bool HasLiveLayoutGroup(const GameObject* object) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (auto* controller = dynamic_cast<ILayoutController*>(c);
            controller != nullptr && !controller->ControlsSelf() && Live(c)) {
            return true;
        }
    }
    return false;
}

/// The object whose subtree holds every layout a change of the object may alter: a group above reads the
/// object's sizes, so its layout runs again; a parent without a group does not look at its children's sizes.
GameObject* LayoutRoot(GameObject* object) {
    GameObject* root = object;
    while (!IsRootCanvasObject(root)) {
        GameObject* parent = root->GetParent();
        if (parent == nullptr || !HasLiveLayoutGroup(parent)) {
            break;
        }
        root = parent;
    }
    return root;
}

void RunLayout(GameObject* root) {
    CalculateInputs(root, true);
    SetLayouts(root, true);
    CalculateInputs(root, false);
    SetLayouts(root, false);
}

void OnHierarchyChanged(GameObject& object) {
    LayoutRebuilder::MarkLayoutForRebuild(&object);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RunLayout(rect.GetGameObject());
}

void LayoutRebuilder::MarkLayoutForRebuild(GameObject* object) {
    Pending& q = Queue();
    ++q.changes;
    if (object == nullptr || q.rebuilding > 0 || q.all) {
        return;
    }
    // Only UI objects and the children of UI objects can change a layout.
    const GameObject* parent = object->GetParent();
    if (RectTransform::Of(object) == nullptr && (parent == nullptr || RectTransform::Of(parent) == nullptr)) {
        return;
    }
    if (!q.objects.empty() && q.objects.back().Get() == object) {
        return;
    }
    if (q.objects.size() >= MAX_PENDING) {
        MarkAllForRebuild();
        return;
    }
    q.objects.emplace_back(object);
}

void LayoutRebuilder::MarkAllForRebuild() {
    Pending& q = Queue();
    ++q.changes;
    q.all = true;
    q.objects.clear();
}

uint64_t LayoutRebuilder::ChangeCount() {
    return Queue().changes;
}

void LayoutRebuilder::RebuildMarked() {
    Pending& q = Queue();
    if (q.rebuilding > 0) {
        return;
    }
    std::vector<GameObject*> roots;
    if (q.all) {
        q.all = false;
        q.objects.clear();
        for (Canvas* canvas : Canvas::All()) {
            if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() && canvas->GetRectTransform() != nullptr) {
                roots.push_back(canvas->GetGameObject());
            }
        }
    } else {
        if (q.objects.empty()) {
            return;
        }
        std::vector<Ref<GameObject>> marked;
        marked.swap(q.objects);
        std::unordered_set<GameObject*> unique;
        for (const Ref<GameObject>& ref : marked) {
            GameObject* object = ref.Get();
            if (object == nullptr) {
                continue;
            }
            // A child switched off still changes the layout of the group above it.
            GameObject* root = LayoutRoot(object);
            if (root->ActiveInHierarchy() && unique.insert(root).second) {
                roots.push_back(root);
            }
        }
        // A root inside another root's subtree is laid out with it.
        std::erase_if(roots, [&unique](GameObject* root) {
            for (GameObject* p = root->GetParent(); p != nullptr; p = p->GetParent()) {
                if (unique.contains(p)) {
                    return true;
                }
            }
            return RectTransform::Of(root) == nullptr || Canvas::Nearest(root) == nullptr;
        });
    }
    // The layout's own rect changes need no second layout.
    ++q.rebuilding;
    for (GameObject* root : roots) {
        RunLayout(root);
    }
    --q.rebuilding;
}

void detail::MarkLayoutOf(const Component& owner) {
    LayoutRebuilder::MarkLayoutForRebuild(owner.GetGameObject());
}

void LayoutRebuilder::ListenToHierarchy() {
    static const bool installed = [] {
        SetHierarchyListener(&OnHierarchyChanged);
        return true;
    }();
    (void)installed;
}

} // namespace engine
