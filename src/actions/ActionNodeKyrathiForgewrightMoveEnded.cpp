/*
 * Queues the walk-end trigger for any unit, then silences the legs of a unit that has mechanical
 * ones.
 */
#include "actions/ActionNodeKyrathiForgewrightMoveEnded.h"

#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeKyrathiForgewrightExtensions.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeKyrathiForgewrightMoveEnded::ActionNodeKyrathiForgewrightMoveEnded(Entities::NodeKyrathiForgewright* unit) : ActionINodeSkillableMoveEnded(unit), unit(unit) {}

void ActionNodeKyrathiForgewrightMoveEnded::ManageSteps()
{
    if (!unit) return;
    AppendWalk(Entities::NodeConfig::TRIGGER::Walk_End);
    if (!Entities::NodeKyrathiForgewrightExtensions::HasMechalegs(unit)) return;
    // Both loops are passed because this action does not look at which of the two the walk had
    // started.
    AppendLoop(unit->sfxMechalegsMoveEvent1.get(), LEGS_FADE);
    AppendLoop(unit->sfxMechalegsMoveEvent2.get(), LEGS_FADE);
}

} // namespace Cindral::Dungeon::Actions
