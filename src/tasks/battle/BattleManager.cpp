#include "tasks/battle/BattleManager.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveGoToPosition.h"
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

std::vector<std::shared_ptr<Hub::ObjectiveGoToPosition>> BattleManager::GetRemainingObjectivesGoToPosition()
{
    std::vector<std::shared_ptr<Hub::ObjectiveGoToPosition>> remaining;
    if (!room || !room->roomTemplate) return remaining;
    for (const auto& objective : room->roomTemplate->data.objectives) {
        auto goTo = std::dynamic_pointer_cast<Hub::ObjectiveGoToPosition>(objective);
        if (goTo && !goTo->Data()->isCompleted) remaining.push_back(std::move(goTo));
    }
    return remaining;
}

Brasswick::Camera::CameraContainer* BattleManager::ContainerCamera()
{
    return engine3D ? engine3D->containerCamera.Get() : nullptr;
}

} // namespace Cindral::Dungeon::Battle
