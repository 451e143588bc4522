/*
 * Queues the walk trigger for any unit, and goes on to the leg loops only when the extension check
 * finds mechanical legs.
 */
#include "actions/ActionNodeKyrathiForgewrightMoveBegan.h"

#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeKyrathiForgewrightExtensions.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeKyrathiForgewrightMoveBegan::ActionNodeKyrathiForgewrightMoveBegan(Entities::NodeKyrathiForgewright* unit) : ActionINodeSkillableMoveBegan(unit), unit(unit) {}

void ActionNodeKyrathiForgewrightMoveBegan::ManageSteps()
{
    if (!unit) return;
    AppendWalk(Entities::NodeConfig::TRIGGER::Walk);
    if (!Entities::NodeKyrathiForgewrightExtensions::HasMechalegs(unit)) return;
    // The flag that tells whose turn it is lives on the unit, not here, so it outlasts this action
    // and carries over to the next walk.
    AppendAlternateLoop(unit->isFirstSfxMechalegsMoveEvent, unit->sfxMechalegsMoveEvent1.get(),
                        unit->sfxMechalegsMoveEvent2.get());
}

} // namespace Cindral::Dungeon::Actions
