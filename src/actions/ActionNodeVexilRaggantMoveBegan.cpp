/*
 * Picks the walk trigger from the player's data each time the steps are built, so a change of
 * target counts from the next walk on.
 */
#include "actions/ActionNodeVexilRaggantMoveBegan.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRaggant.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRaggantMoveBegan::ActionNodeVexilRaggantMoveBegan(Entities::NodeVexilRaggant* unit) : ActionINodeSkillableMoveBegan(unit), unit(unit) {}

void ActionNodeVexilRaggantMoveBegan::ManageSteps()
{
    if (!unit) return;
    Entities::NodePlayer* player = Exploration::DungeonManager::GetCindral();
    // A missing player or missing data leaves hunting false, so the unit falls back to the plain
    // walk.
    const auto data = player ? player->GetNodePlayerData() : nullptr;
    const bool hunting = data && data->RaggantsTarget();
    AppendWalk(hunting ? Entities::NodeConfig::TRIGGER::Walk_Target : Entities::NodeConfig::TRIGGER::Walk);
}

} // namespace Cindral::Dungeon::Actions
