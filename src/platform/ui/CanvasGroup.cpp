/*
 * Combines the groups on an object and its ancestors into one effect, walking upwards from the
 * object. Alphas multiply, while the two flags stay true if no group on the way clears them.
 * Enabling or disabling a group marks the graphic order dirty.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIGraphicOrder.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void CanvasGroup::SetAlpha(float value) { alpha = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f; }

void CanvasGroup::OnEnable() { UIGraphicOrder::MarkDirty(); }

void CanvasGroup::OnDisable() { UIGraphicOrder::MarkDirty(); }

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object)
{
    Effect effect;
    for (const GameObject* at = object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        // Checked after this group's own factors are applied: alphas 0.5 and 0.5 give 0.25, but if
        // the inner group ignores its parents the result stays 0.5.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::LoadFields(const FieldReader& fields)
{
    SetAlpha(fields.GetFloat("alpha", alpha));
    interactable = fields.GetBool("interactable", interactable);
    blocksRaycasts = fields.GetBool("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = fields.GetBool("ignoreParentGroups", ignoreParentGroups);
}

} // namespace Brasswick::Engine
