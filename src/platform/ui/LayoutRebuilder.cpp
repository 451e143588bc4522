#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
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
}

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

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform&) {}

void LayoutRebuilder::Apply(RectTransform& rect, int depth)
{
    if (depth > kMaxDepth) {
        Log::Error("UI layout: deeper than " + std::to_string(kMaxDepth) + " levels under \""
                   + rect.GetGameObject()->Name() + "\"; the rest is not laid out");
        return;
    }
    GameObject* object = rect.GetGameObject();
    if (auto* fitter = object->GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
    rect.Sync();
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* childRect = child->GetComponent<RectTransform>()) Apply(*childRect, depth + 1);
    }
}

} // namespace Brasswick::Engine
