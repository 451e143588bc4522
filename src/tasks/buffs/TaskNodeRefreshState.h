#pragma once

#include "tasks/buffs/IExecuteIAreaSpawn.h"
#include "tasks/buffs/IExecuteIAreaTrigger.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteNodeVexilSorveth.h"
#include "tasks/buffs/TaskNode.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
class IAreaTrigger;
class INode;
class INodeControllable;
class INodeDestroyable;
class NodeVexilSorveth;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// Recomputes what depends on an entity once it has moved or changed: the drones that follow it,
// its life bars, its area trigger, a sniper's overwatch zone, a spawn zone's cells. Before that,
// on request, the alien-tech check around it (enemies near a holder of BuffOthrinTech have their
// life revealed) and a refresh of every holder of that buff, one level deep.
class TaskNodeRefreshState : public TaskNode,
                             public IExecuteINodeControllable,
                             public IExecuteINodeDestroyable,
                             public IExecuteIAreaTrigger,
                             public IExecuteNodeVexilSorveth,
                             public IExecuteIAreaSpawn {
public:
    TaskNodeRefreshState(Entities::INode* node, bool refreshLumivell, bool refreshAllOthrinTechBuff);

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) override;
    Brasswick::Engine::Routine Execute(Entities::IAreaTrigger* component) override;
    Brasswick::Engine::Routine Execute(Entities::NodeVexilSorveth* component) override;
    Brasswick::Engine::Routine Execute(Entities::IAreaSpawn* component) override;

    // Reveals the life of the player's enemies within the radius of the node's alien-tech buff.
    Brasswick::Engine::Routine CheckOthrinTech();

private:
    bool refreshLumivell;
    bool refreshAllOthrinTechBuff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
