/*
 * Looks for each of five lords and, if none is found, yields to the triggerable tasks of the
 * current room's first objective, one after another. A single lord found ends the run with nothing
 * started.
 */
#include "tasks/battle/TaskVelkhorAfterTimeline.h"

#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "hub/ObjectiveBattle.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskVelkhorAfterTimeline::Execute()
{
    using Search = Config::SearchINodeDestroyableFactory;
    const bool anyLord = Search::GetNodeLordSethnar() || Search::GetNodeLordMorkhal() || Search::GetNodeLordTirzhel() ||
                         Search::GetNodeLordAshbarad() || Search::GetNodeLordQuthran();
    if (anyLord) co_return;
    const Exploration::Room* room = BattleManager::room;
    const Exploration::RoomTemplate* layout = room ? room->roomTemplate : nullptr;
    // A missing room, template or first objective ends the task quietly; later objectives are not
    // consulted.
    if (!layout || layout->data.objectives.empty() || !layout->data.objectives.front()) co_return;
    // This local list of shared pointers lives across the yields, so the children stay alive and
    // the loop stays valid whatever a child does to the objective.
    const std::vector<std::shared_ptr<ITaskTriggerable>> tasks = layout->data.objectives.front()->GetTriggerableTasks();
    for (const std::shared_ptr<ITaskTriggerable>& task : tasks) {
        // An empty entry is skipped and the rest still run.
        std::shared_ptr<Blackbox::Tasks::ITask> child = task;
        if (child) co_yield Task::Execute(child);
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
