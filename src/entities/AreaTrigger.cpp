/*
 * Serves the shared behaviour of placed zones by forwarding to one AreaTriggerData record, which a
 * derived kind supplies through the constructor. Prepare registers the zone and finds its Node,
 * Initialize readies the record and then the kind, and OnDestroy undoes the registrations.
 * Position is the exception: it is kept in the Node's record when there is one. Inject swaps in
 * saved records, so callers should fetch the record afresh after a restore.
 */
#include "entities/AreaTrigger.h"

#include "blackbox/BlackboxText.h"
#include "entities/AreaTriggerData.h"
#include "entities/AreaTriggerInfo.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Entities {

AreaTrigger::AreaTrigger(std::shared_ptr<AreaTriggerData> data) : data(std::move(data)) {}
AreaTrigger::~AreaTrigger() = default;

std::string AreaTrigger::Describe() const
{
    // The object may be absent, so error messages can still be built without one.
    const auto* object = GetGameObject();
    return "Zone " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

void AreaTrigger::Prepare()
{
    node = GetGameObject() ? GetGameObject()->GetComponent<Node>() : nullptr;
    Config::Search::IAreaTriggers.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void AreaTrigger::Initialize()
{
    // The record comes first so that a kind's InitializeKind can build on an initialised record.
    data->Init();
    InitializeKind();
}

void AreaTrigger::OnDestroy()
{
    Config::Search::IAreaTriggers.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
}

std::vector<std::shared_ptr<Player>> AreaTrigger::GetPlayerTriggerables() const
{
    return data->playerTriggerables;
}

bool AreaTrigger::GetIsTriggered() const
{
    return data->isTriggered;
}

void AreaTrigger::SetIsTriggered(bool value)
{
    data->isTriggered = value;
}

bool AreaTrigger::GetIsActive() const
{
    return data->isActive;
}

void AreaTrigger::SetIsActive(bool value)
{
    data->isActive = value;
}

Exploration::AWAKE_LEVEL AreaTrigger::GetAwakeLevel() const
{
    return data->awakeLevel;
}

std::vector<glm::vec3> AreaTrigger::GetCoordinates() const
{
    return data->gridNodeCoordinates;
}

// Gives direct access to the current record's list; a reference kept across an Inject at index 0
// would still point into the replaced record.
std::vector<Grids::GridNode*>& AreaTrigger::GetGridNodes()
{
    return data->gridNodes;
}

glm::vec3 AreaTrigger::GetPosition() const
{
    // The Node's record wins over the transform, and SetPosition follows the same order so that
    // reads and writes agree.
    if (const Node* live = GetNode(); live && live->GetNodeData()) return live->GetNodeData()->GetPosition();
    return GetGameObject()->GetTransform().Position();
}

void AreaTrigger::SetPosition(const glm::vec3& value)
{
    if (const Node* live = GetNode(); live && live->GetNodeData()) {
        live->GetNodeData()->SetPosition(value);
        return;
    }
    GetGameObject()->GetTransform().SetPosition(value);
}

glm::vec3 AreaTrigger::BasePosition() const
{
    return data->basePosition;
}

Interactive::AreaTriggerInfo* AreaTrigger::GetInfo() const
{
    return data->info.get();
}

bool AreaTrigger::IsShown() const
{
    return data->isShown;
}

bool AreaTrigger::StopMove() const
{
    // The record stores the opposite: with doNotStopMove false, the zone stops the walk.
    return !data->doNotStopMove;
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> AreaTrigger::GetData() const
{
    // The order fixes the indices Inject expects: 0 for this record, 1 for the Node's. Without a
    // Node only the first is listed.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> records{data};
    if (const Node* live = GetNode()) records.push_back(live->Data());
    return records;
}

void AreaTrigger::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value) return;
    if (index == 0) {
        auto loaded = std::dynamic_pointer_cast<AreaTriggerData>(value);
        // The cast alone would accept any class derived from AreaTriggerData. Comparing the exact
        // types also keeps out a record belonging to another kind of zone.
        if (!loaded || typeid(*loaded) != typeid(*data)) {
            Brasswick::Engine::Log::Error(Describe() + ": a saved record of class " +
                                          Blackbox::BlackboxText::TypeName(typeid(*value)) + " cannot replace its " +
                                          Blackbox::BlackboxText::TypeName(typeid(*data)) + "; the current record stays");
            return;
        }
        const int level = static_cast<int>(loaded->awakeLevel);
        // Only the level is rejected here, not the whole record: with 9 saved and 2 placed, the
        // error is logged, the loaded record is given 2 and the restore goes on.
        if (level < 0 || level > 7) {
            Brasswick::Engine::Log::Error(Describe() + ": saved field 'awakeLevel' is " + std::to_string(level) +
                                          ", not 0 to 7; the placed level " +
                                          std::to_string(static_cast<int>(data->awakeLevel)) + " stays");
            loaded->awakeLevel = data->awakeLevel;
        }
        // The loaded record takes what it needs from the live one while data still holds it; after
        // the move below, the zone no longer keeps the old record.
        loaded->Inject(data.get(), loaded.get());
        data = std::move(loaded);
    } else if (index == 1) {
        Node* live = GetNode();
        if (!live) return;
        // Same order as for the zone's own record: take over from the live Node record first, then
        // replace it.
        value->Inject(live->Data().get(), value.get());
        live->Data(std::move(value));
    }
}

} // namespace Cindral::Dungeon::Entities
