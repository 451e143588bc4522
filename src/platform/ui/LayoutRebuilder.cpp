#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {
// Deeper UI trees than this are a content fault; the rest is left unplaced.
constexpr int kMaxDepth = 64;
// Laying a subtree out may change what it or others read (sizes, preferred sizes, size
// listeners' doings); what that marks is laid out in the same layout point, up to this many
// rounds (the rest waits for the next frame).
constexpr int kMaxRounds = 8;

// An enabled layout element on the object measures itself by its own rectangle.
bool MeasuresByOwnRect(const GameObject& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (element && component->Enabled() && element->PreferredSizeFollowsRect()) return true;
    }
    return false;
}

LayoutGroup* EnabledGroupOn(const GameObject& object)
{
    auto* group = object.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

// Whether the layout pass of an enabled root canvas reaches the rectangle: it is active and
// every object from it up to the topmost canvas has a rectangle. `depth` is its level below
// that canvas.
bool ReachedByCanvas(const RectTransform& rect, int& depth)
{
    const GameObject* object = rect.GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return false;
    const Canvas* top = nullptr;
    bool reached = false;
    bool rects = true;
    int level = 0;
    for (const GameObject* at = object; at; at = at->Parent(), ++level) {
        rects = rects && at->GetComponent<RectTransform>();
        if (const auto* canvas = at->GetComponent<Canvas>()) {
            top = canvas;
            reached = rects;
            depth = level;
        }
    }
    return top && top->Enabled() && reached;
}

} // namespace

float LayoutRebuilder::PreferredSize(const RectTransform& rect, int axis)
{
    float best = 0.0f;
    const GameObject* object = rect.GetGameObject();
    object->ForEachComponent<const ILayoutElement>([&](const ILayoutElement* element, Component* component) {
        if (!component->Enabled()) return;
        const float size = element->PreferredSize(axis);
        if (std::isfinite(size)) best = std::max(best, size);
    });
    return best;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    ++passes;
    Apply(rect, 0);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    const GameObject* object = rect.GetGameObject();
    if (!object) return;
    // An object that is not active under an active parent is laid out when it is activated.
    if (!object->ActiveInHierarchy() && !(object->Parent() && object->Parent()->ActiveInHierarchy())) return;
    RectTransform* top = &rect;
    for (;;) {
        const GameObject* parent = top->GetGameObject()->Parent();
        if (!parent || !EnabledGroupOn(*parent)) break;
        RectTransform* parentRect = top->ParentRect();
        if (!parentRect) break;
        top = parentRect;
    }
    if (top->layoutMarked || !top->GetGameObject()->ActiveInHierarchy()) return;
    top->layoutMarked = true;
    marked.emplace_back(top);
}

void LayoutRebuilder::RebuildMarked()
{
    if (allMarked) {
        allMarked = false;
        const std::vector<Canvas*> canvases = Canvas::All();
        for (Canvas* canvas : canvases) {
            if (!canvas->IsRootCanvas()) continue;
            if (auto* rect = canvas->GetGameObject()->GetComponent<RectTransform>()) {
                rect->layoutMarked = false;
                MarkLayoutForRebuild(*rect);
            }
        }
    }
    struct Pending {
        ObjectRef<RectTransform> rect;
        int depth;
    };
    std::vector<Pending> pending;
    for (int round = 0; round < kMaxRounds && !marked.empty(); ++round) {
        // The spare list's storage becomes the new mark list, so marking reuses it next frame.
        std::vector<ObjectRef<RectTransform>> batch = std::move(spareMarked);
        batch.clear();
        batch.swap(marked);
        pending.clear();
        for (const ObjectRef<RectTransform>& ref : batch) {
            RectTransform* rect = ref.Get();
            if (!rect || !rect->layoutMarked) continue;
            int depth = 0;
            if (!ReachedByCanvas(*rect, depth)) {
                // Marked again when it moves under a canvas or is activated.
                rect->layoutMarked = false;
                continue;
            }
            pending.push_back({ref, depth});
        }
        // Outermost first: laying one out clears the marks of those under it.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const Pending& a, const Pending& b) { return a.depth < b.depth; });
        for (const Pending& item : pending) {
            RectTransform* rect = item.rect.Get();
            if (!rect || !rect->layoutMarked) continue;
            ++passes;
            Apply(*rect, item.depth);
        }
        batch.clear();
        spareMarked = std::move(batch);
    }
}

void LayoutRebuilder::Apply(RectTransform& rect, int depth)
{
    if (depth > kMaxDepth) {
        Log::Error("UI layout: deeper than " + std::to_string(kMaxDepth) + " levels under \""
                   + rect.GetGameObject()->Name() + "\"; the rest is not laid out");
        rect.layoutMarked = false;
        return;
    }
    // Cleared first: what this pass changes in its subtree marks it again, and the next round
    // lays it out once more with the new sizes (a wrapped text's height follows its width).
    rect.layoutMarked = false;
    GameObject* object = rect.GetGameObject();
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (!fitter) fitter = dynamic_cast<ContentSizeFitter*>(component);
        if (!group) group = dynamic_cast<LayoutGroup*>(component);
    }
    if (fitter && fitter->Enabled()) fitter->Fit();
    if (rect.Sync() && MeasuresByOwnRect(*object)) MarkLayoutForRebuild(rect);
    if (group && group->Enabled()) group->SetLayout();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* childRect = child->GetComponent<RectTransform>()) Apply(*childRect, depth + 1);
    }
}

} // namespace Brasswick::Engine
