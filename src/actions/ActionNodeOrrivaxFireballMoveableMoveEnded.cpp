/*
 * Queues one FMOD one-shot as the unit stops moving; the constructor keeps a typed copy of the
 * pointer it hands to the base.
 */
#include "actions/ActionNodeOrrivaxFireballMoveableMoveEnded.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeOrrivaxFireballMoveableMoveEnded::ActionNodeOrrivaxFireballMoveableMoveEnded(Entities::NodeVexilOrrivaxFireballMoveable* unit) : ActionINodeSkillableMoveEnded(unit), unit(unit) {}

void ActionNodeOrrivaxFireballMoveableMoveEnded::ManageSteps()
{
    // A null unit adds no step, so no sound plays.
    if (unit) AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SOUND));
}

} // namespace Cindral::Dungeon::Actions
