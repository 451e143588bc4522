#include "tasks/buffs/TaskEntitySpawnForgewright.h"

#include "entities/Forgewright.h"
#include "entities/NodeControllableData.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/ForgewrightData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/ISaveable.h"
#include "saves/SavedNode.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskInjectNodeData.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskEntitySpawnForgewright::TaskEntitySpawnForgewright(std::shared_ptr<Entities::Forgewright> entity, glm::vec3 worldPosition,
                                                       std::function<void(Entities::IEntity*)> setup, bool initialize,
                                                       std::shared_ptr<Hub::ForgewrightData> data)
    : entity(std::move(entity)), worldPosition(worldPosition), setup(std::move(setup)), initialize(initialize),
      data(std::move(data))
{
}

TaskEntitySpawnForgewright::~TaskEntitySpawnForgewright() = default;

TaskEntitySpawnForgewright& TaskEntitySpawnForgewright::InjectData(std::shared_ptr<Saves::SavedNode> value)
{
    savedNode = std::move(value);
    return *this;
}

Brasswick::Engine::Routine TaskEntitySpawnForgewright::Execute()
{
    if (!entity) {
        Brasswick::Engine::Log::Error("[TaskEntitySpawnForgewright] no commander was given; nothing is spawned");
        co_return;
    }
    if (data && !entity->data) entity->data = data;
    // The saved node is injected here, after the model, not by the base spawn.
    co_yield Task::Execute(std::make_shared<TaskEntitySpawnFactory>(entity, worldPosition, setup, initialize, data));
    Entities::NodeForgewright* unit = entity->GetNodeComponent();
    if (!unit) co_return;  // the base spawn has said why
    entity->SpawnModel();
    co_yield nullptr;
    if (entity->data) unit->Record().entityDataGuid = entity->data->GetGuid();
    co_yield nullptr;
    if (Brasswick::Engine::GameObject* object = unit->GetGameObject()) {
        object->SetActive(true);
        if (savedNode) {
            if (Saves::ISaveable* saveable = object->GetComponent<Saves::ISaveable>()) {
                co_yield Task::Execute(std::make_shared<TaskInjectNodeData>(saveable, savedNode));
            }
        }
    }
    entity->RefreshModel();
    entity->CleanObjects();
    if (Brasswick::Rendering::NodeRenderer3D* renderer = unit->GetNodeRenderer()) renderer->RefreshPoints();
}

} // namespace Cindral::Dungeon::Buffs::Tasks
