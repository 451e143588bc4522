/*
 * Brings a battle room into use in a fixed order: set the room, build the grids, ready the items,
 * activate them. The items are handled in two separate passes, so BeforeActivate has run through
 * the list before the Activate pass begins.
 */
#include "tasks/battle/TaskBattleSetRoom.h"

#include "framework/Utils/CustomWaitForNextFrame.h"
#include "grid/GridManager.h"
#include "helpers/SearchIRoomItemFactory.h"
#include "tasks/battle/ActionSetRoom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/IRoomItem.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleSetRoom::TaskBattleSetRoom(Exploration::Room* room, std::function<void()> beforeActivate,
                                     std::function<void()> activate)
    : room(room), beforeActivate(std::move(beforeActivate)), activate(std::move(activate))
{
}

Brasswick::Engine::Routine TaskBattleSetRoom::Execute()
{
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    AddAction(std::make_shared<Actions::ActionSetRoom>(room));
    // The yield holds the later stages until the grids are built; without a grid manager the
    // building is skipped.
    if (Grids::GridManager* grids = BattleManager::gridManager) co_yield grids->CreateGrids();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();

    if (beforeActivate) beforeActivate();
    for (IRoomItem* item : Config::SearchIRoomItemFactory::GetAllOfBattle()) item->BeforeActivate();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();

    if (activate) activate();
    // The items are fetched anew, so no pointer from before the frame wait is reused.
    for (IRoomItem* item : Config::SearchIRoomItemFactory::GetAllOfBattle()) item->Activate();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
}

} // namespace Cindral::Dungeon::Battle::Tasks
