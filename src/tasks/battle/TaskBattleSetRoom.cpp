#include "tasks/battle/TaskBattleSetRoom.h"

#include "framework/Utils/CustomWaitForNextFrame.h"
#include "grid/GridManager.h"
#include "helpers/SearchIRoomItemFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionSetRoom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/IRoomItem.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// The room items under the battle's root (inactive ones too, in the engine's order), then
// those of the registry; the list is taken afresh for each pass.
std::vector<IRoomItem*> RoomItems()
{
    std::vector<IRoomItem*> items;
    if (Brasswick::Engine::GameObject* root = BattleManager::go.Get()) {
        for (auto* searchable : root->GetComponentsInChildren<IGroupRoomItemSearchable>(true)) {
            if (auto* item = dynamic_cast<IRoomItem*>(searchable)) items.push_back(item);
        }
    }
    for (auto* searchable : Config::SearchIRoomItemFactory::GetAll()) {
        if (auto* item = dynamic_cast<IRoomItem*>(searchable)) items.push_back(item);
    }
    return items;
}

} // namespace

TaskBattleSetRoom::TaskBattleSetRoom(Exploration::Room* room, std::function<void()> beforeActivate,
                                     std::function<void()> activate)
    : room(room), beforeActivate(std::move(beforeActivate)), activate(std::move(activate))
{
}

Brasswick::Engine::Routine TaskBattleSetRoom::Execute()
{
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    AddAction(std::make_shared<Actions::ActionSetRoom>(room));
    if (Grids::GridManager* grids = BattleManager::gridManager) co_yield grids->CreateGrids();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();

    if (beforeActivate) beforeActivate();
    for (IRoomItem* item : RoomItems()) item->BeforeActivate();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();

    if (activate) activate();
    for (IRoomItem* item : RoomItems()) item->Activate();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
}

} // namespace Cindral::Dungeon::Battle::Tasks
