/*
 * Turns an entity into a named, placed and identified scene object, then optionally initialises it
 * and restores its saved state. The InjectData that takes arguments only stores the record and the
 * show flag; the one without arguments is the routine that uses them. Since the record also
 * decides the GUID, it has to be stored before Execute runs.
 */
#include "tasks/buffs/TaskEntitySpawn.h"

#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineLayerEmpty.h"
#include "entities/EntityDataBase.h"
#include "entities/Forgewright.h"
#include "entities/IEntity.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "hub/EntityData.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Guid.h"
#include "saves/ISaveable.h"
#include "saves/SavedNode.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskEntityInitialize.h"
#include "tasks/buffs/TaskInjectNodeData.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

using Brasswick::Engine::GameObject;

GameObject* NodeObjectOf(Entities::IEntity& entity)
{
    Entities::INode* node = entity.GetNode();
    Entities::Node* component = node ? node->Get() : nullptr;
    return component ? component->GetGameObject() : nullptr;
}

// Only words the error message, so an entity without a definition still gets a readable one.
std::string DefinitionName(const Entities::IEntity& entity)
{
    const std::shared_ptr<Entities::EntityDataBase> definition = entity.RefData();
    return definition ? "'" + definition->name + "'" : std::string("an entity without a definition");
}

} // namespace

template <class T>
TaskEntitySpawn<T>::TaskEntitySpawn(std::shared_ptr<T> entity, glm::vec3 position, std::function<void(T*)> onSetup,
                                    bool initialize, std::shared_ptr<Hub::EntityData> entityData)
    : entity(std::move(entity)), position(position), onSetup(std::move(onSetup)), initialize(initialize),
      entityData(std::move(entityData))
{
}

template <class T>
TaskEntitySpawn<T>::~TaskEntitySpawn() = default;

template <class T>
TaskEntitySpawn<T>& TaskEntitySpawn<T>::InjectData(std::shared_ptr<Saves::SavedNode> value, bool show)
{
    injectData = std::move(value);
    showBeforeInject = show;
    return *this;
}

template <class T>
Brasswick::Engine::Routine TaskEntitySpawn<T>::Execute()
{
    if (!entity) {
        Brasswick::Engine::Log::Error("[TaskEntitySpawn] no entity was given; nothing is spawned");
        co_return;
    }
    co_yield entity->Spawn();
    // The component is read only after this frame, once the spawn has had time to make its object.
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    Brasswick::Engine::Component* component = entity->GetComponent();
    GameObject* object = component ? component->GetGameObject() : nullptr;
    if (!object) {
        Brasswick::Engine::Log::Error("[TaskEntitySpawn] the spawn of " + DefinitionName(*entity) +
                                      " made no scene object; nothing is named, placed or injected");
        co_return;
    }
    // An object called "Guard" spawned while the counter is 5 becomes "Guard 5" and the next spawn
    // of this type gets 6. A spawn that made no object uses up no number.
    object->SetName(object->Name() + " " + std::to_string(index));
    ++index;
    // Runs before the position and the GUID are set, so a position chosen by the set-up is
    // overwritten below.
    if (onSetup) onSetup(entity.get());
    object->GetTransform().SetPosition(position);
    // The identity other saved records refer to this entity by.
    Entities::INode* entry = entity->GetNode();
    Entities::Node* node = entry ? entry->Get() : nullptr;
    Saves::UniqueId* uniqueId = node ? node->UniqueId() : nullptr;
    if (!uniqueId) {
        GameObject* holder = node ? node->GetGameObject() : object;
        // Reached when the node offers no identity: a component already on the object is reused
        // before a new one is added, so the object does not end up with two.
        uniqueId = holder->GetComponent<Saves::UniqueId>();
        if (!uniqueId) uniqueId = holder->AddComponent<Saves::UniqueId>();
    }
    // Set before the initialisation, so the tasks it starts already find the final GUID.
    uniqueId->OverrideGuid(injectData ? injectData->guid : Brasswick::Engine::Guid::New());
    if (initialize) co_yield Task::Execute(std::make_shared<TaskEntityInitialize>(entity.get()));
    // A subclass that sets the flag must call InjectData itself, or the record is never applied.
    if (!customInjectData) co_yield InjectData();
}

template <class T>
Brasswick::Engine::Routine TaskEntitySpawn<T>::InjectData()
{
    if (!injectData) co_return;
    GameObject* object = NodeObjectOf(*entity);
    if (showBeforeInject) {
        // The step goes into this task's own layer and the wait is on that same layer, so the
        // injection starts only after the show has left it.
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(object));
        const auto layer = GetParam<Blackbox::Timelines::TimelineConfig::LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER);
        co_yield Blackbox::WaitUntilTimelineLayerEmpty(layer);
    }
    Entities::INode* entry = entity->GetNode();
    // The cast yields null for a node that cannot be saved, and the task is started with that
    // null.
    co_yield Task::Execute(std::make_shared<TaskInjectNodeData>(dynamic_cast<Saves::ISaveable*>(entry), injectData));
}

// The member bodies live in this source, so a further entity type needs its own instantiation here
// and a matching extern line in the header.
template class TaskEntitySpawn<Entities::IEntity>;
template class TaskEntitySpawn<Entities::Forgewright>;

} // namespace Cindral::Dungeon::Buffs::Tasks
