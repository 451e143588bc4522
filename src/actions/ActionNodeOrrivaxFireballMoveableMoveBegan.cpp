/*
 * Queues one FMOD one-shot as the unit starts to move; the constructor keeps a typed copy of the
 * pointer it hands to the base.
 */
#include "actions/ActionNodeOrrivaxFireballMoveableMoveBegan.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeOrrivaxFireballMoveableMoveBegan::ActionNodeOrrivaxFireballMoveableMoveBegan(Entities::NodeVexilOrrivaxFireballMoveable* unit) : ActionINodeSkillableMoveBegan(unit), unit(unit) {}

void ActionNodeOrrivaxFireballMoveableMoveBegan::ManageSteps()
{
    // A null unit adds no step, so no sound plays.
    if (unit) AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SOUND));
}

} // namespace Cindral::Dungeon::Actions
