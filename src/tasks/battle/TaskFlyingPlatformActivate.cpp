#include "tasks/battle/TaskFlyingPlatformActivate.h"

#include "actions/ActionFlyingPlatformActivate.h"
#include "blackbox/StepCameraCenter.h"
#include "entities/Node.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "gameeffects/GameEffectFlyingPlatformSetPath.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/PlatformCellsRescan.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepFlyingPlatformUpdatePath.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

using namespace Blackbox::GameEffects;

Brasswick::Engine::Routine TaskFlyingPlatformActivate::Execute()
{
    Entities::FlyingPlatform* platform = nodeInteractive;
    const std::shared_ptr<Entities::FlyingPlatformData> record = platform ? platform->GetFlyingPlatformData() : nullptr;
    const std::shared_ptr<Entities::FlyingPlatformPath> route = record ? record->GetPath() : nullptr;
    const std::shared_ptr<Entities::FlyingPlatformPath> first = record ? record->GetFirstPath() : nullptr;
    if (!route || !first || route->points.empty() || first->points.empty()) co_return;

    const glm::vec3 before = platform->GetPosition();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(),
                                                                   before + record->relativeBoundsCentroidPosition,
                                                                   CAMERA_TOLERANCE));
    std::vector<glm::vec3> cellsLeft;
    for (const glm::vec3& cell : platform->GetCoordinates()) cellsLeft.push_back(cell + before - first->GetFirstPoint());

    AddAction(std::make_shared<Dungeon::Actions::ActionFlyingPlatformActivate>(platform, route));
    const glm::vec3 after = route->GetLastPoint();
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (!nodeInteractive) co_return;

    std::vector<glm::vec3> rescan = cellsLeft;
    for (const glm::vec3& cell : platform->GetCoordinates()) rescan.push_back(cell + after - first->GetFirstPoint());
    PlatformCellsRescan(*this, rescan);
    const auto frame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    co_yield frame;
    for (Entities::Node* node : platform->GetNodes()) {
        auto refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, false);
        co_yield Task::Execute(refresh);
    }

    const std::size_t next = (static_cast<std::size_t>(record->path) + 1) % record->paths.size();
    Apply(std::make_shared<GameEffectFlyingPlatformSetPath>(platform, record->paths[next]));
    AppendStep(std::make_shared<Timelines::StepFlyingPlatformUpdatePath>(platform));
}

} // namespace Cindral::Dungeon::Battle::Tasks
