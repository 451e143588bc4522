/*
 * Relays animation events from a swarm's clip to its member models. OnAnimationEvent filters by
 * name and passes a match to Trigger, which sets it on each member that has an animator.
 */
#include "scene/AnimationTrigger.h"

#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Scene {

void AnimationTrigger::Awake()
{
    // A renderer assigned beforehand is kept.
    if (!nodeRenderer) nodeRenderer = GetGameObject()->GetComponent<Brasswick::Rendering::NodeRenderer3D>();
}

void AnimationTrigger::Trigger(std::string_view trigger)
{
    Brasswick::Rendering::NodeRenderer3D* renderer = nodeRenderer.Get();
    if (!renderer) {
        // The flag is never reset, so the warning appears at most once per component.
        if (!warned) {
            warned = true;
            Brasswick::Engine::Log::Warning("[AnimationTrigger] '" + GetGameObject()->Name() +
                                            "': no swarm renderer on the object; triggers are not relayed");
        }
        return;
    }
    for (auto* member : renderer->Gets<Dungeon::Entities::NodeRenderer3DModelMites>()) {
        if (Brasswick::Engine::Animator* animator = member->Animator()) animator->SetTrigger(trigger);
    }
}

void AnimationTrigger::OnAnimationEvent(std::string_view function, std::string_view)
{
    // Names must match exactly: "Walk" is relayed, while "walk" or a function meant for another
    // receiver falls through without effect.
    for (std::string_view trigger : TRIGGERS) {
        if (function == trigger) {
            Trigger(trigger);
            return;
        }
    }
}

} // namespace Cindral::Scene
