/*
 * Queues a single step that turns off the weapon for this unit, in place of any steps of the base.
 */
#include "actions/ActionNodeVexilDeathlessNerrowWeaponDisable.h"

#include "entities/NodeVexilDeathlessNerrow.h"
#include "timelines/StepNodeVexilDeathlessNerrowWeaponDisable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilDeathlessNerrowWeaponDisable::ActionNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node)
    : ActionINodeSkillableWeaponDisable(node), node(node)
{
}

void ActionNodeVexilDeathlessNerrowWeaponDisable::ManageSteps()
{
    // A null unit queues nothing, so the step is never built around a null pointer.
    if (!node) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilDeathlessNerrowWeaponDisable>(node));
}

} // namespace Cindral::Dungeon::Actions
