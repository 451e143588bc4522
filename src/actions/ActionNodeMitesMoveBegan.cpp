/*
 * Queues the sound ahead of the walk trigger, and nothing at all without a unit; the game effects
 * are left to the base.
 */
#include "actions/ActionNodeMitesMoveBegan.h"

#include "entities/NodeMites.h"

namespace Cindral::Dungeon::Actions {

ActionNodeMitesMoveBegan::ActionNodeMitesMoveBegan(Entities::NodeMites* unit) : ActionINodeSkillableMoveBegan(unit), unit(unit) {}

void ActionNodeMitesMoveBegan::ManageSteps()
{
    if (!unit) return;
    AppendSound(SOUND);
    AppendWalk(Entities::NodeConfig::TRIGGER::Walk);
}

} // namespace Cindral::Dungeon::Actions
