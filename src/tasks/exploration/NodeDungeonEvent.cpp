#include "tasks/exploration/NodeDungeonEvent.h"

#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonEvent.h"
#include "tasks/exploration/Glyph.h"
#include "tasks/exploration/NodeDungeonEventData.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEvent::NodeDungeonEvent(std::shared_ptr<NodeDungeonEventData> record) : data(std::move(record)) {}
NodeDungeonEvent::~NodeDungeonEvent() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeDungeonEvent::GetData() const
{
    return data;
}

void NodeDungeonEvent::SetData(std::shared_ptr<Saves::ISavedInjectable> value)
{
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
    if (data) data->Setup(std::move(dungeonEvent), std::move(glyphs), roomPosition, std::move(objective));
}

std::shared_ptr<Objective> NodeDungeonEvent::GetObjective() const
{
    return data ? data->objective : nullptr;
}

std::shared_ptr<DungeonEventDialog> NodeDungeonEvent::GetEventDialog() const
{
    return data ? data->dungeonEventDialog : nullptr;
}

void NodeDungeonEvent::SetEventDialog(std::shared_ptr<DungeonEventDialog> value)
{
    if (data) data->dungeonEventDialog = std::move(value);
}

bool NodeDungeonEvent::GetIsStarted() const
{
    return data && data->isStarted;
}

void NodeDungeonEvent::SetIsStarted(bool value)
{
    if (data) data->isStarted = value;
}

bool NodeDungeonEvent::GetIsEnded() const
{
    return data && data->isEnded;
}

void NodeDungeonEvent::SetIsEnded(bool value)
{
    if (data) data->isEnded = value;
}

glm::vec2 NodeDungeonEvent::GetRoom() const
{
    return data ? data->position : glm::vec2(0.0f);
}

std::shared_ptr<DungeonEvent> NodeDungeonEvent::GetDungeonEvent() const
{
    return data ? data->dungeonEvent : nullptr;
}

std::vector<std::shared_ptr<Glyph>> NodeDungeonEvent::GetGlyphs() const
{
    return data ? data->glyphs : std::vector<std::shared_ptr<Glyph>>{};
}

void NodeDungeonEvent::Prepare()
{
    node = GetGameObject() ? GetGameObject()->GetComponent<Entities::Node>() : nullptr;
}

void NodeDungeonEvent::Initialize()
{
    if (data) data->Initialize(this);
}

} // namespace Cindral::Dungeon::Exploration
