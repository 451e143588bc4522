/*
 * Closes a hit by queuing the optional wait for an event, then the animation trigger, so the
 * trigger comes after the event. Nothing is queued without a unit.
 */
#include "actions/ActionINodeDestroyableHurtEnd.h"

#include "actions/HitFeedback.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepWaitForNodeEvent.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableHurtEnd::ActionINodeDestroyableHurtEnd(Entities::INodeDestroyable* unit, Entities::INode*,
                                                             Entities::NodeConfig::EVENT eventName,
                                                             Entities::NodeConfig::TRIGGER trigger)
    : ActionINodeDestroyable(unit), eventName(eventName), trigger(trigger)
{
}

void ActionINodeDestroyableHurtEnd::ManageSteps()
{
    if (!item) return;
    if (eventName != Entities::NodeConfig::EVENT::None) {
        // A unit without a Node loses only the wait, with a report; its trigger is still queued
        // and then plays without waiting for the event.
        if (Entities::Node* node = item->Get()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(node, eventName));
        } else {
            HitFeedback::Missing("ActionINodeDestroyableHurtEnd", "node of " + Config::NodeName::Of(item) + " to wait on");
        }
    }
    // The last argument lets the lane go on without waiting for the animation.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, trigger, true));
}

} // namespace Cindral::Dungeon::Actions
