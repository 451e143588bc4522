/*
 * Joins a swarm trap on the grid to one shared record that holds its state. The constructor puts a
 * NodeMitesTrapData into the Node base, and the state accessors fetch it again through
 * GetNodeMitesTrapData, falling back to false, zero, LEVEL_0 or an empty list when there is none.
 * Setup ties the record to its entity, RefreshSearch and Despawn enter and leave the search lists,
 * and Inject replaces the record with a loaded one while keeping the entity link.
 */
#include "entities/NodeMitesTrap.h"

#include "entities/MitesTrap.h"
#include "entities/NodeMitesTrapData.h"
#include "entities/NodeUtils.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveMitesTrapExecute.h"
#include "tasks/interactive/TaskINodeInteractiveMitesTrapInitialize.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

NodeMitesTrap::NodeMitesTrap()
{
    Node::Data(std::make_shared<NodeMitesTrapData>());
}

NodeMitesTrap::~NodeMitesTrap() = default;

std::shared_ptr<NodeMitesTrapData> NodeMitesTrap::GetNodeMitesTrapData() const
{
    // The cast runs on every call and nothing is cached, so callers see the new record as soon as
    // Inject has replaced it. It gives null when the base holds no record or one of another class.
    return std::dynamic_pointer_cast<NodeMitesTrapData>(GetNodeData());
}

void NodeMitesTrap::Setup(MitesTrap* entity)
{
    std::shared_ptr<NodeMitesTrapData> record = GetNodeMitesTrapData();
    // Checked before entityOwner changes, so a throw leaves the earlier owner in place.
    if (!record) throw std::logic_error("NodeMitesTrap: no data record to set up");
    // The record holds the entity by raw pointer, so this shared reference is what keeps that
    // pointer valid. For an entity that no shared_ptr owns, lock() gives null and nothing is kept
    // alive.
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    record->Setup(entity);
}

void NodeMitesTrap::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Node::LoadFields(fields);
    // Without the field the current side stays as it is.
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

NodePlayer* NodeMitesTrap::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

std::vector<Brasswick::Engine::GameObject*> NodeMitesTrap::GetHitPoints() const
{
    return NodeUtils::GetHitPoints(*this);
}

void NodeMitesTrap::RefreshSearch()
{
    Node::RefreshSearch();
    // Each list joined here needs its Remove in Despawn, which leaves these four before the base
    // class does its own part.
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeAwakables.Add(this);
    Config::Search::NodeMitesTrap.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeMitesTrap::Despawn()
{
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::NodeMitesTrap.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Node::Despawn();
}

bool NodeMitesTrap::IsActive() const
{
    const auto data = GetNodeMitesTrapData();
    if (!data || data->interactiveIsDisable || !data->isAwake) return false;
    // A negative limit means no limit. With maxExecution 2 the trap is active at counts 0 and 1
    // and stops at 2; with 0 it is never active.
    return data->maxExecution < 0 || data->currentExecution < data->maxExecution;
}

bool NodeMitesTrap::GetDisable() const
{
    const auto data = GetNodeMitesTrapData();
    return data && data->interactiveIsDisable;
}

void NodeMitesTrap::SetDisable(bool value)
{
    if (const auto data = GetNodeMitesTrapData()) data->interactiveIsDisable = value;
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeMitesTrap::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveMitesTrapInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeMitesTrap::GetTaskExecute()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveMitesTrapExecute>();
}

NodeMitesTrap::Check NodeMitesTrap::CanExecute() const
{
    // Built once, on the first call; callers receive their own copy of the function object.
    static const Check shared = &Interactive::Tasks::TaskINodeInteractiveMitesTrapExecute::CanExecute;
    return shared;
}

bool NodeMitesTrap::AutoExecuteWhenAwakeGaugeIncreased() const
{
    const auto data = GetNodeMitesTrapData();
    return data && data->isAutoExecuteWhenAwakeGaugeIncreased;
}

bool NodeMitesTrap::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    const auto data = GetNodeMitesTrapData();
    return data && data->hasAutoExecuteWhenAwakeGaugeIncreased;
}

void NodeMitesTrap::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    if (const auto data = GetNodeMitesTrapData()) data->hasAutoExecuteWhenAwakeGaugeIncreased = value;
}

bool NodeMitesTrap::AutoExecuteWhenEnterRoom() const
{
    const auto data = GetNodeMitesTrapData();
    return data && data->autoExecuteWhenEnterRoom;
}

bool NodeMitesTrap::GetHasAutoExecuteWhenEnterRoom() const
{
    const auto data = GetNodeMitesTrapData();
    return data && data->hasAutoExecuteWhenEnterRoom;
}

void NodeMitesTrap::SetHasAutoExecuteWhenEnterRoom(bool value)
{
    if (const auto data = GetNodeMitesTrapData()) data->hasAutoExecuteWhenEnterRoom = value;
}

int NodeMitesTrap::GetNbFullTurnSinceAwake() const
{
    const auto data = GetNodeMitesTrapData();
    return data ? data->currentNbFullTurnUntilAwake : 0;
}

void NodeMitesTrap::SetNbFullTurnSinceAwake(int value)
{
    if (const auto data = GetNodeMitesTrapData()) data->currentNbFullTurnUntilAwake = value;
}

int NodeMitesTrap::GetAutoExecuteEveryXTurn() const
{
    const auto data = GetNodeMitesTrapData();
    return data ? data->autoExecuteEveryXTurn : 0;
}

std::vector<int> NodeMitesTrap::GetAutoExecuteAtTurns() const
{
    const auto data = GetNodeMitesTrapData();
    return data ? data->autoExecuteAtFullTurns : std::vector<int>{};
}

int NodeMitesTrap::GetMaxExecution() const
{
    const auto data = GetNodeMitesTrapData();
    // The fallback of 0 reads as "no executions left", in line with IsActive, which is false
    // without a record. A negative fallback would read as unlimited.
    return data ? data->maxExecution : 0;
}

int NodeMitesTrap::GetCurrentExecution() const
{
    const auto data = GetNodeMitesTrapData();
    return data ? data->currentExecution : 0;
}

void NodeMitesTrap::IncreaseCurrentExecution()
{
    // The count is not capped here; the limit takes effect through the comparison in IsActive.
    if (const auto data = GetNodeMitesTrapData()) ++data->currentExecution;
}

bool NodeMitesTrap::IsAwake() const
{
    const auto data = GetNodeMitesTrapData();
    return data && data->isAwake;
}

void NodeMitesTrap::SetAwake(bool value)
{
    if (const auto data = GetNodeMitesTrapData()) data->isAwake = value;
}

Exploration::AWAKE_LEVEL NodeMitesTrap::GetAwakeLevel() const
{
    const auto data = GetNodeMitesTrapData();
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> NodeMitesTrap::GetData() const
{
    // The list has one entry even when the record is missing, and that entry is then null;
    // IsSaveable returns false in that case.
    return {GetNodeMitesTrapData()};
}

void NodeMitesTrap::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // GetData hands out a single record, so only index 0 has a place to go. A null value leaves
    // the present record in use.
    if (index != 0 || !value) return;
    auto record = std::dynamic_pointer_cast<NodeMitesTrapData>(std::move(value));
    if (!record) {
        Brasswick::Engine::Log::Error("[NodeMitesTrap] " + GetGameObject()->Name() +
                                      ": the saved record is not a NodeMitesTrapData; the trap keeps its own");
        return;
    }
    const std::shared_ptr<NodeMitesTrapData> held = GetNodeMitesTrapData();
    // Must come before the swap below, because it copies the run-time entity link out of the held
    // record into the loaded one. The local `held` keeps the old record alive through both steps,
    // and entityOwner is untouched, so the copied pointer stays valid.
    record->Inject(held.get(), record.get());
    Node::Data(std::move(record));
}

} // namespace Cindral::Dungeon::Entities
