/*
 * Runs one flight of a platform and prepares the next. Execute queues the camera follow and the
 * flight action, waits for the shared moveEnded flag, rescans the cells, refreshes the carried
 * nodes, then selects and draws the following route. The work spans several frames, so an
 * ObjectRef to the platform is tested after the waits for the flight and for the rescan.
 */
#include "tasks/battle/TaskFlyingPlatformActivate.h"

#include "actions/ActionFlyingPlatformActivate.h"
#include "blackbox/StepCameraFollow.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/Node.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "gameeffects/GameEffectFlyingPlatformSetPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskGridManagerScan.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepFlyingPlatformUpdatePath.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

using namespace Blackbox::GameEffects;

glm::vec3 TaskFlyingPlatformActivate::GetCameraPosition() const
{
    const Entities::FlyingPlatform* platform = nodeInteractive;
    const auto record = platform ? platform->GetFlyingPlatformData() : nullptr;
    // Without a platform or its data the camera gets the world origin.
    if (!record) return glm::vec3(0.0f);
    return platform->GetGameObject()->GetTransform().Position() + record->relativeBoundsCentroidPosition;
}

Brasswick::Engine::Routine TaskFlyingPlatformActivate::Execute()
{
    Entities::FlyingPlatform* platform = nodeInteractive;
    const std::shared_ptr<Entities::FlyingPlatformData> record = platform ? platform->GetFlyingPlatformData() : nullptr;
    const std::shared_ptr<Entities::FlyingPlatformPath> route = record ? record->GetPath() : nullptr;
    const std::shared_ptr<Entities::FlyingPlatformPath> first = record ? record->GetFirstPath() : nullptr;
    if (!route || !first || route->points.empty() || first->points.empty()) co_return;
    const Brasswick::Engine::ObjectRef<Entities::FlyingPlatform> alive(platform);

    // The camera reads the platform's place again every frame, so it rides along the flight.
    const glm::vec3 centroid = record->relativeBoundsCentroidPosition;
    // Last known camera place, copied into the closure: if the platform disappears, the camera
    // keeps looking there instead of reading a dead object.
    glm::vec3 last = GetCameraPosition();
    auto follow = [alive, centroid, last]() mutable {
        if (const Entities::FlyingPlatform* live = alive.Get()) last = live->GetGameObject()->GetTransform().Position() + centroid;
        return last;
    };
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraFollow>(BattleManager::ContainerCamera(), follow, 0.0f, CAMERA_TOLERANCE));

    // Taken before the action is added, because the action changes which cells the platform holds.
    // The cells after the flight are appended later: A, B before and B, C after give A, B, B, C,
    // duplicates included.
    std::vector<Grids::GridNode*> rescan = platform->GetGridNodes();
    *moveEnded = false;
    // The callback owns its own reference to the flag, so it can fire after this task is
    // destroyed.
    const std::shared_ptr<bool> ended = moveEnded;
    AddAction(std::make_shared<Dungeon::Actions::ActionFlyingPlatformActivate>(platform, route, [ended] { *ended = true; }));
    while (!*moveEnded && alive.Get()) {
        const auto frame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
        co_yield frame;
    }
    if (!alive.Get()) co_return;

    for (Grids::GridNode* cell : platform->GetGridNodes()) rescan.push_back(cell);
    auto scan = std::make_shared<TaskGridManagerScan>(BattleManager::gridManager, std::move(rescan));
    co_yield Task::Execute(scan);
    const auto frame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    co_yield frame;
    if (!alive.Get()) co_return;
    for (Entities::Node* node : platform->GetNodes()) {
        auto refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, false);
        co_yield Task::Execute(refresh);
    }

    // Wraps round: with three routes, current index 2 gives (2 + 1) % 3 = 0, and a single route
    // follows itself.
    const std::size_t next = (static_cast<std::size_t>(record->path) + 1) % record->paths.size();
    Apply(std::make_shared<GameEffectFlyingPlatformSetPath>(platform, record->paths[next]));
    AppendStep(std::make_shared<Timelines::StepFlyingPlatformUpdatePath>(platform));
}

} // namespace Cindral::Dungeon::Battle::Tasks
