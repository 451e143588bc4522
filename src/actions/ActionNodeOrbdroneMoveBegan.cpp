/*
 * Takes the move loop from the drone through the same getter that ActionNodeOrbdroneMoveEnded uses
 * to fade it out. The step that ends the following is queued last, after both sounds.
 */
#include "actions/ActionNodeOrbdroneMoveBegan.h"

#include "entities/NodeOrbdrone.h"
#include "timelines/StepNodeOrbdroneStopFollow.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneMoveBegan::ActionNodeOrbdroneMoveBegan(Entities::NodeOrbdrone* unit) : ActionINodeSkillableMoveBegan(unit), unit(unit) {}

void ActionNodeOrbdroneMoveBegan::ManageSteps()
{
    if (!unit) return;
    AppendLoop(unit->GetSfxMoveEvent(), 0.0f);
    AppendSound(VOICE);
    AppendStep(std::make_shared<Timelines::StepNodeOrbdroneStopFollow>(unit));
}

} // namespace Cindral::Dungeon::Actions
