#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Timelines {

// Makes the room behind the door reachable through it: on the mission map's room at the door's
// second room, SetDungeonEventMod (true, door). Done at once; no map, door or room does nothing.
class StepRoomTileEventTriggerShow : public Blackbox::Steps::Step {
public:
    explicit StepRoomTileEventTriggerShow(Entities::INodeDungeonEventDoor* door) : door(door) { SetInstant(); }

    Entities::INodeDungeonEventDoor* GetDoor() const { return door; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEventDoor* door;
};

} // namespace Cindral::Dungeon::Timelines
