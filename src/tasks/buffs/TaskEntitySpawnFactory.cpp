/*
 * Chooses the spawn task from the entity's runtime type, hands it the stored position, set-up,
 * flags and saved record, and runs it. The objectives are refreshed once that task has been run.
 * InjectData only stores its arguments, so it has to be called before Execute to have an effect.
 */
#include "tasks/buffs/TaskEntitySpawnFactory.h"

#include "entities/Forgewright.h"
#include "entities/IEntity.h"
#include "hub/EntityData.h"
#include "platform/core/Log.h"
#include "saves/SavedNode.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"
#include "tasks/buffs/TaskEntitySpawnEntity.h"
#include "tasks/buffs/TaskEntitySpawnForgewright.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskEntitySpawnFactory::TaskEntitySpawnFactory(std::shared_ptr<Entities::IEntity> entity, glm::vec3 position,
                                               std::function<void(Entities::IEntity*)> onSetup, bool initialize,
                                               std::shared_ptr<Hub::EntityData> entityData)
    : entity(std::move(entity)), position(position), onSetup(std::move(onSetup)), initialize(initialize),
      entityData(std::move(entityData))
{
}

TaskEntitySpawnFactory::~TaskEntitySpawnFactory() = default;

TaskEntitySpawnFactory& TaskEntitySpawnFactory::InjectData(std::shared_ptr<Saves::SavedNode> value, bool show)
{
    injectData = std::move(value);
    showBeforeInject = show;
    return *this;
}

Brasswick::Engine::Routine TaskEntitySpawnFactory::Execute()
{
    if (!entity) {
        Brasswick::Engine::Log::Error("[TaskEntitySpawnFactory] no entity was given; nothing is spawned");
        co_return;
    }
    // The cast shares ownership with the stored entity, so the commander spawn and this task keep
    // the same object alive.
    if (auto commander = std::dynamic_pointer_cast<Entities::Forgewright>(entity)) {
        // The set-up is called through this task, so it must live until the spawn is done. Naming
        // IEntity explicitly turns the commander pointer into the type the caller's function
        // takes.
        auto spawn = std::make_shared<TaskEntitySpawnForgewright>(
            commander, position, [this](Entities::Forgewright* spawned) { OnSetup<Entities::IEntity>(spawned); },
            initialize, entityData);
        // Passed on even when null, which the spawn takes as no record: it makes a new GUID and
        // injects nothing.
        spawn->InjectData(injectData, showBeforeInject);
        co_yield Task::Execute(spawn);
    } else {
        auto spawn = std::make_shared<TaskEntitySpawnEntity>(
            entity, position, [this](Entities::IEntity* spawned) { OnSetup(spawned); }, initialize, entityData);
        spawn->InjectData(injectData, showBeforeInject);
        co_yield Task::Execute(spawn);
    }
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleObjectivesRefresh>());
}

} // namespace Cindral::Dungeon::Buffs::Tasks
