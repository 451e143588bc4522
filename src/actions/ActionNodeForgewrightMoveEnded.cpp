/*
 * Queues the steps that end a commander's walk and silence its mechanical legs.
 */
#include "actions/ActionNodeForgewrightMoveEnded.h"

#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightExtensions.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightMoveEnded::ActionNodeForgewrightMoveEnded(Entities::NodeForgewright* unit) : ActionINodeSkillableMoveEnded(unit), unit(unit) {}

void ActionNodeForgewrightMoveEnded::ManageSteps()
{
    if (!unit) return;
    AppendWalk(Entities::NodeConfig::TRIGGER::Walk_End);
    if (!Entities::NodeForgewrightExtensions::HasMechalegs(unit)) return;
    // The turn flag isn't consulted, so both loops are stopped, whichever of them the walk had
    // started.
    AppendLoop(unit->sfxMechalegsMoveEvent1.get(), LEGS_FADE);
    AppendLoop(unit->sfxMechalegsMoveEvent2.get(), LEGS_FADE);
}

} // namespace Cindral::Dungeon::Actions
