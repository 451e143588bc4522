#include "tasks/exploration/TaskRoomInitialize.h"

#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/QuickMetal.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomDefaultEntityContainer.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <algorithm>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskRoomInitialize::Execute()
{
    Room* target = room.Get();
    if (!target) co_return;
    if (RoomTemplate* roomTemplate = target->roomTemplate) {
        co_yield Execute(std::make_shared<TaskObjectInitialize>(roomTemplate->GetGameObject()));
    }
    if (!room) co_return;
    co_yield Execute(std::make_shared<TaskObjectInitialize>(room->defaultEntityContainer.Get()));
    if (!room) co_return;
    std::vector<Brasswick::Engine::ObjectRef<Entities::QuickMetal>> metals;
    for (Entities::QuickMetal* metal : room->GetGameObject()->GetComponentsInChildren<Entities::QuickMetal>(true)) {
        metals.emplace_back(metal);
    }
    for (const auto& metal : metals) {
        if (metal) co_yield Execute(std::make_shared<TaskObjectInitialize>(metal.Get()));
    }

    // The player's units came into play when the mission spawned them.
    std::vector<Entities::Node*> own;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        if (Entities::Node* node = unit->Get()) own.push_back(node);
    }
    std::vector<Brasswick::Engine::ObjectRef<Entities::Node>> nodes;
    for (Entities::Node* node : Config::SearchNodeFactory::GetAllActive()) {
        if (std::find(own.begin(), own.end(), node) == own.end()) nodes.emplace_back(node);
    }
    // A node that an earlier one's start removed is not started.
    for (const auto& node : nodes) {
        if (node) co_yield Execute(std::make_shared<Buffs::Tasks::TaskNodeInit>(node.Get()));
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

} // namespace Cindral::Dungeon::Exploration::Tasks
