/*
 * Wraps the generic spawn with the steps a commander's model needs, holding the injection back
 * until the model exists and the object is active. Data flows from the kept unit record into the
 * entity before the spawn and into the node after it. The two frame waits separate the model's
 * creation, the GUID's writing and the activation.
 */
#include "tasks/buffs/TaskEntitySpawnForgewright.h"

#include "entities/Forgewright.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskEntitySpawnForgewright::TaskEntitySpawnForgewright(std::shared_ptr<Entities::Forgewright> entity, glm::vec3 position,
                                                       std::function<void(Entities::Forgewright*)> onSetup,
                                                       bool initialize, std::shared_ptr<Hub::EntityData> entityData)
    : TaskEntitySpawn(std::move(entity), position, std::move(onSetup), initialize, std::move(entityData))
{
    // Without this the base routine would inject at its end, before the model is spawned, and the
    // call below would inject a second time.
    customInjectData = true;
}

TaskEntitySpawnForgewright::~TaskEntitySpawnForgewright() = default;

Brasswick::Engine::Routine TaskEntitySpawnForgewright::Execute()
{
    if (!entity) co_return;
    // The model reads the commander's record; a commander spawned from a kept record takes it.
    auto record = std::dynamic_pointer_cast<Hub::ForgewrightData>(entityData);
    // Only fills a gap: an entity that already has its data keeps it, and a record of another type
    // is ignored.
    if (record && !entity->data) entity->data = record;
    co_yield TaskEntitySpawn::Execute();
    forgewright = entity->GetNodeComponent();
    if (!forgewright) co_return;  // the generic spawn has said why
    entity->SpawnModel();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    if (entityData) forgewright->Record().entityDataGuid = entityData->GetGuid();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    if (Brasswick::Engine::GameObject* object = forgewright->GetGameObject()) object->SetActive(true);
    co_yield InjectData();
    // Follows the injection, so the model is refreshed with the saved record already applied to
    // the node.
    entity->RefreshModel();
    entity->CleanObjects();
    if (Brasswick::Rendering::NodeRenderer3D* renderer = forgewright->GetNodeRenderer()) renderer->RefreshPoints();
}

} // namespace Cindral::Dungeon::Buffs::Tasks
