/*
 * Gives the lord its own record type and two turns, by building two entries for the same node,
 * each with a fixed initiative.
 */
#include "entities/NodeVexilLordVelkhor.h"

#include "entities/VexilLordVelkhor.h"
#include "entities/NodeVexilLordVelkhorData.h"
#include "tasks/battle/TurnEntityControllable.h"

#include <initializer_list>

namespace Cindral::Dungeon::Entities {

NodeVexilLordVelkhor::NodeVexilLordVelkhor()
{
    data = std::make_shared<NodeVexilLordVelkhorData>();
}

void NodeVexilLordVelkhor::Setup(VexilLordVelkhor* entity)
{
    SetupFrom(entity, "NodeVexilLordVelkhor");
}

std::vector<std::shared_ptr<Battle::TurnEntityControllable>> NodeVexilLordVelkhor::GetTurnEntityControllables()
{
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> entries;
    for (const int initiative : {FIRST_INITIATIVE, SECOND_INITIATIVE}) {
        // Both entries are new on each call, so nothing set on an earlier entry carries over.
        entries.push_back(std::make_shared<Battle::TurnEntityControllable>(this));
        // Set after construction, so the fixed value replaces whatever initiative the new entry
        // started with.
        entries.back()->SetInitiative(initiative);
    }
    return entries;
}

bool NodeVexilLordVelkhor::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordVelkhorData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
