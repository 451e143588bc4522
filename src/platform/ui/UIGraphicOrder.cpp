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

struct Walk {
    std::vector<UIGraphicOrder::Entry>& out;
    Canvas* sorting;
};

bool HasCaster(const Canvas* canvas)
{
    const auto* caster = canvas->GetGameObject()->GetComponent<GraphicRaycaster>();
    return caster && caster->Enabled();
}

void Visit(Walk& walk, GameObject* object, Canvas* canvas, bool clipped, UIRect clip, CanvasGroup::Effect effect,
           int depth)
{
    if (!object->ActiveInHierarchy() || depth > kMaxDepth) return;
    if (auto* own = object->GetComponent<Canvas>(); own && own != walk.sorting) {
        if (!own->Enabled()) return;
        if (own->OverrideSorting()) return;  // drawn in its own slot
        canvas = own;
    }
    object->ForEachComponent<CanvasGroup>([&](CanvasGroup* group, Component*) {
        if (group->Enabled()) {
            if (group->IgnoreParentGroups()) effect = {};
            effect.alpha *= group->Alpha();
            effect.interactable = effect.interactable && group->Interactable();
            effect.blocksRaycasts = effect.blocksRaycasts && group->BlocksRaycasts();
        }
    });
    const auto* rect = object->GetComponent<RectTransform>();
    object->ForEachComponent<Graphic>([&](Graphic* graphic, Component*) {
        if (!graphic->Enabled() || !rect) return;
        UIGraphicOrder::Entry entry;
        entry.graphic = graphic;
        entry.canvas = canvas;
        entry.sortingCanvas = walk.sorting;
        entry.screenRect = rect->ScreenRect(canvas->EventCamera());
        entry.clipped = clipped;
        entry.clip = clip;
        entry.alpha = effect.alpha;
        entry.castable = graphic->RaycastTarget() && effect.blocksRaycasts && HasCaster(canvas);
        walk.out.push_back(entry);
    });
    if (const auto* mask = object->GetComponent<RectMask2D>(); mask && mask->Enabled() && rect) {
        const UIRect own = rect->ScreenRect();
        clip = clipped ? clip.Intersect(own) : own;
        clipped = true;
    }
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        Visit(walk, object->GetChild(i), canvas, clipped, clip, effect, depth + 1);
    }
}

} // namespace

void UIGraphicOrder::Build()
{
    entries.clear();
    std::vector<Canvas*> sorting;
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->OverrideSorting())) {
            sorting.push_back(canvas);
        }
    }
    std::stable_sort(sorting.begin(), sorting.end(), [](const Canvas* a, const Canvas* b) { return a->DrawsBefore(*b); });
    for (Canvas* canvas : sorting) {
        GameObject* object = canvas->GetGameObject();
        // A nested canvas starts with the clips and groups above it.
        bool clipped = false;
        UIRect clip;
        for (GameObject* at = object->Parent(); at; at = at->Parent()) {
            const auto* mask = at->GetComponent<RectMask2D>();
            const auto* rect = at->GetComponent<RectTransform>();
            if (mask && mask->Enabled() && rect) {
                clip = clipped ? clip.Intersect(rect->ScreenRect()) : rect->ScreenRect();
                clipped = true;
            }
        }
        CanvasGroup::Effect effect = object->Parent() ? CanvasGroup::EffectOn(object->Parent()) : CanvasGroup::Effect{};
        Walk walk{entries, canvas};
        Visit(walk, object, canvas, clipped, clip, effect, 0);
    }
}

void UIGraphicOrder::Raycast(glm::vec2 screen, std::vector<RaycastResult>& out)
{
    out.clear();
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& e = entries[i];
        if (!e.castable || !e.screenRect.Contains(screen) || (e.clipped && !e.clip.Contains(screen))) continue;
        RaycastResult hit;
        hit.gameObject = e.graphic->GetGameObject();
        hit.graphic = e.graphic;
        hit.screenPosition = screen;
        hit.sortingLayer = e.sortingCanvas->SortingLayer();
        hit.sortingOrder = e.sortingCanvas->SortingOrder();
        hit.depth = static_cast<int>(i);
        hit.layer = hit.gameObject->Layer();
        out.push_back(hit);
    }
}

} // namespace Brasswick::Engine
