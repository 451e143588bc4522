/*
 * Walks a unit along a path point by point and fires the area triggers it meets. Execute hides the
 * planning HUD, lets BuildTriggers map path cells to their triggers, and hands that map to Move.
 * After each point Move refreshes the unit, calls CheckTriggers where the cell has triggers, and
 * asks CanMove whether the rest of the path is still open. The flags isMoving and stopMove carry
 * the state between these routines: the first keeps the began and ended actions in pairs, the
 * second tells Move that a trigger or a death has ended the walk.
 */
#include "tasks/unitturn/TaskINodeSkillableMove.h"

#include "helpers/NodeName.h"

#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "actions/ActionINodeSkillableMoveEndedFactory.h"
#include "actions/ActionINodeSkillableMoveFactory.h"
#include "blackbox/StepCameraFollow.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementSpeed.h"
#include "entities/AreaCollectTrigger.h"
#include "entities/AreaOpportunityTrigger.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "framework/rendering/Engine3D.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchIAreaTriggerConstraints.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/interactive/TaskIAreaTriggerTrigger.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepUIMouseInfoHide.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Entities::IAreaTrigger;
using Grids::GridNode;

// A linear search in which the first entry for the cell wins. The result points into byCell, so it
// is valid only while that container lives unchanged.
template <class T>
const std::vector<T*>* AtCell(const Config::SearchINodeControllableFactory::ByCell<T>& byCell, GridNode* cell)
{
    for (const auto& [at, list] : byCell) {
        if (at == cell) return &list;
    }
    return nullptr;
}

// Drops the height of both cells before measuring: from (0, 0, 0) to (3, 2, 4) the result is 5,
// the root of 9 + 16, and the step of 2 in height does not count.
float HorizontalDistance(const GridNode* from, const GridNode* to)
{
    glm::vec3 a = from->Position();
    glm::vec3 b = to->Position();
    a.y = 0.0f;
    b.y = 0.0f;
    return glm::distance(a, b);
}

} // namespace

TaskINodeSkillableMove::TaskINodeSkillableMove(Entities::INodeSkillable* unit, Data::ISkill* /*skill*/,
                                               Grids::GridPath path, StepCallback onMove)
    : TaskItem(unit),
      path(std::move(path)),
      nodeMovable(dynamic_cast<Entities::INodeMovable*>(unit)),
      onMove(std::move(onMove))
{
}

TaskINodeSkillableMove::~TaskINodeSkillableMove() = default;

TaskINodeSkillableMove& TaskINodeSkillableMove::SetFreeMove(bool value)
{
    isFreeMove = value;
    return *this;
}

TaskINodeSkillableMove& TaskINodeSkillableMove::SetDoNotActiveTrigger(bool value)
{
    doNotActiveTriggers = value;
    return *this;
}

TaskINodeSkillableMove& TaskINodeSkillableMove::SetCameraFollow(bool value)
{
    cameraFollowNode = value;
    return *this;
}

// The order of the setters matters: SetDoNotActiveTrigger(false) called after this one turns the
// triggers back on, while called before it is overridden.
TaskINodeSkillableMove& TaskINodeSkillableMove::SetDoNotWaitEnd(bool value)
{
    doNotWaitEnd = value;
    // A walk that does not wait for its end fires nothing either; false leaves the triggers on.
    if (value) doNotActiveTriggers = true;
    return *this;
}

Brasswick::Engine::Routine TaskINodeSkillableMove::Execute()
{
    HideHUD();
    // The map lives in this routine's frame, and Move takes it by reference; it stays valid
    // because this routine waits for Move to finish.
    TriggerMap areaTriggers;
    if (!doNotActiveTriggers && item) areaTriggers = BuildTriggers();
    co_yield Move(areaTriggers);
}

// Gathers the triggers for each cell in the order in which CheckTriggers will fire them:
// collectables, then opportunity attackers, then the areas found at the cell itself. What a unit
// can set off depends on its interfaces, so a failed cast simply leaves that kind out.
TaskINodeSkillableMove::TriggerMap TaskINodeSkillableMove::BuildTriggers()
{
    using Config::SearchINodeControllableFactory;
    TriggerMap areaTriggers;
    auto* controllable = dynamic_cast<Entities::INodeControllable*>(item);
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(item);
    auto* hacker = dynamic_cast<Entities::INodeHacker*>(item);
    SearchINodeControllableFactory::ByCell<Entities::INodeControllable> opportunityInfos;
    if (controllable && destroyable) {
        opportunityInfos = SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(controllable, &path);
    }
    SearchINodeControllableFactory::ByCell<Entities::INodeTacticalPointCollectable> collectableInfos;
    if (controllable && hacker && Entities::INodeExtensions::IsForgewright(item)) {
        collectableInfos = SearchINodeControllableFactory::GetGridNodesWithCollectables(controllable, &path);
    }
    // Triggers already stored for an earlier cell, so a zone over several cells fires at the first.
    std::unordered_set<IAreaTrigger*> stored;
    for (GridNode* cell : path.GetPath()) {
        // A path that crosses a cell twice keeps the list made at the first crossing.
        if (!cell || areaTriggers.count(cell)) continue;
        std::vector<IAreaTrigger*> triggers;
        if (controllable) {
            if (hacker) {
                if (const auto* collectables = AtCell(collectableInfos, cell)) {
                    for (auto* collectable : *collectables) {
                        // The task owns the triggers it makes for this walk, and the map holds
                        // plain pointers to them. Growing ownTriggers moves the owning pointers
                        // but not the triggers, so pointers taken earlier stay good.
                        ownTriggers.push_back(std::make_unique<Entities::AreaCollectTrigger>(controllable, collectable, cell));
                        triggers.push_back(ownTriggers.back().get());
                    }
                }
            }
            if (destroyable) {
                if (const auto* attackers = AtCell(opportunityInfos, cell)) {
                    for (auto* attacker : *attackers) {
                        ownTriggers.push_back(std::make_unique<Entities::AreaOpportunityTrigger>(attacker, controllable, cell));
                        triggers.push_back(ownTriggers.back().get());
                    }
                }
            }
        }
        for (IAreaTrigger* trigger : Config::SearchIAreaTriggerFactory::GetAreaTriggers(cell, item, item->GetPlayer())) {
            triggers.push_back(trigger);
        }
        // For an area covering the third, fourth and fifth cells of the path, the third stores it,
        // and here it is taken out of the lists of the other two.
        triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                      [&stored](IAreaTrigger* trigger) { return stored.count(trigger) > 0; }),
                       triggers.end());
        // A cell left without triggers gets no entry, so Move neither pulls the unit to its centre
        // nor stops there to check.
        if (triggers.empty()) continue;
        // Must come before the emplace, which moves the list away.
        stored.insert(triggers.begin(), triggers.end());
        areaTriggers.emplace(cell, std::move(triggers));
    }
    return areaTriggers;
}

// Null when the unit is not movable or there is no grid manager. Move then finds no cell for any
// point, so the unit still follows the points but no trigger fires.
const Grids::Grid* TaskINodeSkillableMove::WalkedGrid() const
{
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    return nodeMovable && grids ? grids->GetGrid(nodeMovable->GetGrid()) : nullptr;
}

Brasswick::Engine::Routine TaskINodeSkillableMove::Move(TriggerMap& areaTriggers)
{
    // Starts as the length of the whole path and is worked out again only when the walk is cut
    // short.
    nbMeterMoved = path.GetDistance();
    StartActionMove();
    const std::vector<glm::vec3> pathDestinations = path.GetVectorPath() ? *path.GetVectorPath() : std::vector<glm::vec3>{};
    std::unordered_set<GridNode*> triggerCheckOnGridNodes;
    GridNode* oldGridNode = item ? item->GetGridNode() : nullptr;
    const Grids::Grid* grid = WalkedGrid();
    for (const glm::vec3& point : pathDestinations) {
        if (!item) break;
        glm::vec3 destination = point;
        GridNode* currentGridNode = grid ? grid->GetNode(point) : nullptr;
        // The unit already stands on the centre of this cell after its triggers were checked;
        // going on to the cell's other points would pull it back off the centre.
        if (currentGridNode && triggerCheckOnGridNodes.count(currentGridNode)) continue;
        std::vector<IAreaTrigger*> triggers;
        bool hasTriggers = false;
        if (const auto found = currentGridNode ? areaTriggers.find(currentGridNode) : areaTriggers.end();
            found != areaTriggers.end()) {
            triggers = found->second;
            hasTriggers = true;
            // The unit stops on the centre of the cell whose triggers fire; its other points go.
            destination = currentGridNode->Position();
            triggerCheckOnGridNodes.insert(currentGridNode);
        }
        // A point off the grid tells nothing and changes no cell.
        if (currentGridNode && currentGridNode != oldGridNode) {
            // Called once per change of cell rather than per point, so several points inside one
            // cell count once. The distance is between cell centres and leaves out height.
            if (onMove && oldGridNode) onMove(HorizontalDistance(oldGridNode, currentGridNode));
            oldGridNode = currentGridNode;
        }
        if (cameraFollowNode) {
            Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
            // The step's callback holds the unit rather than the task and reads the position each
            // time it is called, so the camera follows the unit as it moves.
            Entities::INodeSkillable* unit = item;
            AppendStep(std::make_shared<Blackbox::Steps::StepCameraFollow>(
                view ? view->containerCamera.Get() : nullptr, [unit] { return unit->GetPosition(); }, 0.0f, 5.0f));
        }
        // The speed is read again for every point, so a trigger that changes it affects the walk
        // from the next point on.
        AddAction(std::make_shared<Actions::ActionINodeSkillableMoveFactory>(
            item, destination, item->GetAttributes().GetValue<Data::AttributeMovementSpeed>()));
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, false));
        if (!doNotActiveTriggers && hasTriggers) co_yield CheckTriggers(currentGridNode, triggers, areaTriggers);
        // Reached after a trigger that stops the move as well as after a death; CheckTriggers has
        // already ended the move action in both cases.
        if (stopMove) {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, true));
            co_return;
        }
        // Something done on the way, such as a fired trigger, may have taken away the right to
        // move or blocked a cell ahead. The length is then cut back to the cell reached before
        // EndMove reports it.
        if (!CanMove(currentGridNode)) {
            CalculateNbMeterMoved(currentGridNode);
            StopActionMoving();
            co_yield EndMove();
            co_return;
        }
    }
    StopActionMoving();
    co_yield EndMove();
}

// Fires the triggers of the cell just reached, one at a time. The list is taken by value, so
// erasing the cell from the map does not touch the list being walked.
Brasswick::Engine::Routine TaskINodeSkillableMove::CheckTriggers(GridNode* cell, std::vector<IAreaTrigger*> triggers,
                                                                 TriggerMap& areaTriggers)
{
    using Config::SearchIAreaTriggerConstraints;
    // With nothing to fire, the walk goes on without a break: the move action is neither ended nor
    // begun again.
    if (std::none_of(triggers.begin(), triggers.end(), &SearchIAreaTriggerConstraints::HasSomethingToTrigger)) co_return;
    bool dead = false;
    stopMove = false;
    StopActionMoving();
    for (IAreaTrigger* trigger : triggers) {
        // An earlier trigger may have changed the answer.
        if (!SearchIAreaTriggerConstraints::HasSomethingToTrigger(trigger)) continue;
        // The waits on both sides let the steps queued so far play out before the trigger fires,
        // and the trigger's own steps before the unit is tested for death.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        std::shared_ptr<Blackbox::Tasks::ITask> fire = std::make_shared<Interactive::Tasks::TaskIAreaTriggerTrigger>(trigger, item);
        co_yield Task::Execute(std::move(fire));
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        if (Config::SearchAllConstraints::Dead(item)) {
            dead = true;
            break;
        }
        // A stop takes effect after the loop, so the cell's remaining triggers still fire; a death
        // leaves the loop at once.
        if (trigger->StopMove()) stopMove = true;
    }
    // Begins the move action again for the rest of the path; StartActionMove declines if the unit
    // already stands on the last cell.
    if (!dead && !stopMove) StartActionMove();
    areaTriggers.erase(cell);
    if (dead) {
        co_yield StopMoveDead(cell);
        stopMove = true;
    }
}

// The short ending for a unit killed on its way: it reports the distance up to the cell where it
// fell and leaves out the turn toward the closest enemies that EndMove makes.
Brasswick::Engine::Routine TaskINodeSkillableMove::StopMoveDead(GridNode* cell)
{
    CalculateNbMeterMoved(cell);
    OnMove.Invoke(item, nbMeterMoved);
    HideHUD();
    if (!doNotWaitEnd) co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

// Listeners hear of the distance before the state refresh, so nbMeterMoved has to be final when
// this is called.
Brasswick::Engine::Routine TaskINodeSkillableMove::EndMove()
{
    OnMove.Invoke(item, nbMeterMoved);
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, true));
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskUnitsLookAtClosestEnemies>(180.0f));
    HideHUD();
    if (!doNotWaitEnd) co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

// Checks only what lies ahead, walking back from the end of the path to the given cell: on A, B,
// C, D with the unit at B, it tests D and then C. A cell that is not on the path is never met, so
// the whole path is tested.
bool TaskINodeSkillableMove::CanMove(GridNode* cell) const
{
    if (!item || !Config::SearchINodeSkillableConstraints::CanDoMoveAction(item, isFreeMove)) return false;
    const std::vector<GridNode*>& cells = path.GetPath();
    const std::vector<GridNode*> occupied = item->GetGridNodes();
    for (auto it = cells.rbegin(); it != cells.rend() && *it != cell; ++it) {
        // Tests every cell the unit would cover, not just the path cell. A missing cell blocks the
        // way; an unwalkable one does not if the unit itself occupies it now, since otherwise a
        // large unit would block its own next step.
        for (GridNode* covered : item->GetGridNodes(*it)) {
            if (!covered) return false;
            if (!covered->Walkable() && std::find(occupied.begin(), occupied.end(), covered) == occupied.end()) {
                return false;
            }
        }
    }
    return true;
}

// Adds the segments up to and including the given cell. With cells 1 apart on A, B, C, D and a
// stop at C, the index is 2, end is 3, and k runs over 1 and 2, giving a length of 2. Height
// counts here, unlike in HorizontalDistance, and a segment with a null end is left out.
void TaskINodeSkillableMove::CalculateNbMeterMoved(GridNode* cell)
{
    const std::vector<GridNode*>& cells = path.GetPath();
    const auto found = std::find(cells.begin(), cells.end(), cell);
    // Off the path: the whole of it.
    const std::size_t end = found == cells.end() ? cells.size() : static_cast<std::size_t>(found - cells.begin()) + 1;
    nbMeterMoved = 0.0f;
    for (std::size_t k = 1; k < end; ++k) {
        if (cells[k - 1] && cells[k]) nbMeterMoved += glm::distance(cells[k - 1]->Position(), cells[k]->Position());
    }
}

void TaskINodeSkillableMove::StartActionMove()
{
    // A second call while moving does nothing, so each began action is matched by one ended
    // action. No walk is begun for a unit that already stands at its goal.
    if (isMoving || !item || item->GetGridNode() == path.GetLast()) return;
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveBeganFactory>(item));
    isMoving = true;
}

void TaskINodeSkillableMove::StopActionMoving()
{
    if (!isMoving) return;
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveEndedFactory>(item));
    isMoving = false;
}

// Called both before the walk and at its end, so the cursor, line and mouse info are also cleared
// if they were shown again in between.
void TaskINodeSkillableMove::HideHUD()
{
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    // The planned path is drawn under the unit.
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Config::NodeName::Of(item)));
    AppendStep(std::make_shared<Timelines::StepUIMouseInfoHide>());
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
