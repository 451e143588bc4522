/*
 * Fires one trigger on the renderer's model animators that have it and, unless instant, waits for
 * one of them to report a state end. Start joins the listener and sets the triggers, OnEnd records
 * the report, Update polls that record, and End leaves the listener.
 */
#include "timelines/StepNodeRenderer3DAnimationState.h"

#include "framework/Utils/AnimatorExtensions.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::Animator;
using Brasswick::Rendering::NodeRenderer3D;
using Brasswick::Rendering::NodeRenderer3DModel;

// The name is copied here because warnings and ToString still need it once the renderer is
// destroyed.
StepNodeRenderer3DAnimationState::StepNodeRenderer3DAnimationState(NodeRenderer3D* node, std::string triggerName,
                                                                   bool instant)
    : StepItem(Brasswick::Engine::ObjectRef<NodeRenderer3D>(node)),
      triggerName(std::move(triggerName)),
      instant(instant),
      rendererName(node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("(none)"))
{
}

StepNodeRenderer3DAnimationState::~StepNodeRenderer3DAnimationState() = default;

std::string StepNodeRenderer3DAnimationState::ToString() const
{
    const NodeRenderer3D* renderer = item.Get();
    const std::string name = renderer && renderer->GetGameObject() ? renderer->GetGameObject()->Name() : rendererName;
    return Step::ToString() + " node " + name + " triggerName " + triggerName;
}

void StepNodeRenderer3DAnimationState::Start()
{
    NodeRenderer3D* renderer = item.Get();
    if (!renderer) {
        missing.Report(*this, "renderer " + rendererName);
        return;
    }
    // Joined before the triggers are set, so no state end they cause can come before the listener
    // is in place.
    if (!instant) listener.Join({this, &StepNodeRenderer3DAnimationState::OnEnd});
    bool triggered = false;
    for (NodeRenderer3DModel* model : renderer->Gets<NodeRenderer3DModel>()) {
        Animator* animator = model->Animator();
        if (!Brasswick::Utils::AnimatorExtensions::HasParameter(animator, triggerName)) continue;
        animator->SetTrigger(triggerName);
        triggered = true;
    }
    // With no trigger set there is no state end to wait for, so Update can finish at once instead
    // of running to the time limit.
    if (!triggered) isComplete = true;
}

void StepNodeRenderer3DAnimationState::OnEnd(Animator* animator)
{
    NodeRenderer3D* renderer = item.Get();
    if (!renderer || !animator) return;
    for (NodeRenderer3DModel* model : renderer->Gets<NodeRenderer3DModel>()) {
        // Only an animator of this renderer's own models completes the step.
        if (model->Animator() == animator) {
            isComplete = true;
            return;
        }
    }
}

bool StepNodeRenderer3DAnimationState::Update(float deltaTime)
{
    if (missing.IsReported()) return missing.Done();
    // Tested before the renderer lookup, so a completed step ends without a missing report even if
    // the renderer has gone.
    if (isComplete || instant) return true;
    if (!item.Get()) {
        missing.Report(*this, "renderer " + rendererName);
        return missing.Done();
    }
    waited += deltaTime;
    // With frames of 0.5 s, the 20th waiting frame brings the total to 10 and ends the step.
    if (waited >= GIVE_UP_TIME) {
        Brasswick::Engine::Log::Warning("[StepNodeRenderer3DAnimationState] " + rendererName + " did not end the state of " +
                                        triggerName + " within 10 s; the lane goes on");
        return true;
    }
    return false;
}

void StepNodeRenderer3DAnimationState::End()
{
    listener.Leave();
}

} // namespace Cindral::Dungeon::Timelines
