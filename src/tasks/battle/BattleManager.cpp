#include "tasks/battle/BattleManager.h"

#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

namespace Cindral::Dungeon::Battle {

void BattleManager::AddVexilPropsDestroyed(Entities::NodeVexilProps* prop)
{
    if (!destroyedNodeProps) destroyedNodeProps = std::make_unique<std::set<Entities::NodeVexilProps*>>();
    destroyedNodeProps->insert(prop);
}

void BattleManager::ClearDestroyedProps()
{
    if (!destroyedNodeProps) destroyedNodeProps = std::make_unique<std::set<Entities::NodeVexilProps*>>();
    destroyedNodeProps->clear();
}

std::shared_ptr<Hub::ObjectiveBattle> BattleManager::GetObjective()
{
    if (!room || !room->roomTemplate) return nullptr;
    for (const auto& objective : room->roomTemplate->data.objectives) {
        if (objective && !objective->Data()->isCompleted) return objective;
    }
    return nullptr;
}

} // namespace Cindral::Dungeon::Battle
