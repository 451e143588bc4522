/*
 * Plays a hit that shoves a unit away from its pusher. Execute picks the closest pair of cells,
 * queues the opening hurt actions, yields the optional callback and the hurt reaction, then asks
 * GetPath how far the unit can go and lets Slide move it. The hurt end, the damage feedback and a
 * state refresh follow whether or not it moved. Slide records the cell reached in destination,
 * which Execute reads at the end to fire the area triggers there. The hurt and damage parts act on
 * the hit's target, the movement on the task's own unit.
 */
#include "tasks/unitturn/TaskINodePushBack.h"

#include "actions/ActionINodeDestroyableHurt.h"
#include "actions/ActionINodeDestroyableHurtBegin.h"
#include "actions/ActionINodeDestroyableHurtEnd.h"
#include "actions/ActionINodeDestroyableHurtInit.h"
#include "actions/ActionINodePush.h"
#include "actions/ActionINodePushBegan.h"
#include "actions/ActionINodePushEnded.h"
#include "blackbox/BlackboxConfig.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/IGridConfig.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchNodeConstraints.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/interactive/TaskIAreaTriggerTrigger.h"
#include "tasks/unitturn/TaskINodeDestroyableDamage.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using TRIGGER = Entities::NodeConfig::TRIGGER;
using Grids::GridNode;

bool Holds(const std::vector<GridNode*>& cells, const GridNode* cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

TaskINodePushBack::TaskINodePushBack(Entities::INodeDestroyable* unit, Entities::INode* nodePusher,
                                     std::shared_ptr<const Grids::IHitInfo> hitInfo, float pushBackValue,
                                     Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback, Data::ISkill* skill)
    : TaskItem(unit), nodePusher(nodePusher), hitInfo(std::move(hitInfo)), pushBackValue(pushBackValue),
      eventNameHitStart(eventNameHitStart), hitCallback(std::move(hitCallback)), skill(skill)
{
}

// Handed on to the damage task late in Execute, so it has to be set before the task runs;
// returning the task lets calls be chained.
TaskINodePushBack& TaskINodePushBack::SetDisableDialog(bool value)
{
    disableDialog = value;
    return *this;
}

TaskINodePushBack& TaskINodePushBack::SetDisableDialogDamage(bool value)
{
    disableDialogDamage = value;
    return *this;
}

std::string TaskINodePushBack::AddToStringInfo() const
{
    return Config::NodeName::Of(item);
}

Entities::INodeDestroyable* TaskINodePushBack::HitTarget() const
{
    return hitInfo && hitInfo->GetInfo() ? hitInfo->GetInfo()->GetTarget() : nullptr;
}

// Walks cell by cell in one direction and returns the cells up to the last one where the unit may
// stop. No value means that it could not leave its cell; an empty path means that it could cross
// cells but stop on none of them. Callers must treat both as no movement.
std::optional<TaskINodePushBack::Path> TaskINodePushBack::GetPath(Entities::INode* unit, const Grids::IGridNodeDirection& direction,
                                                                  float pushValue)
{
    if (!unit || pushValue <= 0.0f) return std::nullopt;
    GridNode* const start = unit->GetGridNode();
    if (!start) return std::nullopt;
    // Taken once, before the walk, so that each step is checked against the cells covered at the
    // start.
    const std::vector<GridNode*> footprint = unit->GetGridNodes();
    Path path;
    Path pending;
    GridNode* current = start;
    // A fractional push counts as a full step: 2.5 allows steps 0, 1 and 2, so up to three cells.
    for (int steps = 0; static_cast<float>(steps) < pushValue; ++steps) {
        GridNode* next = current->GetNode(direction);
        if (!next || !next->Walkable()) break;
        // The whole unit has to fit at the new cell. Cells it already covers count as free, since
        // a large unit moving by one cell overlaps its old place.
        const std::vector<GridNode*> placed = unit->GetGridNodes(next);
        const bool blocked = std::any_of(placed.begin(), placed.end(), [&](const GridNode* cell) {
            return !cell || (!Holds(footprint, cell) && !cell->Walkable());
        });
        if (blocked) break;
        // Pending cells join the path only once a later cell can be stopped on. With A and C as
        // stopping places and B only crossed, the path is A, B, C; if C is blocked, B is dropped
        // and it ends at A.
        if (Config::SearchNodeConstraints::CanGoOnGridNode(unit, next)) {
            path.insert(path.end(), pending.begin(), pending.end());
            pending.clear();
            path.push_back(next);
        } else {
            // Crossed, but not a place to stop.
            pending.push_back(next);
        }
        current = next;
    }
    if (current == start) return std::nullopt;
    return path;
}

Brasswick::Engine::Routine TaskINodePushBack::Execute()
{
    auto* movable = dynamic_cast<Entities::INodeMovable*>(item);
    if (!Entities::INodeDestroyableExtensions::CanBePushedBack(item) || !movable || pushBackValue <= 0.0f) co_return;
    Entities::INodeDestroyable* target = HitTarget();

    // The pusher's cell nearest to the unit's, the first of equal distances.
    GridNode* pusherCell = nodePusher ? nodePusher->GetGridNode() : nullptr;
    // Both single cells are the fallback if the search finds no pair; without a pusher its cell
    // stays null and no path is sought.
    GridNode* unitCell = item->GetGridNode();
    float best = std::numeric_limits<float>::max();
    const std::vector<GridNode*> unitCells = item->GetGridNodes();
    for (GridNode* from : nodePusher ? nodePusher->GetGridNodes() : std::vector<GridNode*>{}) {
        for (GridNode* to : unitCells) {
            if (!from || !to) continue;
            const float distance = glm::distance(from->Position(), to->Position());
            if (distance < best) {
                best = distance;
                pusherCell = from;
                unitCell = to;
            }
        }
    }

    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtInit>(target, hitInfo));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtBegin>(target, hitInfo, eventNameHitStart));
    // Yielded before Hurt, so the death check there comes after the callback's turn.
    if (hitCallback) co_yield hitCallback(target, GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER));
    co_yield Hurt();

    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = manager ? manager->GetGrid(movable->GetGrid()) : nullptr;
    std::optional<Path> path;
    if (grid && pusherCell && unitCell) {
        // The direction runs from the pusher's cell to the unit's, so the unit is moved away.
        path = GetPath(item, grid->GetConfig().GetDirection(pusherCell->Position(), unitCell->Position()), pushBackValue);
    }
    if (path && !path->empty()) co_yield Slide(*path);

    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtEnd>(target, item, Entities::NodeConfig::EVENT::None,
                                                                       TRIGGER::Pushback_End));
    auto damage = std::make_shared<TaskINodeDestroyableDamage>(target, hitInfo, skill);
    damage->SetDisableDialog(disableDialog).SetDisableDialogDamage(disableDialogDamage);
    co_yield Task::Execute(damage);
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, true));

    auto* skillable = dynamic_cast<Entities::INodeSkillable*>(item);
    // Area triggers need a cell that was reached and a unit that is an INodeSkillable; otherwise
    // the task ends here.
    if (!destination || !skillable) co_return;
    for (Entities::IAreaTrigger* zone : Config::SearchIAreaTriggerFactory::GetAreaTriggers(destination, item, skillable->GetPlayer())) {
        std::shared_ptr<Blackbox::Tasks::ITask> fire = std::make_shared<Interactive::Tasks::TaskIAreaTriggerTrigger>(zone, skillable);
        co_yield Task::Execute(std::move(fire));
    }
}

Brasswick::Engine::Routine TaskINodePushBack::Slide(const Path& path)
{
    destination = path.back();
    AddAction(std::make_shared<Actions::ActionINodePushBegan>(item, nodePusher));
    // One straight slide: the cells in between are not visited.
    const Grids::GridPath route(std::vector<glm::vec3>{item->GetPosition(), destination->Position()});
    if (const std::vector<glm::vec3>* points = route.GetVectorPath(); points && !points->empty()) {
        const glm::vec3 first = points->front();
        for (const glm::vec3& point : *points) {
            // The starting point needs no push; comparing by value also skips any later point
            // equal to it.
            if (point == first) continue;
            AddAction(std::make_shared<Actions::ActionINodePush>(item, point, PUSH_SPEED));
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, false));
        }
    }
    AddAction(std::make_shared<Actions::ActionINodePushEnded>(item));
}

Brasswick::Engine::Routine TaskINodePushBack::Hurt()
{
    Entities::INodeDestroyable* target = HitTarget();
    const TRIGGER trigger = Config::SearchINodeDestroyableConstraints::Dead(target) ? TRIGGER::Pushback_Death : TRIGGER::Pushback;
    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurt>(target, trigger, hitInfo));
    // Nothing is yielded in this body, so this co_return is what makes it a coroutine.
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
