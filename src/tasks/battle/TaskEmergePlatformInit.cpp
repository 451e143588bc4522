/*
 * Sets up a platform in two layers: a common initialisation for every platform, then extra work
 * for one that has not risen yet. TaskEmergePlatformActivate later brings such a platform and its
 * units into play.
 */
#include "tasks/battle/TaskEmergePlatformInit.h"

#include "actions/ActionEmergePlatformInit.h"
#include "actions/ActionEmergePlatformInitNotEmerged.h"
#include "actions/ActionINodeWalkable.h"
#include "blackbox/StandInCalls.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskEmergePlatformInit::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEmergePlatformInit " + item->GetGameObject()->Name());
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformInit>(item));
    const auto& record = item->GetEmergePlatformData();
    // A platform without a record is treated like a risen one: it keeps the common setup and its
    // units' cells are left alone.
    if (!record || record->isEmerged) co_return;
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformInitNotEmerged>(item));
    // The sunk units leave their cells free until they come up.
    for (Entities::Node* node : item->GetNodes()) {
        // Nodes without a controllable unit, such as scenery, are passed over.
        if (auto* unit = node->GetGameObject()->GetComponent<Entities::INodeControllable>()) {
            AddAction(std::make_shared<Dungeon::Actions::ActionINodeWalkable>(unit, true));
        }
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
