/*
 * Supplies the door kind of event node, which keeps two room positions in its record beside the
 * common event state. The constructor and AcceptsData together ensure that the stored record is a
 * door record or null, and the room methods rely on this.
 */
#include "tasks/exploration/NodeDungeonEventDoor.h"

#include "tasks/exploration/NodeDungeonEventDoorData.h"
#include "tasks/exploration/TaskINodeDungeonEventDoorHide.h"
#include "tasks/exploration/TaskINodeDungeonEventDoorShow.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEventDoor::NodeDungeonEventDoor() : NodeDungeonEvent(std::make_shared<NodeDungeonEventDoorData>()) {}

bool NodeDungeonEventDoor::AcceptsData(const NodeDungeonEventData& record) const
{
    return dynamic_cast<const NodeDungeonEventDoorData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventDoor::GetTaskShow(float scale)
{
    return std::make_shared<Tasks::TaskINodeDungeonEventDoorShow>(this, scale);
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventDoor::GetTaskHide()
{
    return std::make_shared<Tasks::TaskINodeDungeonEventDoorHide>(this);
}

void NodeDungeonEventDoor::Setup(glm::vec2 room1, glm::vec2 room2)
{
    // The static cast is valid only because AcceptsData refuses other record classes; loosening
    // that check would make it undefined behaviour. A null from Record stays null through the
    // cast.
    auto* record = static_cast<NodeDungeonEventDoorData*>(Record("Setup"));
    if (!record) return;
    // Only the two rooms change here; the event, the glyphs and the record's own position come
    // from the other Setup.
    record->room1 = room1;
    record->room2 = room2;
}

glm::vec2 NodeDungeonEventDoor::GetRoom1() const
{
    auto* record = static_cast<NodeDungeonEventDoorData*>(Record("GetRoom1"));
    return record ? record->room1 : glm::vec2(0.0f);
}

glm::vec2 NodeDungeonEventDoor::GetRoom2() const
{
    auto* record = static_cast<NodeDungeonEventDoorData*>(Record("GetRoom2"));
    return record ? record->room2 : glm::vec2(0.0f);
}

} // namespace Cindral::Dungeon::Exploration
