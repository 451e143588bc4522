/*
 * Plays the prop's break step as its disintegration, keeping a typed pointer beside the one given
 * to the base class.
 */
#include "actions/ActionNodeVexilPropsDisintegrate.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilProps.h"
#include "timelines/StepNodeVexilPropsDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilPropsDisintegrate::ActionNodeVexilPropsDisintegrate(Entities::NodeVexilProps* nodeVexilProps)
    : ActionINodeDestroyableDisintegrate(dynamic_cast<Entities::INodeDestroyable*>(nodeVexilProps)),
      nodeVexilProps(nodeVexilProps)
{}

void ActionNodeVexilPropsDisintegrate::ManageSteps()
{
    if (nodeVexilProps) AppendStep(std::make_shared<Timelines::StepNodeVexilPropsDestroy>(nodeVexilProps));
}

} // namespace Cindral::Dungeon::Actions
