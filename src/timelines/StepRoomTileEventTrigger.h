#pragma once

#include "blackbox/Step.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEventDoor;
}
namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Timelines {

// Base of the two steps that set the door's reach on the mission map's room at the door's
// second room. Done in its first frame. With no door, no mission map or no room at that
// position (a door leading off the map), nothing changes: one error and done on the next frame.
class StepRoomTileEventTrigger : public Blackbox::Steps::Step {
public:
    explicit StepRoomTileEventTrigger(Entities::INodeDungeonEventDoor* door) : door(door) {}

    Entities::INodeDungeonEventDoor* GetDoor() const { return door; }

protected:
    // The room behind the door; null after the error.
    Exploration::RoomTile* DoorRoom();

    bool Update(float deltaTime) override;
    void End() override {}

    Entities::INodeDungeonEventDoor* door;

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
