/*
 * Puts a platform that has not emerged back together with its nodes, then yields the
 * battle-initialised task and the init task, in that order.
 */
#include "tasks/buffs/TaskLoadDataEmergePlatform.h"

#include "blackbox/StepTransformReparent.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/TaskEmergePlatformInit.h"
#include "tasks/battle/TaskEmergePlatformOnBattleInitialized.h"
#include "tasks/buffs/PlatformNodesToReattach.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataEmergePlatform::Setup()
{
    const auto& record = item->GetEmergePlatformData();
    Brasswick::Engine::GameObject* container = item->GetContainer();
    // Only the reparenting depends on this test. A platform that has emerged, or one without a
    // record or container, skips it and still runs both tasks below.
    if (record && !record->isEmerged && container) {
        // The same helper also picks the nodes in TaskLoadDataFlyingPlatform, so a change to its
        // choice affects both kinds of platform.
        for (Brasswick::Engine::Transform* node : PlatformNodesToReattach(*item)) {
            AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(node, &container->GetTransform(), false));
        }
    }
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskEmergePlatformOnBattleInitialized>(item));
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskEmergePlatformInit>(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
