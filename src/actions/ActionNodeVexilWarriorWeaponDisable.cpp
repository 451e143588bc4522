/*
 * Queues the step that disables the weapon on the warrior's model.
 */
#include "actions/ActionNodeVexilWarriorWeaponDisable.h"

#include "entities/NodeVexilWarrior.h"
#include "timelines/StepNodeVexilWarriorWeaponDisable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The typed pointer is kept because the step needs a warrior, not the base's type.
ActionNodeVexilWarriorWeaponDisable::ActionNodeVexilWarriorWeaponDisable(Entities::NodeVexilWarrior* node)
    : ActionINodeSkillableWeaponDisable(node), node(node)
{
}

void ActionNodeVexilWarriorWeaponDisable::ManageSteps()
{
    // Without a warrior, no step is queued.
    if (!node) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilWarriorWeaponDisable>(node));
}

} // namespace Cindral::Dungeon::Actions
