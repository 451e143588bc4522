/*
 * Recomputes one unit's ranges, merges them into its side's ranges, then starts enter or exit
 * tasks for the objects these cover or no longer cover. Data passes from the unit to the merged
 * sets and on to the side's record, which CheckLumivell reads. Each step therefore counts on the
 * action added before it having taken effect, and the order of the calls matters.
 */
#include "tasks/unitturn/TaskNodeLumivellRefresh.h"

#include "actions/ActionINodeControllableLumivellRangeSet.h"
#include "actions/ActionNodePlayerLumivellRangeSet.h"
#include "entities/INodeControllable.h"
#include "entities/INodeLumivellable.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeLumivellableFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskNodeLumivellEnter.h"
#include "tasks/unitturn/TaskNodeLumivellExit.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using GridNodeSet = std::unordered_set<Grids::GridNode*>;
using Exploration::DungeonManager;

std::shared_ptr<Entities::Player> AssetOf(Entities::NodePlayer* side)
{
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    return record ? record->player : nullptr;
}

// A set that does not exist counts as holding no cell.
bool Holds(const std::shared_ptr<GridNodeSet>& cells, Grids::GridNode* cell)
{
    return cells && cells->contains(cell);
}

} // namespace

Brasswick::Engine::Routine TaskNodeLumivellRefresh::Execute()
{
    const Brasswick::Engine::GameObject* object = item ? item->GetGameObject() : nullptr;
    nodeControllable = object ? object->GetComponent<Entities::INodeControllable>() : nullptr;
    if (!nodeControllable) co_return;
    // For a unit of another side the refresh returns at once and the ranges stay as they were;
    // only that unit's own cells are then tested, which catches it moving in or out.
    co_yield RefreshLumivell();
    if (Entities::INodePlayerExtensions::IsScannable(nodeControllable)) co_yield CheckLumivell(nodeControllable);
}

Brasswick::Engine::Routine TaskNodeLumivellRefresh::RefreshLumivell()
{
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    if (!side || nodeControllable->GetNodePlayer() != side) co_return;
    AddAction(std::make_shared<Actions::ActionINodeControllableLumivellRangeSet>(
        nodeControllable, Config::SearchINodeControllableConstraints::GetMainLumivellRange(nodeControllable),
        Config::SearchINodeControllableConstraints::GetWeakLumivellRange(nodeControllable)));
    // The other units' ranges are taken as stored; only this unit's were recomputed above.
    GridNodeSet sideMain;
    GridNodeSet sideWeak;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(AssetOf(side))) {
        if (const auto& cells = unit->GetMainLumivellRange()) sideMain.insert(cells->begin(), cells->end());
        if (const auto& cells = unit->GetWeakLumivellRange()) sideWeak.insert(cells->begin(), cells->end());
    }
    // A cell that is main for one unit and weak for another counts as main only: main {A, B} and
    // weak {B, C} leave weak {C}. This has to come before the sets are moved into the action
    // below.
    for (Grids::GridNode* cell : sideMain) sideWeak.erase(cell);
    AddAction(std::make_shared<Actions::ActionNodePlayerLumivellRangeSet>(side, std::make_shared<GridNodeSet>(std::move(sideMain)),
                                                                        std::make_shared<GridNodeSet>(std::move(sideWeak))));
    co_yield CheckScannables();
}

Brasswick::Engine::Routine TaskNodeLumivellRefresh::CheckScannables()
{
    // The objects of both other sides are gathered in a local list before the first check, so the
    // tasks awaited in the loop cannot change what is being iterated.
    std::vector<Entities::INodeLumivellable*> objects =
        Config::SearchINodeLumivellableFactory::GetAllActive(AssetOf(DungeonManager::GetVexil()));
    for (Entities::INodeLumivellable* sect :
         Config::SearchINodeLumivellableFactory::GetAllActive(AssetOf(DungeonManager::GetKyrathi()))) {
        objects.push_back(sect);
    }
    for (Entities::INodeLumivellable* object : objects) co_yield CheckLumivell(object);
}

Brasswick::Engine::Routine TaskNodeLumivellRefresh::CheckLumivell(Entities::INodeLumivellable* object)
{
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (!object || !record) co_return;
    const std::vector<Grids::GridNode*> cells = object->GetGridNodes();
    auto inMain = [&](Grids::GridNode* cell) { return Holds(record->mainLumivellRange, cell); };
    auto inWeak = [&](Grids::GridNode* cell) { return Holds(record->weakLumivellRange, cell); };
    // An object already marked leaves only when none of its cells is in either range; with cells P
    // and Q, Q alone being weak is enough to stay. An object without cells counts as outside.
    if (object->GetInMainLumivellRange() || object->GetInWeakLumivellRange()) {
        bool stillIn = false;
        for (Grids::GridNode* cell : cells) {
            if (inMain(cell) || inWeak(cell)) {
                stillIn = true;
                break;
            }
        }
        if (!stillIn) {
            co_yield Task::Execute(std::make_shared<TaskNodeLumivellExit>(object->Get()));
            co_return;
        }
    }
    // Objects that are still inside come through here again along with new ones, and the enter
    // task sorts them out by their flags. The first cell found in either range settles whether the
    // entry is main or weak, and the return keeps it to one enter task per check.
    for (Grids::GridNode* cell : cells) {
        if (inMain(cell) || inWeak(cell)) {
            co_yield Task::Execute(std::make_shared<TaskNodeLumivellEnter>(inMain(cell), object->Get()));
            co_return;
        }
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
