/*
 * Queues the steps that start a commander's walk, adding a leg sound for units with mechanical
 * legs.
 */
#include "actions/ActionNodeForgewrightMoveBegan.h"

#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightExtensions.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightMoveBegan::ActionNodeForgewrightMoveBegan(Entities::NodeForgewright* unit) : ActionINodeSkillableMoveBegan(unit), unit(unit) {}

void ActionNodeForgewrightMoveBegan::ManageSteps()
{
    if (!unit) return;
    AppendWalk(Entities::NodeConfig::TRIGGER::Walk);
    if (!Entities::NodeForgewrightExtensions::HasMechalegs(unit)) return;
    // The turn flag lives on the unit, not on this action, so it lasts from one walk to the next.
    AppendAlternateLoop(unit->isFirstSfxMechalegsMoveEvent, unit->sfxMechalegsMoveEvent1.get(),
                        unit->sfxMechalegsMoveEvent2.get());
}

} // namespace Cindral::Dungeon::Actions
