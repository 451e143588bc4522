/*
 * Brings each deployed entity into the exploration as a hidden, inactive unit. For every entry the
 * spawn task and the optional life set-up are yielded in turn, then the actions and the hide step
 * are queued. One layer per entry ties together all that is presented for that unit.
 */
#include "tasks/exploration/TaskExploSpawnCindralEntities.h"

#include "actions/ActionINodeControllableSetActive.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/TimelineConfig.h"
#include "entities/IEntityCindral.h"
#include "entities/INode.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "hub/EntityData.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionDungeonCindralEntityAdd.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeDestroyableInit.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploSpawnCindralEntities::Execute()
{
    using Blackbox::BlackboxConfig;
    using Blackbox::Timelines::TimelineConfig;
    const auto entries = DungeonManager::GetEntitiesToSpawn();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [entity, record] = entries[i];
        // A skipped entry still uses up its index. With entries 0 and 2 filled and 1 null, the
        // lanes are 100000 and 100002.
        if (!entity) continue;
        const TimelineConfig::LAYER layer = TimelineConfig::GetCharacterLayer(static_cast<int>(i));
        auto spawn = std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(entity, kParkingPosition, nullptr, true, record);
        spawn->SetStepLayer(layer);
        co_yield Execute(spawn);

        // An entity whose node is missing or not destroyable has no life to set up and goes
        // straight on.
        if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(entity->GetNode())) {
            auto init = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableInit>(destroyable);
            init->SetStepLayer(layer);
            co_yield Execute(init);
        }
        Entities::INodeControllable* unit = entity->GetNodeControllable();
        if (unit) {
            auto inactive = std::make_shared<Actions::ActionINodeControllableSetActive>(unit, false);
            // Tasks take the layer through SetStepLayer, actions through this parameter. Both must
            // use the same value to stay on the unit's lane.
            inactive->AddParam(BlackboxConfig::PARAMS::STEP_LAYER, layer);
            AddAction(inactive);
        }
        auto add = std::make_shared<Battle::Actions::ActionDungeonCindralEntityAdd>(unit);
        add->AddParam(BlackboxConfig::PARAMS::STEP_LAYER, layer);
        AddAction(add);
        if (entity->GetNode() && entity->GetComponent()) {
            // Appended last on the lane, behind the steps already queued there for this unit.
            AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(entity->GetComponent()->GetGameObject()), layer);
        }
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
