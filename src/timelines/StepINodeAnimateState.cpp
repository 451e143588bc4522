/*
 * Fires an animation trigger on a unit's models and, unless instant, holds the lane until one of
 * them reports the end of a state. Start joins the listener and sets the triggers, OnEnd marks the
 * step complete, and Update polls that flag, the unit and a time limit. End leaves the listener
 * again.
 */
#include "timelines/StepINodeAnimateState.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/Utils/AnimatorExtensions.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::Animator;
using Brasswick::Rendering::NodeRenderer3D;
using Brasswick::Rendering::NodeRenderer3DModel;

StepINodeAnimateState::StepINodeAnimateState(Entities::INode* unit, Entities::NodeConfig::TRIGGER trigger, bool instant)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(unit ? unit->Get() : nullptr)),
      trigger(trigger),
      instant(instant),
      unitName(Config::NodeName::Of(unit))
{
}

StepINodeAnimateState::~StepINodeAnimateState() = default;

std::string StepINodeAnimateState::ToString() const
{
    return Step::ToString() + " trigger: " + Entities::NodeConfig::ToString(trigger);
}

void StepINodeAnimateState::Start()
{
    Entities::Node* unit = item.Get();
    if (!unit) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    // Joined before the trigger fires: the end of the state playing now counts too.
    if (!instant) listener.Join({this, &StepINodeAnimateState::OnEnd});
    const std::string name = Entities::NodeConfig::ToString(trigger);
    bool triggered = false;
    if (NodeRenderer3D* renderer = unit->GetNodeRenderer()) {
        for (NodeRenderer3DModel* model : renderer->Gets<NodeRenderer3DModel>()) {
            // Called before the parameter check, so it also reaches models whose controller lacks
            // the trigger.
            model->ActivateAnimator();
            Animator* animator = model->Animator();
            if (!Brasswick::Utils::AnimatorExtensions::HasParameter(animator, name)) continue;
            animator->SetTrigger(name);
            triggered = true;
        }
    }
    // With no trigger set there is no state to wait for, so the step completes now instead of
    // running into the time limit.
    if (!triggered) isComplete = true;
}

// The animator passed in may belong to another unit, so it counts only if it matches one of this
// unit's models. The first match completes the step, even when several models were triggered.
void StepINodeAnimateState::OnEnd(Animator* animator)
{
    Entities::Node* unit = item.Get();
    NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer || !animator) return;
    for (NodeRenderer3DModel* model : renderer->Gets<NodeRenderer3DModel>()) {
        if (model->Animator() == animator) {
            isComplete = true;
            return;
        }
    }
}

bool StepINodeAnimateState::Update(float deltaTime)
{
    // Checked before `instant`, so that an instant step whose unit is gone also finishes through
    // `missing`.
    if (missing.IsReported()) return missing.Done();
    if (isComplete || instant) return true;
    // The unit can vanish during the wait; OnEnd would then ignore every call, so the loss is
    // reported here rather than left to the time limit.
    if (!item.Get()) {
        missing.Report(*this, "unit " + unitName);
        return missing.Done();
    }
    waited += deltaTime;
    // The warning spells out its seconds as text, so change it together with GIVE_UP_TIME.
    if (waited >= GIVE_UP_TIME) {
        // Content without the hook, or a controller switched off, would hold the battle for ever.
        Brasswick::Engine::Log::Warning("[StepINodeAnimateState] " + unitName + " did not end the state of " +
                                        Entities::NodeConfig::ToString(trigger) + " within 10 s; the lane goes on");
        return true;
    }
    return false;
}

void StepINodeAnimateState::End()
{
    // The listener was given a pointer to this step, so it must be left before the step goes away;
    // an instant step gets here without having joined.
    listener.Leave();
}

} // namespace Cindral::Dungeon::Timelines
