#pragma once

#include "entities/INodeDungeonEventDoor.h"
#include "tasks/exploration/NodeDungeonEvent.h"

namespace Cindral::Dungeon::Exploration {

// The event node on a door, leading from its first room to its second, over NodeDungeonEventDoorData.
class NodeDungeonEventDoor : public NodeDungeonEvent, public Entities::INodeDungeonEventDoor {
public:
    NodeDungeonEventDoor();

    using NodeDungeonEvent::Setup;
    // Stores both rooms in the record.
    void Setup(glm::vec2 room1, glm::vec2 room2) override;
    glm::vec2 GetRoom1() const override;
    glm::vec2 GetRoom2() const override;

    std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float scale) override;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() override;

protected:
    bool AcceptsData(const NodeDungeonEventData& record) const override;
};

} // namespace Cindral::Dungeon::Exploration
