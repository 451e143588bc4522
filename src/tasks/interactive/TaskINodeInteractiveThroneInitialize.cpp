/*
 * Puts a lord on the throne in advance and leaves it there for the execute task to release. The
 * seat's collider gives the place and the mission configuration gives the entity; a child task
 * spawns it, and the throne is then handed both node and entity. Those two are what the execute
 * task later reads back, and that task also does the initialising left out here. The pose steps
 * and the record's id come last, since both need the spawned node.
 */
#include "tasks/interactive/TaskINodeInteractiveThroneInitialize.h"

#include "actions/ActionNodeThroneSetLord.h"
#include "blackbox/StepGameObjectLookAt.h"
#include "blackbox/StepGameObjectShow.h"
#include "entities/IEntityControllable.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/SpawnerRelease.h"
#include "timelines/StepNodeRenderer3DAnimationState.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveThroneInitialize::Execute()
{
    static constexpr const char* kWho = "TaskINodeInteractiveThroneInitialize";
    if (!nodeInteractive) co_return;
    Brasswick::Engine::Collider* seat = nodeInteractive->GetColliderNotWalkableSpawn();
    // Checked before the configuration is asked for a lord, so none is created without a place to
    // sit.
    if (!seat) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] throne " + Config::NodeName::Of(nodeInteractive) +
                                      " has no seat collider; no lord is seated");
        co_return;
    }
    const auto config = SpawnerRelease::MissionConfig(kWho);
    const std::shared_ptr<Entities::IEntityControllable> entity = config ? config->CreateThroneLordEntity() : nullptr;
    // A missing configuration and a configuration that yields no lord end the same way, with the
    // throne untouched.
    if (!entity) co_return;

    const Brasswick::Engine::Transform& place = seat->GetGameObject()->GetTransform();
    const glm::vec3 position = place.Position();
    // A point ahead of the seat for the lord to look at: an unrotated seat at (2, 0, 3) gives (2,
    // 0, 4). Position and front are copied out as values before the yield, so the steps after it
    // don't read the seat again.
    const glm::vec3 front = position + place.TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    std::shared_ptr<Blackbox::Tasks::ITask> spawn =
        std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(entity, position, nullptr, false, nullptr);
    co_yield Task::Execute(std::move(spawn));

    // The node is asked for only after the spawn task has been yielded to, as that task is what
    // places the entity in the scene.
    Entities::INode* spawned = entity->GetNode();
    Entities::Node* node = spawned ? spawned->Get() : nullptr;
    if (!node || !node->GetGameObject()) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] the lord for throne " + Config::NodeName::Of(nodeInteractive) +
                                      " has no node; the throne stays empty");
        co_return;
    }
    // Done before the id check below, so a lord without an id is still held by the throne during
    // this battle; only the record goes unwritten.
    nodeInteractive->SetSpawned(node, entity);

    if (Brasswick::Engine::GameObject* pivot = spawned->GetPivot()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectLookAt>(pivot, front));
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(node->GetGameObject()));
    AppendStep(std::make_shared<Timelines::StepNodeRenderer3DAnimationState>(spawned->GetNodeRenderer(), SEATED_TRIGGER, true));

    Saves::UniqueId* id = node->UniqueId();
    if (!id) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] the lord " + Config::NodeName::Of(node) +
                                      " has no unique id; the throne cannot keep it across a save");
        co_return;
    }
    AddAction(std::make_shared<Actions::ActionNodeThroneSetLord>(nodeInteractive, id->GetGuid()));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
