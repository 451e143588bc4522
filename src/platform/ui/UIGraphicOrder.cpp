/*
 * Builds the flat, back-to-front list of enabled graphics across the active canvases and answers
 * raycasts from it. Walk records the structure: entries, their parallel sources, the tree of
 * scopes (canvas groups and masks) and the canvas slots. UpdateValues then fills in what can
 * change without a new walk: cameras, alpha, clips and screen rectangles. Build does both, Refresh
 * only the second unless the list is dirty. The lists hold plain pointers, so once a recorded
 * object has gone they must be cleared or rebuilt before further use.
 */
#include "platform/ui/UIGraphicOrder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Brasswick::Engine {

namespace {

constexpr int kMaxDepth = 64;

template <class T>
void FirstOf(Component* component, T*& found)
{
    if (!found) found = dynamic_cast<T*>(component);
}

} // namespace

int UIGraphicOrder::SlotOf(Canvas* canvas)
{
    // A null canvas gets a slot too, with no camera and no caster.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        if (canvases[i].canvas == canvas) return static_cast<int>(i);
    }
    CanvasSlot slot;
    slot.canvas = canvas;
    if (canvas) {
        // Read during the walk, so enabling or disabling the raycaster shows only after the next
        // build.
        const auto* caster = canvas->GetGameObject()->GetComponent<GraphicRaycaster>();
        slot.caster = caster && caster->Enabled() ? caster : nullptr;
    }
    canvases.push_back(slot);
    return static_cast<int>(canvases.size()) - 1;
}

int UIGraphicOrder::AddScope(const Scope& scope)
{
    // A parent is added before its children, so a scope's parent index is smaller than its own;
    // UpdateValues depends on this to finish in one forward pass.
    scopes.push_back(scope);
    return static_cast<int>(scopes.size()) - 1;
}

void UIGraphicOrder::WalkCanvas(Canvas* sorting)
{
    GameObject* object = sorting->GetGameObject();
    // A nested canvas starts with the groups and clips above it.
    Scope start;
    start.kind = Scope::Kind::Start;
    start.above = object->Parent();
    int scope = AddScope(start);
    // Only masks are gathered on the way up: the start scope already takes in the groups above
    // through EffectOn.
    for (GameObject* at = object->Parent(); at; at = at->Parent()) {
        const auto* mask = at->GetComponent<RectMask2D>();
        const auto* rect = at->GetComponent<RectTransform>();
        if (mask && mask->Enabled() && rect) {
            Scope clip;
            clip.kind = Scope::Kind::Mask;
            clip.parent = scope;
            clip.mask = rect;
            clip.canvas = SlotOf(at->GetComponentInParent<Canvas>(true));
            scope = AddScope(clip);
        }
    }
    Visit(object, sorting, sorting, scope, 0);
}

void UIGraphicOrder::Visit(GameObject* object, Canvas* canvas, Canvas* sorting, int scope, int depth)
{
    if (!object->ActiveInHierarchy() || depth > kMaxDepth) return;
    Canvas* own = nullptr;
    RectTransform* rect = nullptr;
    RectMask2D* mask = nullptr;
    const std::size_t count = object->ComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = object->GetComponentAt(i);
        FirstOf(component, own);
        FirstOf(component, rect);
        FirstOf(component, mask);
    }
    if (own && own != sorting) {
        // A disabled nested canvas ends this walk at its object, so the children below it are not
        // visited either.
        if (!own->Enabled()) return;
        if (own->OverrideSorting()) return;  // drawn in its own slot
        canvas = own;
    }
    // Groups come before the graphics, so a group also affects graphics on its own object.
    for (std::size_t i = 0; i < count; ++i) {
        auto* group = dynamic_cast<CanvasGroup*>(object->GetComponentAt(i));
        if (!group || !group->Enabled()) continue;
        Scope groupScope;
        groupScope.kind = Scope::Kind::Group;
        groupScope.parent = scope;
        groupScope.group = group;
        scope = AddScope(groupScope);
    }
    if (rect) {
        int slot = -1;
        for (std::size_t i = 0; i < count; ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object->GetComponentAt(i));
            if (!graphic || !graphic->Enabled()) continue;
            if (slot < 0) slot = SlotOf(canvas);
            Entry entry;
            entry.graphic = graphic;
            entry.canvas = canvas;
            entry.sortingCanvas = sorting;
            entries.push_back(entry);
            // Pushed together with the entry: entries[i] and sources[i] describe the same graphic.
            sources.push_back({rect, scope, slot, 0});
        }
        // Added after the object's own graphics, so a mask clips its descendants but not the
        // graphics beside it.
        if (mask && mask->Enabled()) {
            Scope clip;
            clip.kind = Scope::Kind::Mask;
            clip.parent = scope;
            clip.mask = rect;
            clip.canvas = SlotOf(canvas);
            scope = AddScope(clip);
        }
    }
    // A parent is listed before its children and siblings in their order, so later ones draw on
    // top.
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        Visit(object->GetChild(i), canvas, sorting, scope, depth + 1);
    }
}

void UIGraphicOrder::Walk()
{
    entries.clear();
    sources.clear();
    scopes.clear();
    canvases.clear();
    std::vector<Canvas*> sorting;
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->OverrideSorting())) {
            sorting.push_back(canvas);
        }
    }
    // Stable, so canvases that tie keep the order of Canvas::All.
    std::stable_sort(sorting.begin(), sorting.end(), [](const Canvas* a, const Canvas* b) { return a->DrawsBefore(*b); });
    for (Canvas* canvas : sorting) WalkCanvas(canvas);
}

void UIGraphicOrder::UpdateValues(bool all)
{
    // Cameras come first because the mask rectangles below need them.
    for (CanvasSlot& slot : canvases) slot.camera = slot.canvas ? slot.canvas->EventCamera() : nullptr;
    for (Scope& scope : scopes) {
        if (scope.kind == Scope::Kind::Start) {
            scope.effect = scope.above ? CanvasGroup::EffectOn(scope.above) : CanvasGroup::Effect{};
            scope.clipped = false;
            continue;
        }
        const Scope& parent = scopes[static_cast<std::size_t>(scope.parent)];
        scope.effect = parent.effect;
        scope.clipped = parent.clipped;
        scope.clip = parent.clip;
        if (scope.kind == Scope::Kind::Group) {
            const CanvasGroup& group = *scope.group;
            // Drops the effect of the groups above but not the masks: the clip copied from the
            // parent stays.
            if (group.IgnoreParentGroups()) scope.effect = {};
            // A group of alpha 0.5 directly inside another of 0.5 ends at 0.25.
            scope.effect.alpha *= group.Alpha();
            scope.effect.interactable = scope.effect.interactable && group.Interactable();
            scope.effect.blocksRaycasts = scope.effect.blocksRaycasts && group.BlocksRaycasts();
        } else {
            const UIRect own = scope.mask->ScreenRect(canvases[static_cast<std::size_t>(scope.canvas)].camera);
            // Until something clips, clip holds no usable rectangle, so the first mask's is taken
            // as it is; later ones only narrow it.
            scope.clip = scope.clipped ? scope.clip.Intersect(own) : own;
            scope.clipped = true;
        }
    }
    // Rectangles change through their own fields (and those above them) or their transforms.
    const bool resized = all || RectTransform::ChangeCount() != rectChanges;
    rectChanges = RectTransform::ChangeCount();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        Source& source = sources[i];
        const CanvasSlot& slot = canvases[static_cast<std::size_t>(source.canvas)];
        const Scope& scope = scopes[static_cast<std::size_t>(source.scope)];
        entry.camera = slot.camera;
        entry.clipped = scope.clipped;
        entry.clip = scope.clip;
        entry.alpha = scope.effect.alpha;
        entry.castable = entry.graphic->RaycastTarget() && scope.effect.blocksRaycasts && slot.caster;
        const Transform* transform = source.rect->GetTransform();
        // With a camera the screen rectangle is computed every time, as the camera can move
        // without changing this transform or the count.
        if (resized || entry.camera || transform->Version() != source.version) {
            entry.screenRect = source.rect->ScreenRect(entry.camera);
            // Read after the rectangle: computing it brought the matrices up to date.
            source.version = transform->Version();
        }
    }
}

void UIGraphicOrder::Build()
{
    // Cleared before the walk, so a flag set during it still causes another build.
    dirty = false;
    Walk();
    UpdateValues(true);
}

void UIGraphicOrder::Refresh()
{
    if (dirty) {
        Build();
        return;
    }
    UpdateValues(false);
}

void UIGraphicOrder::Clear()
{
    entries.clear();
    sources.clear();
    scopes.clear();
    canvases.clear();
    dirty = true;
}

void UIGraphicOrder::Raycast(glm::vec2 screen, std::vector<RaycastResult>& out)
{
    // Never cast over graphics that may since have gone.
    if (dirty) Build();
    out.clear();
    // Runs from last drawn to first, so out starts with the topmost hit.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& e = entries[i];
        if (!e.castable || !e.screenRect.Contains(screen) || (e.clipped && !e.clip.Contains(screen))) continue;
        RaycastResult hit;
        hit.gameObject = e.graphic->GetGameObject();
        hit.graphic = e.graphic;
        hit.screenPosition = screen;
        hit.sortingLayer = e.sortingCanvas->SortingLayer();
        hit.sortingOrder = e.sortingCanvas->SortingOrder();
        // The index in the draw order: a larger depth lies nearer the front.
        hit.depth = static_cast<int>(i);
        hit.layer = hit.gameObject->Layer();
        out.push_back(hit);
    }
}

} // namespace Brasswick::Engine
