#include "tasks/enemy/TaskSkillLordTeleport.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <cstdio>
#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillLordTeleport::Execute()
{
    Entities::Node* node = item ? item->Get() : nullptr;
    const std::string owner = node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none");
    char point[96];
    std::snprintf(point, sizeof point, "(%.1f, %.1f, %.1f)", destination.x, destination.y, destination.z);
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskSkillLordTeleport " + owner + " " + point);
    co_return;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
