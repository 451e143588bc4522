#include "tasks/buffs/TaskEntitySpawnFactory.h"

#include "blackbox/StandInCalls.h"
#include "entities/IEntity.h"
#include "hub/EntityData.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"
#include "saves/ISaveable.h"
#include "saves/SavedNode.h"
#include "saves/UniqueId.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"
#include "tasks/buffs/TaskInjectNodeData.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;

TaskEntitySpawnFactory::TaskEntitySpawnFactory(std::shared_ptr<Entities::IEntity> entity, glm::vec3 worldPosition,
                                               std::function<void(Entities::IEntity*)> setup, bool initialize,
                                               std::shared_ptr<Hub::EntityData> entityData)
    : entity(std::move(entity)), worldPosition(worldPosition), setup(std::move(setup)), initialize(initialize),
      entityData(std::move(entityData))
{
}

TaskEntitySpawnFactory::~TaskEntitySpawnFactory() = default;

TaskEntitySpawnFactory& TaskEntitySpawnFactory::InjectData(std::shared_ptr<Saves::SavedNode> value, bool show)
{
    savedNode = std::move(value);
    showBeforeInject = show;
    return *this;
}

Brasswick::Engine::Routine TaskEntitySpawnFactory::Execute()
{
    const std::shared_ptr<Entities::EntityDataBase> definition = entity ? entity->RefData() : nullptr;
    Blackbox::StandInCalls::Note("TaskEntitySpawnFactory " + (definition ? definition->name : std::string("(none)")) + " " +
                                 (savedNode ? savedNode->guid.ToString() : std::string("new")));
    if (!entity) {
        Log::Error("[TaskEntitySpawnFactory] no entity was given; nothing is spawned");
        co_return;
    }
    co_yield entity->Spawn();
    Brasswick::Engine::Component* node = entity->GetComponent();
    GameObject* spawned = node ? node->GetGameObject() : nullptr;
    if (!spawned) {
        Log::Error("[TaskEntitySpawnFactory] " + (definition ? definition->name : std::string("an entity")) +
                   " spawned no object; nothing is placed or injected");
        co_return;
    }
    const Brasswick::Engine::ObjectRef<GameObject> object(spawned);
    spawned->SetName(spawned->Name() + "_" + std::to_string(spawnCount++));
    spawned->GetTransform().SetPosition(worldPosition);
    // The identity is what a later save names the entity by; a template without one gets one.
    Saves::UniqueId* uniqueId = spawned->GetComponent<Saves::UniqueId>();
    if (!uniqueId) uniqueId = spawned->AddComponent<Saves::UniqueId>();
    uniqueId->OverrideGuid(savedNode && !savedNode->guid.IsEmpty() ? savedNode->guid : Brasswick::Engine::Guid::New());
    if (setup) setup(entity.get());
    if (initialize) co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskObjectInitialize>(spawned));
    if (savedNode && object) {
        if (showBeforeInject) object->SetActive(true);
        if (Saves::ISaveable* saveable = object->GetComponent<Saves::ISaveable>()) {
            co_yield Task::Execute(std::make_shared<TaskInjectNodeData>(saveable, savedNode));
        } else {
            Log::Error("[TaskEntitySpawnFactory] '" + object->Name() + "' has nothing saveable; saved node " +
                       savedNode->guid.ToString() + " is not injected");
        }
    }
    if (object) object->SetActive(true);
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleObjectivesRefresh>());
}

} // namespace Cindral::Dungeon::Buffs::Tasks
