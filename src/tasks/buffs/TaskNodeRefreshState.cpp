/*
 * Runs up to three stages for one node: the life reveal around it, a refresh of the active holders
 * of BuffOthrinTech, and the base TaskNode pass. The two constructor flags switch the first two
 * stages; the base pass runs whenever there is a node. The overloads that take a component each
 * deal with one kind of entity, by a child task, an action or both. Nested refreshes are built
 * from this same class with the second flag off.
 */
#include "tasks/buffs/TaskNodeRefreshState.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "actions/ActionNodeOrbdroneTeleport.h"
#include "data/BuffContainer.h"
#include "data/BuffOthrinTech.h"
#include "entities/IAreaSpawn.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodePlayer.h"
#include "entities/NodeVexilSorveth.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchRefresh.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"

#include <glm/geometric.hpp>
#include <limits>
#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// The smallest distance between a cell of one footprint and a cell of the other; the largest
// float when either covers none.
float FootprintDistance(const Entities::INode& holder, const Entities::INode& other)
{
    // A footprint without cells leaves this value untouched, so the radius test in CheckOthrinTech
    // treats such a node as out of reach.
    float best = std::numeric_limits<float>::max();
    const auto theirs = other.GetGridNodes();
    for (const Grids::GridNode* mine : holder.GetGridNodes()) {
        if (!mine) continue;
        for (const Grids::GridNode* cell : theirs) {
            if (!cell) continue;
            // Cells at x 0 and 1 against one cell at x 4 give 4, then 3, and 3 is returned: large
            // units count from their nearest edge cell, not from their centre.
            const float distance = glm::distance(mine->Position(), cell->Position());
            if (distance < best) best = distance;
        }
    }
    return best;
}

// A null node, a node without a game object and an object without the component all come out as
// null, so callers need a single test.
Entities::INodeBuffable* BuffableOf(Entities::Node* node)
{
    const Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? object->GetComponent<Entities::INodeBuffable>() : nullptr;
}

} // namespace

TaskNodeRefreshState::TaskNodeRefreshState(Entities::INode* node, bool refreshLumivell, bool refreshAllOthrinTechBuff)
    : TaskNode(node), refreshLumivell(refreshLumivell), refreshAllOthrinTechBuff(refreshAllOthrinTechBuff)
{
}

Brasswick::Engine::Routine TaskNodeRefreshState::Execute()
{
    if (!item) co_return;
    if (refreshLumivell) co_yield CheckOthrinTech();
    // Holders elsewhere are refreshed too, because a change at this node can bring an enemy within
    // their radius.
    if (refreshAllOthrinTechBuff) {
        // The inner refreshes never start a pass of their own: one level deep.
        for (Entities::INodeBuffable* holder : Config::SearchINodeBuffableFactory::GetAllActive()) {
            if (!holder || !holder->GetBuffs().Has<Data::BuffOthrinTech>()) continue;
            // If the last flag were true here, two holders would keep starting each other's
            // refresh without end.
            co_yield Task::Execute(std::make_shared<TaskNodeRefreshState>(holder, true, false));
        }
    }
    // The base pass comes after both reveal stages and does not depend on either flag.
    co_yield TaskNode::Execute();
}

Brasswick::Engine::Routine TaskNodeRefreshState::CheckOthrinTech()
{
    Entities::INodeBuffable* buffable = BuffableOf(item);
    if (!buffable) co_return;
    const auto buff = buffable->GetBuffs().Get<Data::BuffOthrinTech>();
    if (!buff) co_return;
    // The hostile set is the player side's, whichever side holds the buff.
    Entities::NodePlayer* players = Exploration::DungeonManager::GetCindral();
    if (!players) co_return;
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(players->GetPlayer())) {
        // Enemies that already carry this mark are passed over, so no second reveal action is
        // added for them.
        if (!enemy || enemy->GetHasBeenInMainLumivell()) continue;
        // The limit is inclusive: with a radius of 3, an enemy whose nearest cell is at 3 is
        // revealed and one at 3.5 is not.
        if (FootprintDistance(*item, *enemy) > buff->radius) continue;
        auto reveal = std::make_shared<Actions::ActionINodeDestroyableRevealLife>(enemy, false);
        reveal->SetInstant();
        AddAction(reveal);
    }
}

// Brings along the drones whose record names this unit as the one they follow. The component must
// not be null, as it is read before the loop.
Brasswick::Engine::Routine TaskNodeRefreshState::Execute(Entities::INodeControllable* component)
{
    Entities::Node* unit = component->Get();
    for (Entities::NodeOrbdrone* drone : Config::SearchNodeOrbdroneFactory::GetAll()) {
        const auto record = drone ? drone->GetNodeOrbdroneData() : nullptr;
        // The test on the unit matters: a null unit would otherwise equal the Follow() of a drone
        // that follows nothing.
        if (!record || !unit || record->Follow() != unit) continue;
        // Added ahead of the drone's own refresh, because that refresh measures its reveal radius
        // from the cells the drone stands on.
        AddAction(std::make_shared<Actions::ActionNodeOrbdroneTeleport>(drone, component->GetPosition(), false));
        co_yield Task::Execute(std::make_shared<TaskNodeRefreshState>(drone->Get(), true, false));
    }
}

Brasswick::Engine::Routine TaskNodeRefreshState::Execute(Entities::INodeDestroyable* component)
{
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableUpdateLife>(component));
}

Brasswick::Engine::Routine TaskNodeRefreshState::Execute(Entities::IAreaTrigger* component)
{
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(component));
}

Brasswick::Engine::Routine TaskNodeRefreshState::Execute(Entities::NodeVexilSorveth* component)
{
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchRefresh>(component));
}

Brasswick::Engine::Routine TaskNodeRefreshState::Execute(Entities::IAreaSpawn* component)
{
    AddAction(std::make_shared<Battle::Actions::ActionIAreaSpawnRefreshGridNode>(component));
    // Nothing is yielded here, so this statement is what makes the function a coroutine; without
    // it the body would have to return a Routine of its own.
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
