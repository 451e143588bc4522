#include "ai/GetTargetsInRange.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus GetTargetsInRange::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    if (!skill) return TaskStatus::Failure;
    GetTargetActions();
    CheckTargetActions();
    if (targetActions.empty()) return TaskStatus::Failure;
    Publish();
    return TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
