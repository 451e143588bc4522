#pragma once

#include "blackbox/Step.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Timelines {

// Makes the room behind the door reachable through it: on the mission map's room at the door's
// second room, SetDungeonEventMod (true, door). Done in its first frame. With no door, no
// mission map or no room at that position (a door leading off the map), nothing changes: one
// error and done on the next frame.
class StepRoomTileEventTriggerShow : public Blackbox::Steps::Step {
public:
    explicit StepRoomTileEventTriggerShow(Entities::INodeDungeonEventDoor* door) : door(door) {}

    Entities::INodeDungeonEventDoor* GetDoor() const { return door; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Entities::INodeDungeonEventDoor* door;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
