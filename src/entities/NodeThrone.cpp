/*
 * Answers for a throne's state from one saved record, kept by the Node base and fetched with a
 * cast on each call. When the record is missing, the getters fall back to false, 0, LEVEL_0 or
 * null and the setters do nothing, while Setup throws. The side and the references to the seated
 * lord are held in the throne itself, outside the record. RefreshSearch and Despawn enter the
 * throne in the search registries and take it out, and Inject swaps the record for a loaded one.
 */
#include "entities/NodeThrone.h"

#include "entities/IEntityControllable.h"
#include "entities/NodeThroneData.h"
#include "entities/Player.h"
#include "entities/Throne.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeThrone.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveThroneExecute.h"
#include "tasks/interactive/TaskINodeInteractiveThroneInitialize.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

NodeThrone::NodeThrone()
{
    Node::Data(std::make_shared<NodeThroneData>());
}

NodeThrone::~NodeThrone() = default;

void NodeThrone::Setup(Throne* entity)
{
    std::shared_ptr<NodeThroneData> record = GetNodeThroneData();
    if (!record) throw std::logic_error("NodeThrone: no data record to set up");
    // Going through weak_from_this gives null, not an exception, for an entity that no shared_ptr
    // owns; the throne then shares no ownership of it.
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    record->Setup(entity);
}

std::shared_ptr<NodeThroneData> NodeThrone::GetNodeThroneData() const
{
    return std::dynamic_pointer_cast<NodeThroneData>(GetNodeData());
}

void NodeThrone::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Node::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    colliderNotWalkableSpawn = fields.GetString("colliderNotWalkableSpawn", colliderNotWalkableSpawn);
}

void NodeThrone::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Node::CheckFieldPaths(fields);
    const std::string who = "throne '" + GetGameObject()->Name() + "'";
    // The checks go from the path to the object to its collider, each resting on the one before.
    // They count on Fail not returning, since the last one uses seat without testing it again.
    if (colliderNotWalkableSpawn.empty()) fields.Fail("colliderNotWalkableSpawn", who + " needs the collider over its seat");
    Brasswick::Engine::GameObject* seat = GetGameObject()->FindChild(colliderNotWalkableSpawn);
    if (!seat) fields.Fail("colliderNotWalkableSpawn", who + ": no object '" + colliderNotWalkableSpawn + "' below it");
    if (!seat->GetComponent<Brasswick::Engine::Collider>()) {
        fields.Fail("colliderNotWalkableSpawn", who + ": the object '" + colliderNotWalkableSpawn + "' has no collider");
    }
}

Brasswick::Engine::Collider* NodeThrone::GetColliderNotWalkableSpawn() const
{
    if (colliderNotWalkableSpawn.empty()) return nullptr;
    Brasswick::Engine::GameObject* seat = GetGameObject()->FindChild(colliderNotWalkableSpawn);
    // An object already marked for destruction can still be found below the throne, so it is
    // counted as gone here and callers stop seeing its collider at once.
    if (!seat || seat->IsDestroyPending()) return nullptr;
    return seat->GetComponent<Brasswick::Engine::Collider>();
}

void NodeThrone::SetSpawned(Node* node, std::shared_ptr<IEntityControllable> entity)
{
    spawnedNode = node;
    spawnedEntity = std::move(entity);
}

void NodeThrone::ClearSpawned()
{
    spawnedNode = nullptr;
    spawnedEntity.reset();
}

NodePlayer* NodeThrone::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

void NodeThrone::RefreshSearch()
{
    Node::RefreshSearch();
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::NodeThrones.Add(this);
}

void NodeThrone::Despawn()
{
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::NodeThrones.Remove(this);
    // The base class comes last here and first in RefreshSearch, so the throne has left its own
    // registries before the node's part of the despawn runs.
    Node::Despawn();
}

bool NodeThrone::IsActive() const
{
    const auto data = GetNodeThroneData();
    if (!data || data->interactiveIsDisable || !data->isAwake) return false;
    // A negative limit means no limit. With a limit of 2 the throne is active at counts 0 and 1
    // and inactive at 2; with a limit of 0 it is never active.
    return data->maxExecution < 0 || data->currentExecution < data->maxExecution;
}

bool NodeThrone::GetDisable() const
{
    const auto data = GetNodeThroneData();
    return data && data->interactiveIsDisable;
}

void NodeThrone::SetDisable(bool value)
{
    if (const auto data = GetNodeThroneData()) data->interactiveIsDisable = value;
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeThrone::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveThroneInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeThrone::GetTaskExecute()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveThroneExecute>();
}

NodeThrone::Check NodeThrone::CanExecute() const
{
    // The check receives the node as its argument and captures nothing of this throne, so one
    // function object, built on the first call, serves every throne.
    static const Check shared = &Interactive::Tasks::TaskINodeInteractiveThroneExecute::CanExecute;
    return shared;
}

bool NodeThrone::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    const auto data = GetNodeThroneData();
    return data && data->hasAutoExecuteWhenAwakeGaugeIncreased;
}

void NodeThrone::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    if (const auto data = GetNodeThroneData()) data->hasAutoExecuteWhenAwakeGaugeIncreased = value;
}

// Reads a different flag from hasAutoExecuteWhenEnterRoom: this one has no setter here, while the
// other is changed through SetHasAutoExecuteWhenEnterRoom.
bool NodeThrone::AutoExecuteWhenEnterRoom() const
{
    const auto data = GetNodeThroneData();
    return data && data->autoExecuteWhenEnterRoom;
}

bool NodeThrone::GetHasAutoExecuteWhenEnterRoom() const
{
    const auto data = GetNodeThroneData();
    return data && data->hasAutoExecuteWhenEnterRoom;
}

void NodeThrone::SetHasAutoExecuteWhenEnterRoom(bool value)
{
    if (const auto data = GetNodeThroneData()) data->hasAutoExecuteWhenEnterRoom = value;
}

int NodeThrone::GetNbFullTurnSinceAwake() const
{
    const auto data = GetNodeThroneData();
    return data ? data->currentNbFullTurnUntilAwake : 0;
}

void NodeThrone::SetNbFullTurnSinceAwake(int value)
{
    if (const auto data = GetNodeThroneData()) data->currentNbFullTurnUntilAwake = value;
}

int NodeThrone::GetAutoExecuteEveryXTurn() const
{
    const auto data = GetNodeThroneData();
    return data ? data->autoExecuteEveryXTurn : 0;
}

int NodeThrone::GetMaxExecution() const
{
    const auto data = GetNodeThroneData();
    // The fallback is 0 and not a negative number, which IsActive reads as unlimited.
    return data ? data->maxExecution : 0;
}

int NodeThrone::GetCurrentExecution() const
{
    const auto record = GetNodeThroneData();
    return record ? record->currentExecution : 0;
}

void NodeThrone::IncreaseCurrentExecution()
{
    // Counts on without testing the limit; IsActive compares the two and turns false once the
    // count reaches maxExecution.
    if (const auto data = GetNodeThroneData()) ++data->currentExecution;
}

bool NodeThrone::IsAwake() const
{
    const auto data = GetNodeThroneData();
    return data && data->isAwake;
}

void NodeThrone::SetAwake(bool value)
{
    if (const auto data = GetNodeThroneData()) data->isAwake = value;
}

Exploration::AWAKE_LEVEL NodeThrone::GetAwakeLevel() const
{
    const auto data = GetNodeThroneData();
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> NodeThrone::GetData() const
{
    // The record's position, 0, is the index Inject accepts. Without a record the list still has
    // one entry, a null pointer, which is the case IsSaveable reports.
    return {GetNodeThroneData()};
}

void NodeThrone::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // Another index or a null record is passed over without a message; only a record of the wrong
    // class is logged.
    if (index != 0 || !value) return;
    auto record = std::dynamic_pointer_cast<NodeThroneData>(std::move(value));
    if (!record) {
        Brasswick::Engine::Log::Error("[NodeThrone] " + GetGameObject()->Name() +
                                      ": the saved record is not a NodeThroneData; the throne keeps its own");
        return;
    }
    // The old record must still be at hand when the loaded one's Inject runs, so the swap comes
    // last. This pointer also keeps it alive during that call.
    const std::shared_ptr<NodeThroneData> held = GetNodeThroneData();
    record->Inject(held.get(), record.get());
    Node::Data(std::move(record));
}

IEntity* NodeThrone::GetEntity() const
{
    const auto record = GetNodeThroneData();
    return record ? record->entity : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeThrone::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeThrone>(this);
}

} // namespace Cindral::Dungeon::Entities
