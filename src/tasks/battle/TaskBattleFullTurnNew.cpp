/*
 * Advances the battle's turn counter, then lets self-acting barrier walls act in two passes. The
 * first pass collects the eligible walls as object references; the second resolves each reference
 * again just before its wall acts, because the walls before it may have changed the scene.
 */
#include "tasks/battle/TaskBattleFullTurnNew.h"

#include "entities/INodeInteractive.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "helpers/SearchNodeBarrierWallFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleFullTurnNew::Execute()
{
    TurnManager* manager = BattleManager::turnManager;
    if (!manager) {
        Brasswick::Engine::Log::Error("[TaskBattleFullTurnNew] no turn manager: the full turn is not counted");
        // Leaving here skips the walls as well, so they never act on a turn that was not counted.
        co_return;
    }
    manager->CreateTurn();
    // Taken first, by their objects: a wall that acts may change the registry or remove another.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> walls;
    for (Entities::NodeBarrierWall* wall : Config::SearchNodeBarrierWallFactory::GetAll()) {
        const auto data = wall ? wall->GetNodeBarrierWallData() : nullptr;
        // Walls without data or without the flag are passed over silently; only a flagged wall
        // that cannot act is worth a warning.
        if (!data || !data->autoExecute) continue;
        Brasswick::Engine::GameObject* object = wall->GetGameObject();
        auto* interactive = object ? object->GetComponent<Entities::INodeInteractive>() : nullptr;
        if (!interactive) {
            Brasswick::Engine::Log::Warning("Barrier wall " + (object ? object->Name() : std::string("?")) +
                                            ": autoExecute is set but it has nothing that acts; it does not act");
            continue;
        }
        walls.emplace_back(object);
    }
    for (const auto& held : walls) {
        Brasswick::Engine::GameObject* object = held.Get();
        auto* wall = object ? object->GetComponent<Entities::INodeInteractive>() : nullptr;
        // Activity is tested here and not while collecting, so the answer is current: if the first
        // of three walls removes or switches off the second, the second is skipped and the third
        // still acts.
        if (!wall || !wall->IsActive()) continue;
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecute>(wall, false));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
