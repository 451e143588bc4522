/*
 * Puts a map node's contract over one shared record: the getters and setters forward to it, so the
 * state they expose lives there and the node itself adds just a link to its Node component. Access
 * goes through Record, which logs and yields null when there is no record, and the getters then
 * answer null, false, zero or an empty list. A kind hands in a record at construction, SetData may
 * replace it, Prepare looks up the Node, and Initialize passes this node to the record.
 */
#include "tasks/exploration/NodeDungeonEvent.h"

#include "entities/Node.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/NodeDungeonEventData.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

NodeDungeonEvent::NodeDungeonEvent(std::shared_ptr<NodeDungeonEventData> record) : data(std::move(record)) {}
NodeDungeonEvent::~NodeDungeonEvent() = default;

// The pointer is borrowed: it stays good only while the record lives, and SetData can drop that
// record, so fetch it anew for each operation. The method is const yet gives a writable record,
// which lets getters and setters share it.
NodeDungeonEventData* NodeDungeonEvent::Record(const char* operation) const
{
    if (data) return data.get();
    const auto* object = GetGameObject();
    Brasswick::Engine::Log::Error("Event node '" + (object ? object->Name() : std::string("(no object)")) +
                                  "' has no record of its kind; " + operation + " answers nothing");
    return nullptr;
}

std::shared_ptr<Saves::ISavedInjectable> NodeDungeonEvent::GetData() const
{
    // Read directly, not through Record, so asking for a missing record logs nothing here.
    return data;
}

void NodeDungeonEvent::SetData(std::shared_ptr<Saves::ISavedInjectable> value)
{
    // The cast gives null both for a null value and for a record outside this family. The null
    // test must come before AcceptsData, which takes a reference.
    auto record = std::dynamic_pointer_cast<NodeDungeonEventData>(std::move(value));
    data = record && AcceptsData(*record) ? std::move(record) : nullptr;
}

Entities::Node* NodeDungeonEvent::GetNode() const
{
    return node.Get();
}

void NodeDungeonEvent::Setup(std::shared_ptr<DungeonEvent> dungeonEvent, std::vector<std::shared_ptr<Glyph>> glyphs,
                             glm::vec2 roomPosition, std::shared_ptr<Objective> objective)
{
    if (auto* record = Record("Setup")) record->Setup(std::move(dungeonEvent), std::move(glyphs), roomPosition, std::move(objective));
}

std::shared_ptr<Objective> NodeDungeonEvent::GetObjective() const
{
    auto* record = Record("GetObjective");
    return record ? record->objective : nullptr;
}

std::shared_ptr<DungeonEventDialog> NodeDungeonEvent::GetEventDialog() const
{
    auto* record = Record("EventDialog");
    return record ? record->dungeonEventDialog : nullptr;
}

void NodeDungeonEvent::SetEventDialog(std::shared_ptr<DungeonEventDialog> value)
{
    if (auto* record = Record("EventDialog")) record->dungeonEventDialog = std::move(value);
}

bool NodeDungeonEvent::GetIsStarted() const
{
    auto* record = Record("IsStarted");
    return record && record->isStarted;
}

void NodeDungeonEvent::SetIsStarted(bool value)
{
    if (auto* record = Record("IsStarted")) record->isStarted = value;
}

bool NodeDungeonEvent::GetIsEnded() const
{
    auto* record = Record("IsEnded");
    return record && record->isEnded;
}

void NodeDungeonEvent::SetIsEnded(bool value)
{
    if (auto* record = Record("IsEnded")) record->isEnded = value;
}

glm::vec2 NodeDungeonEvent::GetRoom() const
{
    auto* record = Record("GetRoom");
    // Zero is also a record's initial position, so (0, 0) alone does not show that the record is
    // missing.
    return record ? record->position : glm::vec2(0.0f);
}

std::shared_ptr<DungeonEvent> NodeDungeonEvent::GetDungeonEvent() const
{
    auto* record = Record("GetDungeonEvent");
    return record ? record->dungeonEvent : nullptr;
}

std::vector<std::shared_ptr<Glyph>> NodeDungeonEvent::GetGlyphs() const
{
    auto* record = Record("GetGlyphs");
    // The list is copied but the glyphs are shared: adding to the result leaves the record alone,
    // while changing a glyph changes the record's too.
    return record ? record->glyphs : std::vector<std::shared_ptr<Glyph>>{};
}

void NodeDungeonEvent::Prepare()
{
    auto* object = GetGameObject();
    node = object ? object->GetComponent<Entities::Node>() : nullptr;
    if (!node.Get()) {
        Brasswick::Engine::Log::Error("Event node '" + (object ? object->Name() : std::string("(no object)")) +
                                      "': its template has no Node");
    }
    // Runs even when no Node was found, so a kind's PrepareKind must allow for a null GetNode.
    PrepareKind();
}

void NodeDungeonEvent::Initialize()
{
    InitializeKind();
}

void NodeDungeonEvent::InitializeKind()
{
    if (auto* record = Record("Initialize")) record->Initialize(this);
}

} // namespace Cindral::Dungeon::Exploration
